/*
 * Tells the index when a view appears, goes or changes its bounds.
 */
#include "platform/drawing/view.h"

#include "platform/drawing/view_index.h"

namespace gridwright {

void View::OnEnable() { ViewIndex::Get().MarkChanged(*this); }

void View::OnDisable() { ViewIndex::Remove(*this); }

void View::BoundsChanged() {
  // A view without a bucket is not in the index; enabling it files it.
  if (bucket != nullptr) ViewIndex::Get().MarkChanged(*this);
}

}  // namespace gridwright
