#pragma once

namespace gridwright {

class SceneObject;
struct Model;

// Lets rays find a model by its outline: a tap on a chimney reaches its building, and a tap just
// beside it reaches the block behind. `body` stands at the model's feet.
void AddBodyCollider(SceneObject& body, const Model& model);

}  // namespace gridwright
