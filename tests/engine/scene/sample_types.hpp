// Component classes with a field of every kind, for the scene loader's tests.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace sample {

enum class Mood { Calm = 0, Angry = 2 };

struct Line {
  std::string who;
  float delay = 0.0f;
  orca::Ref<orca::GameObject> speaker;
};

struct Shape : orca::Asset {
  static constexpr const char* kKind = "shape";
  const char* kind() const override { return kKind; }
  float size = 1.0f;
};

struct Probe;

struct Probe : orca::Component {
  bool flag = false;
  int count = 0;
  float speed = 1.0f;
  double precise = 0.0;
  std::string label;
  orca::vec2 v2{0};
  orca::vec3 v3{0};
  orca::vec4 v4{0};
  orca::quat rot{1, 0, 0, 0};
  orca::Color tint;
  Mood mood = Mood::Calm;
  std::vector<int> numbers;
  std::vector<Line> lines;
  Line main;
  orca::Ref<orca::GameObject> target;
  orca::Ref<Probe> peer;
  orca::Ref<orca::Component> any;
  std::shared_ptr<Shape> shape;

  int awakeCount = 0;
  void awake() override { ++awakeCount; }
  void Ping() { ++count; }
};

struct Other : orca::Component {
  int value = 0;
};

// Describes the classes above and registers a "shape" generator (parameter `size`).
void describeAll();

}  // namespace sample
