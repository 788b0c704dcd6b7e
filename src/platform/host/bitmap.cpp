/*
 * Converts between image files held in memory and bitmaps, by way of SDL surfaces. Both decoders
 * end in ToBitmap, which brings the pixels to RGBA and multiplies the colours by their opacity.
 * The encoder writes the pixels as it finds them, without dividing the opacity out again.
 */
#include "platform/host/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <memory>

namespace gridwright {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Bitmap> ToBitmap(const Surface& decoded) {
  if (!decoded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                     SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
  // Rows of four-byte pixels need no padding in SDL, so the block copied here is tightly packed.
  Bitmap bitmap{rgba->w, rgba->h, {first, first + std::ptrdiff_t{rgba->pitch} * rgba->h}};
  for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4) {
    for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
      // Red 200 at opacity 128 becomes 200 * 128 / 255 = 100. The opacity byte itself stays as it
      // is.
      bitmap.pixels[channel] =
          static_cast<std::uint8_t>(bitmap.pixels[channel] * bitmap.pixels[pixel + 3] / 255);
    }
  }
  return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // SDL_TRUE hands the stream over to be closed by the loader.
  return ToBitmap({IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"), SDL_FreeSurface});
}

std::optional<Bitmap> DecodeSvg(std::string_view text, int size) {
  SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (stream == nullptr) return std::nullopt;
  const Surface decoded(IMG_LoadSizedSVG_RW(stream, size, size), SDL_FreeSurface);
  // The SVG loader leaves the stream open, so it is closed here, once decoding is done with it.
  SDL_RWclose(stream);
  return ToBitmap(decoded);
}

std::string EncodePng(const Bitmap& bitmap) {
  // The surface only borrows the pixels, and saving does not change them.
  auto* pixels = const_cast<std::uint8_t*>(bitmap.pixels.data());
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string bytes;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  // The saver is told SDL_FALSE, so it does not call the stream's close function, which is null
  // here.
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return surface && IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) == 0 ? bytes : "";
}

bool WritePng(const Bitmap& bitmap, const std::string& path) {
  const std::string bytes = EncodePng(bitmap);
  // Flushing first lets a failed write show in the stream's state.
  return !bytes.empty() && (std::ofstream(path, std::ios::binary) << bytes << std::flush).good();
}

}  // namespace gridwright
