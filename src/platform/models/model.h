#pragma once

#include <glm/mat4x4.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/models/mesh.h"

namespace gridwright {

// A slide goes there and back; a feed goes there and starts again, like goods on a belt.
enum class MotionKind { Still, Spin, Swing, Slide, Feed };

struct Motion {
  MotionKind kind = MotionKind::Still;
  std::string animation;  // The part moves while the animation of this name plays.
  glm::vec3 pivot{0};
  glm::vec3 axis{0, 1, 0};  // Of unit length.
  float period = 1;         // Seconds for one full turn, or for one trip.
  float amount = 0;         // Degrees to either side for a swing, else a distance.
  float phase = 0;          // The share of a period that has passed at time 0.
};

// A rigid piece of a model. Its mesh and motion are in the model's own space, at rest.
struct ModelPart {
  Mesh mesh;
  Motion motion;
  int parent = -1;  // An earlier part whose movement carries this one along, or -1.
};

// Feet at y = 0, centred on its block, with its front towards -z.
struct Model {
  std::string name;
  std::vector<ModelPart> parts;  // Part 0 is all that stands still; the others move.
  std::map<std::string, std::vector<glm::vec3>, std::less<>> anchors;
  MeshBounds bounds;  // Of all parts at rest.

  // The first point of that name. Throws FatalError if the model has none.
  glm::vec3 Anchor(std::string_view anchor) const;
  // All points of that name (one for each chimney, say); possibly none.
  std::vector<glm::vec3> Anchors(std::string_view anchor) const;
  // Carries a part's mesh from rest to where it is `seconds` into `animation`, in model space.
  // Parts of other animations stay as they are at time 0.
  glm::mat4 PartTransform(int part, std::string_view animation, float seconds) const;
  int TriangleCount() const;
};

// Wraps a mesh made in code, such as the ground.
Model StillModel(std::string name, Mesh mesh);

}  // namespace gridwright
