#pragma once

#include <functional>
#include <glm/mat4x4.hpp>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/drawing/look.h"

namespace gridwright {

struct Model;

// Builds a mesh when it is first drawn.
using MeshRecipe = std::shared_ptr<const std::function<Mesh()>>;

// What the views hand to the host for one picture. It points into them, so it is good only until
// the game next runs.
struct DrawList {
  struct MeshDraw {
    const Mesh* mesh;  // One that lives as long as the process, or null for the recipe's.
    MeshRecipe recipe;
    glm::mat4 transform;
    const Look* look;
  };
  struct LineDraw {
    std::span<const glm::vec3> points;
    float width;
    glm::vec3 colour;
    float rim = 0;
  };

  // Adds each part of a model of the library as it stands `seconds` into `animation`.
  void AddModel(const Model& model, const glm::mat4& transform, const Look& look,
                std::string_view animation = "", float seconds = 0);

  std::vector<MeshDraw> meshes;
  std::vector<LineDraw> lines;
};

}  // namespace gridwright
