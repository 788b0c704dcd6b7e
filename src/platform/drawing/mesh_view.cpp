/*
 * Keeps a recipe for a mesh with the bounds given for it, and passes the recipe on without running
 * it.
 */
#include "platform/drawing/mesh_view.h"

#include <utility>

namespace gridwright {

void MeshView::Set(const MeshBounds& localBounds, std::function<Mesh()> build) {
  bounds = {localBounds.min, localBounds.max};
  recipe = std::make_shared<std::function<Mesh()>>(std::move(build));
  BoundsChanged();
}

// Copying the function into a new allocation changes the address while the recipe stays the same.
void MeshView::Rebuild() {
  // The host knows a mesh by its recipe's address.
  if (recipe) recipe = std::make_shared<std::function<Mesh()>>(*recipe);
}

Bounds MeshView::WorldBounds() const { return Transformed(bounds, Object().WorldMatrix()); }

void MeshView::Draw(DrawList& list) const {
  // The null mesh points to the recipe; before `Set` there is nothing to draw.
  if (recipe) list.meshes.push_back({nullptr, recipe, Object().WorldMatrix(), &look});
}

}  // namespace gridwright
