// Internal: the live instances of one render component class, kept by the components
// themselves on enable and disable so the renderer never walks the scene.
#pragma once
#include <vector>

namespace orca::detail {

template <class T>
struct Registry {
  static std::vector<T*>& list() {
    static std::vector<T*> v;
    return v;
  }
  static void add(T* t, int& index) {
    if (index >= 0) return;
    index = static_cast<int>(list().size());
    list().push_back(t);
  }
  // Swap-removes; `indexOf` reads the moved element's index slot.
  template <class IndexOf>
  static void remove(int& index, IndexOf indexOf) {
    if (index < 0) return;
    auto& v = list();
    int last = static_cast<int>(v.size()) - 1;
    if (index != last) {
      v[index] = v[last];
      indexOf(v[index]) = index;
    }
    v.pop_back();
    index = -1;
  }
};

}  // namespace orca::detail
