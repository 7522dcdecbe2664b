// `orca check [PATH...]`: validates scene, template and asset files the way loading does.
#pragma once
#include <string>
#include <vector>

#include "app/options.hpp"
#include "engine/scene/load_error.hpp"

namespace app {

struct CheckResult {
  int files = 0;
  orca::LoadErrors errors;
  std::vector<std::string> missing;  // paths that are neither a file nor a folder
};

// Checks each path: a content folder (with scenes/, templates/, assets/), one of those
// folders, or a single file (its folder's name says its kind; otherwise it is a scene).
// Templates and assets that scenes use come from the content folder the path lies in, or
// from `contentDir`. Every engine and game class is described first.
CheckResult checkContent(const std::vector<std::string>& paths, const std::string& contentDir);

// Prints every error and a summary; returns 1 when there is any error, 2 for a bad path.
int runCheck(const Options& options);

}  // namespace app
