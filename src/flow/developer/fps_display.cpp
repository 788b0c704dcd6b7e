/*
 * Two endless routines measure the frame rate side by side: one refreshes the label about four
 * times a second, the other feeds the log.
 */
#include "flow/developer/fps_display.h"

#include <fmt/core.h>

#include "platform/controls/widgets/label.h"
#include "platform/core/clock.h"
#include "platform/storage/storage.h"

namespace gridwright {

void FPSdisplay::Start() {
  Run(Measure(0.25, &FPSdisplay::Show));
  Run(Measure(0.1, &FPSdisplay::Log));
}

void FPSdisplay::SaveFPSfile() const {
  std::string text = "FPS DATA \n\n\n";
  // Samples were cut to whole numbers when logged, so 59.9 appears as 59.0.
  for (const int rate : fpsToSave) text += fmt::format("{}.0\n", rate);
  Storage::Get().Files().Write("fpsData.txt", std::move(text));
}

void FPSdisplay::Show(double rate) { fpsDisplay->SetText(fmt::format("{:.1f} ", rate)); }

void FPSdisplay::Log(double rate) {
  fpsToSave.push_back(static_cast<int>(rate));
  while (fpsToSave.size() > mostSamples) fpsToSave.pop_front();
}

Routine FPSdisplay::Measure(double seconds, void (FPSdisplay::*report)(double rate)) {
  for (const Clock& clock = Clock::Get();;) {
    // The frames are divided by the real time that passed, since a wait can overrun: 16 frames in
    // 0.26 seconds give 61.5.
    const std::uint64_t firstFrame = clock.Frame();
    const double began = clock.RealNow();
    co_await Seconds(seconds);
    (this->*report)(static_cast<double>(clock.Frame() - firstFrame) / (clock.RealNow() - began));
  }
}

}  // namespace gridwright
