/*
 * Checks two ways of choosing colliders: by overlap with a sphere and by layer mask. The overlap
 * tests build a row of shapes around the origin and compare the names found, in creation order.
 * The layer tests work on a table of names shared by the whole process, turning names into indices
 * and indices into mask bits, and read warnings from a captured log.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class OverlapSphereTest : public EngineTest {};

std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> out;
    for (auto& c : colliders)
        out.push_back(c->GetSceneObject().Name());
    return out;
}

TEST_F(OverlapSphereTest, ReturnsTouchingCollidersOldestFirst) {
    // Nearest distances to the origin: "first" 1.2 - 0.5 = 0.7, "second" 1.3 - 0.5 = 0.8, "third"
    // 1.4 - 0.5 = 0.9, all inside radius 1. The nearest edge of "corner" is at (0.9, 0.9), about
    // 1.27 away.
    AddSphere(Place("first", {1.2f, 0, 0}));
    // The box's corner region is within the sphere's bounds but not within the sphere.
    AddBox(Place("corner", {1.4f, 1.4f, 0}));
    AddCapsule(Place("second", {0, 0, -1.3f}), 0.5f, 2.0f)->SetIsTrigger(true);
    AddBox(Place("third", {0, -1.4f, 0}))->GetSceneObject().SetLayer(6);
    AddBox(Place("far", {10, 0, 0}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)),
              (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, 1 << 6)),
              (std::vector<std::string>{"third"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1.0f).empty());
}

TEST_F(OverlapSphereTest, SkipsDisabledAndInactive) {
    AddSphere(Place("off", {0, 0, 0}))->SetEnabled(false);
    SceneObject* hidden = Place("hidden", {0, 0, 0});
    AddBox(hidden);
    hidden->SetActive(false);
    AddBox(Place("on", {0, 0, 0}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.1f)), (std::vector<std::string>{"on"}));
}

class LayerMaskTest : public ::testing::Test {
  protected:
    // The names are static state. Without the reset, "Hand" set by one test would be a known layer
    // in the test that needs it to be unknown.
    void TearDown() override { LayerMask::ResetLayerNames(); }
    LogCapture log_;
};

TEST_F(LayerMaskTest, DefaultTable) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 6);
    EXPECT_EQ(LayerMask::NameToLayer("InteractiveObject"), 7);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST_F(LayerMaskTest, GetMaskSkipsUnknownNamesWithAWarning) {
    EXPECT_EQ(LayerMask::GetMask({"Ground", "InteractiveObject"}), (1 << 6) | (1 << 7));
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Hand"}), 1 << 6);
    EXPECT_TRUE(log_.Contains("LayerMask.GetMask: unknown layer \"Hand\""));
}

TEST_F(LayerMaskTest, GameNamesItsLayers) {
    LayerMask::SetLayerName(8, "Hand");
    LayerMask::SetLayerName(31, "Last");
    EXPECT_EQ(LayerMask::NameToLayer("Hand"), 8);
    // Bit 31 is the sign bit of a 32-bit int, so this mask is negative. The shift is done
    // unsigned, and Contains must still find the layer.
    EXPECT_EQ(LayerMask::GetMask({"Last"}), static_cast<int>(1u << 31));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Last"})).Contains(31));
    LayerMask::SetLayerName(32, "Over");
    EXPECT_TRUE(log_.Contains("LayerMask.SetLayerName: layer index 32 is outside 0..31"));
    EXPECT_EQ(LayerMask::NameToLayer("Over"), -1);
    EXPECT_FALSE(LayerMask(kAllLayers).Contains(-1));
}

}  // namespace
}  // namespace engine::testing
