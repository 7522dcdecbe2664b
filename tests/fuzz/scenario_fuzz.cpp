// A libFuzzer target over scenario files as the runner reads them before playing: any bytes
// give the steps or an error naming file, line and column, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/scenario_file.hpp"
#include "engine/scene/data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  orca::DataNode doc;
  std::string error;
  if (!orca::parseData(text, doc, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  app::ScenarioReport report;
  long long seed = 0;
  float delta = 1.0f / 60.0f;  // as the runner starts it
  std::string content = "content";
  const orca::DataNode* steps = app::stepsOf(doc, "fuzz.yaml", report, seed, delta, content);
  if (!steps && report.messages.empty()) std::abort();  // a refused file must say why
  if (steps && !(delta > 0 && delta <= 1)) std::abort();
  return 0;
}
