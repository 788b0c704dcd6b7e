/*
 * Walks a definition's statements recursively and draws them into one builder for each part.
 * `AddChildren` places the copies of each line, `Within` works out what a copy inherits, and `Add`
 * acts on the keyword, returning to `AddChildren` for lines that bring in others. Shapes are drawn
 * in model space, so a part's motion needs its pivot and axis there too. `Build` then takes the
 * meshes, removes hidden faces and shades the standing part; it moves the model out, so an
 * assembly builds once.
 */
#include "platform/models/model_assembly.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>

#include "platform/core/errors.h"
#include "platform/models/buried_faces.h"
#include "platform/models/copies.h"
#include "platform/models/shapes.h"

namespace gridwright {
namespace {

constexpr int deepestNesting = 16;

// What a line inherits from the lines around it.
struct Surroundings {
  glm::mat4 transform{1};
  std::map<std::string_view, Material> paints;  // Stand in for the materials of these names.
  size_t part = 0;
  float sway = 0;
  int depth = 0;
};

// "red/white" gives each copy the next name in turn.
std::string_view NameForCopy(const Statement& line, std::string_view names, size_t copy) {
  const std::vector<std::string_view> choices = SplitAt(names, "/");
  if (choices.empty()) line.Fail("a name is missing");
  // With "red/white", copies 0, 1 and 2 get red, white and red.
  return choices[copy % choices.size()];
}

MotionKind MotionNamed(std::string_view keyword) {
  if (keyword == "spin") return MotionKind::Spin;
  if (keyword == "swing") return MotionKind::Swing;
  if (keyword == "slide") return MotionKind::Slide;
  // Still doubles as the answer for a keyword that is no motion, which `Add` relies on to tell the
  // two apart.
  return keyword == "feed" ? MotionKind::Feed : MotionKind::Still;
}

// Nobody looks at the town from below, so what faces straight down and never moves can go.
void DropUndersides(Mesh& mesh) {
  // The corners of a flat triangle share one normal, so vertices go in threes and the rest stay
  // aligned.
  std::erase_if(mesh.vertices, [](const MeshVertex& vertex) { return vertex.normal.y < -0.92f; });
}

// Walls darken a little towards the ground, which seats a model on it.
void ShadeFeet(Mesh& mesh) {
  constexpr float darkest = 0.92f;
  constexpr float reach = 1.2f;
  for (MeshVertex& vertex : mesh.vertices) {
    if (vertex.normal.y > 0.9f || vertex.glow > 0) continue;
    // The factor is 0.92 at y = 0, 0.96 at 0.6 and 1 from 1.2 upwards.
    vertex.colour *= glm::mix(darkest, 1.0f, std::clamp(vertex.position.y / reach, 0.0f, 1.0f));
  }
}

class Assembly {
 public:
  explicit Assembly(const ModelCatalogue& source) : catalogue(source) { model.parts.resize(1); }

  Model Build(const Statement& definition) {
    model.name = definition.Argument(0);
    AddChildren(definition, {});
    for (size_t i = 0; i < builders.size(); ++i) {
      Mesh& mesh = model.parts[i].mesh = builders[i].Take();
      // Must run before `DropUndersides`: the ranges count vertices as they were drawn, and a
      // removal would shift them.
      DropBuriedFaces(mesh, shapes[i]);
      mesh.vertices.shrink_to_fit();
      // A part without shapes still has its inverted starting bounds, whose huge min and max would
      // stretch the model's box without limit.
      if (mesh.vertices.empty()) continue;
      model.bounds.Include(mesh.bounds.min);
      model.bounds.Include(mesh.bounds.max);
    }
    if (model.TriangleCount() == 0) definition.Fail("the model has no shapes");
    DropUndersides(model.parts[0].mesh);
    ShadeFeet(model.parts[0].mesh);
    return std::move(model);
  }

 private:
  void AddChildren(const Statement& block, Surroundings around) {
    // `around` is a copy, so the depth falls back on return. The 17th level fails, which stops a
    // definition that uses itself.
    if (++around.depth > deepestNesting) block.Fail("nested too deeply: does it use itself?");
    for (const Statement& line : block.children) {
      const std::vector<glm::mat4> copies = PlaceCopies(line);
      for (size_t copy = 0; copy < copies.size(); ++copy) {
        Add(line, copy, Within(line, copy, copies[copy], around));
      }
    }
  }

  Surroundings Within(const Statement& line, size_t copy, const glm::mat4& placement,
                      const Surroundings& around) const {
    Surroundings inner = around;
    // The line's own placement acts first, then those of the lines around it.
    inner.transform *= placement;
    if (!line.Option("sway").empty()) inner.sway = line.Number(line.Option("sway"));
    for (const std::string_view paint : SplitAt(line.Option("paint"), ",")) {
      const std::vector<std::string_view> names = SplitAt(paint, ":");
      if (names.size() != 2) line.Fail("expected paint=OLD:NEW");
      Resolve(line, names[0], around);  // A misspelt name would otherwise paint nothing, silently.
      // Both names are looked up in `around`, not in `inner`, so `paint=a:b,b:a` swaps the two.
      inner.paints[names[0]] = Resolve(line, NameForCopy(line, names[1], copy), around);
    }
    return inner;
  }

