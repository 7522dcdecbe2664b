// A material: a shader plus named property values (floats, colours, vectors, textures,
// matrices) set by name from code or asset files. Properties the shader does not declare are
// kept and ignored when drawing.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/asset.hpp"
#include "engine/core/math.hpp"
#include "engine/render/shader.hpp"

namespace orca {

class Texture;

class Material : public Asset {
 public:
  static constexpr const char* kKind = "material";
  const char* kind() const override { return kKind; }

  // A missing shader draws with Shader::error().
  explicit Material(std::shared_ptr<Shader> shader, std::string name = "");
  // A material on the named shader; an unknown name logs one line and uses the error shader.
  static std::shared_ptr<Material> create(std::string_view shaderName, std::string name = "");
  // An independent copy (same shader and values).
  std::shared_ptr<Material> clone() const;

  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void setShader(std::shared_ptr<Shader> shader);

  void setFloat(std::string_view name, float v);
  void setInt(std::string_view name, int v) { setFloat(name, static_cast<float>(v)); }
  void setColor(std::string_view name, Color c);
  void setVector(std::string_view name, vec4 v);
  void setTexture(std::string_view name, std::shared_ptr<Texture> t);
  void setMatrix(std::string_view name, const mat4& m);
  // Reads return the stored value; an unset property, or one of another type, reads as zero
  // (a matrix as identity, a texture as none).
  float getFloat(std::string_view name) const;
  Color getColor(std::string_view name) const;
  vec4 getVector(std::string_view name) const;
  std::shared_ptr<Texture> getTexture(std::string_view name) const;
  mat4 getMatrix(std::string_view name) const;
  bool hasProperty(std::string_view name) const;
  const std::map<std::string, ShaderValue, std::less<>>& properties() const { return props_; }

  // "_Color" and "_MainTex", the names most shaders use.
  Color color() const { return getColor("_Color"); }
  void setColor(Color c) { setColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return getTexture("_MainTex"); }
  void setMainTexture(std::shared_ptr<Texture> t) { setTexture("_MainTex", std::move(t)); }

  // The render queue: -1 takes the shader's.
  int renderQueue = -1;
  int queue() const;

  // Bumped on every change; the renderer re-applies values only when it moves.
  uint64_t version() const { return version_; }

 private:
  void set(std::string_view name, ShaderValue v);
  std::shared_ptr<Shader> shader_;
  std::map<std::string, ShaderValue, std::less<>> props_;
  uint64_t version_ = 1;
};

}  // namespace orca
