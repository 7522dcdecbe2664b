/*
 * Formats a load error as one line of text, leaving out the place and the object, class and field
 * parts when they are not set.
 */
#include "engine/scene/load_error.hpp"

namespace orca {

std::string LoadError::str() const {
  std::string s = file.empty() ? std::string("<text>") : file;
  if (line > 0) s.append(":").append(std::to_string(line)).append(":").append(std::to_string(column));
  s += ":";
  if (!objectPath.empty()) s += " " + objectPath;
  if (!className.empty() || !field.empty()) {
    s += " ";
    s += className;
    // Without a class the field stands alone, with no leading dot.
    if (!field.empty()) s += (className.empty() ? "" : ".") + field;
  }
  if (!objectPath.empty() || !className.empty() || !field.empty()) s += ":";
  return s + " " + message;
}

}  // namespace orca
