// Controller and clip assets from asset files (kinds "controller" and "animation"):
//
//   - kind: controller
//     name: Door
//     parameters:
//       parameters:
//         - {name: close, type: trigger}           # float, int, bool or trigger; default: 0
//         - {name: door, type: int, default: 0}
//       layers:
//         - name: Base                              # weight: 1, default: the first state
//           default: shut
//           states:
//             - name: shut
//             - name: open
//               length: 1.5                         # seconds; speed: 1, speedParameter, loop: true
//               loop: false
//               motion: {name: doorSwing, target: Hinge, to: 95}   # other keys: settings
//               transitions:
//                 - to: shut                        # exitTime: 0.9 (gives it an exit time),
//                   duration: 0.25                  # offset: 0
//                   conditions: [{parameter: close}]   # mode: if (bools, triggers), ifNot,
//                                                      # greater, less, equals, notEqual; threshold
//           anyState: [...]                          # transitions; canTransitionToSelf: false
//
//   - kind: animation
//     name: LightsOn
//     parameters:
//       length: 2
//       wrapMode: Once                               # Once, Loop, PingPong, ClampForever
//       layer: 0                                     # its state's layer (higher overrides lower)
//       motion:
//         tracks:
//           - property: scale                        # position, scale, rotation, or a defined one
//             target: Lamp
//             keys: [{time: 0, value: [0, 0, 0]}, {time: 2, value: 1}]   # a number sets x, y, z
#pragma once

#include <string>

namespace orca {

// Registers the generators of both kinds with the asset registry.
void registerAnimAssets();
// Reads the definitions in <contentDir>/animation/*.yaml (controllers and clips kept beside
// the other content); problems with a file's form are logged. False when there were any.
bool loadAnimationFolder(const std::string& contentDir);

}  // namespace orca
