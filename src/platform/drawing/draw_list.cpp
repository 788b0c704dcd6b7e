/*
 * Adds a model to the list as one mesh draw for each of its parts.
 */
#include "platform/drawing/draw_list.h"

#include "platform/models/model.h"

namespace gridwright {

void DrawList::AddModel(const Model& model, const glm::mat4& transform, const Look& look,
                        std::string_view animation, float seconds) {
  for (std::size_t part = 0; part < model.parts.size(); ++part) {
    const glm::mat4 pose = model.PartTransform(static_cast<int>(part), animation, seconds);
    // The pose applies first, within the model; `transform` then places the posed part in the
    // world.
    meshes.push_back({&model.parts[part].mesh, nullptr, transform * pose, &look});
  }
}

}  // namespace gridwright
