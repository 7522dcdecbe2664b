/*
 * Gathers the registration calls of the presentation code in one function. A component added to
 * this group needs its header included and its describe function called here.
 * ShaftsScreenBlendMode has no call because the engine describes that enumeration itself.
 */
#include "game/presentation/register_presentation.hpp"

#include "game/presentation/CameraRaycast.hpp"
#include "game/presentation/EWaterType.hpp"
#include "game/presentation/LineWave.hpp"
#include "game/presentation/LineWaveCollider.hpp"
#include "game/presentation/MoveCameraToCharacter.hpp"
#include "game/presentation/Origins.hpp"
#include "game/presentation/ProjectorMatrix.hpp"
#include "game/presentation/ScreenFlowRipple.hpp"
#include "game/presentation/ScreenWaterDistortion.hpp"
#include "game/presentation/SmoothCameraFollow.hpp"
#include "game/presentation/Underwater.hpp"
#include "game/presentation/UnderwaterPostEffects.hpp"
#include "game/presentation/WaterDisplay.hpp"
#include "game/presentation/WaveColliders.hpp"
#include "game/presentation/cameraefectlvl1.hpp"
#include "game/presentation/guiE3.hpp"
#include "game/presentation/guiMenu.hpp"
#include "game/presentation/matrixName.hpp"
#include "game/presentation/scenery_mesh.hpp"
#include "game/presentation/test_mera_ch.hpp"
#include "game/presentation/underwater_art.hpp"

namespace game {

void register_presentation() {
  // The enumerations come first, ahead of the classes with fields of those types, such as
  // ProjectorMatrix with its matrixName.
  describe_EWaterType();
  describe_Origins();
  describe_WaveColliders();
  describe_matrixName();
  describe_CameraRaycast();
  describe_LineWave();
  describe_LineWaveCollider();
  describe_MoveCameraToCharacter();
  describe_ProjectorMatrix();
  describe_ScreenFlowRipple();
  describe_ScreenWaterDistortion();
  describe_SmoothCameraFollow();
  describe_Underwater();
  describe_UnderwaterPostEffects();
  describe_WaterDisplay();
  describe_cameraefectlvl1();
  describe_guiE3();
  describe_guiMenu();
  describe_test_mera_ch();
  // This registers asset generators rather than component classes: it makes the seafloor, rock,
  // kelp, boat and ring meshes available by name.
  art::registerSceneryMeshes();
  art::registerUnderwaterArt();
}

}  // namespace game
