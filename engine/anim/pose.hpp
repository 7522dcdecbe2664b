// The blended result of everything an animator plays in one update. Motions write values
// at full strength; the pose weighs them by fade and layer, then writes each part once,
// on top of whatever else moved the part since the last update.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace orca {

class GameObject;
class Transform;

// Properties other subsystems let motions animate ("alpha" of a UI group, ...), so that
// anim need not know them. `get` returns false when the object has no such property.
struct AnimProperty {
  std::string name;
  std::function<bool(GameObject&, vec3&)> get;
  std::function<void(GameObject&, vec3)> set;
};

class AnimProperties {
 public:
  static void define(AnimProperty property);
  static const AnimProperty* find(std::string_view name);
};

class Pose {
 public:
  // What motions call. Deltas compose within one state; absolute values replace.
  void rotate(Transform& t, quat localDelta);
  void offset(Transform& t, vec3 localDelta);
  void setPosition(Transform& t, vec3 local);
  void setRotation(Transform& t, quat local);
  void setScale(Transform& t, vec3 local);
  // False when the property is not defined or the object does not have it.
  bool setProperty(GameObject& o, std::string_view property, vec3 value);

  // What the animator calls, in this order every update.
  void beginLayer(float weight);
  // One playing state or clip at `weight` (its fade). With a mask, only writes to the mask
  // part (and its children when `recursive`) count.
  void beginSource(float weight, const Transform* mask = nullptr, bool recursive = true);
  void endLayer();
  // Writes the parts. Parts nothing wrote this update go back to where they would be
  // without the animation when `restoreUntouched`, or keep their pose otherwise.
  void apply(bool restoreUntouched);

 private:
  enum class Kind : uint8_t { Position, Rotation, Scale, Property };
  struct Channel {
    Ref<GameObject> object;
    Kind kind = Kind::Position;
    const AnimProperty* property = nullptr;
    vec3 applied{0.0f};  // what the last apply added (vectors)
    quat appliedRot{1, 0, 0, 0};
    vec3 src{0.0f};  // this source's delta
    quat srcRot{1, 0, 0, 0};
    int srcStamp = -1;
    vec3 sum{0.0f};  // this layer's weighted deltas
    quat sumRot{0, 0, 0, 0};
    float cover = 0.0f;
    vec3 result{0.0f};  // all layers so far
    quat resultRot{1, 0, 0, 0};
    bool touched = false;
  };
  Channel* channel(GameObject& o, Kind kind, const AnimProperty* p);
  bool admit(const Transform& t) const;
  vec3 current(const Channel& c) const;
  void write(Channel& c, vec3 v);
  void addDelta(Channel& c, vec3 d);
  void addRotation(Channel& c, quat d);
  void foldSource();

  std::vector<Channel> channels_;
  std::vector<size_t> sourceTouched_;
  float sourceWeight_ = 0.0f;
  float layerWeight_ = 1.0f;
  const Transform* mask_ = nullptr;
  bool maskRecursive_ = true;
  int stamp_ = 0;
};

}  // namespace orca
