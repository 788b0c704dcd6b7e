#pragma once

#include <functional>

#include "platform/drawing/draw_list.h"
#include "platform/drawing/view.h"

namespace gridwright {

// Shows a mesh made in code, such as a chunk of ground. The mesh is built when it comes into a
// camera's sight, which may be never or often: `build` must not change the game or draw on its
// random numbers.
class MeshView final : public View {
 public:
  Look look;

  // `localBounds` must hold all that `build` makes.
  void Set(const MeshBounds& localBounds, std::function<Mesh()> build);
  // Has the mesh built anew before it is next seen.
  void Rebuild();

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  Bounds bounds;
  MeshRecipe recipe;
};

}  // namespace gridwright
