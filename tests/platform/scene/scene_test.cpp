/*
 * Checks the life of scene objects and components: the order of their callbacks, destruction,
 * parenting, scene changes, events and tweens. Where order matters, components or subscribers
 * write into a shared diary, which is then compared entry by entry.
 */
#include <gmock/gmock.h>

#include "platform/runtime.h"
#include "platform/scene/scene_loader.h"
#include "platform/tween/tween.h"
#include "support/expected_errors.h"

namespace gridwright {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

template <int Order>
class Diarist final : public Component {
 public:
  // The order serves both to sort the component and to mark its entries in the diary.
  static constexpr int startOrder = Order;
  explicit Diarist(Diary& diary) : diary(diary) {}

  void SetUp() override { Write("set up"); }
  void OnEnable() override { Write("enable"); }
  void Start() override { Write("start"); }
  void Tick() override { Write("tick"); }
  void OnDisable() override { Write("disable"); }

 private:
  void Write(const std::string& step) { diary.push_back(step + " " + std::to_string(Order)); }
  Diary& diary;
};

class SceneTest : public testing::Test {
 protected:
  // Declared before the runtime so as to be destroyed after it: components hold a reference to the
  // diary and may still write while the runtime is taken down.
  Diary diary;
  Runtime runtime;
  SceneObject& root = Scene::Get().AddRoot("Root");
};

TEST_F(SceneTest, EverythingIsSetUpInOrderBeforeAnythingStarts) {
  Spawn({"Pair",
         [&](SceneObject& pair) {
           pair.Add<Diarist<10>>(diary);
           // This component is added last and sits deeper in the tree, yet its lower order brings
           // it first in each phase.
           pair.AddChild("Early").Add<Diarist<-1>>(diary);
         }},
        root);
  runtime.RunFrame();
  EXPECT_THAT(diary, ElementsAre("set up -1", "enable -1", "set up 10", "enable 10", "start -1",
                                 "start 10", "tick -1", "tick 10"));
}

TEST_F(SceneTest, AReactivatedComponentNeitherStartsAgainNorTicksTwice) {
  root.AddChild("Child").Add<Diarist<0>>(diary);
  runtime.RunFrame();
  diary.clear();
  root.SetActive(false);
  root.SetActive(true);
  runtime.RunFrame();
  root.SetActive(false);
  runtime.RunFrame();
  // The second "start" is missing because the component started before the diary was cleared. The
  // last frame writes nothing, as the object is inactive.
  EXPECT_THAT(diary, ElementsAre("disable 0", "enable 0", "tick 0", "disable 0"));
}

TEST_F(SceneTest, ADestroyedObjectStaysUntilTheFrameEndsAndADiscardedOneLeavesAtOnce) {
  const Handle<SceneObject> destroyed = root.AddChild("Destroyed");
  const Handle<Component> component = destroyed->AddChild("Inner").Add<Diarist<0>>(diary);
  destroyed->Destroy();
  root.AddChild("Discarded").Discard();
  EXPECT_THAT(root.Children(), ElementsAre(destroyed.Get()));
  // The destroyed object and what lies below it can still be found until the frame has run. The
  // discarded one is already gone from the children.
  EXPECT_NE(Scene::Get().FindByName("Inner"), nullptr);

  runtime.RunFrame();
  EXPECT_FALSE(component);
  // A handle to a destroyed object turns false, and reaching through it throws instead of touching
  // freed memory.
  EXPECT_THROW(destroyed->Name(), Missing);
  EXPECT_EQ(Scene::Get().FindByName("Inner"), nullptr);
  EXPECT_EQ(TryFind<Diarist<0>>(Among::All), nullptr);
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndCanKeepTheirPlaceUnderANewOne) {
  SceneObject& parent = root.AddChild("Parent");
  SceneObject& child = parent.AddChild("Child");
  child.SetLocalPosition({0, 0, 2});
  EXPECT_EQ(child.Position(), Vec3(0, 0, 2));
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEuler({0, 90, 0});
  child.SetParent(root, Keep::World);
  // The parent's turn of 90 degrees about y takes the child's (0, 0, 2) to (2, 0, 0), and its
  // position adds 10 to x. The root is at the origin without a turn, so the child's local place
  // there equals its world place.
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(12, 0, 0)), 1e-4F);
  EXPECT_EQ(child.LocalEuler(), Vec3(0, 90, 0));
  EXPECT_EQ(ToEuler(FromEuler({25, 215, 10})), Vec3(25, 215, 10));
}

TEST_F(SceneTest, ASceneLoadsBehindTheRunningOneAndSparesSurvivors) {
  SceneLoader& loader = SceneLoader::Get();
  loader.LoadNow({"First", {}});
  const Handle<SceneObject> survivor = loader.Current()->AddChild("Survivor");
  const Handle<SceneObject> other = loader.Current()->AddChild("Other");
  survivor->SurviveSceneChange();

  const auto addDiarist = [&](SceneObject& scene) { scene.Add<Diarist<0>>(diary); };
  loader.allowActivation = false;
  loader.LoadInBackground({"Second", {addDiarist, addDiarist}});
  runtime.RunFrame();
  // The scene has two build steps and one frame has run one of them, hence one half.
  EXPECT_EQ(loader.Progress(), 0.5F);
  runtime.RunFor(1);
  // With activation held back, the new components must not even be set up, however long the game
  // goes on running.
  EXPECT_TRUE(diary.empty());

  loader.allowActivation = true;
  runtime.RunFrame();
  EXPECT_EQ(loader.Current()->Name(), "Second");
  EXPECT_TRUE(survivor);
  EXPECT_FALSE(other);
}

TEST_F(SceneTest, AnEventOutlivesDeadAndFailingSubscribers) {
  const ExpectedErrors log;
  Event<int> event;
  SceneObject& mortal = root.AddChild("Mortal");
  event.Subscribe(mortal, [&](int) { diary.emplace_back("dead"); });
  // Fails on purpose: the root has no child 7. The error must be logged without keeping the next
  // subscriber from its call.
  event.Subscribe([&](int index) { root.Child(index); });
  event.Subscribe(root, [&](int) { diary.emplace_back("alive"); });
  mortal.Destroy();
  runtime.RunFrame();
  event.Raise(7);
  EXPECT_THAT(diary, ElementsAre("alive"));
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("Root has no child 7")));
}

TEST_F(SceneTest, ANewTweenReplacesTheOldAndEndsExactlyOrWithItsObject) {
  SceneObject& mortal = root.AddChild("Mortal");
  const Tween orphan = TweenScale(mortal, Vec3(2), 5);
  mortal.Destroy();
  TweenLocalPosition(root, {100, 0, 0}, 2);
  runtime.RunFor(0.5);
  // Replaces the first tween a quarter of the way through. The run that follows lasts past the end
  // of both, so a surviving first tween would show by pulling x to 100.
  TweenLocalPosition(root, {0.1F, 3, 0}, 0.25F);
  runtime.RunFor(2);
  // Compared exactly, so the last step has to set the target itself and not a sum of rounded
  // steps.
  EXPECT_EQ(root.LocalPosition(), Vec3(0.1F, 3, 0));
  // Only 2.5 of its 5 seconds have passed, so it can have ended only with its object.
  EXPECT_FALSE(orphan.IsPlaying());
}

}  // namespace
}  // namespace gridwright
