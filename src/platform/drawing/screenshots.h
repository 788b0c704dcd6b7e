#pragma once

#include <functional>
#include <string>

#include "platform/core/per_run.h"

namespace gridwright {

// Takes pictures of the screen, with the help of whatever host there is.
class Screenshots : public PerRun<Screenshots> {
 public:
  using Taker = std::function<std::string()>;

  void Connect(Taker newTaker) { taker = std::move(newTaker); }

  // Draws the game as it stands, so wait for the frame's end first. Returns the bytes of a PNG
  // file, or none if nothing can draw.
  std::string Take() const { return taker ? taker() : std::string(); }

 private:
  Taker taker;
};

}  // namespace gridwright
