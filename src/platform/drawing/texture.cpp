/*
 * Makes descriptions of pictures from a size, a model name or a PNG file's bytes. The PNG's size
 * is read from its header, without decoding the picture.
 */
#include "platform/drawing/texture.h"

#include <algorithm>
#include <array>
#include <utility>

namespace gridwright {
namespace {

constexpr std::array<std::uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t pngWidthOffset = 16;
constexpr std::size_t pngHeightOffset = 20;

int BigEndianAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  // The highest byte comes first: 0, 0, 5, 0 gives 1280.
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | bytes[offset + i];
  return static_cast<int>(value);
}

TexturePtr Make(decltype(Texture::source) source, int width, int height) {
  // Keeps both sides at least 1, also when a size read from a file is zero or turns negative as an
  // int.
  return std::make_shared<Texture>(std::move(source), std::max(width, 1), std::max(height, 1));
}

}  // namespace

TexturePtr MakeRenderTexture(int width, int height) {
  return Make(Texture::RenderTarget{}, width, height);
}

TexturePtr MakeModelPicture(std::string model, int width, int height, float turn) {
  return Make(Texture::ModelPicture{std::move(model), turn}, width, height);
}

TexturePtr MakePngTexture(std::vector<std::uint8_t> bytes) {
  // 24 bytes cover the signature and both sizes, so the reads below stay inside the file.
  if (bytes.size() < pngHeightOffset + 4 ||
      !std::equal(pngSignature.begin(), pngSignature.end(), bytes.begin())) {
    return nullptr;
  }
  // Both sizes must be read before the bytes are moved into the texture.
  const int width = BigEndianAt(bytes, pngWidthOffset);
  const int height = BigEndianAt(bytes, pngHeightOffset);
  return Make(Texture::Png{std::move(bytes)}, width, height);
}

}  // namespace gridwright
