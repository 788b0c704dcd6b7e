#pragma once

#include <functional>
#include <string>

#include "platform/core/per_run.h"

namespace gridwright {

// Saves pictures of the screen, with the help of whatever host there is.
class Screenshots : public PerRun<Screenshots> {
 public:
  using Writer = std::function<bool(const std::string& path)>;

  void Connect(Writer newWriter) { writer = std::move(newWriter); }

  // Draws the game as it stands into a PNG file, so wait for the frame's end first. False if the
  // file could not be written, or nothing can draw.
  bool Save(const std::string& path) const { return writer && writer(path); }

 private:
  Writer writer;
};

}  // namespace gridwright
