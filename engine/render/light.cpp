/*
 * Keeps enabled lights in a shared registry, from which the sun is picked by a fresh scan on each
 * call.
 */
#include "engine/render/light.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/render/registry.hpp"

namespace orca {

using LightRegistry = detail::Registry<Light>;

// A light destroyed while still enabled must leave the registry, or the list would keep a dangling
// pointer.
Light::~Light() { onDisable(); }

void Light::onEnable() { LightRegistry::add(this, registryIndex_); }

void Light::onDisable() {
  LightRegistry::remove(registryIndex_, [](Light* l) -> int& { return l->registryIndex_; });
}

const std::vector<Light*>& Light::all() { return LightRegistry::list(); }

Light* Light::sun() {
  Light* best = nullptr;
  // The strict comparison keeps the first of equals: intensities 1, 3, 3 give the second light.
  for (Light* l : LightRegistry::list())
    if (l->type == LightType::Directional && (!best || l->intensity > best->intensity)) best = l;
  return best;
}

void describe_Light() {
  describeEnum<LightType>("LightType", {{"Spot", 0}, {"Directional", 1}, {"Point", 2}});
  describe<Light>("Light")
      .field<&Light::type>("type")
      .field<&Light::color>("color")
      .field<&Light::intensity>("intensity")
      .field<&Light::range>("range")
      .field<&Light::spotAngle>("spotAngle");
}

}  // namespace orca
