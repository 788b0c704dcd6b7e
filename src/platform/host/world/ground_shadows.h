#pragma once

#include <glm/mat4x4.hpp>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/drawing/draw_list.h"
#include "platform/drawing/viewpoint.h"
#include "platform/host/gl/objects.h"

namespace gridwright {

// The sun never moves, so the shadows of what stands still are drawn once into pictures of the
// ground, seen as the camera sees it, and only laid over each frame; what moves casts its own.
//
// The pictures are as large as the screen and lie in a grid across the ground, so that a pan only
// shows other parts of the same ones. A picture is drawn again when something in sight that it
// holds has gone or moved, or when something that it lacks has stood still for a while.
class GroundShadows {
 public:
  // One cell of the grid: where it is, and what of it lies in sight.
  struct Cell {
    glm::ivec2 place;
    Viewpoint viewpoint;
  };
  // A mesh that casts a shadow, where it stands.
  struct Caster {
    const void* mesh;
    glm::mat4 transform;

    bool operator==(const Caster&) const = default;
  };
  struct CasterHash {
    std::size_t operator()(const Caster& caster) const;
  };
  // A caster with the box around it and the one around its shadow.
  struct Cast {
    Caster caster;
    Bounds body;
    Bounds shadow;
    // A picture holds on to the recipe of a built mesh, which is known by its address.
    MeshRecipe recipe;
  };

  // The viewpoint moved by less than a pixel, so that the pictures' pixels fall on its own.
  static Viewpoint OnPixels(const Viewpoint& viewpoint, glm::ivec2 pixels);
  // Takes the frame's casters in sight, and returns the cells in sight whose pictures are to be
  // drawn before the frame is.
  std::vector<Cell> Begin(const Viewpoint& viewpoint, std::span<const Cast> casts);
  // Whether it has just been seen to move, so that a picture should leave it out.
  bool Moves(const Caster& caster) const;
  // Whether every picture in sight that its shadow falls on holds it.
  bool Holds(const Cast& cast) const;
  // Keeps a picture of a cell, with what it holds. `coverage` is the shadows' share of each pixel.
  void Keep(const Cell& cell, gl::Texture2D coverage, std::span<const Cast> held);

  // The cells in sight that have pictures, and the pictures, for this frame.
  struct Shown {
    const Viewpoint& viewpoint;
    GLuint coverage;
  };
  std::vector<Shown> InSight() const;

 private:
  // An extent across the picture, in world units along the camera's right and up.
  struct Span {
    Vec2 min;
    Vec2 max;

    bool Overlaps(const Span& other) const;
    bool Holds(const Span& other) const;
  };
  struct Held {
    Span body;
    Span shadow;
  };
  struct Picture {
    Viewpoint viewpoint;
    gl::Texture2D coverage;
    std::unordered_map<Caster, Held, CasterHash> held;
    std::vector<MeshRecipe> recipes;
    int framesUnseen = 0;
  };
  // How the grid is laid, which holds while the camera keeps its turn and size.
  struct Grid {
    Vec3 origin;
    // From one cell to the next along the ground, seen as the camera's right and up.
    Vec3 across;
    Vec3 onwards;
    Vec3 right;
    Vec3 up;
    Vec2 halfSize;
  };

  Span SpanOf(const Bounds& box) const;
  Span SpanOf(const Viewpoint& viewpoint) const;
  bool IsLaid(const Viewpoint& viewpoint) const;
  const Picture* PictureAt(glm::ivec2 place) const;

  std::optional<Grid> grid;
  std::map<std::pair<int, int>, Picture> pictures;
  Span seen{};
  std::vector<glm::ivec2> inSight;
  // For how many frames each caster of the last frame has stood where it stands.
  std::unordered_map<Caster, int, CasterHash> stillFor;
};

}  // namespace gridwright
