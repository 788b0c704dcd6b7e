/*
 * Turns a mesh's loose triangles into one vertex buffer and one index buffer, and draws chosen
 * stretches of the latter. The constructor packs the corners, shares vertices through a Welder and
 * sorts the triangles by use into IndexLists, which are then joined end to end and remembered as
 * ranges. Replace takes ready-made indices and skips all that, and Repaint overwrites part of the
 * vertices. Draw needs a range of the same mesh, taken since its last upload.
 */
#include "platform/host/world/gpu_mesh.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <glm/packing.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/drawing/sun.h"

namespace gridwright {
namespace {

// ByteHash reads the raw bytes, so a member that brought padding with it could stop equal vertices
// from being found.
struct Vertex {
  glm::vec4 position;
  std::uint32_t normal;
  std::uint32_t material;

  bool operator==(const Vertex&) const = default;
};

// Dividing the slot by 127 undoes the scaling in packSnorm4x8, so slot 5 is stored as the byte 5.
// A slot above 127 would be clamped.
Vertex Pack(const MeshVertex& vertex) {
  return {{vertex.position, vertex.sway},
          glm::packSnorm4x8({vertex.normal, static_cast<float>(vertex.slot) / 127}),
          glm::packUnorm4x8({vertex.colour, vertex.glow})};
}

struct ByteHash {
  template <typename T>
  std::size_t operator()(const T& value) const {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
  }
};

// Only a triangle's last corner gives its colour, so the other two can be any vertex at the same
// place. That leaves a software renderer about a third of the vertices to work on.
class Welder {
 public:
  std::vector<Vertex> vertices;

  GLuint Exactly(const Vertex& vertex) {
    const auto [entry, isNew] = exact.try_emplace(vertex, static_cast<GLuint>(vertices.size()));
    if (isNew) {
      vertices.push_back(vertex);
      // The first vertex made at a place goes on standing for it. The place includes the sway, so
      // corners that sway differently are not joined.
      byPlace.try_emplace(vertex.position, entry->second);
    }
    return entry->second;
  }

  GLuint AtPlaceOf(const Vertex& vertex) {
    const auto found = byPlace.find(vertex.position);
    return found != byPlace.end() ? found->second : Exactly(vertex);
  }

  // Turns the corners so that the last is one that exists, or has to be made anyway.
  void Order(std::array<Vertex, 3>& corners) const {
    const auto best = std::ranges::find_if(corners, [this](const Vertex& corner) {
      return exact.contains(corner) || !byPlace.contains(corner.position);
    });
    // Rotating keeps the winding, and so which side is the front: if corner 0 is best, 0 1 2
    // becomes 1 2 0. If none fits, the order stays and the last corner costs a new vertex.
    if (best != corners.end()) std::ranges::rotate(corners, best + 1);
  }

 private:
  std::unordered_map<Vertex, GLuint, ByteHash> exact;
  std::unordered_map<glm::vec4, GLuint, ByteHash> byPlace;
};

// Keeps the large triangles apart from the small ones.
class IndexList {
 public:
  void Add(std::span<const MeshVertex> triangle, std::array<GLuint, 3> corners) {
    const glm::vec3 normal = glm::cross(triangle[1].position - triangle[0].position,
                                        triangle[2].position - triangle[0].position);
    // Half the cross product's length is the area: a right angle with sides of 1 and 0.5 gives
    // 0.25, which is large, and one with 0.5 and 0.5 gives 0.125, which is small.
    auto& list = glm::length(normal) / 2 >= smallestCoarseArea ? large : small;
    list.insert(list.end(), corners.begin(), corners.end());
  }

  IndexRange AppendTo(std::vector<GLuint>& all) const {
    // Measured before the inserts move the end. After 12 earlier indices, 6 large and 9 small ones
    // give {12, 6, 15}, so the coarse triangles are the front part of the full range.
    const IndexRange range{all.size(), large.size(), large.size() + small.size()};
    all.insert(all.end(), large.begin(), large.end());
    all.insert(all.end(), small.begin(), small.end());
    return range;
  }

 private:
  static constexpr float smallestCoarseArea = 0.2F;

  std::vector<GLuint> large;
  std::vector<GLuint> small;
};

template <typename T>
void Upload(GLenum target, std::span<const T> data) {
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
               GL_STATIC_DRAW);
}

// Indices of 16 bits where they are enough, which halves what they take.
gl::IndexSize UploadIndices(std::span<const GLuint> indices, std::size_t vertexCount) {
  // 65535 vertices still fit, as their highest index is 65534.
  if (vertexCount > std::numeric_limits<GLushort>::max()) {
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices);
    return gl::IndexSize::Long;
  }
  const std::vector<GLushort> shorter(indices.begin(), indices.end());
  Upload<GLushort>(GL_ELEMENT_ARRAY_BUFFER, shorter);
  return gl::IndexSize::Short;
}

}  // namespace

