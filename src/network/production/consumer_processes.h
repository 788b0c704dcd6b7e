#pragma once

#include <string>

#include "platform/models/mesh.h"
#include "platform/scene/component.h"

namespace gridwright {

class ModelView;

enum class Work { Idle, Running };

// The working look of a consumer building: its machinery moves and its windows light up.
class ConsumerProcesses final : public Component {
 public:
  void SetUp() override { ShowWork(Work::Idle); }

  void ShowWork(Work work) const;

  Handle<ModelView> model;
  // Empty for a building without moving parts.
  std::string animation;
  Material glassMaterial;
  Material lightGlowMaterial;
};

}  // namespace gridwright
