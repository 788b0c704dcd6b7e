/*
 * Sets the uniforms of one mesh shader variant at two rates: Begin once a picture, and Use for
 * each mesh. Begin must come first, as Use works out the wind from the time it stored.
 */
#include "platform/host/world/mesh_program.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/drawing/sun.h"

namespace gridwright {
namespace {

glm::vec2 Gust(const Sway& sway, double seconds) {
  if (sway.strength == 0) return glm::vec2(0);
  const double phase = seconds * sway.speed * 2 + sway.seed;
  // At most 1.118 times the strength long, which the 1.125 in WorldPainter::BoxOf has to cover.
  return glm::vec2(std::sin(phase), 0.5 * std::sin(phase * 0.7 + 1)) * sway.strength;
}

}  // namespace

MeshProgram::MeshProgram(std::string_view defines) : program("mesh", defines) {}

void MeshProgram::Begin(const Viewpoint& viewpoint, double time) {
  seconds = time;
  program.Use();
  glUniformMatrix4fv(worldToClip, 1, GL_FALSE, glm::value_ptr(viewpoint.WorldToClip()));
  glUniform4f(sun, sunRay.x, sunRay.y, sunRay.z, shadowHeight);
  // A forward.y of -0.5 gives the sight turned round and doubled, 1 high; the bound of -0.1 keeps
  // a level one from dividing by zero.
  glUniform3fv(towardsCamera, 1,
               glm::value_ptr(viewpoint.forward / std::min(viewpoint.forward.y, -0.1f)));
}

void MeshProgram::Use(const glm::mat4& transform, const Look& look) const {
  // Begin may since have made another variant current.
  program.Use();
  glUniformMatrix4fv(toWorld, 1, GL_FALSE, glm::value_ptr(transform));
  glUniform2fv(wind, 1, glm::value_ptr(Gust(look.sway, seconds)));
  glUniform4fv(tint, 1, glm::value_ptr(look.tint));
  glUniform2f(tone, look.desaturation, look.glow);
  if (slotScale >= 0) SetSlots(look);
}

void MeshProgram::SetSlots(const Look& look) const {
  std::array<glm::vec4, materialSlotCount> scales{};
  std::array<glm::vec4, materialSlotCount> additions{};
  std::array<float, materialSlotCount> desaturations{};
  for (std::size_t i = 0; i < look.slots.size(); ++i) {
    const SlotLook& slot = look.slots[i];
    // A material leaves the scale at 0: its colour 0.5 under a tint of 0.4 adds 0.2.
    if (slot.material) {
      additions[i] = {slot.material->colour * slot.tint, slot.material->glow};
    } else {
      scales[i] = {slot.tint, 1};
    }
    desaturations[i] = slot.desaturation;
  }
  glUniform4fv(slotScale, materialSlotCount, glm::value_ptr(scales[0]));
  glUniform4fv(slotAdd, materialSlotCount, glm::value_ptr(additions[0]));
  glUniform1fv(slotDesaturation, materialSlotCount, desaturations.data());
}

}  // namespace gridwright
