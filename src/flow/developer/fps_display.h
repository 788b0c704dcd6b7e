#pragma once

#include <cstddef>
#include <deque>

#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Label;
}

// Shows the frame rate, and keeps a log of it with ten samples a second.
class FPSdisplay final : public Component {
 public:
  void Start() override;

  // Writes the log to "fpsData.txt" in the data directory.
  void SaveFPSfile() const;

  Handle<ui::Label> fpsDisplay;
  // About an hour's worth; older samples are dropped.
  std::size_t mostSamples = 36000;

 private:
  void Show(double rate);
  void Log(double rate);
  Routine Measure(double seconds, void (FPSdisplay::*report)(double rate));

  std::deque<int> fpsToSave;
};

}  // namespace gridwright
