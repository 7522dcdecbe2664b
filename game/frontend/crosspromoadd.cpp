/*
 * Enabling the component shows the holders whose flags are set and picks a picture for each
 * through pick(). The index of the latest pick stays in `temp`, which openlinktogame() uses to
 * find the matching link. Both holders share that one index, so the link follows whichever was
 * picked last.
 */
#include "game/frontend/crosspromoadd.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/prefs/settings.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/services/web_pages.hpp"
#include "engine/ui/image.hpp"

namespace game {

namespace {
constexpr float kRepickSeconds = 5.0f;

// Entry `i` of a list field; an index past its end is a missing reference to that field.
template <class T>
const T& entry(const std::vector<T>& list, int i) {
  // The test for negatives must come before the cast, which would turn -1 into a huge index.
  if (i < 0 || i >= static_cast<int>(list.size())) throw orca::MissingReference(&list);
  return list[static_cast<size_t>(i)];
}
}  // namespace

void crosspromoadd::onEnable() {
  if (playint) {
    holderint->gameObject().setActive(true);
    playintertitial();
  }
  if (playnat) {
    holdernat->gameObject().setActive(true);
    // The method is given by name, so renaming playnative() means changing this string too. The
    // first pick has no delay.
    invokeRepeating("playnative", 0.0f, kRepickSeconds);
  }
}

void crosspromoadd::playintertitial() { pick(*holderint); }

void crosspromoadd::playnative() { pick(*holdernat); }

void crosspromoadd::pick(orca::Button& holder) {
  // With no pictures there is nothing to show: a missing reference, not a read past the list.
  if (adsimagesnat.empty()) throw orca::MissingReference(&adsimagesnat);
  temp = orca::Random::range(0, static_cast<int>(adsimagesnat.size()));
  orca::log(std::to_string(temp));
  orca::must(holder.gameObject().getComponent<orca::Image>()).sprite = entry(adsimagesnat, temp);
}

void crosspromoadd::openlinktogame() {
  // Two lookups: `temp` selects a setting's name, and the setting supplies the address. Before any
  // pick `temp` is 0, the first entry.
  orca::WebPages::open(orca::Settings::global().getString(entry(linkstogamesnat, temp)));
}

void crosspromoadd::close() {
  holdernat->gameObject().setActive(false);
  // Enabling this object again runs onEnable(), which makes a fresh pick.
  gameObject().setActive(false);
}

void crosspromoadd::close2() { orca::engine().loadScene("levelselecion"); }

void describe_crosspromoadd() {
  orca::describe<crosspromoadd>("crosspromoadd")
      .field<&crosspromoadd::holderint>("holderint")
      .field<&crosspromoadd::holdernat>("holdernat")
      .field<&crosspromoadd::adsimagesnat>("adsimagesnat")
      .field<&crosspromoadd::linkstogamesnat>("linkstogamesnat")
      .field<&crosspromoadd::playnat>("playnat")
      .field<&crosspromoadd::playint>("playint")
      .field<&crosspromoadd::temp>("temp")
      .op("playintertitial", &crosspromoadd::playintertitial)
      .op("playnative", &crosspromoadd::playnative)
      .op("openlinktogame", &crosspromoadd::openlinktogame)
      .op("close", &crosspromoadd::close)
      .op("close2", &crosspromoadd::close2);
}

}  // namespace game
