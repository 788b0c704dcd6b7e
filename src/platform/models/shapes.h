#pragma once

#include <functional>
#include <string_view>

#include "platform/models/mesh_builder.h"
#include "platform/models/statement.h"

namespace gridwright {

// What a shape is drawn with. The builder is already placed and holds the line's own material.
struct ShapeTools {
  MeshBuilder& builder;
  std::function<Material(std::string_view name)> findMaterial;
};

// A keyword of the model files that makes triangles. Its first argument is always a material.
struct Shape {
  std::string_view keyword;
  size_t mostArguments;
  std::string_view options;  // Separated by spaces.
  void (*draw)(const Statement& line, const ShapeTools& tools);
  // Whether what it draws is closed all round, like a box and unlike a panel or an open tube.
  bool (*isClosed)(const Statement& line);
};

const Shape* FindShape(std::string_view keyword);

}  // namespace gridwright
