/*
 * Holds mesh data as parallel vertex channels plus one index list cut into sub-mesh ranges, and
 * derives bounds, normals and chunks from them. Setters take data unchecked; validate() is the
 * separate step that reports inconsistencies. MeshBuilder gathers vertices and triangles part by
 * part, and build() copies them into a new Mesh through those setters.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <limits>

#include "engine/render/mesh_chunks.hpp"

namespace orca {

// Gives the axis-aligned box around the transformed box by summing absolute matrix terms. A
// quarter turn about z takes extents (1, 2, 3) to (2, 1, 3).
Bounds Bounds::transformed(const mat4& m) const {
  vec3 c = vec3(m * vec4(center, 1));
  vec3 e{0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) e[i] += std::abs(m[j][i]) * extents[j];
  return {c, e};
}

void Mesh::setPositions(std::vector<vec3> p) {
  positions_ = std::move(p);
  recalculateBounds();
  changed();
}
void Mesh::setNormals(std::vector<vec3> n) {
  normals_ = std::move(n);
  changed();
}
void Mesh::setColors(std::vector<Color> c) {
  colors_ = std::move(c);
  changed();
}
void Mesh::setUVs(std::vector<vec2> uv) {
  uvs_ = std::move(uv);
  changed();
}

void Mesh::setIndices(std::vector<uint32_t> indices) {
  indices_ = std::move(indices);
  // Replaces earlier sub-meshes with a single one spanning the whole list.
  subMeshes_ = {{0, static_cast<uint32_t>(indices_.size())}};
  changed();
}

void Mesh::setSubMeshes(const std::vector<std::vector<uint32_t>>& parts) {
  indices_.clear();
  subMeshes_.clear();
  for (auto& p : parts) {
    // The start is read before the insert below, so parts of 6 and 3 indices become {0, 6} and {6,
    // 3}.
    subMeshes_.push_back({static_cast<uint32_t>(indices_.size()), static_cast<uint32_t>(p.size())});
    indices_.insert(indices_.end(), p.begin(), p.end());
  }
  changed();
}

void Mesh::clear() {
  positions_.clear();
  normals_.clear();
  colors_.clear();
  uvs_.clear();
  indices_.clear();
  subMeshes_.clear();
  bounds_ = {};
  changed();
}

void Mesh::recalculateNormals() {
  std::vector<vec3> n(positions_.size(), vec3(0));
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
    // Triangles that point past the vertices are skipped, so this can run on a mesh that
    // validate() would reject.
    if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
    // Clockwise front faces in a left-handed world: (b - a) x (c - a) points out.
    vec3 f = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    // The cross product is left unnormalised: its length is twice the triangle's area, so larger
    // triangles weigh more in a shared vertex's normal.
    n[a] += f;
    n[b] += f;
    n[c] += f;
  }
  for (auto& v : n) {
    float l = glm::length(v);
    // Vertices with no usable triangle get an up vector instead of a division by zero.
    v = l > 1e-12f ? v / l : vec3(0, 1, 0);
  }
  normals_ = std::move(n);
  changed();
}

const MeshChunks& Mesh::chunks() const {
  // The split is kept until version_ moves past the one it was made for. A rebuild replaces the
  // object, so don't hold the returned reference across mesh changes.
  if (!chunks_ || chunks_->version != version_) chunks_ = std::make_shared<const MeshChunks>(MeshChunks::split(*this));
  return *chunks_;
}

void Mesh::recalculateBounds() {
  if (positions_.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from opposite extremes lets the first point set both corners. An empty mesh has to
  // return earlier, or these values would end up in the bounds.
  vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (auto& p : positions_) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bounds_ = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// Returns the first problem found, or an empty string when there is none.
std::string Mesh::validate() const {
  const size_t n = positions_.size();
  auto channel = [&](const char* what, size_t size) -> std::string {
    // An empty channel is allowed and counts as not supplied.
    if (size != 0 && size != n)
      return std::string(what) + " has " + std::to_string(size) + " entries for " + std::to_string(n) + " positions";
    return "";
  };
  for (auto s : {channel("normals", normals_.size()), channel("colors", colors_.size()), channel("uvs", uvs_.size())})
    if (!s.empty()) return s;
  if (indices_.size() % 3 != 0) return std::to_string(indices_.size()) + " indices is not a whole number of triangles";
  for (size_t i = 0; i < indices_.size(); ++i)
    if (indices_[i] >= n)
      return "index " + std::to_string(i) + " is " + std::to_string(indices_[i]) + ", past the last vertex (" +
             std::to_string(n) + " vertices)";
  // Checked apart from the total, since parts of 4 and 2 indices add up to a valid 6.
  for (auto& s : subMeshes_)
    if (s.count % 3 != 0) return "a sub-mesh of " + std::to_string(s.count) + " indices is not whole triangles";
  return "";
}

// ---- the builder -----------------------------------------------------------------------

uint32_t MeshBuilder::vertex(vec3 position, vec3 normal, vec2 uv, Color color) {
  // All four channels grow together, so one index fits each of them.
  positions_.push_back(position);
  normals_.push_back(normal);
  uvs_.push_back(uv);
  colors_.push_back(color);
  return static_cast<uint32_t>(positions_.size() - 1);
}

void MeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c) {
  // Triangles go to the newest part, so parts_ must not be empty.
  auto& p = parts_.back();
  p.insert(p.end(), {a, b, c});
}

void MeshBuilder::quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Both halves share the a-c diagonal and keep the winding of the corners as given.
  triangle(a, b, c);
  triangle(a, c, d);
}

void MeshBuilder::flatTriangle(vec3 a, vec3 b, vec3 c, Color color) {
  vec3 n = glm::cross(b - a, c - a);
  float l = glm::length(n);
  n = l > 1e-12f ? n / l : vec3(0, 1, 0);
  // Each call adds three vertices of its own, so the face normal isn't shared with neighbours.
  uint32_t i = vertex(a, n, {0, 0}, color);
  vertex(b, n, {1, 0}, color);
  vertex(c, n, {0, 1}, color);
  triangle(i, i + 1, i + 2);
}

void MeshBuilder::append(const Mesh& mesh, const mat4& transform, Color tint) {
  const auto base = static_cast<uint32_t>(positions_.size());
  // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns
  // direction (1, 1, 0) into (0.5, 1, 0) before normalising.
  glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (size_t i = 0; i < mesh.vertexCount(); ++i) {
    vec3 n = i < mesh.normals().size() ? glm::normalize(nm * mesh.normals()[i]) : vec3(0, 1, 0);
    vec2 uv = i < mesh.uvs().size() ? mesh.uvs()[i] : vec2(0);
    Color c = i < mesh.colors().size() ? mesh.colors()[i] : Color{};
    vertex(vec3(transform * vec4(mesh.positions()[i], 1)), n, uv,
           {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
  }
  // A mirroring transform turns the winding over; keep front faces in front.
  bool flip = glm::determinant(glm::mat3(transform)) < 0;
  auto& p = parts_.back();
  for (size_t i = 0; i + 2 < mesh.indices().size(); i += 3) {
    // The source's indices start at 0, so they are shifted past the vertices already here. The
    // source's sub-meshes all merge into the current part.
    uint32_t a = base + mesh.indices()[i], b = base + mesh.indices()[i + 1], c = base + mesh.indices()[i + 2];
    if (flip) std::swap(b, c);
    p.insert(p.end(), {a, b, c});
  }
}

void MeshBuilder::nextSubMesh() { parts_.emplace_back(); }

std::shared_ptr<Mesh> MeshBuilder::build(std::string name, bool smoothNormals) const {
  auto m = std::make_shared<Mesh>();
  m->name = std::move(name);
  m->setPositions(positions_);
  m->setNormals(normals_);
  m->setUVs(uvs_);
  m->setColors(colors_);
  if (parts_.size() == 1) m->setIndices(parts_[0]);
  else m->setSubMeshes(parts_);
  // Overwrites the normals given to the builder, and must follow the indices it reads.
  if (smoothNormals) m->recalculateNormals();
  return m;
}

}  // namespace orca
