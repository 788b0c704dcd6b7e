#include "platform/host/renderer.h"

#include "platform/drawing/camera.h"

namespace gridwright {

// The world goes to the renderer before the controls are gathered and before `meanwhile`, so that
// a software renderer fills it while this thread does those. It is left out while the last
// painting covered it, and drawn after all if this one does not.
const gl::Surface& Renderer::Draw(const std::function<void()>& meanwhile) {
  glDisable(GL_SCISSOR_TEST);
  const Camera* const camera = TryMainCamera();
  const bool isWorldDrawn = camera != nullptr && !hidWorld;
  if (isWorldDrawn) PaintWorld(*camera);
  const ui::Painting painting = ui::PaintControls();
  hidWorld = painting.hidesWorld;
  const bool isWorldShown = camera != nullptr && !hidWorld;
  if (isWorldShown && !isWorldDrawn) PaintWorld(*camera);
  glFlush();
  if (meanwhile) meanwhile();
  if (isWorldShown) {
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

void Renderer::PaintWorld(const Camera& camera) {
  samples.Bind(picture.Size());
  const WorldPainter::Scratch scratch{samples, picture};
  world.Paint(camera, camera.CurrentViewpoint(), &scratch);
}

}  // namespace gridwright
