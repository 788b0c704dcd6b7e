#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/controls/layout/canvas.h"
#include "platform/controls/layout/frame.h"
#include "platform/controls/widgets/image.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/line_view.h"
#include "platform/drawing/mesh_view.h"
#include "platform/drawing/model_view.h"
#include "platform/drawing/screenshots.h"
#include "platform/drawing/sun.h"
#include "platform/host/letterbox.h"
#include "platform/host/offscreen_host.h"
#include "platform/models/mesh_builder.h"
#include "platform/runtime.h"
#include "platform/scene/scene.h"

namespace gridwright {
namespace {

using Rgb = glm::ivec3;
constexpr Rgb white{255, 255, 255};
constexpr Rgb red{255, 0, 0};

// A white floor seen from above.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    SceneObject& eye = root.AddChild("Camera");
    eye.SetLocalEuler({90, 0, 0});
    eye.Add<Camera>().size = 20;
    AddSquare({0, 0, 0}, 100);
  }

  MeshView& AddSquare(Vec3 centre, float width, Material material = {}) {
    MeshBuilder builder;
    builder.material = material;
    builder.Floor(Vec2(centre.x, centre.z) - width / 2, Vec2(centre.x, centre.z) + width / 2,
                  centre.y);
    Mesh mesh = builder.Take();
    auto& view = root.AddChild("Square").Add<MeshView>();
    view.Set(mesh.bounds, [this, mesh] { return ++builds, mesh; });
    return view;
  }

  // One that looks down on the ground far east, as the main camera does on the middle.
  Camera& AddMapCamera() {
    SceneObject& eye = root.AddChild("Map camera");
    eye.SetLocalPosition({1000, 50, 0});
    eye.SetLocalEuler({90, 0, 0});
    Camera& map = eye.Add<Camera>();
    map.size = 20;
    return map;
  }

  // A layer of controls over the whole screen.
  SceneObject& AddCanvas() {
    SceneObject& canvas = root.AddChild("Canvas");
    canvas.Add<ui::Frame>(ui::Fill());
    canvas.Add<ui::Canvas>();
    return canvas;
  }

  void FillScreenWith(const TexturePtr& texture, const ui::Place& place = ui::Fill()) {
    SceneObject& canvas = AddCanvas();
    SceneObject& image = canvas.AddChild("Image");
    image.Add<ui::Frame>(place);
    image.Add<ui::Image>().texture = texture;
  }

  Rgb ColourAt(Vec3 point) { return ColourAt(host.Capture(), point); }
  static Rgb ColourAt(const Bitmap& picture, Vec3 point) {
    const glm::ivec2 pixel = MainCamera().WorldToScreen(point);
    const std::size_t first = ((picture.height - 1 - pixel.y) * picture.width + pixel.x) * 4UL;
    return {picture.pixels[first], picture.pixels[first + 1], picture.pixels[first + 2]};
  }

  OffscreenHost host;
  Runtime runtime{{.screenWidth = 320, .screenHeight = 240}};
  SceneObject& root = Scene::Get().AddRoot("Root");
  int builds = 0;
};

TEST_F(Drawing, ShadowsShadeOnceAlsoFromOutsideThePicture) {
  const Vec3 single{-10, 0, 10};
  const Vec3 crossing{10, 0, 10};
  const Vec3 atTheEdge{24, 0, -10};
  AddSquare(single - sunRay * 8.0F, 2);
  AddSquare(crossing - sunRay * 8.0F, 2);
  AddSquare(crossing - sunRay * 12.0F, 2);
  AddSquare(atTheEdge - sunRay * 20.0F, 2);

  const Rgb shade = ColourAt(single);
  EXPECT_LT(shade.r, 220);
  EXPECT_EQ(ColourAt(crossing), shade);
  EXPECT_EQ(ColourAt(atTheEdge), shade);
  EXPECT_EQ(ColourAt({-10, 0, -10}), white);
}

