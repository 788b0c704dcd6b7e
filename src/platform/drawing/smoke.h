#pragma once

#include <limits>

#include "platform/drawing/look.h"
#include "platform/drawing/view.h"

namespace gridwright {

// Puffs that rise from its object while it plays. Those in the air when it stops drift away.
class Smoke final : public View {
 public:
  // `radius` is that of a full-grown puff.
  explicit Smoke(float radius = 0.8F) : radius(radius) {}

  Look look{.tint = {1, 1, 1, 0.9F}, .glow = 0.45F, .shadow = Shadow::None};

  void Play();
  void Stop();
  bool IsPlaying() const { return stoppedAt == never; }

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  static constexpr double never = std::numeric_limits<double>::infinity();

  float radius;
  double startedAt = -never;
  double stoppedAt = -never;
};

}  // namespace gridwright
