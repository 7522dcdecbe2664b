// A tutorial of pages: when it starts it shows the first page and its button; each press of
// the button shows the next page, and the press on the last page closes the panel.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class taturialscript : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> taturialcanva;
  orca::Ref<orca::GameObject> taturailbutton;
  orca::Ref<orca::GameObject> taturialpanel;
  int count = 0;

  void start() override;

  void showimage();
};

void describe_taturialscript();

}  // namespace game
