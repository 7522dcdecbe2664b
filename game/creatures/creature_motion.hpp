// The orca's swimming motion for its animation state machine, registered as "orcaSwim": the
// tail and flukes beat up and down, harder the faster it swims ("Forward"), the body answers
// the beat, the tail bends away from a turn ("Turn") and the pectoral fins scull and steer
// with the pitch input ("UpDown"). Its target is the model; the parts are found below it as
// Body, Body/Tail, Body/Tail/Flukes, Body/FinL and Body/FinR.
//
// Settings: amplitude (tail degrees, 14), finAmplitude (8), bend (degrees at full turn, 12),
// steer (fin degrees at full pitch input, 15), cycles (beats per loop, 1).
#pragma once

namespace game::art {

void registerCreatureMotions();

}  // namespace game::art
