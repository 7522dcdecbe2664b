// The base of full-screen passes: a component on a camera's object that receives the picture
// the camera drew and writes the output, usually with Graphics::blit through its material.
// The passes of a camera run in the order of the components on its object; disabled ones
// are skipped. Source and destination have the camera's pixel size, except that a camera
// drawing the world at a reduced render scale hands its passes a smaller source, and its last
// pass a destination of the full size: passes read their source by texture coordinates.
#pragma once
#include "engine/core/component.hpp"

namespace orca {

class RenderTexture;

class ImageEffect : public Component {
 public:
  virtual void onRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace orca
