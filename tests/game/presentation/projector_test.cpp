// The caustics projector: the matrix it publishes, once or every frame, and its pause switch.
#include <gtest/gtest.h>

#include "engine/render/register_render.hpp"
#include "engine/render/shader.hpp"
#include "game/presentation/ProjectorMatrix.hpp"
#include "game/register_game.hpp"
#include "tests/support/testing.hpp"

namespace game::testing {
namespace {

using orca::mat4;
using orca::Shader;
using orca::vec3;

::testing::AssertionResult matrixNear(const mat4& a, const mat4& b) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (std::abs(a[c][r] - b[c][r]) > 1e-5f)
        return ::testing::AssertionFailure() << "column " << c << " row " << r << ": " << a[c][r] << " != " << b[c][r];
  return ::testing::AssertionSuccess();
}

struct ProjectorTest : ::testing::Test, orca::testing::EngineFixture {
  orca::GameObject* floor = nullptr;
  orca::GameObject* projector = nullptr;

  ProjectorTest() {
    static bool registered = (orca::registerRender(), game::registerGame(), true);
    (void)registered;
    Shader::clearGlobals();
    // The floor's object: at (2, 0, 0), twice the size. The projector: 10 up, looking straight
    // down, four times the size.
    floor = make("Floor");
    floor->transform().setPosition({2, 0, 0});
    floor->transform().setLocalScale(vec3(2));
    projector = make("Projector");
    projector->transform().setPosition({0, 10, 0});
    projector->transform().setEulerAngles({90, 0, 0});
    projector->transform().setLocalScale(vec3(4));
  }
  ~ProjectorTest() override { Shader::clearGlobals(); }

  ProjectorMatrix* publisher(matrixName name, bool onStart) {
    auto* p = floor->addComponent<ProjectorMatrix>();
    p->GlobalMatrixName = name;
    p->ProjectiveTranform = projector;
    p->UpdateOnStart = onStart;
    return p;
  }
  static mat4 published(const char* name) { return Shader::getGlobalMatrix(name); }
};

// Worked by hand: the floor's x axis (2 world units) is half a projector unit along x; its y
// axis points up, away from the projector, which is -z in the projector's space; its z axis
// is the projector's up (+y); its origin lies 10 below the projector and 2 to the right.
const mat4 kHandComputed{{0.5f, 0, 0, 0}, {0, 0, -0.5f, 0}, {0, 0.5f, 0, 0}, {0.5f, 0, 2.5f, 1}};

TEST_F(ProjectorTest, PublishesTheHandComputedMatrixUnderTheEnumName) {
  struct Case {
    matrixName name;
    const char* property;
  };
  for (const Case& c : {Case{matrixName::_projectiveMatrWaves, "_projectiveMatrWaves"},
                        Case{matrixName::_projectiveMatrCausticScale, "_projectiveMatrCausticScale"}}) {
    SCOPED_TRACE(c.property);
    Shader::clearGlobals();
    publisher(c.name, false);
    frames(1);
    ASSERT_NE(Shader::global(c.property), nullptr);
    EXPECT_TRUE(matrixNear(published(c.property), kHandComputed));
    // The floor's local point (1, 0, 0) is (4, 0, 0) in the world, (1, 0, 2.5) for the projector.
    const orca::vec4 p = published(c.property) * orca::vec4(1, 0, 0, 1);
    EXPECT_NEAR(glm::length(orca::vec3(p) - vec3(1, 0, 2.5f)), 0, 1e-5f);
  }
}

TEST_F(ProjectorTest, EveryFramePublishingFollowsTheProjector) {
  publisher(matrixName::_projectiveMatrCausticScale, false);
  frames(1);
  projector->transform().setPosition({0, 12, 0});
  frames(1);
  EXPECT_NEAR(published("_projectiveMatrCausticScale")[3][2], 3.0f, 1e-5f);  // 12 below, a quarter
}

TEST_F(ProjectorTest, PublishingAtStartHappensOnceUntilUpdateMatrixIsCalled) {
  ProjectorMatrix* p = publisher(matrixName::_projectiveMatrWaves, true);
  frames(1);
  EXPECT_TRUE(matrixNear(published("_projectiveMatrWaves"), kHandComputed));
  projector->transform().setPosition({0, 12, 0});
  frames(3);
  EXPECT_TRUE(matrixNear(published("_projectiveMatrWaves"), kHandComputed));
  p->UpdateMatrix();
  EXPECT_NEAR(published("_projectiveMatrWaves")[3][2], 3.0f, 1e-5f);
}

TEST_F(ProjectorTest, WithCanUpdateOffTheLastMatrixStaysInForce) {
  ProjectorMatrix* p = publisher(matrixName::_projectiveMatrCausticScale, false);
  frames(1);
  p->CanUpdate = false;
  projector->transform().setPosition({0, 40, 0});
  frames(2);
  p->UpdateMatrix();
  EXPECT_TRUE(matrixNear(published("_projectiveMatrCausticScale"), kHandComputed));
  p->CanUpdate = true;
  frames(1);
  EXPECT_NEAR(published("_projectiveMatrCausticScale")[3][2], 10.0f, 1e-5f);
}

TEST_F(ProjectorTest, OfTwoPublishersOfOneNameTheOneThatRunsLastWins) {
  publisher(matrixName::_projectiveMatrWaves, false);
  orca::GameObject* other = make("Other projector");
  other->transform().setPosition({0, 30, 0});
  auto* second = make("Second floor")->addComponent<ProjectorMatrix>();
  second->ProjectiveTranform = other;
  frames(1);
  EXPECT_NEAR(published("_projectiveMatrWaves")[3][1], -30.0f, 1e-5f);
}

TEST_F(ProjectorTest, AMissingProjectorIsLoggedAndPublishesNothing) {
  auto* p = floor->addComponent<ProjectorMatrix>();
  frames(1);
  EXPECT_EQ(Shader::global("_projectiveMatrWaves"), nullptr);
  EXPECT_FALSE(logged().empty());
  (void)p;
}

}  // namespace
}  // namespace game::testing
