// One objective task of a level: its key, the line shown in the objective list and its time.
#pragma once
#include <string>

namespace game {

struct Objectives {
  std::string ObjectiveName;
  std::string ObjectiveDescription;
  float ObjectiveTime = 0;
  bool ObjectiveStatus = false;
};

void describe_Objectives();

}  // namespace game
