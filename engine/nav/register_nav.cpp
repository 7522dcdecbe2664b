/*
 * Runs the describe function of each navigation component, declared here by hand, in one call.
 */
#include "engine/nav/register_nav.hpp"

namespace orca {

void describe_NavMeshAgent();
void describe_NavMeshSource();
void describe_NavMeshSurface();

void registerNav() {
  describe_NavMeshAgent();
  describe_NavMeshSource();
  describe_NavMeshSurface();
}

}  // namespace orca
