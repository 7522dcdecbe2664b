/*
 * Simulates a grid of points joined by distance links and shows it as a two-sided mesh. awake()
 * builds points, links and triangles once and hands the mesh to the object's MeshFilter; update()
 * then spends frame time in fixed steps and rewrites positions and normals only when a step has
 * run. Current and previous positions together hold the motion, so no velocity is stored. index()
 * and the pinned-edge test depend on `columns`, so the grid sizes must stay as build() left them.
 */
#include "engine/render/cloth_sheet.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/mesh_filter.hpp"

namespace orca {

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kMostSteps = 4;  // a long frame does not run the sheet away

}  // namespace

void ClothSheet::awake() {
  build();
  MeshFilter* filter = gameObject().getComponent<MeshFilter>();
  if (!filter) filter = gameObject().addComponent<MeshFilter>();
  filter->mesh = mesh_;
  // build() leaves zeros as positions and sets no normals; this fills in both before the first
  // step.
  writeMesh();
}

void ClothSheet::build() {
  columns = std::max(1, columns);
  rows = std::max(1, rows);
  now_.clear();
  links_.clear();
  float dx = width / columns, dy = height / rows;
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c) now_.push_back({c * dx, -r * dy, 0.0f});
  // Equal current and previous positions mean the sheet starts at rest.
  before_ = now_;
  float diagonal = std::sqrt(dx * dx + dy * dy);
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c) {
      if (c < columns) links_.push_back({index(c, r), index(c + 1, r), dx});
      if (r < rows) links_.push_back({index(c, r), index(c, r + 1), dy});
      if (c < columns && r < rows) {
        links_.push_back({index(c, r), index(c + 1, r + 1), diagonal});
        links_.push_back({index(c + 1, r), index(c, r + 1), diagonal});
      }
    }
  mesh_ = std::make_shared<Mesh>();
  std::vector<vec2> uv;
  for (int side = 0; side < 2; ++side)
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c <= columns; ++c) uv.push_back({float(c) / columns, 1.0f - float(r) / rows});
  std::vector<uint32_t> tris;
  // The back face has its own copy of the points, offset by this count, because its normals point
  // the other way.
  uint32_t back = static_cast<uint32_t>(now_.size());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      uint32_t a = index(c, r), b = index(c + 1, r), d = index(c, r + 1), e = index(c + 1, r + 1);
      tris.insert(tris.end(), {a, b, e, a, e, d});                                  // front (-z side)
      tris.insert(tris.end(), {back + a, back + e, back + b, back + a, back + d, back + e});  // back
    }
  std::vector<vec3> positions(now_.size() * 2);
  mesh_->setPositions(positions);
  mesh_->setUVs(std::move(uv));
  mesh_->setIndices(std::move(tris));
}

void ClothSheet::update() {
  // Time beyond four steps is dropped: a 0.5 s frame still leaves at most 4/60 s to simulate.
  pending_ = std::min(pending_ + engine().time.deltaTime, kStep * kMostSteps);
  if (pending_ < kStep) return;
  while (pending_ >= kStep) {
    step(kStep);
    pending_ -= kStep;
  }
  writeMesh();
}

void ClothSheet::step(float dt) {
  clock_ += dt;
  float swell = 1.0f + gust * std::sin(clock_ * 1.7f) * std::sin(clock_ * 0.63f + 1.0f);
  vec3 accel = wind * swell + vec3(0, -gravity, 0);
  float keep = 1.0f - damping;
  for (size_t i = 0; i < now_.size(); ++i) {
    if (i % (columns + 1) == 0) continue;  // the pinned edge
    // Each point feels the wind a little differently, so the sheet ripples.
    float ripple = 1.0f + 0.3f * std::sin(clock_ * 6.0f + float(i % (columns + 1)) * 0.9f);
    vec3 p = now_[i];
    // Verlet step: the last displacement, less damping, stands in for velocity times dt. The
    // ripple factor, 0.7 to 1.3, scales gravity along with the wind.
    now_[i] += (p - before_[i]) * keep + accel * ripple * dt * dt;
    before_[i] = p;
  }
  for (int k = 0; k < iterations; ++k)
    for (const Link& l : links_) {
      vec3 d = now_[l.b] - now_[l.a];
      float len = glm::length(d);
      if (len < 1e-6f) continue;
      // Half the error along the link: with rest 0.25 and length 0.35, each end moves 0.05 towards
      // the other. If one end is pinned the free end takes the full 0.10; if both are, neither
      // moves.
      vec3 fix = d * (0.5f * (len - l.rest) / len);
      bool pinA = l.a % (columns + 1) == 0, pinB = l.b % (columns + 1) == 0;
      if (!pinA) now_[l.a] += pinB ? fix * 2.0f : fix;
      if (!pinB) now_[l.b] -= pinA ? fix * 2.0f : fix;
    }
}

void ClothSheet::writeMesh() {
  size_t n = now_.size();
  std::vector<vec3> positions(n * 2), normals(n * 2);
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c) {
      int i = index(c, r);
      // Neighbours are clamped at the borders, so edge points use a one-sided difference.
      vec3 across = now_[index(std::min(c + 1, columns), r)] - now_[index(std::max(c - 1, 0), r)];
      vec3 down = now_[index(c, std::min(r + 1, rows))] - now_[index(c, std::max(r - 1, 0))];
      vec3 nrm = glm::cross(across, down);  // towards -z for the flat sheet: the front face
      float len = glm::length(nrm);
      nrm = len > 1e-6f ? nrm / len : vec3(0, 0, -1);
      positions[i] = positions[n + i] = now_[i];
      normals[i] = nrm;
      normals[n + i] = -nrm;
    }
  mesh_->setPositions(std::move(positions));
  mesh_->setNormals(std::move(normals));
}

void describe_ClothSheet() {
  describe<ClothSheet>("ClothSheet")
      .field<&ClothSheet::width>("width")
      .field<&ClothSheet::height>("height")
      .field<&ClothSheet::columns>("columns")
      .field<&ClothSheet::rows>("rows")
      .field<&ClothSheet::wind>("wind")
      .field<&ClothSheet::gust>("gust")
      .field<&ClothSheet::gravity>("gravity")
      .field<&ClothSheet::damping>("damping")
      .field<&ClothSheet::iterations>("iterations");
}

}  // namespace orca
