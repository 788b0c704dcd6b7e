#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace gridwright {

// A picture that an image control can show. It only says what the picture is: the host makes the
// pixels when it first draws it, and frees them when the last owner lets go.
struct Texture {
  // Drawn into by the camera whose `target` it is.
  struct RenderTarget {};
  // A model on a clear background, seen from the game camera's angle and fitted to the picture.
  struct ModelPicture {
    std::string model;
    float turn = 0;  // Degrees about the model's upright axis.
  };
  // A PNG file's bytes; the picture has the file's own size.
  struct Png {
    std::vector<std::uint8_t> bytes;
  };

  std::variant<RenderTarget, ModelPicture, Png> source;
  int width = 0;
  int height = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

TexturePtr MakeRenderTexture(int width, int height);
TexturePtr MakeModelPicture(std::string model, int width = 256, int height = 256, float turn = 0);
// Null when the bytes do not begin as a PNG file does.
TexturePtr MakePngTexture(std::vector<std::uint8_t> bytes);

}  // namespace gridwright
