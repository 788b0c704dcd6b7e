#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gridwright {

// What is wrong with these bytes as a WAVE clip of plain or floating-point samples, or nothing.
std::optional<std::string> WaveClipProblem(std::string_view bytes);

// Throws FatalError, naming the content file, unless it is a clip that can be played.
void CheckWaveClip(std::string_view clip);

}  // namespace gridwright