// The shadow of what stands still is kept as a picture of the ground after a while: it must look
// as when drawn, and leave nothing behind when what cast it moves.
TEST_F(Drawing, KeptShadowLooksAsDrawnAndFollowsWhatCastsIt) {
  const Vec3 first{-10, 0, 10};
  const Vec3 second{10, 0, -10};
  MeshView& square = AddSquare(first - sunRay * 8.0F, 2);
  const Rgb shade = ColourAt(first);
  EXPECT_LT(shade.r, 220);
  for (int frame = 0; frame < 60; ++frame) host.Draw();
  EXPECT_EQ(ColourAt(first), shade);

  square.Object().SetLocalPosition(second - first);
  EXPECT_EQ(ColourAt(first), white);
  EXPECT_EQ(ColourAt(second), shade);
  for (int frame = 0; frame < 60; ++frame) host.Draw();
  EXPECT_EQ(ColourAt(first), white);
  EXPECT_EQ(ColourAt(second), shade);

  // A shadow that moves over a kept one shades the pixel no further, and beside it as any shadow.
  MeshView& passing = AddSquare(second - sunRay * 4.0F, 2);
  for (const float x : {0.01F, 1.5F}) {
    passing.Object().SetLocalPosition({x, 0, 0});
    EXPECT_EQ(ColourAt(second), shade) << x;
    EXPECT_EQ(ColourAt(second + Vec3(x + 0.8F, 0, 0)), shade) << x;
  }
}

// Where the camera has just come, the pictures of what stands still are not drawn yet: shadows
// must shade there too, once, while those it left in sight stay kept.
TEST_F(Drawing, ShadowsShadeOnceWhereNoPictureIsKeptYet) {
  const Vec3 single{-10, 0, 10};
  AddSquare(single - sunRay * 8.0F, 2);
  const Vec3 ahead{40, 0, 0};
  MeshView& moving = AddSquare(ahead - sunRay * 8.0F, 2);
  AddSquare(ahead - sunRay * 12.0F, 2);
  const Rgb shade = ColourAt(single);
  EXPECT_LT(shade.r, 220);
  for (int frame = 0; frame < 60; ++frame) host.Draw();

  MainCamera().Object().SetLocalPosition({30, 0, 0});
  for (int frame = 0; frame < 4; ++frame) {
    moving.Object().SetLocalPosition({0, 0, frame % 2 * 0.01F});
    EXPECT_EQ(ColourAt(ahead), shade) << frame;
  }
}

// What stands still a while is kept in pictures: what moves behind it must stay hidden, and a
// change of look, a move or a removal must show in the next picture.
TEST_F(Drawing, KeptSurfaceHidesWhatMovesBehindItAndShowsEachChangeAtOnce) {
  const Vec3 place{6, 2, 4};
  MeshView& still = AddSquare(place, 4, {.colour = {1, 0, 0}});
  MeshView& moving = AddSquare(place - Vec3(0, 1, 0), 8, {.colour = {0, 0, 1}});
  const Vec3 beside = place + Vec3(3, 0, 0);
  const auto wait = [&] {
    for (int frame = 0; frame < 90; ++frame) {
      moving.Object().SetLocalPosition({0, 0, frame % 2 * 0.01F});
      host.Draw();
    }
  };
  wait();
  EXPECT_EQ(ColourAt(place), red);
  EXPECT_NE(ColourAt(beside), red);

  still.look.Slot(MaterialSlot::Body).material = Material{.colour = {0, 1, 0}};
  EXPECT_EQ(ColourAt(place), Rgb(0, 255, 0));
  wait();
  EXPECT_EQ(ColourAt(place), Rgb(0, 255, 0));
  still.Object().SetLocalPosition({0, 0, 10});
  EXPECT_EQ(ColourAt(place), Rgb(0, 0, 255));
  EXPECT_EQ(ColourAt(place + Vec3(0, 0, 10)), Rgb(0, 255, 0));
  wait();
  still.Object().SetActive(false);
  EXPECT_EQ(ColourAt(place + Vec3(0, 0, 10)), white);

  // Also from the edge of the screen, with most of it beyond.
  const Vec3 edge{26, 1, 0};
  AddSquare(edge + Vec3(2, 0, 0), 6, {.colour = {1, 0, 0}});
  wait();
  EXPECT_EQ(ColourAt(edge), red);
  root.Children().back()->SetActive(false);
  EXPECT_EQ(ColourAt(edge), white);
}

