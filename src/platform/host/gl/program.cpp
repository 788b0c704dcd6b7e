/*
 * Builds a linked shader program from a vertex and a fragment file. The constructor has Compile
 * add each stage to the same program, then links them and checks the result. A failure in either
 * step goes to RejectContent with the file's name and the first line of the driver's log.
 */
#include "platform/host/gl/program.h"

#include <array>
#include <string>

#include "platform/core/content.h"

namespace gridwright::gl {
namespace {

std::string FirstLineOfLog(GLuint id, decltype(&glGetShaderInfoLog) readLog) {
  std::array<char, 512> log{};
  readLog(id, log.size(), nullptr, log.data());
  const std::string text = log.data();
  // Without a line break find gives npos, and substr then keeps the whole text.
  return text.substr(0, text.find('\n'));
}

void Compile(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
  // GLSL wants #version ahead of everything else, so the defines follow it. The #line restarts the
  // count, so that line numbers in an error match the file and not the assembled text.
  const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(defines) +
                             "\n#line 1\n" + ReadContentFile(file);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on until the program goes.
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled == 0) RejectContent(file, FirstLineOfLog(shader, glGetShaderInfoLog));
}

}  // namespace

Program::Program(std::string_view name, std::string_view defines) : id(glCreateProgram()) {
  const std::string stem = "shaders/" + std::string(name);
  Compile(id, GL_VERTEX_SHADER, stem + ".vert", defines);
  Compile(id, GL_FRAGMENT_SHADER, stem + ".frag", defines);
  glLinkProgram(id);
  GLint isLinked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
  if (isLinked == 0) RejectContent(stem + ".frag", FirstLineOfLog(id, glGetProgramInfoLog));
}

Program::~Program() { glDeleteProgram(id); }

}  // namespace gridwright::gl
