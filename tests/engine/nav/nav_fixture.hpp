// A small world for navigation tests: the navigation system, and boxes of geometry.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/nav/nav_system.hpp"
#include "engine/nav/navmesh_agent.hpp"
#include "engine/nav/navmesh_builder.hpp"
#include "engine/nav/navmesh_source.hpp"
#include "engine/nav/register_nav.hpp"
#include "tests/support/testing.hpp"

namespace orca::testing {

struct NavFixture : ::testing::Test, EngineFixture {
  NavSystem* nav = nullptr;
  NavFixture() {
    registerNav();
    // Build settings are static and could still hold those of an earlier test.
    NavMeshBuilder::clearSettings();
    nav = engine.addSystem(std::make_unique<NavSystem>());
  }
  GameObject* box(const char* name, vec3 center, vec3 size, NavArea area = NavArea::Walkable) {
    GameObject* o = make(name);
    // Inactive while it is set up, so the source first becomes active with its final area and size
    // and not with default values.
    o->setActive(false);
    o->transform().setPosition(center);
    auto* b = o->addComponent<NavMeshSource>();
    b->area = area;
    b->size = size;
    o->setActive(true);
    return o;
  }
  // The 20 × 20 floor, its top at y = 0.
  void floor() { box("Floor", {0, -0.1f, 0}, {20, 0.2f, 20}); }
  // The agent is active as soon as it is added; a test that changes its fields does so before the
  // first frame.
  NavMeshAgent* agent(const char* name, vec3 at) {
    GameObject* o = make(name);
    o->transform().setPosition(at);
    return o->addComponent<NavMeshAgent>();
  }
  // Counts the log lines containing the text, each at most once, by adding the comparison result
  // as 0 or 1. Tests use it to show that a repeated problem is logged a single time.
  int logCount(const std::string& text) const {
    int n = 0;
    for (auto& l : logged()) n += l.find(text) != std::string::npos;
    return n;
  }
};

}  // namespace orca::testing
