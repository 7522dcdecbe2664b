/*
 * Logs the preference store's problem text and builds a temporary on-screen notice from it.
 * UnsavedProgressWatch compares that text each frame with the last one it handled and passes a
 * change to tellUnsavedProgress(), which decides whether there is anything to tell. build() then
 * puts up the canvas and starts the sequence that removes it.
 */
#include "app/unsaved_progress_notice.hpp"

#include <cctype>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/services/ui_build.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace app {
namespace {

constexpr const char* kHeadline = "Progress will not be saved this time";
constexpr int kSortingOrder = 2000;  // over the game's canvases and the screen fader

// The problem without the words of the headline, starting with a capital.
std::string detailOf(std::string problem) {
  // "progress will not be saved this time: disk full" becomes "Disk full"; a text without this
  // exact lead only gets its capital.
  constexpr std::string_view lead = "progress will not be saved this time: ";
  if (problem.starts_with(lead)) problem.erase(0, lead.size());
  if (!problem.empty()) problem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(problem[0])));
  return problem;
}

orca::Co removeAfter(orca::Ref<orca::GameObject> notice, float seconds) {
  co_await orca::waitRealtime(seconds);
  // The notice may be gone before the wait ends; the Ref then gives null and there is nothing to
  // remove.
  if (orca::GameObject* o = notice.get()) orca::engine().destroy(o);
}

orca::GameObject* build(orca::Engine& engine, const std::string& problem, float seconds) {
  orca::GameObject* root = engine.createObject("UnsavedProgressNotice");
  auto* canvas = root->addComponent<orca::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  canvas->overrideSorting = true;
  const orca::vec2 top{0.5f, 1.0f};
  orca::Image* panel = orca::ui::image(root, "Panel", {0, -30}, {1150, 150}, {0.05f, 0.08f, 0.12f, 0.85f}, top);
  panel->raycastTarget = false;  // the game under it keeps its clicks
  orca::GameObject* p = &panel->gameObject();
  orca::ui::text(p, "Headline", {0, -15}, {1100, 56}, kHeadline, 40, {1, 0.85f, 0.35f, 1}, top);
  orca::ui::text(p, "Detail", {0, -72}, {1100, 66}, detailOf(problem), 24, {1, 1, 1, 1}, top);
  engine.dontDestroyOnLoad(root);
  panel->startSequence(removeAfter(root, seconds));
  return root;
}

}  // namespace

orca::GameObject* tellUnsavedProgress(orca::Engine& engine, bool onScreen, float seconds) {
  const std::string& problem = orca::Prefs::problem();
  if (orca::Prefs::persistent() || problem.empty()) return nullptr;
  orca::Log::notice("The player is told: " + problem);  // on stderr in headless runs too
  return onScreen ? build(engine, problem, seconds) : nullptr;
}

void UnsavedProgressWatch::endFrame() {
  const std::string& problem = orca::Prefs::problem();
  if (problem == told_) return;
  // Stored even when nothing gets shown, so an unchanged text is handled once. If the problem
  // clears, told_ becomes empty and the same text counts as new when it returns.
  told_ = problem;
  tellUnsavedProgress(engine_, onScreen_);
}

}  // namespace app
