#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/per_run.h"
#include "platform/drawing/view.h"
#include "platform/drawing/viewpoint.h"

namespace gridwright {

// Finds the views in a picture through a grid over the ground plane. Views that are new or have
// moved are only filed when a picture is wanted.
class ViewIndex : public PerRun<ViewIndex> {
 public:
  // The visible views on these layers that reach into the picture, or whose shadows do, nearest
  // first.
  std::vector<const View*> InSight(const Viewpoint& viewpoint, LayerMask layers);

  void MarkChanged(View& view);
  static void Remove(View& view);

 private:
  using Bucket = std::vector<View*>;

  static void Put(View& view, Bucket& bucket);
  void FileChanged();

  std::unordered_map<std::uint64_t, Bucket> cells;  // By the centres of their bounds.
  Bucket oversized;
  Bucket changed;
};

}  // namespace gridwright
