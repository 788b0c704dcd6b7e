/*
 * Assembles the controls that a player drags, switches, scrolls or types into, and the progress
 * bar, from a few shared shapes. Knob and Groove give sliders and toggles their common look, and
 * the groove also serves as the progress bar's track and the text field's border colour. List and
 * ScrollingText both go through AddScrolling, which turns an existing framed object into a masked
 * scroll view.
 */
#include "scenes/kit/styles.h"

namespace gridwright::kit {
namespace {

ui::Shape Knob(Tone tone) {
  ui::Shape knob = RaisedShape(tone);
  knob.radius = ui::fullyRound;
  // Half the usual lip, 4 instead of 8.
  knob.lip = buttonLip / 2;
  return knob;
}

ui::Shape Groove() {
  ui::Shape groove = WellShape(ui::fullyRound);
  groove.colour = ui::Darker(groove.colour, 0.1F);
  return groove;
}

ui::ScrollView& AddScrolling(SceneObject& object, ui::Axis axis) {
  // The object must already have a frame, as those from Well and Box do; the mask cuts off content
  // that reaches beyond it.
  object.Get<ui::Frame>().masks = true;
  auto& view = object.Add<ui::ScrollView>(axis);
  view.bar = {GetTheme().mutedText.WithAlpha(0.55F), ui::fullyRound};
  return view;
}

}  // namespace

ui::Slider& Slider(ObjectRef parent, std::string name, int minimum, int maximum,
                   const Place& place) {
  auto& slider = AddControl<ui::Slider>(parent, std::move(name), place);
  slider.track = Groove();
  slider.filled = BarShape(Tone::Info);
  slider.knob = Knob(Tone::Main);
  slider.SetRange(minimum, maximum);
  return slider;
}

ui::Toggle& Toggle(ObjectRef parent, std::string name, bool isOn, const Place& place) {
  // The toggle shares its object with the undrawn button from TouchArea, whose press effect is
  // switched off.
  auto& toggle = TouchArea(parent, std::move(name), place).Object().Add<ui::Toggle>();
  toggle.isOn = isOn;
  toggle.trackOn = {GetTheme().go, ui::fullyRound};
  toggle.trackOff = Groove();
  toggle.knob = Knob(Tone::Plain);
  return toggle;
}

ui::Image& ProgressBar(ObjectRef parent, std::string name, const Place& place, Tone tone) {
  auto& track = AddControl<ui::Image>(parent, std::move(name), place, Groove());
  // The bar lies 3 inside the track on each side, so a track 36 high holds a bar 30 high. The
  // track remains reachable as the bar's parent.
  return AddControl<ui::Image>(track, "Bar", ui::Fill(thinBorder), BarShape(tone));
}

ui::ScrollView& List(ObjectRef parent, std::string name, const Place& place, ui::Axis axis) {
  ui::ScrollView& view = AddScrolling(Well(parent, std::move(name), place).Object(), axis);
  // The item stack fills the view across the scrolling direction and hugs its items along it, so
  // the scrollable length follows from what is added.
  const Place whole = axis == ui::Axis::Vertical ? ui::Fill().HugHeight() : ui::Fill().HugWidth();
  const Theme& theme = GetTheme();
  AddControl<ui::Stack>(view, "Items", whole, axis, theme.smallGap * 1.5F, theme.gap);
  return view;
}

ui::Label& ScrollingText(ObjectRef parent, std::string name, std::string text, const Place& place) {
  auto& view = AddScrolling(Box(parent, std::move(name), place).Object(), ui::Axis::Vertical);
  return Label(view, "Text", std::move(text), ui::Fill({0, 0, GetTheme().gap, 0}).HugHeight(),
               ui::Align::Start);
}

ui::TextField& TextField(ObjectRef parent, std::string name, std::string placeholder,
                         const Place& place, ui::Lines lines) {
  const Theme& theme = GetTheme();
  const ui::Shape paper{theme.lightText, theme.radius, thinBorder, Groove().colour};
  auto& image = AddControl<ui::Image>(parent, std::move(name), place, paper);
  auto& field = image.Object().Add<ui::TextField>();
  field.lines = lines;
  field.placeholder = std::move(placeholder);
  field.style = TextOfSize(theme.textSize);
  // Only a field of many lines gets padding at its upper and lower ends; a single line keeps the
  // full height for its text.
  field.padding = {theme.radius, lines == ui::Lines::Many ? theme.gap : 0};
  return field;
}

}  // namespace gridwright::kit
