/*
 * Builds the window in which a warehouse is chosen. The picker component sits on the root object,
 * and the helpers lay out the list and the footer while they store references to the widgets in
 * it. Entries are not built here: the picker keeps a template, and BuildEntry fills each object
 * made from it. The footer's buttons call back into the same picker.
 */
#include "scenes/logistics/picker_template.h"

#include "interface/sound/audio_manager.h"
#include "network/picker/warehouse_picker.h"
#include "scenes/display/canvas_order.h"
#include "scenes/kit/kit.h"

namespace gridwright {
namespace {

constexpr float entryHeight = 84;
constexpr float lampSize = 36;
constexpr float footerHeight = 92;

// The four columns that the heading and every entry share.
ui::Stack& Columns(ui::ObjectRef parent) {
  // The 72 at the left clears the lamp of an entry, which starts at 28 and is 36 wide, so it ends
  // at 64.
  return kit::Row(parent, "Columns", ui::Fill({72, 0, 16, 4}));
}

void BuildEntry(SceneObject& object) {
  const kit::Theme& theme = kit::GetTheme();
  object.Add<ui::Frame>(ui::Sized(0, entryHeight));
  auto& entry = object.Add<WarehouseStackPrefab>();
  auto& button = kit::BlankButton(object, "Choose", ui::Fill());
  entry.thisButton = button;
  entry.highlighterImage = kit::Outline(button, "Highlighter", theme.go);
  entry.highlighterImage->Show(false);
  // The lamp starts in the same colour as freeColour, so a new entry looks free until its colour
  // is changed.
  entry.busyStatusImage = kit::Pill(button, "Lamp", theme.go, ui::Left(28, 2, lampSize, lampSize));
  entry.busyColour = theme.danger;
  entry.freeColour = theme.go;

  auto& columns = Columns(button);
  // These four must keep the order and the sizes of the titles in AddList, or the figures no
  // longer stand under their headings.
  entry.nameLabel = kit::Label(columns, "Name", "", ui::Sized(0, 0));
  entry.distanceLabel = kit::Label(columns, "Distance", "", ui::Sized(0, 0));
  entry.stockLabel = kit::Label(columns, "Stock", "", ui::Sized(0, 0));
  entry.capacityLabel = kit::Label(columns, "Capacity", "", ui::Sized(0, 0));
}

void AddList(WarehouseListCanvasScript& picker, ui::Frame& content) {
  auto& heading = Columns(kit::Box(content, "Heading", ui::TopStrip(52, 40, 12)));
  for (const char* title : {"Warehouse", "Distance", "Stock", "Capacity"}) {
    kit::Caption(heading, title, title, ui::Sized(0, 0));
  }
  // The heading starts at 52 and is 40 high, so the list begins at 92. At the bottom it stays one
  // gap above the footer.
  const ui::Place place = ui::Fill({0, 92, 0, footerHeight + kit::GetTheme().gap});
  picker.parentPanelListItems = kit::List(content, "Warehouses", place).Content();
  picker.entryTemplate = {"Entry", BuildEntry};
  picker.findingIndicator =
      kit::Icon(content, "Finding Indicator", "spinner", ui::Centre(0, 8, 96, 96));
}

void AddFooter(WarehouseListCanvasScript& picker, ui::Frame& content) {
  auto& footer = kit::Box(content, "Footer", ui::BottomStrip(0, footerHeight));
  kit::Caption(footer, "Needed Caption", "Material needed", ui::TopLeft(8, 0, 260, 34),
               ui::Align::Start);
  picker.requiredStockText =
      kit::Amount(footer, "Needed", "bricks", "", ui::BottomLeft(8, 2, 260, 54), ui::Align::Start);

  // Placed 396 from the right: the 380 of the Continue button and 16 between the two.
  auto& cancel = kit::TextButton(footer, "Cancel", "Cancel", ui::Right(396, 0, 220, footerHeight),
                                 kit::Tone::Plain);
  cancel.OnClick.Subscribe(picker, [&picker] { picker.DestroyButton(); });
  picker.cancelButton = cancel;

  auto& proceed = kit::TextButton(footer, "Continue", "Build/Construct",
                                  ui::Right(0, 0, 380, footerHeight), kit::Tone::Go);
  proceed.OnClick.Subscribe(picker, [&picker] {
    PlaySound("ShortClick");
    picker.ContinueWithBuildOrUpgrade_Button();
  });
  picker.buildORupgeadeButton = proceed;
}

void BuildPicker(SceneObject& object) {
  // The component comes first because AddList and AddFooter write into it and their handlers
  // capture it by reference.
  auto& picker = object.Add<WarehouseListCanvasScript>();
  auto& canvas = kit::ScreenCanvas(object, "Picker Canvas", canvas_order::window);
  kit::Backdrop(canvas);
  // Clear of the message line, and tall enough to show half of a fourth entry.
  auto window = kit::Window(canvas, "Picker", "Choose a Warehouse", ui::Centre(0, 56, 1040, 672));
  // Starts at -20 and is 72 high, so it ends at 52, just where the heading of the list begins.
  picker.promptText = kit::Label(window.content, "Prompt", "", ui::TopStrip(-20, 72));
  AddList(picker, window.content);
  AddFooter(picker, window.content);
}

}  // namespace

Template WarehousePickerTemplate() { return {"WarehouseList", BuildPicker}; }

}  // namespace gridwright
