#include "app/engine_setup.hpp"

#include <cmath>
#include <filesystem>

#include <memory>
#include <string>

#include "app/mesh_collider_source.hpp"
#include "app/physics_debug_view.hpp"
#include "engine/anim/anim_assets.hpp"
#include "engine/anim/anim_system.hpp"
#include "engine/anim/register_anim.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/register_audio.hpp"
#include "engine/core/disk_cache.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/register_input.hpp"
#include "engine/input/sdl_input.hpp"
#include "engine/kits/register_kits.hpp"
#include "engine/nav/nav_system.hpp"
#include "engine/nav/navmesh_builder.hpp"
#include "engine/nav/register_nav.hpp"
#include "engine/prefs/prefs_system.hpp"
#include "engine/prefs/register_prefs.hpp"
#include "engine/prefs/settings.hpp"
#include "engine/physics/physics2d_world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/register_physics.hpp"
#include "engine/physics/triangle_mesh.hpp"
#include "engine/render/register_render.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/scene_files.hpp"
#include "engine/services/register_services.hpp"
#include "engine/services/services_setup.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/register_ui.hpp"
#include "engine/ui/ui_setup.hpp"

// One include and one call per engine subsystem, in dependency order.

namespace app {

namespace {

// Solid static boxes and meshes are the navigation mesh's level geometry.
uint64_t addNavGeometry(const orca::PhysicsWorld::StaticSolid& s) {
  using Type = orca::ShapeDesc::Type;
  if (s.shape.type == Type::Box) return orca::NavMeshBuilder::addBox(s.toWorld, s.shape.center, s.shape.size);
  if (s.shape.type != Type::Mesh) return 0;
  return orca::NavMeshBuilder::addTriangles(s.shape.mesh->positions, s.shape.mesh->indices, s.toWorld,
                                            orca::NavArea::Walkable, s.collider->gameObject().path());
}

}  // namespace

void setupEngine(orca::Engine& engine, const Options& options) {
  // What the game makes once (navigation meshes, icons, sounds, font atlases) is kept in the
  // user's cache folder ($ORCA_CACHE_DIR, else $XDG_CACHE_HOME/orca).
  orca::DiskCache::setDirectory(orca::DiskCache::userDirectory());
  // Saved progress in --data-dir (default $XDG_DATA_HOME/orca; ":memory:" keeps nothing),
  // settings from content/ and the user's config folder.
  orca::registerPrefs();
  engine.addSystem(std::make_unique<orca::PrefsSystem>(
      orca::PrefsPaths{options.dataDir.value_or(""), options.contentDir, ""}));
  // 3D physics on Bullet and 2D physics on Box2D, the same with and without a window.
  orca::registerPhysics();
  engine.addSystem(std::make_unique<orca::PhysicsWorld>())
      ->setStaticSolidHooks(addNavGeometry, [](uint64_t id) { orca::NavMeshBuilder::remove(id); });
  engine.addSystem(std::make_unique<orca::Physics2DWorld>());
  // The navigation mesh is built from the geometry static colliders register when a scene
  // takes over; its agents step after the frame updates, before animation poses them.
  // Meshes are built only for scenes with agents; a window goes on drawing while one builds.
  orca::registerNav();
  engine.addSystem(std::make_unique<orca::NavSystem>())->setWaitForBuilds(options.headless);
  // Animators and single-clip animations advance after the frame updates; controllers and
  // clips may also come from content/animation/.
  orca::registerAnim();
  orca::loadAnimationFolder(options.contentDir);
  engine.addSystem(std::make_unique<orca::AnimSystem>());
  // The renderer draws with the window's GL context (made before this runs); headless draws nothing.
  orca::registerRender();
  // Mesh colliders named in scene files take render meshes' triangles; the physics debug view
  // (F3 in window mode) hands its lines to the renderer, so it goes in before it.
  useRenderMeshesForColliders();
  engine.addSystem(std::make_unique<PhysicsDebugView>(!options.headless));
  std::string renderError;
  auto render = options.headless ? orca::RenderSystem::createHeadless() : orca::RenderSystem::createGL(renderError);
  if (!render) {
    orca::log("The renderer cannot start: " + renderError);
    render = orca::RenderSystem::createHeadless();
  }
  // The world may be drawn at a reduced scale and stretched over the window, the HUD always at
  // full size: [graphics] render_scale, where 0 halves it on a software renderer only.
  if (!render->headless()) {
    const float setting = static_cast<float>(orca::Settings::global().getFloat("graphics.render_scale", 0.0));
    const float scale = render->setRenderScale(setting);
    if (scale < 1)
      orca::log("Graphics: the world is drawn at " + std::to_string(std::lround(scale * 100)) +
                "% of the window's size on '" + render->rendererName() + "' (graphics.render_scale)");
  }
  engine.addSystem(std::move(render));
  // Input polls SDL's events (the one event pump) in window mode; headless runs take scripted
  // input only. Audio goes through SDL2_mixer with SDL's audio driver, or the null backend.
  orca::registerInput();
  std::string inputError;
  auto device = options.headless ? nullptr : orca::makeSdlInput(&inputError);
  if (!options.headless && !device) orca::log(inputError + "; only scripted input works");
  engine.addSystem(std::make_unique<orca::InputSystem>(std::move(device)));
  orca::registerAudio();
  std::string audioError;
  auto audio = options.headless ? orca::makeNullAudio() : orca::makeMixerAudio(&audioError);
  if (!audio) {
    orca::log(audioError + "; the game runs without sound");
    audio = orca::makeNullAudio();
  }
  engine.addSystem(std::make_unique<orca::AudioSystem>(std::move(audio)));
  // The UI: its event system reads the pointer and typing from input; in window mode the
  // canvases and immediate-mode GUI draw over the cameras, and F1 opens the developer overlay.
  orca::registerUi();
  orca::setupUi(engine, options.headless);
  // Texts use the font of the content being played (another content folder may bring its own).
  if (const std::string font = options.contentDir + "/fonts/DejaVuSans.ttf"; std::filesystem::exists(font))
    orca::Font::setDefaultFontPath(font);
  else
    orca::Log::notice("Fonts: the content at " + options.contentDir +
                      " has no fonts/DejaVuSans.ttf; texts use the game's own font if it is there");
  // Services: the local test-advert provider (its card and banner drawn in window mode), the
  // daily rewards and the built-in screen-fader template, set from the settings.
  orca::registerServices();
  orca::addServices(engine, orca::Settings::global(), !options.headless);
  // Kits the combat and eating levels build on (the status component); no backend.
  orca::registerKits();
  // Scenes, templates and asset definitions from content/; scenes load from their files by name.
  orca::registerContent(engine, options.contentDir);
}

}  // namespace app
