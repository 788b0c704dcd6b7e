/*
 * Makes the canvases, containers, cards, windows and pictures on which screens are laid out. Most
 * functions add one child with one control, while Window and WorldPanel combine several of them
 * and return references to the parts a caller needs. Colours, radii and most gaps come from the
 * theme, whereas sizes that must fit each other are worked out here. Pictures given by name pass
 * through Icon, which checks them against the content folder before it adds anything.
 */
#include <algorithm>

#include "platform/controls/layout/bubble_tails.h"
#include "platform/core/content.h"
#include "scenes/kit/styles.h"

namespace gridwright::kit {
namespace {

constexpr float cardLip = 6;

// Gives the pointer of a world panel the shade that matches the lip of its card.
Colour CardLipColour() { return ui::Darker(GetTheme().card, ui::lipDepth); }

// A misspelt name fails when its screen is built, not when a player first opens it.
void RequirePicture(const std::string& name) {
  // The folder is listed once, on the first call, and the list is kept for the rest of the run.
  // The binary search needs it sorted by name.
  static const std::vector<std::string> files = ListContentFolder("pictures");
  // An empty name passes, which allows an icon without a picture for now.
  if (!name.empty() && !std::ranges::binary_search(files, name + ".svg")) {
    RejectContent("pictures/" + name + ".svg", "there is no such picture");
  }
}

}  // namespace

ui::Canvas& ScreenCanvas(ObjectRef parent, std::string name, int sortOrder) {
  return AddControl<ui::Canvas>(parent, std::move(name), ui::Fill(), ui::Space::Screen, sortOrder);
}

ui::Canvas& WorldCanvas(SceneObject& object, Vec2 size, int sortOrder) {
  object.Add<ui::Frame>(ui::Bottom(0, 0, size.x, size.y));
  return object.Add<ui::Canvas>(ui::Space::World, sortOrder);
}

WorldPanelParts WorldPanel(SceneObject& object, Vec2 size, int sortOrder) {
  // The pointer's picture fills the upper half of a square.
  constexpr float pointerSize = 54;
  // The pointer's picture covers only half of its square, so it reaches 27 out of 54.
  constexpr float reach = pointerSize / 2;
  ui::Canvas& canvas = WorldCanvas(object, size, sortOrder);
  canvas.staysOnScreen = true;
  canvas.screenMargin = GetTheme().panelMargin;
  // Lifts the canvas by the pointer's reach, which makes room between the card and the object for
  // the pointer.
  object.Get<ui::Frame>().position.y = reach;

  ui::Image& card = Card(object, "Body", ui::Fill());
  // The square starts 53 below the card and ends 1 inside it. Its filled upper half therefore
  // overlaps the card by 1, which avoids a seam, and its tip ends 26 below the card, 1 short of
  // the object.
  const Place below = ui::Bottom(0, 1 - pointerSize, pointerSize, pointerSize).Floating();
  ui::Image& edge = Icon(card, "Pointer", "pointer", below);
  edge.colour = CardLipColour();
  // The same picture in the card's colour lies over the darker one, shifted by 7, so that a rim of
  // the darker one shows and continues the card's lip.
  Icon(edge, "Face", "pointer", ui::Fill().Moved(0, cardLip + 1)).colour = GetTheme().card;
  const Place above = ui::Top(0, 2 - pointerSize, pointerSize, pointerSize).Floating();
  ui::Image& peak = Icon(card, "Upward Pointer", "pointer", above);
  peak.colour = GetTheme().tile;
  // Half a turn makes the same picture point upwards, for the card's upper edge.
  peak.turn = 180;

  auto& tails = card.Object().Add<ui::BubbleTails>();
  tails.downwards = edge.GetFrame();
  tails.upwards = peak.GetFrame();
  // Half the pointer's width is added to the corner radius, so a pointer whose middle keeps this
  // gap stays off the rounded corner. A radius of 24 would give 51.
  tails.cornerGap = GetTheme().radius + reach;
  return {canvas, card};
}

ui::Frame& Box(ObjectRef parent, std::string name, const Place& place) {
  return ui::AddFrame(parent, std::move(name), place);
}

ui::Stack& Row(ObjectRef parent, std::string name, const Place& place, float spacing) {
  return AddControl<ui::Stack>(parent, std::move(name), place, ui::Axis::Horizontal, spacing);
}

ui::Stack& Column(ObjectRef parent, std::string name, const Place& place, float spacing) {
  auto& column = AddControl<ui::Stack>(parent, std::move(name), place, ui::Axis::Vertical, spacing);
  column.along = ui::Align::Start;
  return column;
}

ui::Image& Card(ObjectRef parent, std::string name, const Place& place) {
  const ui::Shape shape{.colour = GetTheme().card,
                        .radius = GetTheme().radius,
                        .lip = cardLip,
                        .gloss = 0.4F,
                        .shadow = 16};
  auto& card = AddControl<ui::Image>(parent, std::move(name), place, shape);
  card.stopsFinger = true;
  return card;
}

ui::Image& Well(ObjectRef parent, std::string name, const Place& place) {
  return AddControl<ui::Image>(parent, std::move(name), place, WellShape());
}

ui::Image& Tile(ObjectRef parent, std::string name, const Place& place) {
  const ui::Shape shape{.colour = GetTheme().tile, .radius = GetTheme().radius, .shadow = 6};
  return AddControl<ui::Image>(parent, std::move(name), place, shape);
}

ui::Image& Pill(ObjectRef parent, std::string name, Colour colour, const Place& place) {
  return AddControl<ui::Image>(parent, std::move(name), place, ui::Shape{colour, ui::fullyRound});
}

ui::Image& Outline(ObjectRef parent, std::string name, Colour colour, const Place& place) {
  // The fill is fully transparent, which leaves only the border, 6 wide.
  const ui::Shape shape{colour.WithAlpha(0), GetTheme().radius, 2 * thinBorder, colour};
  return AddControl<ui::Image>(parent, std::move(name), place, shape);
}

WindowParts Window(ObjectRef parent, std::string name, std::string title, const Place& place,
                   Tone tone) {
  const Theme& theme = GetTheme();
  ui::Image& card = Card(parent, std::move(name), place);
  const float side = theme.largeGap;
  ui::Frame& content = Box(card, "Content", ui::Fill({side, 80, side, side}));

  // The ribbon starts 36 above the card and is 92 high, so it ends 56 below the card's upper edge,
  // 24 before the content begins at 80.
  ui::Stack& ribbon = Row(card, "Ribbon", ui::Top(0, -36, 0, 92).HugWidth());
  // The lower padding equals the ribbon's lip, which centres the title on the face. The side
  // padding widens the ribbon beyond its title, whose width it hugs.
  ribbon.padding = {2 * side, 0, 2 * side, buttonLip};
  // The ribbon rises above the card, so it has to stop the finger itself there.
  ribbon.Object().Add<ui::Image>(RaisedShape(tone)).stopsFinger = true;
  auto& label = AddControl<ui::Label>(ribbon, "Title", ui::Sized(0, 0).HugWidth(), std::move(title),
                                      TextOn(tone, theme.titleSize));
  return {card, label, content};
}

ui::Button& Backdrop(ObjectRef parent, std::string name) {
  // Past the safe area, to the very edge of any screen.
  ui::Button& button = TouchArea(parent, std::move(name), ui::Fill(-400));
  // The image joins the button's object, where callers can fetch and recolour it.
  button.Object().Add<ui::Image>(ui::Shape{GetTheme().backdrop});
  return button;
}

ui::Image& Icon(ObjectRef parent, std::string name, std::string picture, const Place& place) {
  // Must come before the name is moved into the image. A picture assigned to the returned image
  // later does not pass this check.
  RequirePicture(picture);
  auto& image = AddControl<ui::Image>(parent, std::move(name), place);
  image.picture = std::move(picture);
  return image;
}

ui::Image& Picture(ObjectRef parent, std::string name, TexturePtr texture, const Place& place) {
  auto& image = AddControl<ui::Image>(parent, std::move(name), place);
  image.texture = std::move(texture);
  return image;
}

}  // namespace gridwright::kit
