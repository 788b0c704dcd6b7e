/*
 * Turns descriptions of textures into OpenGL textures on demand and keeps them for reuse. Get
 * makes an entry on first use, by decoding a PNG, painting a model or clearing a render target,
 * and lets Refresh repaint a render target from the cameras aimed at it. Sweep later drops entries
 * that nothing else holds. Making and repainting can happen amid other drawing, so both work under
 * a SavedState.
 */
#include "platform/host/texture_store.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/drawing/camera.h"
#include "platform/host/gl/saved_state.h"
#include "platform/models/mesh_builder.h"
#include "platform/models/model_library.h"
#include "platform/scene/scene.h"

namespace gridwright {
namespace {

constexpr Vec3 pictureAngles{25, 35, 0};
constexpr float pictureMargin = 1.06F;

// OpenGL draws the bottom row first, and textures begin with their top one.
Viewpoint UpsideDown(Viewpoint viewpoint) {
  viewpoint.up = -viewpoint.up;
  return viewpoint;
}

// The closest view that shows all of the meshes in a picture of this size.
Viewpoint Framing(const DrawList& list, Vec2 pixels) {
  const Quat rotation = FromEuler(pictureAngles);
  // Bounds are measured along the camera's own axes, where x and y are those of the picture.
  // Bounds along the world's axes would not show how wide the meshes look from this angle.
  const Quat toView = glm::inverse(rotation);
  MeshBounds seen;
  for (const DrawList::MeshDraw& draw : list.meshes) {
    for (const MeshVertex& vertex : draw.mesh->vertices) {
      seen.Include(toView * Vec3(draw.transform * Vec4(vertex.position, 1)));
    }
  }
  // The coarser scale wins, so that both sides fit. Meshes 2 wide and 1 high in 100 by 100 pixels
  // need 0.0212 and 0.0106 units a pixel; 50 pixels at 0.0212 give 1.06 each way from the centre.
  const Vec2 unitsPerPixel = Vec2(seen.Size()) * pictureMargin / pixels;
  return {rotation * seen.Centre(), rotation,
          pixels * 0.5F * std::max(unitsPerPixel.x, unitsPerPixel.y)};
}

gl::Surface DrawPicture(const Texture::ModelPicture& picture, glm::ivec2 size,
                        WorldPainter& painter) {
  // A shadow would be cut off by the picture's edge.
  const Look look{.shadow = Shadow::None};
  DrawList list;
  list.AddModel(GetModel(picture.model), Placement(Vec3(0), {0, picture.turn, 0}), look);
  gl::Surface surface(size);
  // These samples last for this call only; the resolved surface is what is kept.
  gl::SmoothSurface samples(size);
  samples.Bind(size);
  painter.Paint(list, UpsideDown(Framing(list, size)), Vec4(0), 0);
  samples.ResolveInto(surface);
  return surface;
}

gl::Surface Decode(const Texture::Png& png) {
  if (const auto bitmap = DecodePng(png.bytes)) {
    return gl::Surface({bitmap->width, bitmap->height}, bitmap->pixels.data());
  }
  LogWarning("A picture could not be decoded.");
  // One transparent pixel takes the picture's place. Get keeps it like any other entry, so
  // decoding is not tried again at each use.
  const std::uint32_t clear = 0;
  return gl::Surface({1, 1}, &clear);
}

// Keeps a screenshot smooth when it is shown as a thumbnail.
gl::Surface WithMipmaps(gl::Surface surface) {
  glBindTexture(GL_TEXTURE_2D, surface.TextureId());
  glGenerateMipmap(GL_TEXTURE_2D);
  // The levels must exist before this filter is used, or the texture would be incomplete. Only
  // decoded pictures come here: in a render target the levels would go stale at each repaint.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  return surface;
}

}  // namespace

GLuint TextureStore::Get(const TexturePtr& texture) {
  auto found = entries.find(texture);
  if (found == entries.end()) {
    found = entries.emplace(texture, Make(*texture)).first;
    ++changes;
  }
  Entry& entry = found->second;
  if (std::holds_alternative<Texture::RenderTarget>(texture->source)) Refresh(texture, entry);
  return entry.surface.TextureId();
}

void TextureStore::Sweep() {
  // The key is itself one owner, so a count of 1 means that only this store still holds the
  // texture.
  std::erase_if(entries, [](const auto& entry) { return entry.first.use_count() == 1; });
}

TextureStore::Entry TextureStore::Make(const Texture& texture) {
  const gl::SavedState saved;
  // A scissor left on would cut off clears and blits as well as drawing.
  glDisable(GL_SCISSOR_TEST);
  const glm::ivec2 size(texture.width, texture.height);
  if (const auto* png = std::get_if<Texture::Png>(&texture.source))
    return {WithMipmaps(Decode(*png))};
  if (const auto* picture = std::get_if<Texture::ModelPicture>(&texture.source)) {
    return {DrawPicture(*picture, size, painter)};
  }
  // Zeroed pixels keep a render target transparent until a camera has painted it; without them its
  // contents would be undefined.
  const std::vector<std::uint32_t> clear(static_cast<std::size_t>(size.x) * size.y);
  Entry entry{gl::Surface(size, clear.data())};
  // Samples of its own would cost a large picture 25 MB. A small one is quicker with them.
  const glm::ivec2 screen = screenSamples.Size();
  // With a screen of 1920 by 1080, a picture of 1200 by 800 borrows. One of 960 by 540 does not,
  // being no wider than half, nor does one of 2000 by 500, which would not fit.
  const bool borrows = glm::min(size, screen) == size && size.x > screen.x / 2;
  if (!borrows) entry.samples.emplace(size);
  return entry;
}

void TextureStore::Refresh(const TexturePtr& texture, Entry& entry) {
  const double now = Clock::Get().RealNow();
  for (const Camera* camera : FindAll<Camera>()) {
    // Once a camera has painted, the elapsed time is 0, so another with the same target and an
    // interval above 0 is passed over in this call. With an interval of 0 it paints as well.
    if (camera->target != texture || now - entry.drawnAt < camera->redrawInterval) continue;
    const gl::SavedState saved;
    // Borrowing overwrites the screen's samples, so the world must have been resolved out of them
    // by then. Renderer::Draw does that before it paints the controls.
    gl::SmoothSurface& samples = entry.samples ? *entry.samples : screenSamples;
    samples.Bind(entry.surface.Size());
    painter.Paint(*camera, UpsideDown(camera->CurrentViewpoint()));
    samples.ResolveInto(entry.surface);
    entry.drawnAt = now;
    ++changes;
  }
}

}  // namespace gridwright
