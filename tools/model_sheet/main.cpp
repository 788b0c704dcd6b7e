// Draws models side by side as the game's camera sees them, from the front and turned half round.

#include <algorithm>
#include <cmath>
#include <cxxopts.hpp>
#include <iostream>

#include "platform/drawing/camera.h"
#include "platform/drawing/mesh_view.h"
#include "platform/drawing/model_view.h"
#include "platform/drawing/smoke.h"
#include "platform/host/offscreen_host.h"
#include "platform/models/mesh_builder.h"
#include "platform/models/model_library.h"
#include "platform/runtime.h"
#include "platform/scene/scene.h"

namespace gridwright {
namespace {

// Save finds the places of the models where the camera's rays meet the ground, so the camera has
// to look down.
constexpr Vec3 cameraAngles{25, 35, 0};
constexpr float cellWidth = 15;  // World units, as seen.
constexpr float blockSize = 10;

struct Sheet {
  std::vector<std::string> models;
  int columns = 0;  // Each holds a model twice.
  float pixelsPerUnit = 0;
  bool isWorking = false;
};

// Adds a square of twice `halfWidth` a side, centred on the parent. The mesh is captured by value
// because the lambda may be called after this function has returned.
void AddFloor(SceneObject& parent, float halfWidth, float height, const char* material) {
  MeshBuilder builder;
  builder.material = GetMaterial(material);
  builder.Floor(Vec2(-halfWidth), Vec2(halfWidth), height);
  Mesh mesh = builder.Take();
  parent.AddChild("Floor").Add<MeshView>().Set(mesh.bounds, [mesh] { return mesh; });
}

// The view must already show a model with at least one part, since the animation comes from the
// last part. A model without "smoke" anchors gets no smoke.
void SetToWork(ModelView& view) {
  view.look.Slot(MaterialSlot::Window).material = GetMaterial("glow");
  view.Play(view.ShownModel().parts.back().motion.animation);
  for (const Vec3 chimney : view.ShownModel().Anchors("smoke")) {
    SceneObject& smoke = view.Object().AddChild("Smoke");
    smoke.SetLocalPosition(chimney);
    smoke.Add<Smoke>().Play();
  }
}

bool Save(const Sheet& sheet, const std::string& path) {
  const int count = static_cast<int>(sheet.models.size());
  // Fewer models than columns narrow the sheet. The rows are rounded up: 7 models in 3 columns
  // give (7 + 3 - 1) / 3 = 3 rows.
  const int columns = std::min(sheet.columns, count);
  const int rows = (count + columns - 1) / columns;
  // The tallest model sets the height of all cells, and with it the picture's, so it must be known
  // before the runtime is started with that size.
  float tallest = 0;
  for (const std::string& name : sheet.models) {
    tallest = std::max(tallest, GetModel(name).bounds.max.y);
  }
  const Vec2 cell(cellWidth, tallest * 0.9F + (sheet.isWorking ? 11.0F : 7.0F));
  const Vec2 size = cell * Vec2(columns * 2, rows);
  // With 3 columns a row is 6 cells of 15 units, so at 22 pixels for a unit the picture is 90 * 22
  // = 1980 pixels wide.
  const glm::ivec2 pixels = size * sheet.pixelsPerUnit;

  OffscreenHost host;
  Runtime runtime({.screenWidth = pixels.x, .screenHeight = pixels.y});
  SceneObject& root = Scene::Get().AddRoot("Sheet");
  SceneObject& eye = root.AddChild("Camera");
  eye.SetLocalEuler(cameraAngles);
  Camera& camera = eye.Add<Camera>();
  camera.size = size.y / 2;
  AddFloor(root, Viewpoint::depth * 2, -0.05F, "wild");

  for (int place = 0; place < count * 2; ++place) {
    // Front and back of a model take neighbouring places, and the first models get the highest row
    // number. With 5 models in 3 columns, place 7 is slot (1, 0): the fourth model, turned round.
    const glm::ivec2 slot(place % (columns * 2), rows - 1 - place / (columns * 2));
    const Ray ray =
        camera.ScreenRay((Vec2(slot) * cell + Vec2(cell.x / 2, 4)) * sheet.pixelsPerUnit);
    SceneObject& stand = root.AddChild("Stand");
    // Follows the ray to the ground, y = 0: from a height of 20 with a direction of -0.5 in y,
    // that is 40 lengths along it.
    stand.SetLocalPosition(ray.origin - ray.direction * (ray.origin.y / ray.direction.y));
    stand.SetLocalEuler({0, place % 2 * 180, 0});
    AddFloor(stand, blockSize / 2, 0, "plot");
    auto& view = stand.Add<ModelView>(sheet.models[place / 2]);
    if (sheet.isWorking) SetToWork(view);
  }
  // Time must pass before the picture is taken, so that smoke and animation have got going.
  runtime.RunFor(4);
  return host.Save(path);
}

}  // namespace
}  // namespace gridwright

int main(int argc, char** argv) try {
  gridwright::Sheet sheet;
  std::string path;
  cxxopts::Options options("model_sheet", "Draws the named models, or all, into one PNG file.");
  auto add = options.add_options();
  add("o,out", "The file to write", cxxopts::value(path)->default_value("model_sheet.png"));
  add("columns", "Models in a row", cxxopts::value(sheet.columns)->default_value("3"));
  add("scale", "Pixels for each unit; the game has 18 at 1280x720",
      cxxopts::value(sheet.pixelsPerUnit)->default_value("22"));
  add("working", "With lit windows, smoke and moved parts", cxxopts::value(sheet.isWorking));
  add("triangles", "Print each model's triangle count instead of drawing");
  add("help", "Show this");
  options.custom_help("[OPTION...] [MODEL...]");
  const auto given = options.parse(argc, argv);
  if (given.count("help") != 0) {
    std::cout << options.help();
    return 0;
  }
  // Save divides by the columns, so 0 must not get there.
  if (sheet.columns < 1 || sheet.pixelsPerUnit < 1) {
    throw std::runtime_error("--columns and --scale must be at least 1");
  }
  sheet.models = given.unmatched().empty() ? gridwright::ModelNames() : given.unmatched();
  if (given.count("triangles") != 0) {
    for (const std::string& name : sheet.models) {
      std::cout << name << ' ' << gridwright::GetModel(name).TriangleCount() << '\n';
    }
    return 0;
  }
  if (!gridwright::Save(sheet, path)) throw std::runtime_error("cannot write " + path);
  return 0;
} catch (const std::exception& failure) {
  std::cerr << "model_sheet: " << failure.what() << '\n';
  return 1;
}
