/*
 * Replaces the skybox in the shared render settings once at start; the previous material is not
 * kept here, so this class can't restore it.
 */
#include "game/props/changeskybox.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/render/render_settings.hpp"

namespace game {

void changeskybox::start() { orca::RenderSettings::skybox = secondskybox; }

void describe_changeskybox() {
  orca::describe<changeskybox>("changeskybox").field<&changeskybox::secondskybox>("secondskybox");
}

}  // namespace game
