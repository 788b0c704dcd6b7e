/*
 * Tests what is found for drawing and how it changes with time. The index of views is asked from
 * one fixed viewpoint, first under random changes and then case by case. The animation and smoke
 * tests let the runtime pass seconds and read the state afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/random.h"
#include "platform/drawing/draw_list.h"
#include "platform/drawing/model_view.h"
#include "platform/drawing/smoke.h"
#include "platform/drawing/view_index.h"
#include "platform/runtime.h"
#include "platform/scene/scene.h"

namespace gridwright {
namespace {

class Views : public testing::Test {
 protected:
  std::set<const View*> Seen(LayerMask layers = allLayers) const {
    const auto views = ViewIndex::Get().InSight(viewpoint, layers);
    return {views.begin(), views.end()};
  }

  Runtime runtime;
  SceneObject& root = Scene::Get().AddRoot("Root");
  Viewpoint viewpoint{{-30, 25, -40}, FromEuler({25, 35, 0}), {35, 19.7F}};
};

TEST_F(Views, IndexMissesNothingInSightWhileViewsComeMoveAndGo) {
  RandomSequence random;
  for (int round = 0; round < 20; ++round) {
    // The view sits on a child of the carrier, so the index has to notice moves, scales and
    // switches made further up.
    for (int i = 0; i < 50; ++i) root.AddChild("Carrier").AddChild("Van").Add<ModelView>("van");
    for (SceneObject* carrier : root.Children()) {
      if (random.Chance(0.1F)) carrier->Destroy();
      if (random.Chance(0.1F)) carrier->SetActive(!carrier->IsActive());
      if (random.Chance(0.5F)) continue;
      carrier->SetLocalPosition({random.Real(-150, 150), 0, random.Real(-150, 150)});
      // About one in twenty becomes thirty times as large, so that big bounds are covered too.
      carrier->SetLocalScale(Vec3(random.Chance(0.05F) ? 30 : 1));
    }
    runtime.RunFrame();

    std::set<const View*> seen = Seen();
    for (const ModelView* view : FindAll<ModelView>()) {
      // The index may return a view that is just out of sight, but must not miss one in sight.
      // Found views are struck off, so what remains in the set is not among the living, active
      // ones.
      const bool isFound = seen.erase(view) == 1;
      EXPECT_TRUE(isFound || !viewpoint.Sees(view->WorldBounds()));
    }
    EXPECT_TRUE(seen.empty()) << "inactive or destroyed views were found";
  }
}

TEST_F(Views, HiddenMaskedAndDistantViewsAreLeftOut) {
  SceneObject& object = root.AddChild("Van");
  auto& view = object.Add<ModelView>("van");
  EXPECT_EQ(Seen().size(), 1U);
  EXPECT_TRUE(Seen(MaskOf(Layer::MiniMap)).empty());
  view.visible = false;
  EXPECT_TRUE(Seen().empty());
  view.visible = true;
  object.SetLocalPosition({60, 0, -40});
  EXPECT_TRUE(Seen().empty());
}

TEST_F(Views, AnimationHoldsAtSpeedZeroAndCarriesOnFromThere) {
  auto& view = root.Add<ModelView>("park_1");
  view.Play("AP");
  runtime.RunFor(2);
  // Playing the same animation again changes its speed but does not restart it: 2 seconds, then 5
  // at speed 0, then 1 at speed 2 make 2 + 0 + 2 = 4.
  view.Play("AP", 0);
  runtime.RunFor(5);
  view.Play("AP", 2);
  runtime.RunFor(1);
  EXPECT_NEAR(view.AnimationSeconds(), 4, 1e-3);
}

TEST_F(Views, SmokeBuildsUpAndDriftsAwayAfterItStops) {
  auto& smoke = root.Add<Smoke>();
  // Draws into a fresh list after the time has passed, so the count holds only the puffs in the
  // air at that moment.
  const auto puffsAfter = [&](double seconds) {
    runtime.RunFor(seconds);
    DrawList list;
    smoke.Draw(list);
    return list.meshes.size();
  };
  EXPECT_EQ(puffsAfter(1), 0U);
  smoke.Play();
  EXPECT_EQ(puffsAfter(0.1), 1U);
  const std::size_t plume = puffsAfter(10);
  // Stopping ends new puffs only; those already in the air live on for a while, so the count falls
  // before it reaches zero.
  smoke.Stop();
  const std::size_t thinning = puffsAfter(1);
  EXPECT_GT(thinning, 0U);
  EXPECT_LT(thinning, plume);
  EXPECT_EQ(puffsAfter(5), 0U);
}

}  // namespace
}  // namespace gridwright
