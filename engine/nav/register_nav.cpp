#include "engine/nav/register_nav.hpp"

namespace orca {

void describe_NavMeshAgent();
void describe_NavMeshSurface();

void registerNav() {
  describe_NavMeshAgent();
  describe_NavMeshSurface();
}

}  // namespace orca
