/*
 * Reads the OpenGL state on construction, in the members' initialisers and then the constructor,
 * and writes it back on destruction, so a scope holding one can bind and draw freely.
 */
#include "platform/host/gl/saved_state.h"

namespace gridwright::gl {

SavedState::SavedState() { glGetIntegerv(GL_VIEWPORT, viewport.data()); }

SavedState::~SavedState() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glUseProgram(program);
  glBindVertexArray(vertexArray);
  // This binding is not part of the vertex array's state, so it is restored separately.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBlendFunc(blendSource, blendDestination);
  (blends ? glEnable : glDisable)(GL_BLEND);
  (clips ? glEnable : glDisable)(GL_SCISSOR_TEST);
}

GLuint SavedState::Current(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return static_cast<GLuint>(value);
}

}  // namespace gridwright::gl
