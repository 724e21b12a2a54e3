// The stylist's salon, level 3, on the real art, entered as the hall hands it over after the
// choice of the stylist, with a stand-in for the phone call behind it. Each step is played by
// pointer, as a child plays it, so that a test can play the story up to the moment it is about.
#pragma once

#include <set>
#include <string>

#include "salon_fixture.h"
#include "scenes/hair_makeup/own_styling.h"
#include "scenes/hair_makeup/salon.h"
#include "stylist_salon_steps.h"

namespace lumora::test {

class StylistSalonTest : public SalonTest, public StylistSalonSteps {
 protected:
  static constexpr int kPoints = 100;
  static constexpr int kBarStep = 4;

  [[nodiscard]] std::set<int> roomsPlayed() const override { return {3}; }
  // Both hair rooms, in the story's order, as the game registers them: they share the cart's and
  // Zorie's animations, and the other room's actions stand before the salon's.
  void registerBranch(Library& library) override {
    registerSalon(library);
    registerOwnStyling(library);
  }

  void enter(HubHandOver h = HubHandOver::forStylist()) { enterFromHub(3, h); }
};

}  // namespace lumora::test
