/*
 * Ten lessons take the player through a second power chain: a consumer building, a plot cleared
 * for a power station, the links between them, and the coal. Six of them only describe a building
 * and leave the work to BuildLink. The others run their own errands or explanations. Every lesson
 * saves its step at the end even if its errand was passed over, so the lessons that follow must
 * check what really stands on the blocks.
 */
#include "construction/menu/object_selectors.h"
#include "flow/tutorial/guide.h"
#include "flow/tutorial/lesson_cells.h"
#include "flow/tutorial/lessons.h"
#include "flow/tutorial/on_block.h"
#include "flow/tutorial/progress.h"
#include "network/consumers/consumer_building_data.h"
#include "network/stock_panel/indiv_warehouse_prefab_parent.h"

namespace gridwright::lessons {
namespace {

using enum BuildingType;
using enum TutorialProgress;
using lesson_cells::newConsumer;
using lesson_cells::newPowerStation;

// BuildConsumer runs this through WhileAt at the Pay move, so the opening pause and both lines are
// cut short once the player has paid.
Routine ExplainCurrencies(Guide& guide) {
  co_await Seconds(2);
  co_await guide.Say("Using Gems construct the building faster than it does by using Game Money",
                     2);
  co_await guide.Say("You can use either according to your time requirements", 1);
}

Routine ExplainPicker(Guide& guide) {
  co_await guide.Say(
      "Upon clicking, you will be shown a list of all nearby warehouse relative to your desired "
      "position to construct a building",
      1);
  co_await guide.Say("Each list slab has the details of the given Warehouse", 2);
  co_await guide.Say(
      "You will only be able to select a Warehouse if it has enough stock to fulfil the "
      "requirement to construct the required building",
      2);
}

Routine ExplainNeedForPower(Guide& guide) {
  co_await guide.Say(
      "The Building you just constructed doesn't have a powersupply, hence it is of no use,We need "
      "to supply it with power in order to generate rewards",
      2);
  co_await guide.Erase();
  co_await guide.Say("We need to supply it with power in order to generate rewards", 2);
}

Routine ExplainPlots(Guide& guide) {
  co_await guide.Say("Now we need to create a powerstation", 2);
  co_await guide.Say("A Powerstation can only be constrcuted on the Light Green coloured block", 2);
  co_await guide.Say(
      "A Consumer building and Warehouse also, can be constructed on the same colour block", 2);
}

// One building of the new chain.
struct Link {
  // The lessons below fill this in with designated initialisers, which must keep to the order of
  // these fields. Fields left out take their defaults.
  BuildingType type;
  GridCoordinate cell;
  // May be empty; BuildLink then skips the line together with its pause.
  std::string reason;
  double pauseAfterReason = 0;
  std::string instruction;
  std::string praise;
  double pauseAfterPraise = 1;
  // The step saved at the end, whether or not the building was put up.
  TutorialProgress reached;
};

// `link` is taken by value because the callers pass a temporary and return before the routine has
// finished. The copy in this frame also owns the text that the string_view in the instructions
// points to, so it must live until Lead ends.
Routine BuildLink(Guide& guide, Link link) {
  const Errand build = errands::Build(link.type, link.cell);
  // If the errand is no longer pending, for instance because the building already stands, the
  // reason and the instruction are skipped.
  if (build.IsPending()) {
    // The view keeps to row 0 of the link's column. For the pole at (-6, -1) it looks at (-6, 0),
    // so from one link to the next it moves only sideways.
    guide.LookAt({link.cell.x, 0});
    if (!link.reason.empty()) co_await guide.Say(link.reason, link.pauseAfterReason);
    // Only OpenMenu has a line; it also serves for the later moves of the errand.
    co_await guide.Lead(build, {{Move::OpenMenu, link.instruction}});
  }
  // Lead may have ended without a building, so the praise depends on the errand and not on having
  // come this far.
  if (build.IsDone()) co_await guide.Say(link.praise, link.pauseAfterPraise);
  SaveStep(link.reached);
}

bool IsNewConsumerConnected() { return LessonBlock(newConsumer).thisBlockData.isChainComplete; }

}  // namespace

Routine BuildConsumer(Guide& guide) {
  // One errand is led in four stages. Lead stops at Tap, Pay and PickWarehouse so that an
  // explanation fits in before the player makes that move, and the last call runs on to Done. A
  // player who is already past a stage is not held up by its explanation.
  const Errand build = errands::BuildConsumer(newConsumer);
  // The lines are string literals, so their views stay valid in every copy handed to Lead.
  const Instructions instructions{
      {Move::OpenMenu,
       "Now select the consumer building of your choice, by clicking on the consumer building "
       "selector button on the right and then clicking on the desired building from the slide out "
       "menu"},
      {Move::Tap, "Now click on the block where in you cleare the land at"},
      {Move::Pay, "Click on any of the button"},
      {Move::PickWarehouse,
       "Now select the only warehouse tab visible and click on Build/Construct"},
      {Move::Wait, "Wait until the building gets constructed"}};
  auto& menu = Find<ObjectSelectors>();
  // Once the errand has reached Pay, the menu's highlighting is left as it is.
  if (build.advise().move < Move::Pay) menu.UnHighlightAllButtons();

  co_await guide.Lead(build, instructions, Move::Tap);
  // Read only after Lead has brought the errand as far as Tap, because before that the player may
  // not have chosen a building.
  const std::string choice(TitleOf(FamilyOf(menu.SelectedBuilding())));
  co_await guide.WhileAt(build, Move::Tap, guide.Say("Great, you have selected " + choice, 2));
  co_await guide.Lead(build, instructions, Move::Pay);
  co_await guide.WhileAt(build, Move::Pay, ExplainCurrencies(guide));
  co_await guide.Lead(build, instructions, Move::PickWarehouse);
  co_await guide.WhileAt(build, Move::PickWarehouse, ExplainPicker(guide));
  co_await guide.Lead(build, instructions);
  // Without a finished building there is no praise, but the step is still saved and the next
  // lesson follows.
  if (build.IsDone()) {
    co_await Seconds(2);
    co_await guide.Say("Great work, you have now learnt to construct a new consumer building", 2);
  }
  SaveStep(ConsumerBuildingInstantiated);
}

Routine ClearPowerStationPlot(Guide& guide) {
  const Errand clear = errands::ClearTrees(newPowerStation);
  // Needs both a consumer building on the plot and an incomplete chain. Without the first test the
  // guide would speak of a building that is not there.
  if (OnBlock<ConsumerBuildingData>(newConsumer) != nullptr && !IsNewConsumerConnected()) {
    co_await ExplainNeedForPower(guide);
  }
  // Skipped if a building already stands on the plot, since the player then has no need to be told
  // where one can go.
  if (LessonBlock(newPowerStation).Building() == nullptr) co_await ExplainPlots(guide);
  co_await guide.Lead(
      clear, {{Move::Tap,
               "Clean the area on the marked location to make space to construct a Powerstation"}});
  SaveStep(Trees2Removed);
}

// Not a coroutine itself: it fills in a Link and returns BuildLink's routine, as the next five
// lessons do. No reason is given here, so the guide goes straight to the instruction.
Routine BuildPowerStation(Guide& guide) {
  return BuildLink(
      guide,
      {.type = PowerStationL1,
       .cell = newPowerStation,
       .instruction = "Now create a powerstation at the location you cleared the trees from ",
       .praise = "Great",
       .reached = PowerStationInstantiated});
}

// The links run along row -1, from (-7, -1) next to the power station at (-7, 0), through (-6, -1)
// and (-5, -1), to (-4, -1) next to the consumer at (-4, 0). If one of these cells moves, the
// others and lesson_cells.h must follow.
Routine BuildFirstSubStation(Guide& guide) {
  return BuildLink(
      guide,
      {.type = SubStationL1,
       .cell = {-7, -1},
       .reason = "There is a sequence of buildings in the power supply chain. There needs to be a "
                 "substation adjacent to a PowerStation and a Consumer Building",
       .pauseAfterReason = 2,
       .instruction = "Now construct a Substation on the block in the front of the Powerstation",
       .praise = "Great",
       .reached = SubStation1Instantiated});
}

Routine BuildFirstPole(Guide& guide) {
  return BuildLink(
      guide,
      {.type = PowerLineL1,
       .cell = {-6, -1},
       .instruction = "Now construct a Electric Pole on the block adjacent to the Substation",
       .praise = "Great",
       .reached = Powerline1Instantiated});
}

Routine BuildSecondPole(Guide& guide) {
  return BuildLink(
      guide,
      {.type = PowerLineL1,
       .cell = {-5, -1},
       .instruction = "Now construct a Electric Pole on the block adjacent to the previous Pole",
       .praise = "Good Job",
       .reached = Powerline2Instantiated});
}

Routine BuildSecondSubStation(Guide& guide) {
  return BuildLink(guide,
                   {.type = SubStationL1,
                    .cell = {-4, -1},
                    .reason = "You need to have a substation in front of a Consumer Building in "
                              "order to fulfil the Power Line Sequence requirements",
                    .pauseAfterReason = 1.5,
                    .instruction = "Now construct a Substation on the block adjacent to the Pole",
                    .praise = "Closer",
                    .reached = SubStation2Instantiated});
}

// Uses the cell of the consumer building itself, not a free one next to it.
Routine BuildConsumerStation(Guide& guide) {
  return BuildLink(
      guide,
      {.type = ConsumerL1,
       .cell = newConsumer,
       .reason =
           " The final step is to construct a consumer station at the Consumer Station itself",
       .pauseAfterReason = 1,
       .instruction = "Now construct the Consumer station on the consumer building itself",
       .praise = "Great the powerline has been set up",
       .pauseAfterPraise = 2,
       .reached = ConsumerStationInstantiated});
}

Routine FuelPowerStation(Guide& guide) {
  const Errand fuel = errands::Fuel(newPowerStation);
  // An earlier lesson may have been passed without a station being built; then there is nothing to
  // fuel, and only the step is saved.
  const bool stands = LessonBlock(newPowerStation).thisBlockData.hasPowerStation;
  if (stands && fuel.IsPending()) {
    guide.LookAt(newPowerStation);
    co_await guide.Say(
        "For the Power Line setup to generate power, the Power Station of that particular "
        "powerline need to have enough coal stock",
        1);
    co_await guide.Lead(fuel, {{Move::Tap,
                                "Click on the Power Station building click n the Shop button to "
                                "add stock, add 50tons of coal for this time"}});
    // It would hide the current that he is about to show.
    if (auto* shop = OnBlock<IndivWarehousePrefabParent>(newPowerStation)) shop->CloseButton();
  }
  // Coal alone is not enough: a link may be missing, and then no current flows to the consumer
  // that he could point out.
  if (fuel.IsDone() && IsNewConsumerConnected()) {
    co_await guide.Say(
        "Bravo, As you can see, the power have started flowing and respective reward will now be "
        "generated according to the building type",
        1);
  }
  SaveStep(PowerStationNewRestocked);
}

Routine SayGoodbye(Guide& guide) {
  co_await guide.Say(
      "To fulfil the power needs of different buildings, you need to have a higher capacity "
      "PowerStation and in turn higher capacity power Power suply lines",
      1);
  co_await guide.Say("You are good to go now, All the best", 1);
  // Teach in tutorial.cpp looks for this value before it starts the mid-game lessons.
  SaveStep(End);
}

}  // namespace gridwright::lessons
