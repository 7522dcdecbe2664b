// A step that sets a named event variable (scene-wide, cleared with the values) and goes on.
#pragma once
#include <map>
#include <string>

#include "engine/kits/events/EventStep.hpp"

namespace orca {

class EventVariable : public EventStep {
 public:
  std::string variable;
  int value = 1;

  void Begin() override;

  static int get(const std::string& name, int otherwise = 0);
  static void set(const std::string& name, int value);
  static void clear();

 private:
  static std::map<std::string, int>& values();
};

void describe_EventVariable();

}  // namespace orca
