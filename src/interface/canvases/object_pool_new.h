#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "platform/scene/scene.h"

namespace gridwright {

class IndividualBlock;

enum class PooledObjects : std::uint8_t { GmskCanvas, TimerCanvas };

// Hands out the payment and countdown canvases, which wait inactive under its object. Its size is
// the limit on the jobs that run at once.
class ObjectPoolNew final : public Component {
 public:
  static constexpr int canvasesOfEachKind = 21;

  // Hangs a canvas under the block, named after its template and the block, and switches it on.
  // Null when all of that kind are out.
  SceneObject* GetPooledObject(PooledObjects kind, const IndividualBlock& block);
  void ReturnPooledObject(PooledObjects kind, SceneObject& canvas);

  void SetTemplate(PooledObjects kind, Template recipe) { Of(kind).recipe = std::move(recipe); }

  // The action menu is made anew each time.
  Template actionMenuTemplate;

 private:
  struct Shelf {
    Template recipe;
    // Canvases are made as they are first asked for, which keeps the launch short.
    int made = 0;
    std::deque<Handle<SceneObject>> waiting;
  };

  Shelf& Of(PooledObjects kind) { return shelves.at(static_cast<std::size_t>(kind)); }

  std::array<Shelf, 2> shelves;
};

}  // namespace gridwright
