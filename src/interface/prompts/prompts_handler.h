#pragma once

#include "platform/scene/component.h"

namespace gridwright {

// Turns refused payments into alerts, and changes of rank into the rank prompt.
class PromptsHandler final : public Component {
 public:
  void SetUp() override;
};

}  // namespace gridwright
