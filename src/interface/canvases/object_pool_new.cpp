/*
 * Lends canvases, making new ones up to the limit and then reusing returned ones, the longest
 * waiting first.
 */
#include "interface/canvases/object_pool_new.h"

#include "state/blocks/individual_block.h"

namespace gridwright {

SceneObject* ObjectPoolNew::GetPooledObject(PooledObjects kind, const IndividualBlock& block) {
  Shelf& shelf = Of(kind);
  SceneObject* canvas = nullptr;
  if (shelf.made < canvasesOfEachKind) {
    ++shelf.made;
    canvas = &Spawn(shelf.recipe, block.Object());
  } else if (!shelf.waiting.empty()) {
    canvas = &*shelf.waiting.front();
    shelf.waiting.pop_front();
    canvas->SetParent(block.Object());
    canvas->SetActive(true);
  } else {
    return nullptr;
  }
  canvas->SetName(shelf.recipe.name + block.Object().Name());
  return canvas;
}

void ObjectPoolNew::ReturnPooledObject(PooledObjects kind, SceneObject& canvas) {
  canvas.SetActive(false);
  canvas.SetParent(Object());
  // Return a canvas once for each loan: queued twice, it could be lent to two blocks at once.
  Of(kind).waiting.emplace_back(canvas);
}

}  // namespace gridwright
