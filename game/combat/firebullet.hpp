// A tank gun: from 1 second after it is enabled and then every 2 seconds it launches a physics
// bullet from its muzzle with one push of `speed` and plays its shot, unless `enable` (the
// hold-fire flag) is set.
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace game {

class firebullet : public orca::Component {
 public:
  static constexpr float kFirstShot = 1.0f;
  static constexpr float kInterval = 2.0f;

  orca::Ref<orca::GameObject> bullet;
  orca::Ref<orca::GameObject> attackpoint;
  float speed = 0.0f;
  orca::Ref<orca::AudioSource> adio;
  orca::AssetPtr<orca::SoundClip> fire;
  // Hold fire while true.
  bool enable = false;

  void onEnable() override;

  void LaunchProjectile();
};

void describe_firebullet();

}  // namespace game
