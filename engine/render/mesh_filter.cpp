/*
 * Registers MeshFilter and its mesh field with the reflection system.
 */
#include "engine/render/mesh_filter.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void describe_MeshFilter() { describe<MeshFilter>("MeshFilter").field<&MeshFilter::mesh>("mesh"); }

}  // namespace orca
