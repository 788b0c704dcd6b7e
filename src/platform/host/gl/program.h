#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace gridwright::gl {

// The shader pair content/shaders/NAME.vert and NAME.frag. The files hold no #version line: that,
// a default precision and `defines` are put before both. A broken shader throws FatalError.
class Program {
 public:
  explicit Program(std::string_view name, std::string_view defines = "");
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const { glUseProgram(id); }
  // Look a uniform up once and keep the answer.
  GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

 private:
  GLuint id = 0;
};

}  // namespace gridwright::gl
