#include "platform/host/world/gpu_mesh.h"

#include <algorithm>
#include <array>
#include <glm/packing.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/drawing/sun.h"

namespace gridwright {
namespace {

struct Vertex {
  glm::vec4 position;
  std::uint32_t normal;
  std::uint32_t material;

  bool operator==(const Vertex&) const = default;
};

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
    if (best != corners.end()) std::ranges::rotate(corners, best + 1);
  }

 private:
  std::unordered_map<Vertex, GLuint, ByteHash> exact;
  std::unordered_map<glm::vec4, GLuint, ByteHash> byPlace;
};

template <typename T>
void Upload(GLenum target, const std::vector<T>& data) {
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
               GL_STATIC_DRAW);
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
  glBindVertexArray(layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
  gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  gl::SetAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
  gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, material));
  Replace(mesh);
}

void GpuMesh::Replace(const Mesh& mesh) {
  Welder welder;
  std::vector<GLuint> surface;
  std::vector<GLuint> casters;
  for (std::size_t first = 0; first + 2 < mesh.vertices.size(); first += 3) {
    const std::span triangle(&mesh.vertices[first], 3);
    std::array corners{Pack(triangle[0]), Pack(triangle[1]), Pack(triangle[2])};
    welder.Order(corners);
    const GLuint last = welder.Exactly(corners[2]);
    surface.insert(surface.end(),
                   {welder.AtPlaceOf(corners[0]), welder.AtPlaceOf(corners[1]), last});
    if (std::ranges::any_of(corners, [](const Vertex& v) { return v.position.y > shadowHeight; })) {
      for (const Vertex& corner : corners) casters.push_back(welder.AtPlaceOf(corner));
    }
  }
  surfaceCount = surface.size();
  casterCount = casters.size();
  surface.insert(surface.end(), casters.begin(), casters.end());

  glBindVertexArray(layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  Upload(GL_ARRAY_BUFFER, welder.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, surface);
}

void GpuMesh::Draw() const {
  glBindVertexArray(layout.Id());
  gl::DrawIndexed(0, surfaceCount);
}

void GpuMesh::DrawCasters() const {
  glBindVertexArray(layout.Id());
  gl::DrawIndexed(surfaceCount, casterCount);
}

}  // namespace gridwright
