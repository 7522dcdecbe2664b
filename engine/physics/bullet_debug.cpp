// Bullet backend of PhysicsWorld: the debug view's lines. Bullet draws each collider's
// wireframe into a list (triggers green, static grey, bodies blue, characters orange); the
// frame's rays are added on top. The renderer draws the list.
#include "engine/physics/bullet_world.hpp"

namespace orca {

using namespace phys;

namespace {

struct LineList final : btIDebugDraw {
  void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
    if (out) out->push_back({glmv(from), glmv(to), Color{color.x(), color.y(), color.z(), 1}});
  }
  void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
  void reportErrorWarning(const char*) override {}
  void draw3dText(const btVector3&, const char*) override {}
  void setDebugMode(int mode) override { this->mode = mode; }
  int getDebugMode() const override { return mode; }
  int mode = DBG_DrawWireframe;
  std::vector<DebugLine>* out = nullptr;
};

btVector3 colorOf(const ColliderRec& r) {
  if (r.trigger) return {0.2f, 0.9f, 0.3f};
  if (r.controller) return {1.0f, 0.6f, 0.1f};
  if (r.body) return {0.3f, 0.6f, 1.0f};
  return {0.7f, 0.7f, 0.7f};
}

}  // namespace

btIDebugDraw* makeDebugDrawer(PhysicsWorld::Impl&) { return new LineList(); }

std::vector<DebugLine> PhysicsWorld::debugLines() {
  std::vector<DebugLine> out;
  Impl& w = *impl_;
  if (!w.debugView) return out;
  prepareQueries();
  auto& list = static_cast<LineList&>(*w.drawer);
  list.out = &out;
  for (auto& r : w.colliders) {
    if (r->role == Role::None) continue;
    btTransform t = r->object ? r->object->getWorldTransform() : r->body->body->getWorldTransform() * r->childTransform;
    w.world.debugDrawObject(t, r->shape.shape.get(), colorOf(*r));
  }
  list.out = nullptr;
  out.insert(out.end(), w.rays.begin(), w.rays.end());
  return out;
}

}  // namespace orca
