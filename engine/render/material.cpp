/*
 * Holds property values in one map keyed by name, whatever their type. Typed setters go through
 * set(), which bumps the version; typed getters go through lookup(), which treats a value of
 * another type as absent. Shader defaults are copied into the same map, so reads need no second
 * place to look.
 */
#include "engine/render/material.hpp"

#include "engine/core/log.hpp"
#include "engine/render/texture.hpp"

namespace orca {

Material::Material(std::shared_ptr<Shader> shader, std::string n) : shader_(shader ? std::move(shader) : Shader::error()) {
  name = std::move(n);
  // Reads shader_, not the parameter, which has been moved from by now.
  props_ = shader_->source().defaults;
}

std::shared_ptr<Material> Material::create(std::string_view shaderName, std::string name) {
  auto s = Shader::find(shaderName);
  if (!s)
    log("Material" + (name.empty() ? std::string() : " '" + name + "'") + ": there is no shader named '" +
        std::string(shaderName) + "'; drawing it in the error colour");
  // A null shader is passed on here; the constructor swaps in the error shader.
  return std::make_shared<Material>(std::move(s), std::move(name));
}

std::shared_ptr<Material> Material::clone() const {
  auto m = std::make_shared<Material>(shader_, name);
  // Replaces the defaults the constructor filled in. The version is not copied, so the clone
  // counts from 1 again.
  m->props_ = props_;
  m->renderQueue = renderQueue;
  return m;
}

void Material::setShader(std::shared_ptr<Shader> shader) {
  // Defaults copied from the previous shader count as set values too, so they win over the new
  // shader's defaults of the same name.
  shader_ = shader ? std::move(shader) : Shader::error();
  // Values already set stay; the new shader's defaults fill in the rest.
  for (auto& [k, v] : shader_->source().defaults)
    if (!props_.count(k)) props_.emplace(k, v);
  ++version_;
}

// The new value may change the property's type: setFloat on a name that held a vector makes
// getVector return zero afterwards.
void Material::set(std::string_view name, ShaderValue v) {
  auto it = props_.find(name);
  if (it == props_.end()) props_.emplace(std::string(name), std::move(v));
  else it->second = std::move(v);
  ++version_;
}

void Material::setFloat(std::string_view n, float v) { set(n, v); }
// Stored as a vec4, so getColor and getVector can both read it.
void Material::setColor(std::string_view n, Color c) { set(n, vec4(c.r, c.g, c.b, c.a)); }
void Material::setVector(std::string_view n, vec4 v) { set(n, v); }
void Material::setTexture(std::string_view n, std::shared_ptr<Texture> t) { set(n, std::move(t)); }
void Material::setMatrix(std::string_view n, const mat4& m) { set(n, m); }

namespace {
template <class T>
const T* lookup(const std::map<std::string, ShaderValue, std::less<>>& props, std::string_view n) {
  auto it = props.find(n);
  if (it == props.end()) return nullptr;
  // get_if gives null when the variant holds another type, so callers see one null for both
  // missing and mismatched.
  return std::get_if<T>(&it->second);
}
}  // namespace

float Material::getFloat(std::string_view n) const {
  const float* v = lookup<float>(props_, n);
  return v ? *v : 0.0f;
}

Color Material::getColor(std::string_view n) const {
  const vec4* v = lookup<vec4>(props_, n);
  return v ? Color{v->x, v->y, v->z, v->w} : Color{0, 0, 0, 0};
}

vec4 Material::getVector(std::string_view n) const {
  const vec4* v = lookup<vec4>(props_, n);
  return v ? *v : vec4(0);
}

std::shared_ptr<Texture> Material::getTexture(std::string_view n) const {
  const auto* v = lookup<std::shared_ptr<Texture>>(props_, n);
  return v ? *v : nullptr;
}

mat4 Material::getMatrix(std::string_view n) const {
  const mat4* v = lookup<mat4>(props_, n);
  return v ? *v : mat4(1);
}

bool Material::hasProperty(std::string_view n) const { return props_.find(n) != props_.end(); }

// Any negative renderQueue defers to the shader, not just -1.
int Material::queue() const { return renderQueue >= 0 ? renderQueue : shader_->source().queue; }

}  // namespace orca
