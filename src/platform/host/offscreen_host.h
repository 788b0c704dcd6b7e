#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host/bitmap.h"

namespace gridwright {

// Draws the running game when asked, with no display. It costs nothing until the first picture,
// and may serve one launch after another. Only one that has drawn may exist at a time.
//
//   OffscreenHost host;
//   Runtime runtime;
//   ...
//   host.Save("town.png");
class OffscreenHost {
 public:
  OffscreenHost();
  OffscreenHost(const OffscreenHost&) = delete;
  OffscreenHost& operator=(const OffscreenHost&) = delete;
  ~OffscreenHost();

  // Lets the current launch take screenshots of its own. The host must outlive the launch.
  void Connect();

  // Returns once the picture is complete; `meanwhile` runs while it is being filled.
  void Draw(const std::function<void()>& meanwhile = {});
  Bitmap Capture();
  // Writes a PNG file; false if that failed.
  bool Save(const std::string& path) { return WritePng(Capture(), path); }

 private:
  struct Graphics;
  Graphics& Ready();

  std::unique_ptr<Graphics> graphics;
};

}  // namespace gridwright
