/*
 * Builds four ways of telling the player something: the guide's message line, an outline around
 * what to press, the prompt for a new rank, and a panel in the world about ranks. Each function
 * creates the widgets, hides those that must not show at the start, and passes them to the
 * component that runs them. Apart from the panel in the world, each has a screen canvas whose
 * order decides what it covers. The message line needs BaseReferenceUI to be in the scene already.
 */
#include "scenes/display/messages_and_prompts.h"

#include "interface/display/base_reference_ui.h"
#include "interface/display/button_highlighter.h"
#include "interface/messages/dialogue_box_handler.h"
#include "interface/prompts/play_area_prompt.h"
#include "interface/prompts/prompts_handler.h"
#include "interface/prompts/rank_upgrate_prompt_handler.h"
#include "platform/scene/scene.h"
#include "scenes/display/canvas_order.h"
#include "scenes/kit/kit.h"

namespace gridwright {
namespace {

void AddMessageLine(SceneObject& level) {
  auto& canvas = kit::ScreenCanvas(level, "Message Canvas", canvas_order::messageLine);
  // Up to five lines high, and narrow enough to stay clear of both halves of the build menu.
  constexpr float tallest = 216;
  auto& box = kit::Box(canvas, "Message Box", ui::Bottom(0, 12, 1020, tallest));
  // The box takes up 12 + 216 = 228 units from the bottom edge, so moving it down by 240 hides it
  // even at its tallest.
  Find<BaseReferenceUI>().Register(DisplayElement::DialogueBoxPanel, box, {0, -240});
  // The guide's picture reaches from -4 to 172 and stands over the card's left end. The text
  // starts at 80 + 96 = 176, just clear of it.
  auto& card = kit::Card(box, "Card", ui::Fill({80, 0, 0, 0}));
  auto& text = kit::ScrollingText(card, "Message", "", ui::Fill({96, 12, 10, 12}));
  text.size = 32;

  auto& line = canvas.Object().Add<DialogueBoxHandler>();
  // About as fast as people read: the lessons move on soon after a line's last letter.
  line.typingSpeed = 0.04F;
  line.alertReadingTime = 4;
  line.box = box.Object();
  line.shortestBox = 108;
  line.tallestBox = tallest;
  line.gameInfoDialogueBoxTextUI = text;
  // ScrollingText returns the label; the scroll view is one of the objects above it.
  line.scroller = text.Object().GetAbove<ui::ScrollView>();
  line.instructorImage1 = "guide_closed";
  line.instructorImage2 = "guide_open";
  // Added after the card so that the guide stands in front of it, and shown with the first of the
  // two pictures until the handler swaps them.
  line.instructorImageRef =
      kit::Icon(box, "Guide", line.instructorImage1, ui::BottomLeft(-4, 0, 176, 176));
}

void AddHighlighter(SceneObject& level) {
  auto& canvas = kit::ScreenCanvas(level, "Highlight Canvas", canvas_order::highlight);
  // An outline marks what to press, and the finger goes through to it.
  canvas.Object().Add<ui::Group>().takesFinger = false;
  auto& highlighter = canvas.Object().Add<ButtonHighlighter>();
  // Has no colour or size yet: both depend on what is to be highlighted, which is not known here.
  highlighter.highlighterImage = kit::Outline(canvas, "Highlight", {}, ui::BottomLeft(0, 0, 0, 0));
  highlighter.highlighterImage->border = 10;

  // A child of the level and not of the canvas, since it is a line drawn in the world. It stays
  // inactive until something on the ground is to be marked.
  SceneObject& outline = level.AddChild("Ground Highlight");
  outline.SetActive(false);
  highlighter.groundOutline = outline.Add<LineView>();
  highlighter.groundOutline->width = 1.8F;
}

// The handler sits on the canvas and only the box below it is switched off, so the handler stays
// active while the prompt is hidden. Title, name and points start empty, and the badge shows
// rank_0 until it is set.
void AddRankPrompt(SceneObject& level) {
  auto& canvas = kit::ScreenCanvas(level, "Rank Prompt Canvas", canvas_order::prompt);
  auto& base = kit::Box(canvas, "Rank Prompt");
  base.Object().SetActive(false);
  kit::Backdrop(base);
  auto window = kit::Window(base, "Window", "Rank", ui::Centre(0, 0, 800, 680), kit::Tone::Main);

  auto& prompt = canvas.Object().Add<RankUpgratePromptHandler>();
  prompt.baseGO = base.Object();
  prompt.titleText = kit::Title(window.content, "Announcement", "", ui::TopStrip(0, 60));
  prompt.rankImage = kit::Icon(window.content, "Badge", "rank_0", ui::Top(0, 72, 250, 250));
  prompt.rankName = kit::Title(window.content, "Rank", "", ui::TopStrip(330, 60));
  prompt.rankPoints = kit::Label(window.content, "Points", "", ui::TopStrip(394, 48));
  // Subscribed in the name of `prompt`, which the handler also captures by reference.
  kit::TextButton(window.content, "Close Rank Prompt", "Continue", ui::Bottom(0, 0, 320, 96),
                  kit::Tone::Go)
      .OnClick.Subscribe(prompt, [&prompt] { prompt.CloseButton(); });
  canvas.Object().Add<PromptsHandler>();
}

void AddPlayAreaPrompt(SceneObject& level) {
  SceneObject& object = level.AddChild("Play Area Prompt");
  object.SetLocalPosition({0, 2, 0});
  // The last argument is the sort order; the job panels in the world use 500 as well.
  auto panel = kit::WorldPanel(object, {480, 120}, 500);
  kit::Icon(panel.card, "Lock", "lock", ui::Left(20, 0, 72, 72));
  kit::Label(panel.card, "Text", "Reach a higher rank to build here", ui::Fill({104, 12, 20, 12}));
  object.Add<PlayAreaPrompt>();
}

}  // namespace

void AddMessagesAndPrompts(SceneObject& level) {
  AddMessageLine(level);
  AddHighlighter(level);
  AddRankPrompt(level);
  AddPlayAreaPrompt(level);
}

}  // namespace gridwright
