// Keeps the meshes that generators build (sea floors, rocks, creatures) in the user's cache
// folder between runs.
#pragma once

namespace orca {

void keepGeneratedMeshes();

}  // namespace orca
