#pragma once

#include <GLES3/gl3.h>

#include <array>

namespace gridwright::gl {

// Puts back, when it goes, what a painter of flat pictures has set up.
class SavedState {
 public:
  SavedState();
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;
  ~SavedState();

 private:
  static GLuint Current(GLenum name);

  GLuint framebuffer = Current(GL_DRAW_FRAMEBUFFER_BINDING);
  GLuint program = Current(GL_CURRENT_PROGRAM);
  GLuint vertexArray = Current(GL_VERTEX_ARRAY_BINDING);
  GLuint buffer = Current(GL_ARRAY_BUFFER_BINDING);
  GLuint texture = Current(GL_TEXTURE_BINDING_2D);
  GLuint blendSource = Current(GL_BLEND_SRC_RGB);
  GLuint blendDestination = Current(GL_BLEND_DST_RGB);
  bool blends = glIsEnabled(GL_BLEND);
  bool clips = glIsEnabled(GL_SCISSOR_TEST);
  std::array<GLint, 4> viewport{};
};

}  // namespace gridwright::gl
