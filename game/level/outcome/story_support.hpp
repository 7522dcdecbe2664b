// Small shared steps of the story levels' scripts: reaching the level's managers, the win and
// lose jingles, and animation cues on a referenced object.
#pragma once
#include <string_view>

#include "engine/core/engine.hpp"

namespace game::story {

// The scene's game manager (its static instance); a missing one ends the calling callback.
void succeed();
void fail();
// Reports a finished task to the level manager.
void completeTask(std::string_view name);
// Switches the level manager's event camera on.
void eventCameraOn();
// The level's win and lose jingles, and its right and wrong answer sounds.
void playWin();
void playLose();
void playCorrect();
void playWrong();
// Animation cues on the state machine of `target`.
void cue(const orca::Ref<orca::GameObject>& target, std::string_view trigger);
void cueBool(const orca::Ref<orca::GameObject>& target, std::string_view name, bool value);
// The HUD's control canvases off and on again.
void hideControls();
void showControls();
// Whether the collider's object carries the tag.
bool tagged(orca::Collider& other, std::string_view tag);

}  // namespace game::story
