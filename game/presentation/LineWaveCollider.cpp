#include "game/presentation/LineWaveCollider.hpp"

#include <algorithm>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

namespace {

orca::GameObject* childNamed(orca::GameObject& parent, std::string_view name) {
  orca::Transform* t = parent.transform().find(name);
  return t ? &t->gameObject() : nullptr;
}

}  // namespace

void LineWaveCollider::awake() {
  takeLine();
  linePositions.clear();
  colliders.clear();
  orca::GameObject* holder = childNamed(gameObject(), "Colliders");
  if (!holder) holder = orca::engine().createObject("Colliders", &transform());
  Colliders = holder;
  orca::GameObject* col = childNamed(*holder, "col");
  if (!col) {
    col = orca::engine().createObject("col", &holder->transform());
    col->transform().setPosition(transform().position());
    col->layer = gameObject().layer;
  }
  colliderGO = col;
}

void LineWaveCollider::update() {
  beginFrame();
  transform().setLocalScale(orca::vec3(1));
  clearColliders();
  for (int i = 0; i < size; ++i) linePositions.push_back(vertex(i));
  matchColliderType();
  colliderGO->setActive(true);
  colliderGO->transform().setLocalScale(orca::vec3(colliderSize));
  collidersGap = std::clamp(collidersGap, 1, 20);
  for (int i = 0; i < static_cast<int>(linePositions.size()); ++i) {
    lrComp->setPosition(i, linePositions[i]);
    if (i % collidersGap == 0) placeCollider(i, linePositions[i]);
  }
  colliderGO->setActive(false);
  fixEnds();
}

void LineWaveCollider::clearColliders() {
  for (auto& c : colliders)
    if (orca::GameObject* o = c.get()) orca::engine().destroy(o);
  colliders.clear();
  linePositions.clear();
}

void LineWaveCollider::matchColliderType() {
  colType = waveCollider;
  orca::GameObject& proto = *colliderGO;
  const bool box = colType != WaveColliders::Sphere;
  if (box ? proto.getComponent<orca::BoxCollider>() != nullptr : proto.getComponent<orca::SphereCollider>() != nullptr)
    return;
  bool trigger = false;
  if (orca::Collider* old = proto.getComponent<orca::Collider>()) {
    trigger = old->isTrigger;  // the new shape keeps what the scene chose
    old->setEnabled(false);    // removal waits for the end of the frame; copies must not collide with it
    orca::engine().destroy(old);
  }
  orca::Collider* added = box ? static_cast<orca::Collider*>(proto.addComponent<orca::BoxCollider>())
                              : static_cast<orca::Collider*>(proto.addComponent<orca::SphereCollider>());
  added->isTrigger = trigger;
}

void LineWaveCollider::placeCollider(int i, orca::vec3 v) {
  orca::GameObject* copy = orca::engine().instantiate(*colliderGO, &Colliders->transform());
  orca::Transform& self = transform();
  orca::vec3 at = self.position();
  if (orca::GameObject* target = targetOptional.get()) {
    const float along = std::clamp(static_cast<float>(i) / size, 0.0f, 1.0f);
    at += (target->transform().position() - at) * along;
    v.x = 0;
  }
  copy->transform().setPosition(at + self.rotation() * v);
  copy->transform().setRotation(self.rotation());
  colliders.emplace_back(copy);
}

void describe_LineWaveCollider() {
  auto d = orca::describe<LineWaveCollider>("LineWaveCollider");
  describeLineWaveShape(d)
      .field<&LineWaveCollider::waveCollider>("waveCollider")
      .field<&LineWaveCollider::colliderSize>("colliderSize")
      .field<&LineWaveCollider::collidersGap>("collidersGap");
}

}  // namespace game
