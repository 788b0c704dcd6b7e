#include "platform/host/renderer.h"

#include "platform/drawing/camera.h"

namespace gridwright {

const gl::Surface& Renderer::Draw() {
  glDisable(GL_SCISSOR_TEST);
  if (const Camera* camera = TryMainCamera()) {
    samples.Bind();
    world.Paint(*camera, camera->CurrentViewpoint());
    samples.ResolveInto(picture);
  } else {
    picture.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  picture.Bind();
  controls.Paint();

  world.Sweep();
  textures.Sweep();
  return picture;
}

}  // namespace gridwright
