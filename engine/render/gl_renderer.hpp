// Internal: the OpenGL 3.3 core / GLES 3.0 renderer behind RenderSystem. It owns the GPU
// copies of meshes, textures, render targets and shader programs, and draws cameras,
// full-screen passes and 2D batches. Only engine/render's own sources include this.
#pragma once
#include <epoxy/gl.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/render_geometry.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/sprite_batch.hpp"

namespace orca {

class Camera;
struct PixelRect;
class Material;
class Mesh;
class RenderTexture;
class Texture;
struct FrameStats;

class GlRenderer {
 public:
  static std::unique_ptr<GlRenderer> create(std::string& error);
  ~GlRenderer();
  static GlRenderer* current();
  ShaderDialect dialect() const { return dialect_; }

  void beginFrame(int width, int height, FrameStats& stats);
  void renderCamera(Camera& camera);
  void beginOverlays();
  Picture readScreen() const;
  Picture readPixels(const RenderTexture& rt) const;

  // Draws a full-screen triangle into `target` (null: the window) with `material`, its
  // "_MainTex" replaced by `source` when given.
  void blit(const Texture* source, RenderTexture* target, Material& material);
  // The same into a rectangle of the target only.
  void blit(const Texture* source, RenderTexture* target, Material& material, const PixelRect& viewport);
  void clear(RenderTexture* target, Color color, bool depth);
  void drawSprites(const SpriteBatch& batch);
  // Forgets cached GL state (after an overlay that draws with GL on its own).
  void invalidateCaches();

  // Compiles every registered shader; the names of those that fail, with their logs.
  std::vector<std::string> compileAll();

  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
    int unit;  // texture unit for samplers, else -1
  };
  struct Builtins {
    GLint model = -1, view = -1, proj = -1, viewProj = -1, invViewProj = -1, cameraPos = -1, time = -1,
          screen = -1, lightDir = -1, lightColor = -1, ambient = -1, fogColor = -1, fogParams = -1, originTop = -1,
          localPos = -1, localColor = -1, localSpot = -1;
  };
  struct Program {
    GLuint id = 0;
    bool failed = false;
    std::string log;
    std::vector<Uniform> props;
    Builtins builtin;
    uint64_t frameStamp = 0;
    const Material* material = nullptr;
    uint64_t materialVersion = 0;
    uint64_t globalsVersion = 0;
    std::vector<std::pair<int, GLuint>> textures;  // unit, texture from the last material applied
    // The local lights last sent: the frame they were sent in and their indices.
    uint64_t lightsStamp = 0;
    std::array<int, 4> lights{};
  };
  // Whether repeated meshes are drawn instanced (benchmarks and tests compare both ways).
  void setInstancing(bool on) { instancing_ = on; }
  // A run of at least this many draws of one mesh and material becomes one instanced draw.
  static constexpr size_t kInstanceMin = 8;

 private:
  struct FrameUniforms {
    mat4 view{1}, proj{1}, viewProj{1}, invViewProj{1};
    vec3 cameraPos{0};
    vec4 time{0}, screen{0};
    vec3 lightDir{0, 1, 0};
    vec4 lightColor{0}, ambient{0}, fogColor{0}, fogParams{0};
    uint64_t stamp = 1;
  };
  struct DrawItem {
    int queue;
    uint64_t shader;
    const Material* material;
    const Mesh* mesh;
    uint32_t first, count;
    int model;          // index into models_, -1 for dynamic geometry
    float distance;
    int kind;           // 0 mesh, 1 line, 2 particles
    const void* source; // the line renderer or particle system
  };
  struct SortKey {
    uint64_t order;  // queue, then shader
    uintptr_t material, mesh;
    uint32_t first, index;
  };
  struct LocalLight {
    vec4 pos, color, spot;  // as the shaders' u_LocalLight* read them
    float intensity;
  };
  struct LightSet {
    int count = 0;
    std::array<int, 4> index{-1, -1, -1, -1};  // into frameLights_, brightest first
  };

  GlRenderer() = default;
  Program& program(const Shader& shader, bool instanced = false);
  Program& useProgram(const Shader& shader, bool instanced = false);
  void setFrameUniforms(Program& p);
  void applyMaterial(Program& p, const Material& m, GLuint mainTexOverride = 0);
  void applyState(const ShaderSource& s);
  void bindTexture(int unit, GLuint tex);
  GLuint textureId(const Texture& t);
  void uploadTexture(const Texture& t);
  GLuint framebuffer(RenderTexture& rt);
  void bindTarget(RenderTexture* rt);
  // Binds the target with a camera's rectangle as viewport and scissor.
  void bindViewport(RenderTexture* rt, const PixelRect& vp);
  bool bindMesh(const Mesh& m);
  void drawDynamic(const DynamicGeometry& g, GLenum mode);

  void setupCamera(Camera& camera, int width, int height);
  void clearFor(Camera& camera);
  void collect(Camera& camera);
  void sortOpaque();
  void drawItems(Camera& camera);
  void drawItem(const DrawItem& d, vec3 right, vec3 up);
  size_t drawInstancedRun(const std::vector<DrawItem>& list, size_t i);
  void gatherLights();
  LightSet lightsFor(const Bounds& b) const;
  void applyLights(Program& p, const LightSet& set);
  void drawDebugLines();
  void runPasses(Camera& camera, std::shared_ptr<RenderTexture> scene, RenderTexture* target, const PixelRect& vp);
  void drawBlit(const Texture* source, Material& material);
  void releaseDead();

  uint32_t context_ = 0;
  ShaderDialect dialect_ = ShaderDialect::Desktop330;
  std::unordered_map<uint64_t, Program> programs_;
  uint64_t lastProgramKey_ = 0;
  Program* lastProgram_ = nullptr;  // the program useProgram found last
  FrameUniforms frame_;
  FrameStats* stats_ = nullptr;
  int screenW_ = 1, screenH_ = 1;
  // Stands for the window's framebuffer as the destination of a camera's last pass, so that
  // pass draws straight to the screen instead of into a copy that is then copied there.
  std::shared_ptr<RenderTexture> screenTarget_ = std::make_shared<RenderTexture>(1, 1, false);
  GLuint emptyVao_ = 0;
  GLuint dynVao_ = 0, dynVbo_ = 0, dynIbo_ = 0;
  GLuint boundProgram_ = 0;
  GLuint boundVao_ = 0;
  const Material* boundMaterial_ = nullptr;
  std::vector<GLuint> boundTex_;
  struct GlState {
    int blend = -1, cull = -1, depthTest = -1, depthWrite = -1;
  } state_;
  std::vector<DrawItem> opaque_, transparent_, sorted_;
  std::vector<SortKey> keys_;
  std::vector<mat4> models_;
  std::vector<Bounds> bounds_;  // world bounds of each entry of models_
  std::vector<LocalLight> frameLights_;
  std::vector<mat4> instanceModels_;
  GLuint instanceVbo_ = 0;
  bool instancing_ = true;
  DynamicGeometry scratch_;
  std::unordered_map<std::string, int> warned_;
  std::shared_ptr<Material> blitMaterial_, errorMaterial_, lineMaterial_, particleMaterial_, debugMaterial_,
      spriteMaterial_;
};

}  // namespace orca
