#include "platform/host/renderer.h"

#include <optional>

#include "platform/drawing/camera.h"

namespace gridwright {

const gl::Surface& Renderer::Draw() {
  glDisable(GL_SCISSOR_TEST);
  // Only while the controls hide the world are they laid out first, to learn whether they still
  // do. The frame in which they come to hide it draws it once for nothing.
  std::optional<ui::Painting> painting;
  if (hidWorld) painting = ui::PaintControls();
  const Camera* camera = TryMainCamera();
  const bool showsWorld = camera != nullptr && !(painting && painting->hidesWorld);
  if (showsWorld) {
    samples.Bind(picture.Size());
    const WorldPainter::Scratch scratch{samples, picture};
    world.Paint(*camera, camera->CurrentViewpoint(), &scratch);
    isSettled = false;
  }
  if (!painting) painting = ui::PaintControls();
  hidWorld = painting->hidesWorld;
  controls.Paint(*painting, picture.Size());
  if (showsWorld) {
    Settle();
  } else {
    picture.Bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  controls.LayOver(picture);

  world.Sweep();
  textures.Sweep();
  return picture;
}

void Renderer::Settle() {
  if (isSettled) return;
  isSettled = true;
  glDisable(GL_SCISSOR_TEST);
  samples.ResolveInto(picture);
}

}  // namespace gridwright