TEST_F(Drawing, LookRecoloursOnlyItsOwnSlotAndShowsTheGroundThroughATranslucentMesh) {
  const Vec3 place{5, 0.1F, 12};
  Look& look = AddSquare(place, 4, {.colour = {1, 0, 0}, .slot = MaterialSlot::Window}).look;
  look.Slot(MaterialSlot::Body).tint = Vec3(0);
  EXPECT_EQ(ColourAt(place), red);
  look.Slot(MaterialSlot::Window).material = Material{.colour = {0, 0, 1}};
  EXPECT_EQ(ColourAt(place), Rgb(0, 0, 255));
  look.tint.a = 0.8F;
  EXPECT_EQ(ColourAt(place), Rgb(51, 51, 255));
}

TEST_F(Drawing, LinesAndMirroredMeshesAreNotCulledAsBackFaces) {
  auto& line = root.AddChild("Line").Add<LineView>();
  line.width = 1;
  line.colour = {1, 0, 0};
  line.SetPoints({{-10, 3, -10}, {0, 2, -10}, {10, 3, -10}});
  AddSquare({10, 0.1F, 10}, 4, {.colour = {1, 0, 0}}).Object().SetLocalScale({-1, 1, 1});
  EXPECT_EQ(ColourAt({5, 0, -10}), red);
  EXPECT_EQ(ColourAt({-10, 0, 10}), red);
}

TEST_F(Drawing, LineShowsItsNewColourAndPlaceInTheNextPicture) {
  const auto addLine = [&](float z, Colour colour) -> LineView& {
    auto& line = root.AddChild("Line").Add<LineView>();
    line.width = 1;
    line.colour = colour;
    line.SetPoints({{-10, 3, z}, {10, 3, z}});
    return line;
  };
  auto& line = addLine(-10, {1, 0, 0});
  auto& other = addLine(-3, {0, 1, 0});
  EXPECT_EQ(ColourAt({0, 0, -10}), red);
  // Each alone, and then both.
  other.colour = {0, 0, 1};
  EXPECT_EQ(ColourAt({0, 0, -3}), Rgb(0, 0, 255));
  EXPECT_EQ(ColourAt({0, 0, -10}), red);
  line.colour = {0, 0, 1};
  EXPECT_EQ(ColourAt({0, 0, -10}), Rgb(0, 0, 255));
  EXPECT_EQ(ColourAt({0, 0, -3}), Rgb(0, 0, 255));
  line.colour = {1, 0, 0};
  other.colour = {0, 1, 0};
  EXPECT_EQ(ColourAt({0, 0, -10}), red);
  EXPECT_EQ(ColourAt({0, 0, -3}), Rgb(0, 255, 0));
  line.colour = {0, 0, 1};
  line.SetPoints({{-10, 3, 5}, {10, 3, 5}});
  EXPECT_EQ(ColourAt({0, 0, 5}), Rgb(0, 0, 255));
  EXPECT_EQ(ColourAt({0, 0, -10}), white);
}

// A line's dark rim stands still while the line only takes other colours, and is kept in the
// pictures; it goes with the line when the line is drawn anew elsewhere, and with it when it goes.
TEST_F(Drawing, KeptRimShowsUnderEachColourOfItsLineAndGoesWithIt) {
  constexpr Rgb rim{38, 51, 84};
  constexpr Rgb blue{0, 0, 255};
  auto& line = root.AddChild("Line").Add<LineView>();
  line.width = 1;
  line.rim = 0.5F;
  line.colour = {1, 0, 0};
  line.SetPoints({{-10, 3, -10}, {0, 2, -10}, {10, 3, -10}});
  const Vec3 onRim{0, 0, -9.25F};
  for (int frame = 0; frame < 90; ++frame) host.Draw();
  EXPECT_EQ(ColourAt({0, 0, -10}), red);
  EXPECT_EQ(ColourAt(onRim), rim);

  line.colour = {0, 0, 1};
  EXPECT_EQ(ColourAt({0, 0, -10}), blue);
  EXPECT_EQ(ColourAt(onRim), rim);

  line.SetPoints({{-10, 3, 5}, {0, 2, 5}, {10, 3, 5}});
  const Vec3 moved = onRim + Vec3(0, 0, 15);
  EXPECT_EQ(ColourAt(onRim), white);
  EXPECT_EQ(ColourAt(moved), rim);
  for (int frame = 0; frame < 90; ++frame) host.Draw();
  EXPECT_EQ(ColourAt(onRim), white);
  EXPECT_EQ(ColourAt(moved), rim);
  EXPECT_EQ(ColourAt({0, 0, 5}), blue);

  line.Object().SetActive(false);
  EXPECT_EQ(ColourAt(moved), white);
}

