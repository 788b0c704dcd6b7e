#include "platform/host/world/still_pictures.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

#include "platform/drawing/camera.h"
#include "platform/host/offscreen_host.h"
#include "platform/runtime.h"
#include "platform/scene/scene.h"

namespace gridwright {
namespace {

using Cast = StillPictures::Cast;

// Square things on the ground under a camera that looks straight down, and the pictures kept of
// them, drawn as the world painter draws them: one a frame, of a cell looked through a frame
// before or whose picture has just been given up.
class KeptPictures : public testing::Test {
 protected:
  KeptPictures() {
    eye.SetLocalPosition({0, 50, 0});
    eye.SetLocalEuler({90, 0, 0});
    eye.Add<Camera>().size = 20;
    host.Draw();
  }

  static Cast At(const int& mesh, Vec3 middle, float half = 1) {
    const Bounds box{middle - Vec3(half, 0, half), middle + Vec3(half, 1, half)};
    return {{&mesh, glm::translate(Mat4(1), middle)}, box, box, nullptr};
  }

  // What the camera sees of `things` goes to the pictures, as a view index would find it.
  void Frame(const std::vector<Cast>& things) {
    const Viewpoint viewpoint = MainCamera().CurrentViewpoint();
    const auto seenFrom = [&things](const Viewpoint& seer) {
      std::vector<Cast> seen;
      for (const Cast& thing : things) {
        if (seer.Sees(thing.shadow)) seen.push_back(thing);
      }
      return seen;
    };
    const std::vector<StillPictures::Cell> missing =
        still.Begin(viewpoint, pixels, seenFrom(viewpoint));
    const auto lookThrough = [&](const StillPictures::Cell& cell) {
      std::unordered_set<StillPictures::Caster, StillPictures::CasterHash> casters;
      for (const Cast& thing : seenFrom(cell.viewpoint)) casters.insert(thing.caster);
      still.Gathered(cell.place, std::move(casters));
    };
    if (missing.empty()) return;
    if (!still.IsGathered(missing.front().place)) {
      lookThrough(missing.front());
      return;
    }
    std::vector<Cast> held;
    for (const Cast& thing : seenFrom(missing.front().viewpoint)) {
      if (still.Stands(thing.caster, missing.front().place)) held.push_back(thing);
    }
    still.Keep(missing.front(), StillPictures::Picture(StillPictures::CellPixels(pixels)), held);
    ++drawn;
    if (missing.size() > 1) lookThrough(missing[1]);
  }

  OffscreenHost host;
  Runtime runtime{{.screenWidth = 320, .screenHeight = 240}};
  SceneObject& eye = Scene::Get().AddRoot("Camera");
  const glm::ivec2 pixels{320, 240};
  StillPictures still;
  int drawn = 0;
  const int land = 0;
  const int house = 0;
  const int van = 0;
};

// Each of the nine cells in sight is drawn once when the camera has settled, and stays as long as
// what it shows stands. The land also lies under the ground's middle, where the cells begin.
TEST_F(KeptPictures, AreDrawnOnceForWhatStandsAlsoUnderTheGroundsMiddle) {
  const std::vector<Cast> things{At(land, {0, 0, 0}, 200), At(house, {5, 0, 5})};
  for (int frame = 0; frame < 120; ++frame) Frame(things);
  EXPECT_EQ(drawn, 9);
  for (const Cast& thing : things) EXPECT_TRUE(still.Holds(thing));
}

// A picture that something in sight no longer matches is drawn again in the same frame, with what
// it held beyond the screen where that still stands.
TEST_F(KeptPictures, AreDrawnAgainAtOnceWithWhatStillStandsBeyondTheScreen) {
  const Cast beyond = At(house, {-35, 0, 3});
  std::vector<Cast> things{At(land, {0, 0, 0}, 200), At(van, {-20, 0, 3}), beyond};
  for (int frame = 0; frame < 60; ++frame) Frame(things);
  ASSERT_EQ(drawn, 9);
  things.pop_back();
  things.erase(things.begin() + 1);
  things.push_back(beyond);
  Frame(things);
  EXPECT_EQ(drawn, 10);

  for (int frame = 0; !MainCamera().CurrentViewpoint().Sees(beyond.shadow); ++frame) {
    eye.SetLocalPosition({-0.5F * float(frame), 50, 0});
    Frame(things);
  }
  EXPECT_TRUE(still.Holds(beyond));
}

// What moves beyond the screen is left out of the pictures that reach there, so that a pan need
// not draw them again when it comes into sight; and it is drawn live all the while.
TEST_F(KeptPictures, LeaveOutWhatComesIntoSightMovingFromBeyond) {
  std::vector<int> drawnInPan;
  for (const bool isVanThere : {false, true}) {
    still = StillPictures();
    drawn = 0;
    for (int frame = 0; frame < 200; ++frame) {
      eye.SetLocalPosition({-0.5F * float(std::max(frame - 30, 0)), 50, 0});
      const Cast moving = At(van, {-38.0F + 0.1F * float(frame), 0, 3});
      std::vector<Cast> things{At(land, {0, 0, 0}, 200)};
      if (isVanThere) things.push_back(moving);
      Frame(things);
      if (isVanThere && MainCamera().CurrentViewpoint().Sees(moving.shadow)) {
        ASSERT_FALSE(still.Holds(moving)) << frame;
      }
    }
    drawnInPan.push_back(drawn);
  }
  EXPECT_EQ(drawnInPan[1], drawnInPan[0]);
}

// What the pictures lack is drawn into them soon after it comes into sight standing, and a picture
// that shows it where it stood before is given up at once.
TEST_F(KeptPictures, ShowWhatComesIntoSightStandingWhereItNowStands) {
  // Beside it in the same cell, and still beyond the screen when it comes into sight.
  const Vec3 now{-35, 0, 3};
  for (const std::optional<Vec3> before :
       {std::optional<Vec3>(), std::optional(Vec3{-38.5, 0, 3})}) {
    still = StillPictures();
    eye.SetLocalPosition({0, 50, 0});
    std::vector<Cast> things{At(land, {0, 0, 0}, 200)};
    if (before) things.push_back(At(house, *before));
    for (int frame = 0; frame < 60; ++frame) Frame(things);
    if (before) ASSERT_TRUE(still.Holds(things.back()));

    const Cast standing = At(house, now);
    things.resize(1);
    things.push_back(standing);
    for (int frame = 0; !MainCamera().CurrentViewpoint().Sees(standing.shadow); ++frame) {
      eye.SetLocalPosition({-0.5F * float(frame), 50, 0});
      Frame(things);
    }
    if (before) EXPECT_FALSE(still.Holds(At(house, *before)));
    for (int frame = 0; frame < 3; ++frame) Frame(things);
    EXPECT_TRUE(still.Holds(standing)) << before.has_value();
  }
}

}  // namespace
}  // namespace gridwright
