/*
 * Turns mesh specs for the orca and the fish into meshes. Each generator reads its parameters,
 * looks part and shape names up as enum values, reports what it can't use, and only then calls the
 * mesh function and gives the result the spec's name. A null result means that at least one error
 * was reported.
 */
#include "game/creatures/creature_mesh.hpp"

#include "engine/scene/assets.hpp"

namespace game::art {

// Names match exactly, including case; the error text in makeOrca repeats this list and must
// change with it.
std::optional<OrcaPart> orcaPartNamed(std::string_view n) {
  if (n == "body") return OrcaPart::Body;
  if (n == "tail") return OrcaPart::Tail;
  if (n == "flukes") return OrcaPart::Flukes;
  if (n == "dorsal") return OrcaPart::Dorsal;
  if (n == "finL") return OrcaPart::FinL;
  if (n == "finR") return OrcaPart::FinR;
  if (n == "jaw") return OrcaPart::Jaw;
  return std::nullopt;
}

std::optional<FishShape> fishShapeNamed(std::string_view n) {
  if (n == "slim") return FishShape::Slim;
  if (n == "round") return FishShape::Round;
  if (n == "tall") return FishShape::Tall;
  return std::nullopt;
}

std::optional<FishPart> fishPartNamed(std::string_view n) {
  if (n == "body") return FishPart::Body;
  if (n == "tail") return FishPart::Tail;
  return std::nullopt;
}

namespace {

// Returns 0 after reporting a bad length, and the callers take that as the sign to build nothing.
float lengthOf(const orca::AssetSpec& spec, float fallback) {
  float l = spec.getFloat("length", fallback);
  if (l > 0) return l;
  spec.error("length must be above 0", "length");
  return 0;
}

std::shared_ptr<orca::Asset> named(std::shared_ptr<orca::Mesh> mesh, const orca::AssetSpec& spec) {
  mesh->name = spec.name();
  return mesh;
}

std::shared_ptr<orca::Asset> makeOrca(const orca::AssetSpec& spec) {
  std::string partName = spec.getString("part", "body");
  auto part = orcaPartNamed(partName);
  if (!part) spec.error("no orca part '" + partName + "' (body, tail, flukes, dorsal, finL, finR, jaw)", "part");
  float length = lengthOf(spec, 3.0f);
  if (!part || length <= 0) return nullptr;
  return named(orcaMesh(*part, length), spec);
}

std::shared_ptr<orca::Asset> makeFish(const orca::AssetSpec& spec) {
  std::string partName = spec.getString("part", "body"), shapeName = spec.getString("shape", "slim");
  auto part = fishPartNamed(partName);
  auto shape = fishShapeNamed(shapeName);
  if (!part) spec.error("no fish part '" + partName + "' (body, tail)", "part");
  if (!shape) spec.error("no fish shape '" + shapeName + "' (slim, round, tall)", "shape");
  // The struct's defaults serve as fallbacks, so a spec may set just some of the colours.
  FishColours c;
  c.back = spec.getColor("back", c.back);
  c.belly = spec.getColor("belly", c.belly);
  c.fin = spec.getColor("fin", c.fin);
  float length = lengthOf(spec, 0.5f);
  // Checked last, so one pass reports a bad part, shape and length together.
  if (!part || !shape || length <= 0) return nullptr;
  return named(fishMesh(*part, *shape, length, c), spec);
}

}  // namespace

void registerCreatureMeshes() {
  orca::Assets::registerGenerator("mesh", "orca", makeOrca);
  orca::Assets::registerGenerator("mesh", "fish", makeFish);
}

}  // namespace game::art
