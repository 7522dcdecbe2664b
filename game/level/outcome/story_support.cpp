/*
 * Gives the outcome scripts short calls into the level, game, HUD and audio managers, looking each
 * one up at the time of the call. The game, level and HUD managers are required, while sound is
 * optional.
 */
#include "game/level/outcome/story_support.hpp"

#include "engine/anim/animator.hpp"
#include "engine/physics/collider.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/LevelManager.hpp"

namespace game::story {

namespace {
// The pointer to member lets one helper serve all four sounds: the caller names the clip's field,
// and it is read from the live manager. With no audio manager the call does nothing.
void play(orca::AssetPtr<orca::SoundClip> AudioManager::*clip) {
  if (AudioManager::instance) AudioManager::instance->PlaySound(AudioManager::instance->*clip);
}
}  // namespace

void succeed() { orca::must(GameManager::Instance).onSuccess(); }
void fail() { orca::must(GameManager::Instance).onFail(); }
// The name is copied into a string for the call, so callers may pass a literal or a field.
void completeTask(std::string_view name) { orca::must(LevelManager::instance).TaskCompleted(std::string(name)); }
void eventCameraOn() { orca::must(LevelManager::instance).EventCamera->setActive(true); }

void playWin() { play(&AudioManager::Win); }
void playLose() { play(&AudioManager::Lose); }
void playCorrect() { play(&AudioManager::correct); }
void playWrong() { play(&AudioManager::wrong); }

void cue(const orca::Ref<orca::GameObject>& target, std::string_view trigger) {
  // The animator must sit on the target object itself, as it is looked up there on each cue.
  orca::must(target->getComponent<orca::Animator>()).setTrigger(trigger);
}
void cueBool(const orca::Ref<orca::GameObject>& target, std::string_view name, bool value) {
  orca::must(target->getComponent<orca::Animator>()).setBool(name, value);
}

void hideControls() { orca::must(HUD_PopupManager::Instance).onhideControl(); }
void showControls() { orca::must(HUD_PopupManager::Instance).onshowcontrol(); }

bool tagged(orca::Collider& other, std::string_view tag) { return other.gameObject().compareTag(tag); }

}  // namespace game::story
