/*
 * Stateless helpers that read content files, list folders, and turn parser messages and colour
 * values into the loaders' own types. A missing file or folder shows in the result, as false or an
 * empty list; no message is made here.
 */
#include "engine/scene/file_util.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orca {

// An empty file succeeds with `out` empty. `out` is left alone when the path is not a regular file
// or cannot be opened.
bool readFile(const std::string& path, std::string& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return !in.bad();
}

std::vector<std::string> yamlFiles(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return out;
  for (auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.is_regular_file(ec) && e.path().extension() == ".yaml") out.push_back(e.path().string());
  // Directory order is unspecified, so sorting keeps the result stable.
  std::sort(out.begin(), out.end());
  return out;
}

std::string stemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

LoadError errorAt(const std::string& file, const std::string& msg) {
  LoadError e;
  e.file = file;
  int line = 0, col = 0, used = 0;
  // %n is not counted in sscanf's result, so `used` tells whether the second colon was met: "3:14:
  // bad" gives 3, 14 and used 5, leaving "bad".
  if (std::sscanf(msg.c_str(), "%d:%d:%n", &line, &col, &used) >= 2 && used > 0) {
    e.line = line;
    e.column = col;
    e.message = msg.substr(static_cast<size_t>(used));
    if (!e.message.empty() && e.message[0] == ' ') e.message.erase(0, 1);
  } else {
    e.message = msg;
  }
  return e;
}

bool parseColor(const DataNode& v, Color& out) {
  if (v.isScalar() && v.scalar.size() >= 7 && v.scalar[0] == '#') {
    const std::string& s = v.scalar;
    if (s.size() != 7 && s.size() != 9) return false;
    if (!std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
      return false;
    // In "#ff8000", byte(3) reads "80", which is 128 / 255, about 0.5.
    auto byte = [&](size_t i) { return static_cast<float>(std::strtol(s.substr(i, 2).c_str(), nullptr, 16)) / 255.0f; };
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return true;
  }
  if (!v.isList() || (v.items.size() != 3 && v.items.size() != 4)) return false;
  float f[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.items.size(); ++i) {
    auto d = v.items[i].asNumber();
    if (!d) return false;
    f[i] = static_cast<float>(*d);
  }
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

}  // namespace orca
