// The level's catalogue of objective tasks, in task order. Reading past its end gives neutral
// values ("" and 0) and a log line instead of failing.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "game/level/Objectives.hpp"

namespace game {

class ObjectiveManager : public orca::Component {
 public:
  std::vector<Objectives> objectives;

  int getObjectivesCount() const;
  std::string getObjectiveName(int i) const;
  std::string getObjectiveDescription(int i) const;
  float getObjectiveTime(int i) const;
  void setObjective(int i, std::string name, std::string description, float time);

 private:
  // The record at `i`, or null (with the log line) when there is none.
  const Objectives* at(int i) const;
};

void describe_ObjectiveManager();

}  // namespace game
