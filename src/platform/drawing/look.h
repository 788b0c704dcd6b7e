#pragma once

#include <array>
#include <glm/vec4.hpp>
#include <optional>

#include "platform/models/mesh.h"

namespace gridwright {

enum class Shadow { Cast, None };

// How one material slot differs from the model's own colours.
struct SlotLook {
  std::optional<Material> material;  // Takes the place of their colour and glow.
  glm::vec3 tint{1};                 // Multiplies them.
  float desaturation = 0;            // 1 is grey.
};

// Wind in the vertices that the model marks as swaying.
struct Sway {
  float speed = 1;
  float strength = 0;  // 1 is the full travel that the model gives each vertex.
  float seed = 0;      // Sets neighbours out of step.
};

// How a view shows its model. Change any of it at any time: it is read when a picture is drawn.
struct Look {
  glm::vec4 tint{1};       // Multiplies every colour. An opacity below 1 shows what lies behind.
  float desaturation = 0;  // 1 is grey.
  float glow = 0;          // 1 shows plain colours, whatever the light.
  Shadow shadow = Shadow::Cast;
  Sway sway;
  std::array<SlotLook, materialSlotCount> slots;

  SlotLook& Slot(MaterialSlot slot) { return slots[static_cast<std::size_t>(slot)]; }
  const SlotLook& Slot(MaterialSlot slot) const { return slots[static_cast<std::size_t>(slot)]; }
};

}  // namespace gridwright
