#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/drawing/draw_list.h"
#include "platform/drawing/viewpoint.h"
#include "platform/host/gl/objects.h"

namespace gridwright {

// What stands still is drawn once into pictures, seen as the camera sees it, and each frame only
// laid out again under what moves: its surfaces with their depth, and, as the sun never moves, the
// shadows that it casts on the ground.
//
// The pictures lie in a grid across the ground, each a part of the screen, so that a pan only
// shows other parts of the same ones. A picture is given up when something in sight that it holds
// has gone, moved or changed its look, or when something that it lacks has stood still for a
// while; until it is drawn again, what lies on it is drawn as if nothing were kept.
class StillPictures {
 public:
  // A side of the screen holds this many cells.
  static constexpr int cellsAcross = 2;

  // One cell of the grid: where it is, and how it is seen.
  struct Cell {
    glm::ivec2 place;
    Viewpoint viewpoint;
  };
  // A mesh where it stands, and for a surface how it looks; 0 for the shadow that it casts.
  struct Caster {
    const void* mesh;
    glm::mat4 transform;
    std::size_t look = 0;

    bool operator==(const Caster&) const = default;
  };
  struct CasterHash {
    std::size_t operator()(const Caster& caster) const;
  };
  // A caster with the box around it and the one around what it covers: its shadow, or for a
  // surface itself.
  struct Cast {
    Caster caster;
    Bounds body;
    Bounds shadow;
    // A picture holds on to the recipe of a built mesh, which is known by its address.
    MeshRecipe recipe;
  };
  // What a cell's picture is drawn into: colours, and in their opacity the share of each pixel that
  // lies in still shadow, with the depth of each pixel.
  struct Picture {
    gl::Texture2D colour;
    gl::Texture2D depth;
    gl::Framebuffer framebuffer;

    explicit Picture(glm::ivec2 size);
  };

  // The viewpoint moved by less than a pixel, so that the pictures' pixels fall on its own.
  static Viewpoint OnPixels(const Viewpoint& viewpoint, glm::ivec2 pixels);
  // The size of a cell's picture for a screen of `pixels`.
  static glm::ivec2 CellPixels(glm::ivec2 pixels);
  // Takes the frame's casters in sight, and returns the cells in sight that have no picture, the
  // one most in sight first, once the camera has kept its turn and size for a moment.
  std::vector<Cell> Begin(const Viewpoint& viewpoint, glm::ivec2 pixels,
                          std::span<const Cast> casts);
  // Whether a picture of the cell drawn now may hold it: it stands, and stood just so in the last
  // frame, or when the cell was last looked through or its last picture drawn. What lies beyond the
  // screen is not followed from frame to frame, and may be on its way.
  bool Stands(const Caster& caster, glm::ivec2 place) const;
  // Remembers what a cell held when looked through, for its picture to be drawn in a later frame.
  void Gathered(glm::ivec2 place, std::unordered_set<Caster, CasterHash> casters);
  bool IsGathered(glm::ivec2 place) const { return gathered.contains(Key(place)); }
  // Whether every picture in sight that it covers holds it, and there is one for each cell that it
  // covers in sight.
  bool Holds(const Cast& cast) const;
  // Keeps a picture of a cell, with what it holds.
  void Keep(const Cell& cell, Picture picture, std::span<const Cast> held);

  // The cells in sight that have pictures, and the pictures, for this frame.
  struct Shown {
    const Viewpoint& viewpoint;
    const Picture& picture;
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
  struct Kept {
    Viewpoint viewpoint;
    Picture picture;
    // Of each caster that it holds, where it stood.
    std::unordered_map<Caster, Span, CasterHash> held;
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
    Vec3 forward;
    Vec2 halfSize;
    Vec2 cellHalfSize;
    int framesLaid = 0;
  };

  static std::pair<int, int> Key(glm::ivec2 place) { return {place.x, place.y}; }
  // Overlaps and holds nothing: what was seen before the first frame, or another camera's.
  static Span Nowhere();
  Span SpanOf(const Bounds& box) const;
  Span SpanOf(const Viewpoint& viewpoint) const;
  bool IsLaid(const Viewpoint& viewpoint) const;
  Viewpoint CellAt(glm::ivec2 place) const;
  const Kept* PictureAt(glm::ivec2 place) const;
  bool IsStale(const Kept& kept, std::span<const Cast> casts) const;
  // Whether it holds the mesh anywhere, as it may have stood before it came into sight.
  static bool HoldsAnyOf(const Kept& kept, const Caster& caster);

  std::optional<Grid> grid;
  std::map<std::pair<int, int>, Kept> pictures;
  Span seen = Nowhere();
  std::vector<glm::ivec2> inSight;
  std::vector<Span> cellSpans;
  // Of each caster of the frame, what it covers and how long it has stood.
  std::vector<std::pair<Span, int>> castsSeen;
  // Those that have just come into sight from beyond the last frame's.
  std::unordered_set<Caster, CasterHash> arrived;
  // Of cells in sight without a picture, what they held when looked through or when their last
  // picture was given up.
  std::map<std::pair<int, int>, std::unordered_set<Caster, CasterHash>> gathered;
  // For how many frames each caster of the frame has stood where it stands, and the frame in which
  // it was last found.
  struct Standing {
    int frames = 0;
    std::uint64_t frame = 0;
  };
  std::unordered_map<Caster, Standing, CasterHash> stillFor;
  std::uint64_t frame = 0;
  // Those of the frame before that are gone.
  std::vector<Caster> vanished;
};

}  // namespace gridwright
