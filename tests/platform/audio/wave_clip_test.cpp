/*
 * Checks WAVE clips in two ways: the game's own clips must raise no problem, and copies of one
 * good clip, damaged in different places, must raise the fitting one. The checker answers nullopt
 * for a clip that can be played and a text otherwise, so a damaged clip passes its test only if
 * that text holds the expected words.
 */
#include <gmock/gmock.h>

#include "platform/audio/wave_clip.h"
#include "platform/core/content.h"

namespace gridwright {
namespace {

// Byte 20 starts the format: sample kind, channels, rate, then the sample size at 34.
std::string With(std::string bytes, std::size_t at, std::string_view replacement) {
  // Works on its own copy, so the clip that the caller passes stays whole for the next case. As
  // many bytes go out as come in, which keeps the later offsets valid.
  return bytes.replace(at, replacement.size(), replacement);
}

TEST(WaveClip, EveryClipOfTheGameCanBePlayed) {
  for (const std::string& name : ListContentFolder("sounds")) {
    if (!name.ends_with(".wav")) continue;
    EXPECT_EQ(WaveClipProblem(ReadContentFile("sounds/" + name)), std::nullopt) << name;
  }
}

TEST(WaveClip, ABrokenClipIsToldApart) {
  const std::string clip = ReadContentFile("sounds/click.wav");
  const struct {
    const char* damage;
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"empty", "", "it is not a WAVE clip"},
      {"another kind of file", "<svg></svg>" + clip, "it is not a WAVE clip"},
      {"cut in its samples", clip.substr(0, clip.size() - 1), "it is cut short"},
      {"cut in its format", clip.substr(0, 30), "it is cut short"},
      {"cut before its samples", clip.substr(0, 36), "it holds no sound"},
      {"compressed samples", With(clip, 20, std::string("\x55\x00", 2)), "neither plain"},
      {"no channels", With(clip, 22, std::string(2, '\0')), "number of channels"},
      {"no rate", With(clip, 24, std::string(4, '\0')), "no sample rate"},
      {"odd samples", With(clip, 34, std::string("\x0d\x00", 2)), "sample size"},
      {"samples first", With(clip, 12, "data"), "come before their format"},
  };
  for (const auto& [damage, bytes, problem] : cases) {
    // Optional also fails on nullopt, so damage that goes unnoticed is an error too.
    EXPECT_THAT(WaveClipProblem(bytes), testing::Optional(testing::HasSubstr(problem))) << damage;
  }
}

}  // namespace
}  // namespace gridwright
