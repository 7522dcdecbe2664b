// Reading a scenario file before it runs: its keys (seed, delta, content, steps) and the
// shape of every step, so a misspelt step fails at once with file, line and column. Needs
// nothing but the data reader, so the fuzz target can take it alone.
#pragma once
#include <string>

#include "app/scenario.hpp"
#include "engine/scene/data.hpp"

namespace app {

// The steps of `doc`, with its seed, delta and content folder read into the arguments; null,
// with `out` saying what is wrong, when the file is not a scenario.
const orca::DataNode* stepsOf(const orca::DataNode& doc, const std::string& file, ScenarioReport& out, long long& seed,
                              float& delta, std::string& content);
// The actions a step may name.
bool isAction(const std::string& name);

}  // namespace app
