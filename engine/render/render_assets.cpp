/*
 * Turns asset descriptions into meshes, textures, shaders, materials and render textures.
 * registerRenderAssets hands one maker per kind to Assets, which passes it an AssetSpec to read
 * parameters from. A maker returns null when it cannot build the asset at all, after reporting
 * through the spec; a bad option or material property is reported but leaves the rest of the asset
 * usable. Materials depend on the other kinds, since they look up their shader and textures by
 * name while being made.
 */
#include "engine/render/render_assets.hpp"

#include <fstream>
#include <sstream>

#include "engine/render/picture.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_generators.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"

namespace orca {

namespace {

// Maps a written option to its enumerator. A missing key counts as success and leaves out at the
// caller's default; an unknown word also leaves out alone, but reports the choices, as in "'tile'
// is not one of repeat, clamp, mirror". The makers below ignore the result, so a misspelt option
// falls back to the default.
template <class E>
bool pick(const AssetSpec& spec, const char* key, std::initializer_list<std::pair<const char*, E>> names, E& out) {
  if (!spec.has(key)) return true;
  std::string v = spec.getString(key);
  std::string all;
  for (auto& [n, e] : names) {
    if (v == n) {
      out = e;
      return true;
    }
    all += (all.empty() ? "" : ", ") + std::string(n);
  }
  spec.error("'" + v + "' is not one of " + all, key);
  return false;
}

// Reads just the parameters of the chosen shape, so the same key can differ in type: size is one
// number for a cube but a vector for a box.
std::shared_ptr<Mesh> shapeMesh(const AssetSpec& s, const std::string& shape) {
  std::shared_ptr<Mesh> m;
  if (shape == "cube") m = meshes::cube(s.getFloat("size", 1));
  else if (shape == "box") m = meshes::box(s.getVec3("size", vec3(1)));
  else if (shape == "sphere") m = meshes::sphere(s.getFloat("radius", 0.5f), s.getInt("segments", 24), s.getInt("rings", 16));
  else if (shape == "capsule")
    m = meshes::capsule(s.getFloat("radius", 0.5f), s.getFloat("height", 2), s.getInt("segments", 24), s.getInt("rings", 8));
  else if (shape == "cylinder")
    m = meshes::cylinder(s.getFloat("radius", 0.5f), s.getFloat("height", 2), s.getInt("segments", 24));
  else if (shape == "cone") m = meshes::cone(s.getFloat("radius", 0.5f), s.getFloat("height", 1), s.getInt("segments", 24));
  else if (shape == "plane") m = meshes::plane(s.getFloat("size", 10), s.getInt("subdivisions", 10));
  else if (shape == "quad") m = meshes::quad(s.getFloat("size", 1));
  else {
    // The shape may come from the generator's name instead of a key, and then there is no "shape"
    // entry to pin the error on.
    s.error("'" + shape + "' is not a mesh shape (cube, box, sphere, capsule, cylinder, cone, plane, quad)",
            s.has("shape") ? "shape" : "");
    return nullptr;
  }
  m->name = s.name();
  return m;
}

std::shared_ptr<Asset> makeTexture(const AssetSpec& s) {
  std::shared_ptr<Texture> t;
  if (s.has("file")) {
    std::string error;
    t = Texture::load(s.getPath("file"), error);
    if (!t) {
      s.error(error, "file");
      return nullptr;
    }
  } else {
    int w = s.getInt("width", 1), h = s.getInt("height", 1);
    // The limits are checked before anything is allocated: at 8192 by 8192 the pixel buffer below
    // already takes 256 MiB.
    if (w < 1 || h < 1 || w > 8192 || h > 8192) {
      s.error(std::to_string(w) + "x" + std::to_string(h) + " is not a texture size (1..8192)");
      return nullptr;
    }
    Color c = s.getColor("color", {});
    t = std::make_shared<Texture>(w, h);
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
      // Adding 0.5 before the cast rounds to the nearest byte instead of cutting down: 0.5 * 255 +
      // 0.5 = 128.
      px[i] = static_cast<uint8_t>(c.r * 255 + 0.5f);
      px[i + 1] = static_cast<uint8_t>(c.g * 255 + 0.5f);
      px[i + 2] = static_cast<uint8_t>(c.b * 255 + 0.5f);
      px[i + 3] = static_cast<uint8_t>(c.a * 255 + 0.5f);
    }
    t->setPixels(px);
  }
  t->name = s.name();
  // Passing the texture's own field as the output keeps whatever filter and wrap it already has
  // when the keys are absent.
  pick<FilterMode>(s, "filter", {{"point", FilterMode::Point}, {"bilinear", FilterMode::Bilinear}, {"trilinear", FilterMode::Trilinear}}, t->filter);
  pick<WrapMode>(s, "wrap", {{"repeat", WrapMode::Repeat}, {"clamp", WrapMode::Clamp}, {"mirror", WrapMode::Mirror}}, t->wrap);
  return t;
}

// Loads a whole shader source file into out. A missing key and an unopenable file are told apart
// in the error; an empty file still succeeds and gives an empty string.
bool readText(const AssetSpec& s, const char* key, std::string& out) {
  std::string path = s.getPath(key);
  if (path.empty()) {
    s.error(std::string("a shader needs a ") + key + " file", "");
    return false;
  }
  std::ifstream in(path);
  if (!in) {
    s.error("cannot read '" + path + "'", key);
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

std::shared_ptr<Asset> makeShader(const AssetSpec& s) {
  ShaderSource src;
  src.name = s.name();
  // The vertex file is read first and a failure there stops the test, so problems with both files
  // show up one at a time.
  if (!readText(s, "vertex", src.vertex) || !readText(s, "fragment", src.fragment)) return nullptr;
  pick<BlendMode>(s, "blend", {{"opaque", BlendMode::Opaque}, {"alpha", BlendMode::Alpha}, {"additive", BlendMode::Additive},
                                {"premultiplied", BlendMode::Premultiplied}, {"multiply", BlendMode::Multiply},
                                {"screen", BlendMode::Screen}}, src.blend);
  pick<CullMode>(s, "cull", {{"back", CullMode::Back}, {"front", CullMode::Front}, {"off", CullMode::Off}}, src.cull);
  // Blend has to be picked before this point, because it decides the defaults: an opaque shader
  // writes depth and joins the geometry queue, any other blend does neither and goes to the
  // transparent queue. Explicit keys override both.
  src.depthWrite = s.getBool("depthWrite", src.blend == BlendMode::Opaque);
  src.depthTest = s.getBool("depthTest", true);
  src.queue = s.getInt("queue", src.blend == BlendMode::Opaque ? kQueueGeometry : kQueueTransparent);
  return Shader::add(std::move(src));
}

// One material property from its written form.
void setProperty(Material& m, const AssetSpec& props, const DataNode::Entry& e) {
  const DataNode& v = e.value;
  const std::string& key = e.key;
  // The order of these tests decides the type. An unquoted 12 becomes a float, while a quoted "12"
  // falls through to the texture lookup, so textures with numeric names must be quoted. The '#'
  // test must also come before that lookup.
  if (v.isScalar() && !v.quoted && v.asNumber()) {
    m.setFloat(key, props.getFloat(key, 0));
  } else if (v.isScalar() && !v.scalar.empty() && v.scalar[0] == '#') {
    m.setColor(key, props.getColor(key, {}));
  } else if (v.isScalar()) {
    std::string tex = props.getString(key);
    auto t = Assets::get<Texture>(tex);
    if (!t) props.error("there is no texture named '" + tex + "'", key);
    else m.setTexture(key, t);
  } else if (v.isList() && v.items.size() == 16) {
    std::vector<float> f = props.getFloats(key);
    // Starts as identity and stays so unless all 16 numbers could be read. The numbers fill one
    // column after another, so the 13th (i = 12) lands in mat[3][0], the x translation.
    mat4 mat(1);
    if (f.size() == 16)
      for (int i = 0; i < 16; ++i) mat[i / 4][i % 4] = f[i];
    m.setMatrix(key, mat);
  } else if (v.isList() && (v.items.size() == 3 || v.items.size() == 4)) {
    m.setColor(key, props.getColor(key, {}));
  } else if (v.isList() && v.items.size() == 2) {
    vec2 p = props.getVec2(key, vec2(0));
    // Material vectors have four parts, so a pair such as [2, 3] is stored as (2, 3, 0, 0).
    m.setVector(key, vec4(p, 0, 0));
  } else {
    props.error("expected a number, a colour or vector, a texture name or 16 matrix numbers, found " + v.describe(), key);
  }
}

std::shared_ptr<Asset> makeMaterial(const AssetSpec& s) {
  std::string shaderName = s.getString("shader", "Standard");
  // Shaders already known to Shader come first; the asset lookup is the second chance for one
  // defined in a content file.
  auto shader = Shader::find(shaderName);
  if (!shader) shader = Assets::get<Shader>(shaderName);
  if (!shader) {
    s.error("there is no shader named '" + shaderName + "'", "shader");
    return nullptr;
  }
  auto m = std::make_shared<Material>(shader, s.name());
  m->renderQueue = s.getInt("queue", -1);
  if (auto props = s.child("properties")) {
    if (!props->node().isMap()) props->error("material properties are a map of name: value");
    for (auto& e : props->node().entries) setProperty(*m, *props, e);
  }
  return m;
}

std::shared_ptr<Asset> makeRenderTexture(const AssetSpec& s) {
  int w = s.getInt("width", 256), h = s.getInt("height", 256);
  if (w < 1 || h < 1 || w > 8192 || h > 8192) {
    s.error(std::to_string(w) + "x" + std::to_string(h) + " is not a render texture size (1..8192)");
    return nullptr;
  }
  auto rt = std::make_shared<RenderTexture>(w, h, s.getBool("depth", true));
  rt->name = s.name();
  return rt;
}

}  // namespace

void registerRenderAssets() {
  Assets::registerGenerator(Mesh::kKind, [](const AssetSpec& s) -> std::shared_ptr<Asset> {
    return shapeMesh(s, s.getString("shape", "cube"));
  });
  // Registers each shape as a generator name too, so an entry can name its shape without a "shape"
  // key. The lambda keeps only the pointer, which stays valid because string literals live as long
  // as the program.
  for (const char* shape : {"cube", "box", "sphere", "capsule", "cylinder", "cone", "plane", "quad"})
    Assets::registerGenerator(Mesh::kKind, shape, [shape](const AssetSpec& s) -> std::shared_ptr<Asset> {
      return shapeMesh(s, shape);
    });
  Assets::registerGenerator(Texture::kKind, makeTexture);
  Assets::registerGenerator(Shader::kKind, makeShader);
  Assets::registerGenerator(Material::kKind, makeMaterial);
  Assets::registerGenerator(RenderTexture::kKind, makeRenderTexture);
  const std::pair<const char*, std::shared_ptr<Mesh> (*)()> builtin[] = {
      {"Cube", [] { return meshes::cube(); }},         {"Sphere", [] { return meshes::sphere(); }},
      {"Capsule", [] { return meshes::capsule(); }},   {"Cylinder", [] { return meshes::cylinder(); }},
      {"Cone", [] { return meshes::cone(); }},         {"Plane", [] { return meshes::plane(); }},
      {"Quad", [] { return meshes::quad(); }}};
  // A mesh already registered under one of these names is kept, which also makes a repeated call
  // add nothing twice. The built-in sizes come from the default arguments in meshes, not from the
  // fallbacks in shapeMesh.
  for (auto& [name, make] : builtin)
    if (!Assets::has(Mesh::kKind, name)) {
      auto m = make();
      m->name = name;
      Assets::add(m);
    }
}

}  // namespace orca
