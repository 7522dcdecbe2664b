// Drives the local test-advert provider from scenes, scenarios and the developer's buttons: skip
// or click the advert on screen, make loads or shows fail with a named error, change the fill
// and the video's length. With another advert service in place it does nothing but log that.
#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace orca {

class TestAdvertProvider;

class TestAdvertControl : public Component {
 public:
  // The player's buttons on the advert card.
  void Skip();
  void Click();
  // Every later load or show fails with the error named ("NO_FILL", "NOT_READY", ...); an
  // empty name ends the failures. An unknown name is logged and changes nothing.
  void FailLoads(std::string error);
  void FailShows(std::string error);
  // Chance 0..1 that a load finds an advert.
  void SetFill(float fill);
  // Seconds a shown advert runs before it completes.
  void SetVideoSeconds(float seconds);

 private:
  TestAdvertProvider* provider(const char* what) const;
};

void describe_TestAdvertControl();

}  // namespace orca
