/*
 * Builds the animated town behind the title from models alone. The island model's anchors say
 * which buildings stand where, and the buildings' own anchors say where smoke rises and wires
 * attach. AddTitleIsland places them all, gathers the sockets and lets HangWires join them from
 * left to right as the camera sees them.
 */
#include "scenes/start/title_island.h"

#include <algorithm>
#include <vector>

#include "construction/wires/wire_curve.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/line_view.h"
#include "platform/drawing/model_view.h"
#include "platform/drawing/smoke.h"
#include "platform/models/model_library.h"
#include "scenes/kit/theme.h"

namespace gridwright {
namespace {

// Shows a model at work: lit, moving and smoking.
ModelView& AddWorkingModel(SceneObject& parent, const std::string& name, Vec3 position) {
  SceneObject& object = parent.AddChild(name);
  object.SetLocalPosition(position);
  auto& view = object.Add<ModelView>(name);
  view.look.Slot(MaterialSlot::Window).material = GetMaterial("glow");
  view.look.sway.strength = 1;
  const Model& model = view.ShownModel();
  // Plays the animation of the model's last part, so a model shown here must have at least one
  // part.
  view.Play(model.parts.back().motion.animation);
  for (const Vec3 chimney : model.Anchors("smoke")) {
    SceneObject& smoke = object.AddChild("Smoke");
    smoke.SetLocalPosition(chimney);
    smoke.Add<Smoke>().Play();
  }
  return view;
}

// Sorts the sockets by how far they lie along `along`, then joins each to the next. With `along`
// as the x axis, sockets at 5, -2 and 1 give two wires: -2 to 1 and 1 to 5. None or one socket
// gives no wire.
void HangWires(SceneObject& parent, std::vector<Vec3> sockets, Vec3 along) {
  std::ranges::sort(sockets, {}, [along](Vec3 socket) { return glm::dot(socket, along); });
  for (std::size_t next = 1; next < sockets.size(); ++next) {
    auto& wire = parent.AddChild("Wire").Add<LineView>();
    wire.width = 0.2F;
    wire.colour = kit::GetTheme().text;
    wire.SetPoints(WireCurve(sockets[next - 1], sockets[next]));
  }
}

}  // namespace

void AddTitleIsland(SceneObject& parent) {
  SceneObject& eye = parent.AddChild("Title Camera");
  eye.SetLocalPosition({0, 6.5F, 0});
  eye.SetLocalEuler({25, 35, 0});
  eye.Add<Camera>().size = 24;

  SceneObject& town = parent.AddChild("Title Town");
  AddWorkingModel(town, "title_horizon", Vec3(0)).look.shadow = Shadow::None;
  const Model& island = AddWorkingModel(town, "title_island", Vec3(0)).ShownModel();
  std::vector<Vec3> sockets;
  // Each anchor name on the island is used as a model name, so anchors for other purposes do not
  // belong there.
  for (const auto& [name, sites] : island.anchors) {
    for (const Vec3 site : sites) {
      const Model& building = AddWorkingModel(town, name, site).ShownModel();
      // Adding the two positions is enough because the buildings are neither turned nor scaled
      // here.
      for (const Vec3 socket : building.Anchors("socketA")) sockets.push_back(site + socket);
    }
  }
  HangWires(town, std::move(sockets), eye.Right());
}

}  // namespace gridwright
