// The UI's drawing side: hands each frame's canvas and GUI quads to the renderer's sprite
// batch, and turns baked font atlases into alpha textures the first time they are drawn.
#include "engine/ui/ui_renderer.hpp"

#include <map>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_batch.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/canvas_draw.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/ui_walk.hpp"

namespace orca {
namespace {

class UiOverlay {
 public:
  void draw(int width, int height) {
    DrawList canvases = drawCanvases();
    Engine::get().dispatchGui();
    // Layout is in the engine's screen pixels; the batch maps them onto the whole drawable.
    const Screen& s = Engine::get().screen;
    batch_.begin(s.width > 0 ? s.width : width, s.height > 0 ? s.height : height, Origin::BottomLeft);
    submit(canvases);
    submit(Gui::drawn());
    batch_.end();
  }

 private:
  void submit(const DrawList& list) {
    for (const UiQuad& q : list.quads) {
      SpriteVertex v[4];
      for (int i = 0; i < 4; ++i) v[i] = {q.corners[i], q.uvs[i], q.color};
      const Texture* t = q.atlas ? atlasTexture(*q.atlas) : q.texture.get();
      batch_.drawQuad(v, t);
    }
  }

  const Texture* atlasTexture(const FontAtlas& a) {
    auto it = atlases_.find(a.id);
    if (it != atlases_.end()) return it->second.get();
    auto t = Texture::fromPixels(a.width, a.height, a.alpha, "font atlas " + std::to_string(a.pixelSize),
                                 TextureFormat::Alpha8);
    const Texture* raw = t.get();
    atlases_[a.id] = std::move(t);
    return raw;
  }

  SpriteBatch batch_;
  std::map<uint64_t, std::shared_ptr<Texture>> atlases_;
};

bool mainCameraToScreen(mat4& out) {
  Camera* cam = Camera::main();
  if (!cam || !Engine::exists()) return false;
  const Screen& s = Engine::get().screen;
  float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  // Clip space to pixels (bottom-left origin); w stays for the divide.
  mat4 viewport(1);
  viewport[0][0] = w * 0.5f;
  viewport[1][1] = h * 0.5f;
  viewport[3][0] = w * 0.5f;
  viewport[3][1] = h * 0.5f;
  // Only x, y and w matter: keep z out of the picture.
  mat4 vp = cam->viewProjectionMatrix();
  out = viewport * vp;
  return true;
}

}  // namespace

void attachUiRenderer(RenderSystem& render, int order) {
  auto overlay = std::make_shared<UiOverlay>();
  render.addOverlay(order, [overlay](int w, int h) { overlay->draw(w, h); });
  setWorldToScreen(mainCameraToScreen);
}

}  // namespace orca