// Each cross product with the upward axis turns `right` by one more quarter, without the rounding
// of a sine. A count of zero or less turns nothing.
glm::mat3 QuarterTurn(int turns) {
  glm::vec3 right = worldRight;
  for (int turn = 0; turn < turns; ++turn) right = glm::cross(right, worldUp);
  return {right, worldUp, glm::cross(right, worldUp)};
}

GpuMesh::GpuMesh(const Mesh& mesh, std::span<const Sight> sights, const Mesh* shadowCasters) {
  glBindVertexArray(layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
  gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  gl::SetAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
  gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, material));

  Welder welder;
  IndexList surfaceIndices;
  IndexList casterIndices;
  std::array<IndexList, 2> steadyAndSwaying;
  std::vector<IndexList> facingIndices(sights.size());
  const bool anySway =
      std::ranges::any_of(mesh.vertices, [](const MeshVertex& v) { return v.sway != 0; });
  for (std::size_t first = 0; first + 2 < mesh.vertices.size(); first += 3) {
    const std::span triangle(&mesh.vertices[first], 3);
    std::array corners{Pack(triangle[0]), Pack(triangle[1]), Pack(triangle[2])};
    welder.Order(corners);
    const GLuint last = welder.Exactly(corners[2]);
    const GLuint a = welder.AtPlaceOf(corners[0]);
    const GLuint b = welder.AtPlaceOf(corners[1]);
    surfaceIndices.Add(triangle, {a, b, last});
    // Wind may turn a swaying triangle round, so it is always kept.
    const bool sways =
        std::ranges::any_of(triangle, [](const MeshVertex& v) { return v.sway != 0; });
    if (anySway) steadyAndSwaying[sways ? 1 : 0].Add(triangle, {a, b, last});
    const glm::vec3 normal = glm::cross(triangle[1].position - triangle[0].position,
                                        triangle[2].position - triangle[0].position);
    for (std::size_t sight = 0; sight < sights.size(); ++sight) {
      const Sight& seen = sights[sight];
      // A front faces the viewer when its normal points against the look. Turning the look by
      // `spread` raises the cosine between them by at most about `spread`, so with 0.1 a triangle
      // seen edge-on (0) is kept and one at 0.2 is left out. The normal is not of unit length,
      // hence the factor on the right.
      if (sways || glm::dot(normal, seen.along) < seen.spread * glm::length(normal))
        facingIndices[sight].Add(triangle, {a, b, last});
    }
    const auto isHigh = [](const Vertex& v) { return v.position.y > shadowHeight; };
    if (shadowCasters == nullptr && std::ranges::any_of(corners, isHigh)) {
      // A shadow needs no colour, so here even the last corner can be any vertex at its place.
      casterIndices.Add(triangle, {a, b, welder.AtPlaceOf(corners[2])});
    }
  }
  // This follows the surface's loop so that the corners find their places taken and add no
  // vertices.
  for (std::size_t first = 0; shadowCasters && first + 2 < shadowCasters->vertices.size();
       first += 3) {
    const std::span triangle(&shadowCasters->vertices[first], 3);
    casterIndices.Add(triangle,
                      {welder.AtPlaceOf(Pack(triangle[0])), welder.AtPlaceOf(Pack(triangle[1])),
                       welder.AtPlaceOf(Pack(triangle[2]))});
  }
  std::vector<GLuint> all;
  surface = surfaceIndices.AppendTo(all);
  casters = casterIndices.AppendTo(all);
  for (const IndexList& list : facingIndices) facing.push_back(list.AppendTo(all));
  if (anySway) {
    steady = steadyAndSwaying[0].AppendTo(all);
    swaying = steadyAndSwaying[1].AppendTo(all);
  } else {
    steady = surface;
  }
  Upload<Vertex>(GL_ARRAY_BUFFER, welder.vertices);
  indexSize = UploadIndices(all, welder.vertices.size());
}

void GpuMesh::Replace(std::span<const MeshVertex> newVertices, std::span<const GLuint> corners) {
  std::vector<Vertex> packed(newVertices.size());
  std::ranges::transform(newVertices, packed.begin(), Pack);
  // Nothing is sorted by size, so both details draw everything. `facing` is emptied below, so
  // Facing must not be asked for afterwards.
  surface = casters = steady = {0, corners.size(), corners.size()};
  swaying = {};
  facing.clear();

  glBindVertexArray(layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  Upload<Vertex>(GL_ARRAY_BUFFER, packed);
  indexSize = UploadIndices(corners, packed.size());
}

// The range must lie within the vertices last given to Replace, because glBufferSubData cannot
// enlarge the buffer. The indices stay as they are, so new positions move the same triangles.
void GpuMesh::Repaint(std::size_t first, std::span<const MeshVertex> changed) {
  std::vector<Vertex> packed(changed.size());
  std::ranges::transform(changed, packed.begin(), Pack);
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Vertex)),
                  static_cast<GLsizeiptr>(packed.size() * sizeof(Vertex)), packed.data());
}

void GpuMesh::Draw(const IndexRange& range, Detail detail) const {
  glBindVertexArray(layout.Id());
  gl::DrawIndexed(range.first, range.Count(detail), indexSize);
}

}  // namespace gridwright