TEST_F(Drawing, CubeLooksTheSameAtEveryQuarterTurnSeenAslant) {
  MainCamera().Object().SetLocalEuler({25, 35, 0});
  MeshBuilder builder;
  builder.material = {.colour = {1, 0, 0}};
  builder.transform = Placement({0, -1, 0});
  builder.Box(Vec3(2));
  const Mesh cube = builder.Take();
  std::vector<Vec3> centres;
  for (int turns = 0; turns < 4; ++turns) {
    SceneObject& object = root.AddChild("Cube");
    centres.emplace_back(turns * 5 - 8, 4, 0);
    object.SetLocalPosition(centres.back());
    object.SetLocalEuler({0, 90 * turns, 0});
    object.Add<MeshView>().Set(cube.bounds, [cube] { return cube; });
  }
  const Rgb front = ColourAt(centres.front());
  EXPECT_GT(front.r, 2 * front.g);
  for (const Vec3 centre : centres) EXPECT_EQ(ColourAt(centre), front);
}

// A model may be turned by any angle, as a van is that rounds a corner: it must show each face
// that the camera sees. Stretched by a little, it is drawn with none of its faces left out.
TEST_F(Drawing, ModelTurnedByAnyAngleShowsEachFaceThatTheCameraSees) {
  MainCamera().size = 4;
  MainCamera().Object().SetLocalEuler({25, 35, 0});
  SceneObject& van = root.AddChild("Van");
  van.Add<ModelView>("van");
  for (int degrees = 1; degrees < 360; degrees += 2) {
    van.SetLocalEuler({0, static_cast<float>(degrees), 0});
    van.SetLocalScale(Vec3(1));
    const Bitmap turned = host.Capture();
    van.SetLocalScale({1, 1, 1.0002F});
    const Bitmap whole = host.Capture();
    int differing = 0;
    for (std::size_t channel = 0; channel < turned.pixels.size(); ++channel) {
      if (std::abs(turned.pixels[channel] - whole.pixels[channel]) > 80) ++differing;
    }
    EXPECT_EQ(differing, 0) << degrees;
  }
}

TEST_F(Drawing, MeshIsBuiltWhenFirstSeenAndAgainOnlyOnRequest) {
  AddSquare({500, 0, 0}, 4);
  runtime.RunFrame();
  EXPECT_EQ(builds, 0);
  host.Draw();
  host.Draw();
  EXPECT_EQ(builds, 1);
  Find<MeshView>().Rebuild();
  host.Draw();
  EXPECT_EQ(builds, 2);
}

TEST_F(Drawing, ScreenshotIsAPngOfTheScreenAndAFailureIsReported) {
  AddSquare({0, 5, 10}, 4, {.colour = {1, 0, 0}});
  host.Connect();
  EXPECT_FALSE(host.Save("/no/such/folder/shot.png"));

  const std::string file = Screenshots::Get().Take();
  const std::vector<std::uint8_t> bytes(file.begin(), file.end());
  EXPECT_TRUE(DecodePng(bytes).value_or(Bitmap()).pixels == host.Capture().pixels);
  EXPECT_EQ(MakePngTexture(bytes)->height, 240);
  EXPECT_EQ(MakePngTexture({1, 2, 3}), nullptr);
}

TEST_F(Drawing, ImageShowsACamerasTargetUprightAndRedrawsItAtItsInterval) {
  const Vec3 north{1000, 0, 10};
  Look& look = AddSquare(north, 8, {.colour = {1, 0, 0}}).look;
  Camera& map = AddMapCamera();
  map.target = MakeRenderTexture(64, 48);
  map.redrawInterval = 1;
  FillScreenWith(map.target);

  EXPECT_EQ(ColourAt({0, 0, 10}), red);
  look.tint = {0, 0, 0, 1};
  runtime.RunFor(0.5);
  EXPECT_EQ(ColourAt({0, 0, 10}), red);
  runtime.RunFor(0.6);
  EXPECT_EQ(ColourAt({0, 0, 10}), Rgb(0));
}

