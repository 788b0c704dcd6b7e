#pragma once

#include <glm/mat4x4.hpp>

#include "platform/drawing/look.h"
#include "platform/drawing/viewpoint.h"
#include "platform/host/gl/program.h"

namespace gridwright {

// One variant of the mesh shader, with its uniforms.
class MeshProgram {
 public:
  explicit MeshProgram(std::string_view defines);

  // Sets what holds for a whole picture.
  void Begin(const Viewpoint& viewpoint, double time);
  // Makes this the current program, ready to draw one mesh.
  void Use(const glm::mat4& transform, const Look& look) const;

 private:
  void SetSlots(const Look& look) const;

  gl::Program program;
  GLint worldToClip = program.Uniform("worldToClip");
  GLint toWorld = program.Uniform("toWorld");
  GLint wind = program.Uniform("wind");
  GLint sun = program.Uniform("sun");
  GLint towardsCamera = program.Uniform("towardsCamera");
  GLint tint = program.Uniform("tint");
  GLint tone = program.Uniform("tone");
  GLint slotScale = program.Uniform("slotScale");
  GLint slotAdd = program.Uniform("slotAdd");
  GLint slotDesaturation = program.Uniform("slotDesaturation");
  double seconds = 0;
};

}  // namespace gridwright
