/*
 * Brings up the render side of the engine in one call: registerRender runs each component's
 * describe function, then registers the asset generators and mesh and texture keepers. The
 * describe functions are declared here by hand, so a new component needs both a declaration and a
 * call.
 */
#include "engine/render/register_render.hpp"

#include "engine/render/mesh_keeper.hpp"
#include "engine/render/render_assets.hpp"
#include "engine/render/texture_keeper.hpp"

namespace orca {

void describe_Camera();
void describe_ClothSheet();
void describe_Light();
void describe_LineRenderer();
void describe_MeshFilter();
void describe_MeshRenderer();
void describe_ParticleSystem();
void describe_SceneRenderSettings();
void describe_SunShafts();

void registerRender() {
  describe_Camera();
  describe_ClothSheet();
  describe_Light();
  describe_LineRenderer();
  describe_MeshFilter();
  describe_MeshRenderer();
  describe_ParticleSystem();
  describe_SceneRenderSettings();
  describe_SunShafts();
  registerRenderAssets();
  keepGeneratedMeshes();
  keepGeneratedTextures();
}

}  // namespace orca
