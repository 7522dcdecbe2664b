// Trigger and collision pairs from one step to the next, shared by the 3D and 2D worlds. After
// each step a world lists the pairs touching; the tracker says which began, stayed and ended.
// A collider that leaves (disabled, deactivated, removed) ends its pairs at once.
#pragma once
#include <algorithm>
#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ref.hpp"

namespace orca {
class Component;
class GameObject;
}  // namespace orca

namespace orca::phys {

struct PairKey {
  uint64_t lo = 0;
  uint64_t hi = 0;
  bool trigger = false;
  auto operator<=>(const PairKey&) const = default;
};

template <class C>
struct Touch {
  PairKey key;
  C* a = nullptr;  // the collider with the lower id
  C* b = nullptr;
  bool announced = false;  // its enter has been sent
};

template <class C>
Touch<C> makeTouch(C* x, C* y, bool trigger) {
  if (y->id() < x->id()) std::swap(x, y);
  return {{x->id(), y->id(), trigger}, x, y, false};
}

template <class C>
class PairTracker {
 public:
  struct Diff {
    std::vector<Touch<C>> began, stayed, ended;
  };

  // `now` holds the pairs touching after this step, in any order; it is used up.
  void update(std::vector<Touch<C>>& now, Diff& out) {
    std::sort(now.begin(), now.end(), [](auto& x, auto& y) { return x.key < y.key; });
    now.erase(std::unique(now.begin(), now.end(), [](auto& x, auto& y) { return x.key == y.key; }), now.end());
    out.began.clear();
    out.stayed.clear();
    out.ended.clear();
    size_t i = 0, j = 0;
    while (i < live_.size() || j < now.size()) {
      if (j == now.size() || (i < live_.size() && live_[i].key < now[j].key)) {
        if (live_[i].announced) out.ended.push_back(live_[i]);
        ++i;
      } else if (i == live_.size() || now[j].key < live_[i].key) {
        out.began.push_back(now[j++]);
      } else {
        now[j].announced = live_[i].announced;
        (now[j].announced ? out.stayed : out.began).push_back(now[j]);
        ++i;
        ++j;
      }
    }
    live_.swap(now);
    now.clear();
  }

  // Ends every pair of the collider `id`; returns those whose enter was sent.
  std::vector<Touch<C>> removeAll(uint64_t id) {
    std::vector<Touch<C>> gone;
    std::erase_if(live_, [&](const Touch<C>& t) {
      if (t.key.lo != id && t.key.hi != id) return false;
      if (t.announced) gone.push_back(t);
      return true;
    });
    return gone;
  }

  bool contains(const PairKey& k) const { return find(k) != nullptr; }
  // Marks the pair's enter as sent; false when the pair has ended meanwhile.
  bool announce(const PairKey& k) {
    Touch<C>* t = find(k);
    if (t) t->announced = true;
    return t != nullptr;
  }
  size_t size() const { return live_.size(); }
  void clear() { live_.clear(); }

 private:
  Touch<C>* find(const PairKey& k) const {
    auto it = std::lower_bound(live_.begin(), live_.end(), k, [](auto& t, const PairKey& key) { return t.key < key; });
    return it != live_.end() && it->key == k ? const_cast<Touch<C>*>(&*it) : nullptr;
  }
  std::vector<Touch<C>> live_;  // sorted by key
};

// The components that hear about a collider's pairs: those of its object and, when the body
// sits on another object, those of the body's object. Taken as weak references, since
// callbacks may remove things.
void receivers(GameObject& object, GameObject* bodyObject, std::vector<Ref<Component>>& out);
// False for a removed component or one on an object whose removal is under way.
bool mayReceive(const Component* c);
// True when `leaving` goes because its whole scene ends: nothing is sent then.
bool sceneEnding(const Component& leaving);

}  // namespace orca::phys
