/*
 * Draws the shape keywords of the model files. FindShape looks a keyword up in a table, and the
 * draw function found there reads sizes and options from the Statement and feeds the MeshBuilder.
 * Profiles turned about an axis go through Revolve; the lattice and the windows repeat one wall
 * through ForEachSide. Some draw functions leave the builder with another transform or material,
 * so a caller must set both again before the next shape.
 */
#include "platform/models/shapes.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <limits>

namespace gridwright {
namespace {

// How far a flat thing stands off the wall behind it, so that the two do not flicker.
constexpr float standOff = 0.02f;

glm::vec2 Pair(const Statement& line, std::string_view text) {
  const std::vector<float> numbers = line.Numbers(text, 2);
  return {numbers[0], numbers[1]};
}

// Running on to first + least when arguments are too few makes Argument fail for the missing one.
// With first 1 and least 2, a line that holds one pair fails at index 2.
std::vector<glm::vec2> Pairs(const Statement& line, size_t first, size_t least) {
  std::vector<glm::vec2> pairs;
  for (size_t i = first; i < std::max(line.arguments.size(), first + least); ++i) {
    pairs.push_back(Pair(line, line.Argument(i)));
  }
  return pairs;
}

int Sides(const Statement& line, std::string_view fallback) {
  return line.Count(line.Option("sides", fallback), 3);
}

std::vector<Material> Materials(std::string_view names, const ShapeTools& tools) {
  std::vector<Material> materials;
  for (const std::string_view name : SplitAt(names, "/")) {
    materials.push_back(tools.findMaterial(name));
  }
  return materials;
}

void Revolve(const Statement& line, const ShapeTools& tools,
             const std::vector<glm::vec2>& profile) {
  const std::vector<Material> gores = Materials(line.Option("gores"), tools);
  const std::vector<Material> bands = Materials(line.Option("bands"), tools);
  // Neighbouring points are turned two at a time, so that each band can have its own material.
  // With two bands, four stretches take materials 0, 1, 0 and 1. Without bands the builder keeps
  // the material it came with.
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    if (!bands.empty()) tools.builder.material = bands[i % bands.size()];
    tools.builder.Lathe(std::span(profile).subspan(i, 2), Sides(line, "8"), gores);
  }
}

// An upright rectangle that faces -z.
void Pane(MeshBuilder& builder, glm::vec2 min, glm::vec2 max, float z) {
  builder.Quad({min, z}, {min.x, max.y, z}, {max, z}, {max.x, min.y, z});
}

// Calls `draw` for each side of a box, turned so that this side is the front. It gets the index of
// the axis that runs along that side, and of the one across it.
void ForEachSide(MeshBuilder& builder, const std::function<void(int along, int across)>& draw) {
  const glm::mat4 placed = builder.transform;
  for (int side = 0; side < 4; ++side) {
    builder.transform = placed * Placement({0, 0, 0}, {0, 90 * side, 0});
    // Sides 0 to 3 get along 0, 2, 0, 2 and across 2, 0, 2, 0, as x and z swap at every quarter
    // turn.
    draw(side % 2 * 2, 2 - side % 2 * 2);
  }
  builder.transform = placed;
}

void DrawBox(const Statement& line, const ShapeTools& tools) {
  const glm::vec3 size = line.Size(line.Argument(1));
  // A bevel wins over top when a line gives both.
  if (!line.Option("bevel").empty()) {
    const float bevel = line.Positive(line.Option("bevel"));
    // Height counts in full but width and depth by half, so a box of 1,0.4,1 takes a bevel of up
    // to 0.4.
    if (bevel > std::min({size.x / 2, size.y, size.z / 2})) line.Fail("the bevel is too large");
    tools.builder.BevelledBox(size, bevel);
  } else if (!line.Option("top").empty()) {
    tools.builder.TaperedBox(size, Pair(line, line.Option("top")));
  } else {
    tools.builder.Box(size);
  }
}

// Two sloping slabs with their ridge along x, overhanging gables of the wall's material.
void DrawRoof(const Statement& line, const ShapeTools& tools) {
  constexpr float thickness = 0.2f;
  const glm::vec3 size = line.Size(line.Argument(1));
  const float eaves = line.Number(line.Option("eaves", ".3"));
  const float half = size.z / 2;
  // Carries the slope on past the wall. With a depth of 4, a height of 1 and eaves of 0.3, the
  // edge lies 2.3 out from the ridge and 0.15 below the foot of the gable.
  const glm::vec2 edge(half + eaves, -eaves * size.y / half);
  // The profile is laid out along x, so a quarter turn is needed to put it across z and the ridge
  // along x.
  tools.builder.transform *= Placement({0, 0, 0}, {0, 90, 0});
  tools.builder.Prism(std::to_array<glm::vec2>({edge,
                                                {edge.x, edge.y + thickness},
                                                {0, size.y + thickness},
                                                {-edge.x, edge.y + thickness},
                                                {-edge.x, edge.y},
                                                {0, size.y}}),
                      size.x + 2 * eaves);
  // Changed only after the slabs, which take the line's own material.
  tools.builder.material = tools.findMaterial(line.Option("gable", "cream"));
  tools.builder.Prism(std::to_array<glm::vec2>({{-half, 0}, {half, 0}, {0, size.y}}), size.x);
}

void DrawCylinder(const Statement& line, const ShapeTools& tools) {
  const float radius = line.Positive(line.Argument(1));
  const float height = line.Positive(line.Argument(2));
  // Read with Number, not Positive, so that top may be 0 and the sides meet in a point.
  const float top = line.Number(line.Option("top", line.Argument(1)));
  Revolve(line, tools, {{0, 0}, {radius, 0}, {top, height}, {0, height}});
}

void DrawCone(const Statement& line, const ShapeTools& tools) {
  const float radius = line.Positive(line.Argument(1));
  Revolve(line, tools, {{0, 0}, {radius, 0}, {0, line.Positive(line.Argument(2))}});
}

void DrawDisc(const Statement& line, const ShapeTools& tools) {
  Revolve(line, tools, {{line.Positive(line.Argument(1)), 0}, {0, 0}});
}

void DrawLathe(const Statement& line, const ShapeTools& tools) {
  Revolve(line, tools, Pairs(line, 1, 2));
}

void DrawRing(const Statement& line, const ShapeTools& tools) {
  const float radius = line.Positive(line.Argument(1));
  // The radius reaches the middle of the square section: radius 1 and width 0.2 give an inner edge
  // at 0.9 and an outer one at 1.1.
  const float half = line.Positive(line.Argument(2)) / 2;
  const float inner = radius - half;
  const float outer = radius + half;
  tools.builder.transform *= Placement({0, 0, 0}, {90, 0, 0});
  // The first point comes again at the end, or the inner wall would be missing.
  Revolve(line, tools,
          {{inner, -half}, {outer, -half}, {outer, half}, {inner, half}, {inner, -half}});
}

void DrawPrism(const Statement& line, const ShapeTools& tools) {
  tools.builder.Prism(Pairs(line, 2, 3), line.Positive(line.Argument(1)));
}

void DrawPatch(const Statement& line, const ShapeTools& tools) {
  tools.builder.Patch(Pairs(line, 1, 3), 0);
}

void DrawFloor(const Statement& line, const ShapeTools& tools) {
  const glm::vec2 half = Pair(line, line.Argument(1)) / 2.0f;
  tools.builder.Floor(-half, half, 0);
}

void DrawPanel(const Statement& line, const ShapeTools& tools) {
  const glm::vec2 size = Pair(line, line.Argument(1));
  Pane(tools.builder, {-size.x / 2, 0}, {size.x / 2, size.y}, -standOff);
}

void DrawBlob(const Statement& line, const ShapeTools& tools) {
  tools.builder.Blob(line.Size(line.Argument(1)), Sides(line, "6"),
                     line.Number(line.Option("rough", ".1")),
                     static_cast<unsigned>(line.Count(line.Option("seed", "0"), 0)));
}

void DrawBeam(const Statement& line, const ShapeTools& tools) {
  // Points start at argument 2 and each is joined to the one before, so three points give two
  // beams. The lower limit of 4 makes a line with a single point fail in Argument instead of
  // drawing nothing.
  for (size_t i = 3; i < std::max<size_t>(line.arguments.size(), 4); ++i) {
    tools.builder.Beam(line.Point(line.Argument(i - 1)), line.Point(line.Argument(i)),
                       line.Positive(line.Argument(1)), Sides(line, "4"));
  }
}

// A steel tower: four legs, with crossed braces between them on every level.
void DrawLattice(const Statement& line, const ShapeTools& tools) {
  const glm::vec3 size = line.Size(line.Argument(1));
  const float thickness = line.Positive(line.Argument(2));
  const glm::vec2 top =
      line.Option("top").empty() ? glm::vec2(size.x, size.z) : Pair(line, line.Option("top"));
  const int levels = line.Count(line.Option("levels", "3"), 1);
  ForEachSide(tools.builder, [&](int along, int across) {
    // A corner of this side at a given level, with hand -1 or 1 for its two ends. A tower of
    // 4,10,4 with top 2,2 and two levels is 3 wide at level 1, so hand 1 gives 1.5, 5, -1.5.
    const auto corner = [&](int level, float hand) {
      const float share = static_cast<float>(level) / static_cast<float>(levels);
      const glm::vec3 span = glm::mix(size, glm::vec3(top.x, size.y, top.y), share);
      return glm::vec3(hand * span[along] / 2, size.y * share, -span[across] / 2);
    };
    // One leg a side is enough, since the turn to the next side supplies the next corner.
    tools.builder.Beam(corner(0, 1), corner(levels, 1), thickness);
    for (int level = 0; level < levels; ++level) {
      for (const float hand : {-1.0f, 1.0f}) {
        tools.builder.Beam(corner(level, hand), corner(level + 1, -hand), thickness * 0.55f, 3);
      }
    }
  });
}

// Rows of panes, spread evenly over the four walls of a box.
void DrawWindows(const Statement& line, const ShapeTools& tools) {
  constexpr float frameWidth = 0.1f;
  const glm::vec3 size = line.Size(line.Argument(1));
  const std::vector<std::string_view> grid = SplitAt(line.Argument(2), ",");
  if (grid.size() != 3) line.Fail("expected the numbers of windows along x, y and z");
  // Zero along x or z leaves those walls bare, but y must be at least 1 because the index is
  // divided by it below.
  const glm::ivec3 counts(line.Count(grid[0], 0), line.Count(grid[1], 1), line.Count(grid[2], 0));
  const glm::vec2 half = Pair(line, line.Option("pane", ".6,.7")) / 2.0f;
  const auto glaze = [&](glm::vec2 reach, float offWall) {
    ForEachSide(tools.builder, [&](int along, int across) {
      const glm::vec2 cells(counts[along], counts.y);
      for (int i = 0; i < counts[along] * counts.y; ++i) {
        // Fills column by column from the bottom. With 3 by 2 panes, i = 3 is column 1, row 1, a
        // share of 0.5 and 0.75; on a wall 6 wide and 4 high its centre is at 0, 3.
        const glm::vec2 share = (glm::vec2(i / counts.y, i % counts.y) + 0.5f) / cells;
        const glm::vec2 centre((share.x - 0.5f) * size[along], share.y * size.y);
        Pane(tools.builder, centre - reach, centre + reach, -size[across] / 2 - offWall);
      }
    });
  };
  glaze(half, 2 * standOff);
  if (line.Option("frame").empty()) return;
  tools.builder.material = tools.findMaterial(line.Option("frame"));
  // Frames lie nearer the wall than the panes, 0.02 against 0.04, so each shows as a border 0.1
  // wide.
  glaze(half + frameWidth, standOff);
}

bool Always(const Statement&) { return true; }
bool Never(const Statement&) { return false; }

// A lathe is closed when its profile starts and ends on the axis.
bool EndsOnTheAxis(const Statement& line) {
  const std::vector<glm::vec2> profile = Pairs(line, 1, 2);
  return profile.front().x == 0 && profile.back().x == 0;
}

constexpr size_t any = std::numeric_limits<size_t>::max();
// The argument limit counts the material, so a box has 2: material and size. The options are in
// the form that Statement::Allow takes. Revolve reads bands for every caller, but only lathe lists
// it.
constexpr auto shapes = std::to_array<Shape>({
    {"box", 2, "top bevel", DrawBox, Always},
    {"roof", 2, "eaves gable", DrawRoof, Always},
    {"cylinder", 3, "top sides gores", DrawCylinder, Always},
    {"cone", 3, "sides gores", DrawCone, Always},
    {"disc", 2, "sides gores", DrawDisc, Never},
    {"lathe", any, "sides gores bands", DrawLathe, EndsOnTheAxis},
    {"ring", 3, "sides gores", DrawRing, Always},
    {"prism", any, "", DrawPrism, Always},
    {"patch", any, "", DrawPatch, Never},
    {"floor", 2, "", DrawFloor, Never},
    {"panel", 2, "", DrawPanel, Never},
    {"blob", 2, "sides rough seed", DrawBlob, Always},
    {"beam", any, "sides", DrawBeam, Never},
    {"lattice", 3, "top levels", DrawLattice, Never},
    {"windows", 3, "pane frame", DrawWindows, Never},
});

}  // namespace

// Gives null for an unknown keyword, otherwise a pointer into the constant table.
const Shape* FindShape(std::string_view keyword) {
  const auto* found = std::ranges::find(shapes, keyword, &Shape::keyword);
  return found == shapes.end() ? nullptr : found;
}

}  // namespace gridwright