  Material Resolve(const Statement& line, std::string_view name, const Surroundings& around) const {
    if (const auto paint = around.paints.find(name); paint != around.paints.end()) {
      return paint->second;
    }
    const Material* material = catalogue.FindMaterial(name);
    if (material == nullptr) line.Fail("unknown material '" + std::string(name) + "'");
    return *material;
  }

  void Add(const Statement& line, size_t copy, const Surroundings& around) {
    const auto allow = [&line](size_t arguments, std::string_view options) {
      line.Allow(arguments, std::string(copyOptions) + " paint sway " + std::string(options));
    };
    if (line.keyword == "group") {
      allow(0, "");
      AddChildren(line, around);
    } else if (MotionNamed(line.keyword) != MotionKind::Still) {
      allow(2, "period phase amount");
      AddMovingPart(line, around);
    } else if (!line.children.empty()) {
      line.Fail(line.keyword + " cannot hold other lines");
    } else if (line.keyword == "use") {
      allow(1, "");
      const std::string_view name = NameForCopy(line, line.Argument(0), copy);
      const Statement* used = catalogue.FindDefinition(name);
      if (used == nullptr) line.Fail("unknown part '" + std::string(name) + "'");
      AddChildren(*used, around);
    } else if (line.keyword == "anchor") {
      allow(1, "");
      // Copies and repeated names add points to one list, in model space and at rest.
      model.anchors[line.Argument(0)].emplace_back(around.transform[3]);
    } else if (const Shape* shape = FindShape(line.keyword)) {
      allow(shape->mostArguments, shape->options);
      const auto findMaterial = [&](std::string_view name) { return Resolve(line, name, around); };
      MeshBuilder& builder = builders[around.part];
      // The builder is shared by all shapes of the part, so all three settings are renewed for
      // each shape.
      builder.transform = around.transform;
      builder.sway = around.sway;
      builder.material = findMaterial(NameForCopy(line, line.Argument(0), copy));
      // Counting before and after gives ascending ranges, which `DropBuriedFaces` needs.
      const std::size_t first = builder.VertexCount();
      shape->draw(line, {builder, findMaterial});
      shapes[around.part].push_back({first, builder.VertexCount(), shape->isClosed(line)});
    } else {
      line.Fail("unknown keyword '" + line.keyword + "'");
    }
  }

  void AddMovingPart(const Statement& line, Surroundings around) {
    // The length of this axis still carries the scale of the surroundings, which the distance
    // below needs.
    const glm::vec3 axis = glm::mat3(around.transform) * ReadAxis(line, line.Argument(1));
    ModelPart& part = model.parts.emplace_back();
    // Part 0 never moves, so there is nothing to follow.
    part.parent = around.part == 0 ? -1 : static_cast<int>(around.part);
    Motion& motion = part.motion;
    motion.kind = MotionNamed(line.keyword);
    motion.animation = line.Argument(0);
    motion.pivot = around.transform[3];
    motion.axis = glm::normalize(axis);
    motion.period = line.Number(line.Option("period", "4"));
    if (motion.period == 0) line.Fail("the period must not be 0");
    motion.phase = line.Number(line.Option("phase", "0"));
    if (motion.kind != MotionKind::Spin) motion.amount = line.Number(line.Option("amount"));
    if (motion.kind == MotionKind::Slide || motion.kind == MotionKind::Feed) {
      // A distance scales with the surroundings: amount 3 at scale 2 travels 6. A swing's degrees
      // do not.
      motion.amount *= glm::length(axis);
    }
    // Parts, builders and ranges grow together, so this size is also the index of the part added
    // above.
    around.part = builders.size();
    builders.emplace_back();
    shapes.emplace_back();
    // Nested motions can reallocate `model.parts`, so `part` and `motion` must not be used after
    // this.
    AddChildren(line, around);
  }

  const ModelCatalogue& catalogue;
  Model model;
  std::vector<MeshBuilder> builders{1};            // One for each part of the model.
  std::vector<std::vector<ShapeRange>> shapes{1};  // What each shape added to its part.
};

}  // namespace

Model AssembleModel(const ModelCatalogue& catalogue, std::string_view name) {
  const Statement* definition = catalogue.FindDefinition(name);
  if (definition == nullptr) throw FatalError("There is no model '" + std::string(name) + "'");
  return Assembly(catalogue).Build(*definition);
}

}  // namespace gridwright