// A camera's picture nearly of the screen's size is drawn in the screen's samples, which the world
// must have left by then, however far behind the renderer is.
TEST_F(Drawing, CamerasTargetInTheScreensSamplesLeavesTheWorldBesideItAsDrawn) {
  AddSquare({1000, 0, 0}, 100, {.colour = {1, 0, 0}});
  Camera& map = AddMapCamera();
  map.target = MakeRenderTexture(240, 180);
  FillScreenWith(map.target, {.anchorMin = {0.5F, 0}, .anchorMax = {1, 1}});

  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(ColourAt({-10, 0, 0}), white);
    EXPECT_EQ(ColourAt({10, 0, 0}), red);
    runtime.RunFor(0.1);
  }
}

// The controls are kept as a picture between changes: each change must show in the next one, and
// what went away or moved must leave nothing behind.
TEST_F(Drawing, ControlsShowEachChangeInTheNextPictureAndLeaveNothingBehind) {
  // A sixth of the reference screen's pixels, and six pixels to a unit of the floor.
  const Vec3 left{-16, 0, 0};
  const Vec3 right{16, 0, 0};
  constexpr Rgb blue{0, 0, 255};
  SceneObject& canvas = AddCanvas();
  const auto addBox = [&](float x) -> SceneObject& {
    SceneObject& box = canvas.AddChild("Box");
    box.Add<ui::Frame>(ui::Centre(x, 0, 300, 300));
    box.Add<ui::Image>(ui::Shape{.colour = {1, 0, 0, 1}});
    return box;
  };
  SceneObject& moving = addBox(-600);
  SceneObject& going = addBox(600);
  EXPECT_EQ(ColourAt(left), red);
  EXPECT_EQ(ColourAt(right), red);

  moving.Get<ui::Image>().colour = {0, 0, 1, 1};
  EXPECT_EQ(ColourAt(left), blue);
  EXPECT_EQ(ColourAt(right), red);

  going.SetActive(false);
  EXPECT_EQ(ColourAt(right), white);
  moving.Get<ui::Frame>().SetPlace(ui::Centre(600, 0, 300, 300));
  EXPECT_EQ(ColourAt(left), white);
  EXPECT_EQ(ColourAt(right), blue);

  // Where a mark changes under another, the one over it stays over it; two changes far apart show
  // together.
  SceneObject& over = addBox(600);
  over.Get<ui::Frame>().SetPlace(ui::Centre(600, 0, 100, 100));
  over.Get<ui::Image>().colour = {0, 1, 0, 1};
  going.SetActive(true);
  EXPECT_EQ(ColourAt(right), Rgb(0, 255, 0));
  moving.Get<ui::Image>().colour = {1, 0, 0, 1};
  going.Get<ui::Frame>().SetPlace(ui::Centre(-600, 0, 300, 300));
  EXPECT_EQ(ColourAt(right), Rgb(0, 255, 0));
  EXPECT_EQ(ColourAt(right + Vec3(3, 0, 0)), red);
  EXPECT_EQ(ColourAt(left), red);

  // A change over most of the screen, frame after frame, and then none.
  SceneObject& wide = addBox(0);
  wide.Get<ui::Frame>().SetPlace(ui::Centre(0, 0, 1800, 1000));
  for (const Rgb colour : {blue, red, blue}) {
    wide.Get<ui::Image>().colour = {colour.r / 255.0F, colour.g / 255.0F, colour.b / 255.0F, 1};
    EXPECT_EQ(ColourAt(left), colour);
  }
  EXPECT_EQ(ColourAt(left), blue);
  wide.SetActive(false);
  EXPECT_EQ(ColourAt(left), red);
  EXPECT_EQ(ColourAt(right), Rgb(0, 255, 0));
}

