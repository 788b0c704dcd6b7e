/*
 * Works out where the parts of a model are at a given time. `PartTransform` climbs from a part
 * through its parents and multiplies the `Pose` of each, while parts of other animations are posed
 * at time 0. Posing changes nothing in the model, so the same time gives the same matrices.
 */
#include "platform/models/model.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <numbers>
#include <utility>

#include "platform/core/errors.h"

namespace gridwright {
namespace {

glm::mat4 Pose(const Motion& motion, float seconds) {
  // With period 4 and phase 0.25, second 1 gives 0.5 trips: half a turn for a spin.
  const float trips = seconds / motion.period + motion.phase;
  const float angle = 2 * std::numbers::pi_v<float> * trips;
  const auto turned = [&motion](float radians) {
    const glm::mat4 atPivot = glm::translate(glm::mat4(1), motion.pivot);
    return glm::translate(glm::rotate(atPivot, radians, motion.axis), -motion.pivot);
  };
  switch (motion.kind) {
    case MotionKind::Spin:
      return turned(angle);
    case MotionKind::Swing:
      return turned(glm::radians(motion.amount) * std::sin(angle));
    case MotionKind::Slide:
      // With no phase this starts at 0, reaches the whole amount at half a period and is back at 0
      // at its end.
      return glm::translate(glm::mat4(1),
                            motion.axis * motion.amount * (1 - std::cos(angle)) / 2.f);
    case MotionKind::Feed:
      return glm::translate(glm::mat4(1), motion.axis * motion.amount * glm::fract(trips));
    case MotionKind::Still:
      break;
  }
  return glm::identity<glm::mat4>();
}

}  // namespace

glm::vec3 Model::Anchor(std::string_view anchor) const {
  const auto found = anchors.find(anchor);
  if (found == anchors.end()) {
    throw FatalError("Model " + name + " has no anchor " + std::string(anchor));
  }
  return found->second.front();
}

std::vector<glm::vec3> Model::Anchors(std::string_view anchor) const {
  const auto found = anchors.find(anchor);
  return found == anchors.end() ? std::vector<glm::vec3>() : found->second;
}

glm::mat4 Model::PartTransform(int part, std::string_view animation, float seconds) const {
  glm::mat4 matrix(1);
  while (part >= 0) {
    const ModelPart& link = parts[static_cast<size_t>(part)];
    // Parents multiply from the left, so a part's own motion acts first and is then carried along
    // by theirs.
    matrix = Pose(link.motion, link.motion.animation == animation ? seconds : 0) * matrix;
    part = link.parent;
  }
  return matrix;
}

int Model::TriangleCount() const {
  int count = 0;
  for (const ModelPart& part : parts) count += part.mesh.TriangleCount();
  return count;
}

Model StillModel(std::string name, Mesh mesh) {
  Model model;
  model.name = std::move(name);
  model.bounds = mesh.bounds;
  model.parts.emplace_back().mesh = std::move(mesh);
  return model;
}

}  // namespace gridwright
