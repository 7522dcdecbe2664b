// One problem found in a content file, with everything needed to find and fix it.
#pragma once
#include <string>
#include <vector>

namespace orca {

struct LoadError {
  std::string file;
  int line = 0;  // 1-based; 0 when the problem has no place (a missing file)
  int column = 0;
  std::string objectPath;  // "Canvas/HUD/TimeText"; empty for file-level problems
  std::string className;   // the component class, when the problem is in one
  std::string field;       // the field ("items[2].name"), when the problem is in one
  std::string message;

  // "file:line:col: object-path Class.field: message" (parts that are empty are left out).
  std::string str() const;
};

using LoadErrors = std::vector<LoadError>;

}  // namespace orca