// A box that moves in every frame shows only where it is, while it moves and once it stands, when
// the kept picture shows it as it was last drawn.
TEST_F(Drawing, ControlsThatMoveInEveryFrameShowOnlyWhereTheyAre) {
  SceneObject& canvas = AddCanvas();
  SceneObject& box = canvas.AddChild("Box");
  box.Add<ui::Frame>(ui::Centre(0, 0, 300, 300));
  box.Add<ui::Image>(ui::Shape{.colour = {1, 0, 0, 1}});
  // Of the reference screen, 36 to a unit of the floor.
  const std::array<float, 5> places{-600, -300, 0, 300, 600};
  for (std::size_t frame = 0; frame < places.size() + 2; ++frame) {
    const std::size_t shown = std::min(frame, places.size() - 1);
    box.Get<ui::Frame>().SetPlace(ui::Centre(places[shown], 0, 300, 300));
    const Bitmap picture = host.Capture();
    for (std::size_t place = 0; place < places.size(); ++place) {
      EXPECT_EQ(ColourAt(picture, {places[place] / 36, 0, 0}), place == shown ? red : white)
          << "frame " << frame << ", place " << place;
    }
  }
}

// The world is left out while a screen covers it, and shows again, with what changed meanwhile, in
// the first picture after it goes. Either way the frame's changes are saved while the picture is
// being filled.
TEST_F(Drawing, WorldShowsAgainInThePictureAfterAScreenThatCoveredItGoes) {
  constexpr Rgb blue{0, 0, 255};
  const Vec3 place{5, 0.1F, 5};
  SceneObject& canvas = AddCanvas();
  SceneObject& cover = canvas.AddChild("Cover");
  cover.Add<ui::Frame>(ui::Fill());
  auto& screen = cover.Add<ui::Image>(ui::Shape{.colour = {0, 0, 1, 1}});
  int saves = 0;
  const auto save = [&saves] { ++saves; };
  EXPECT_EQ(ColourAt(place), blue);
  host.Draw(save);
  AddSquare(place, 4, {.colour = {1, 0, 0}});
  host.Draw(save);
  EXPECT_EQ(ColourAt(place), blue);

  screen.colour.a = 0;
  EXPECT_EQ(ColourAt(place), red);
  host.Draw(save);
  EXPECT_EQ(saves, 3);
}

TEST_F(Drawing, BoxIsRoundedAndItsBorderLeavesItsMiddleToTheFill) {
  // 100 pixels wide, round, with a border of 10 pixels.
  SceneObject& canvas = AddCanvas();
  SceneObject& box = canvas.AddChild("Box");
  box.Add<ui::Frame>(ui::Centre(0, 0, 600, 600));
  box.Add<ui::Image>(
      ui::Shape{.colour = {1, 0, 0, 1}, .radius = 300, .border = 60, .borderColour = {0, 0, 1, 1}});
  // Six pixels to a unit: 45 pixels from the middle along a side, and across a corner.
  for (const Vec3 corner : {Vec3(-7.5F, 0, -7.5F), Vec3(7.5F, 0, 7.5F), Vec3(7.5F, 0, -7.5F)}) {
    EXPECT_EQ(ColourAt(corner), white);
  }
  for (const Vec3 side : {Vec3(-7.5F, 0, 0), Vec3(0, 0, 7.5F)}) {
    EXPECT_EQ(ColourAt(side), Rgb(0, 0, 255));
  }
  EXPECT_EQ(ColourAt({0, 0, 0}), red);
  EXPECT_EQ(ColourAt({-5, 0, 0}), red);
}

TEST_F(Drawing, ModelsPictureLeavesItsBackgroundClear) {
  FillScreenWith(MakeModelPicture("hotel_1"));
  EXPECT_NE(ColourAt({0, 0, 0}), white);
  EXPECT_EQ(ColourAt({-25, 0, 19}), white);
}

TEST(Letterbox, MapsAWindowOfAnotherShapeOntoTheScreen) {
  const Letterbox box({1280, 720}, {640, 560});
  EXPECT_EQ(box.ToScreen({0, 100}), Vec2(0, 0));
  EXPECT_EQ(box.ToScreen({160, 370}), Vec2(320, 540));
  EXPECT_EQ(box.ToScreen({320, 550}), Vec2(640, 720));
}

}  // namespace
}  // namespace gridwright
