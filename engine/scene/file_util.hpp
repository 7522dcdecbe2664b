// Small helpers shared by the content loaders: files, folders, error places, colours.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/data.hpp"
#include "engine/scene/load_error.hpp"

namespace orca {

bool readFile(const std::string& path, std::string& out);
// The *.yaml files directly in `dir`, sorted by name; none when it is not a folder.
std::vector<std::string> yamlFiles(const std::string& dir);
// A file's name without folder and extension ("content/scenes/Menu.yaml" -> "Menu").
std::string stemOf(const std::string& path);
// Turns a parser message "line:col: text" into an error of `file`.
LoadError errorAt(const std::string& file, const std::string& parserMessage);
// [r, g, b], [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa".
bool parseColor(const DataNode& v, Color& out);

}  // namespace orca
