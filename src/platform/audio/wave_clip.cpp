/*
 * Checks that a WAVE clip can be played. WaveClipProblem walks the chunks up to the samples, lets
 * FormatProblem judge the format on the way, and returns the reason for a refusal or nothing.
 * CheckWaveClip applies this to a content file and hands any reason to RejectContent.
 */
#include "platform/audio/wave_clip.h"

#include <cstdint>

#include "platform/core/content.h"

namespace gridwright {
namespace {

constexpr std::size_t headerSize = 12;
constexpr std::size_t chunkHeaderSize = 8;
constexpr std::size_t shortestFormat = 16;
constexpr int plainSamples = 1;
constexpr int floatSamples = 3;
constexpr int extensibleFormat = 0xFFFE;
constexpr int mostChannels = 8;

// The lowest byte comes first, so reading runs from the last byte down: 0x10 0x27 gives 0x2710, or
// 10000. The caller must make sure that the bytes exist, and width may be at most 4.
std::uint32_t Little(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) {
    value = (value << 8U) | static_cast<std::uint8_t>(bytes[at + i]);
  }
  return value;
}

std::optional<std::string> FormatProblem(std::string_view format) {
  // The last field read below ends at byte 16, so this test keeps every read inside the chunk.
  if (format.size() < shortestFormat) return "its format is cut short";
  const auto tag = static_cast<int>(Little(format, 0, 2));
  const auto channels = static_cast<int>(Little(format, 2, 2));
  const std::uint32_t rate = Little(format, 4, 4);
  const std::uint32_t bits = Little(format, 14, 2);
  if (tag != plainSamples && tag != floatSamples && tag != extensibleFormat) {
    return "its samples are neither plain nor floating-point";
  }
  if (channels < 1 || channels > mostChannels) return "it has no sensible number of channels";
  if (rate == 0) return "it has no sample rate";
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return "it has no sensible sample size";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WaveClipProblem(std::string_view bytes) {
  if (bytes.size() < headerSize || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return "it is not a WAVE clip";
  }
  bool hasFormat = false;
  // An odd chunk of 5 bytes moves on by 6. That can land one past the end if the padding is
  // absent, which is why the loop tests with < and not !=.
  for (std::size_t at = headerSize; at < bytes.size();) {
    if (bytes.size() - at < chunkHeaderSize) return "it is cut short";
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = Little(bytes, at + 4, 4);
    at += chunkHeaderSize;
    // Here at is no greater than the file's size, so the subtraction cannot wrap, whereas at +
    // size could with a 32-bit size_t.
    if (bytes.size() - at < size) return "it is cut short";
    const std::string_view chunk = bytes.substr(at, size);
    if (id == "fmt ") {
      if (auto problem = FormatProblem(chunk)) return problem;
      hasFormat = true;
    } else if (id == "data") {
      // The first data chunk settles the result, so a format that follows it would not be seen.
      if (!hasFormat) return "its samples come before their format";
      if (chunk.empty()) return "it holds no sound";
      return std::nullopt;
    }
    // Chunks are padded to an even length.
    at += size + size % 2;
  }
  return "it holds no sound";
}

void CheckWaveClip(std::string_view clip) {
  if (const auto problem = WaveClipProblem(ReadContentFile(clip))) RejectContent(clip, *problem);
}

}  // namespace gridwright
