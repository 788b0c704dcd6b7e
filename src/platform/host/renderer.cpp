#include "platform/host/renderer.h"

#include "platform/drawing/camera.h"

namespace gridwright {

const gl::Surface& Renderer::Draw() {
  glDisable(GL_SCISSOR_TEST);
  const ui::Painting painting = ui::PaintControls();
  if (const Camera* camera = TryMainCamera(); camera != nullptr && !painting.hidesWorld) {
    samples.Bind(picture.Size());
    const WorldPainter::Scratch scratch{samples, picture};
    world.Paint(*camera, camera->CurrentViewpoint(), &scratch);
    samples.ResolveInto(picture);
  } else {
    picture.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  controls.Paint(painting, picture);

  world.Sweep();
  textures.Sweep();
  return picture;
}

}  // namespace gridwright
