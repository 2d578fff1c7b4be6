// Clips that move: key poses read from the controller file and sampled onto every transform of
// the keyed name under the animator (held at the end of a one-shot clip, wrapped in a looping
// one), blended with the rest pose during a cross-fade; a clip without keys moves nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/media/Media.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

const char* kController = R"({"name": "Moves",
  "clips": [
    {"name": "raise", "length": 1, "loop": false, "keys": [
      {"bone": "Arm", "rotation": [{"t": 0, "z": 0}, {"t": 1, "z": 90}],
                      "position": [{"t": 0, "y": 0}, {"t": 1, "y": 1}]}]},
    {"name": "spin", "length": 1, "loop": true, "keys": [
      {"bone": "Arm", "rotation": [{"t": 0, "z": 0}, {"t": 1, "z": 90}]}]},
    {"name": "still", "length": 1, "loop": true}],
  "layers": [{"defaultState": "still", "states": [
    {"name": "still", "clip": "still"}, {"name": "raise", "clip": "raise"},
    {"name": "spin", "clip": "spin"}]}]})";

class AnimationKeysTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        controller_ = AnimatorController::FromJson(nlohmann::json::parse(kController), error);
        ASSERT_TRUE(controller_) << error;
        SceneObject* hero = Make("Hero");
        SceneObject* body = Make("Body", &hero->GetTransform());
        arm_ = &Make("Arm", &body->GetTransform())->GetTransform();
        otherArm_ = &Make("Arm", &hero->GetTransform())->GetTransform();
        arm_->SetLocalPosition(Vector3(0.5f, 0, 0));
        animator_ = hero->AddComponent<Animator>();
        animator_->SetController(controller_.get());
        animator_->Advance(0);
    }
    void Play(const std::string& state) {
        animator_->Play(state);
        animator_->Advance(0);
    }
    float Z(const Transform* t) const { return t->LocalEulerAngles().z; }

    std::unique_ptr<AnimatorController> controller_;
    Animator* animator_ = nullptr;
    Transform* arm_ = nullptr;
    Transform* otherArm_ = nullptr;
};

TEST_F(AnimationKeysTest, AClipPutsItsKeysOnEveryTransformOfTheName) {
    Play("raise");
    animator_->Advance(0.5f);
    EXPECT_NEAR(Z(arm_), 45, 1e-3);
    EXPECT_NEAR(Z(otherArm_), 45, 1e-3);
    EXPECT_NEAR(arm_->LocalPosition().y, 0.5f, 1e-5);
    EXPECT_NEAR(arm_->LocalPosition().x, 0, 1e-5);  // a keyed position is the whole position
    animator_->Advance(2);                          // a one-shot clip holds its last pose
    EXPECT_NEAR(Z(arm_), 90, 1e-3);
    EXPECT_NEAR(arm_->LocalPosition().y, 1, 1e-5);

    Play("spin");
    animator_->Advance(1.25f);  // a looping clip wraps: a quarter into its second play
    EXPECT_NEAR(Z(arm_), 22.5f, 1e-3);
}

TEST_F(AnimationKeysTest, ACrossFadeBlendsTowardsTheRestPoseOfAnUnkeyedClip) {
    Play("raise");
    animator_->Advance(1);
    ASSERT_NEAR(Z(arm_), 90, 1e-3);
    animator_->CrossFade("still", 0.5f);  // half of raise's 1 s
    animator_->Advance(0);
    animator_->Advance(0.25f);
    ASSERT_TRUE(animator_->IsInTransition(0));
    EXPECT_NEAR(Z(arm_), 45, 1e-2);  // halfway between the held 90 and the rest 0
    EXPECT_NEAR(arm_->LocalPosition().x, 0.25f, 1e-5);
    animator_->Advance(0.5f);  // the fade ended: still moves nothing
    EXPECT_FALSE(animator_->IsInTransition(0));
    const float settled = Z(arm_);
    animator_->Advance(0.5f);
    EXPECT_FLOAT_EQ(Z(arm_), settled);
}

TEST_F(AnimationKeysTest, AClipWithoutKeysMovesNothing) {
    arm_->SetLocalEulerAngles(Vector3(0, 0, 30));
    animator_->Advance(0.7f);
    EXPECT_NEAR(Z(arm_), 30, 1e-3);
    EXPECT_EQ(arm_->LocalPosition(), Vector3(0.5f, 0, 0));
}

TEST_F(AnimationKeysTest, BadKeysAreRefusedWithTheirPlace) {
    struct Case {
        const char* keys;
        const char* error;
    };
    const Case cases[] = {
        {R"({"bone": "Arm"})", "clips[0]: \"keys\" must be an array"},
        {R"([{"rotation": []}])", "clips[0]: keys[0]: needs a non-empty \"bone\""},
        {R"([{"bone": "Arm", "rotation": [{"t": 1}, {"t": 0.5}]}])",
         "clips[0]: keys[0], rotation[1]: keys must rise in time"},
        {R"([{"bone": "Arm", "position": [{"t": 0, "x": "up"}]}])",
         "clips[0]: keys[0], position[0]: a key is {\"t\", \"x\", \"y\", \"z\"} with finite "
         "numbers"},
        {R"([{"bone": "Arm", "rotation": {"t": 0}}])",
         "clips[0]: keys[0]: \"rotation\" must be an array"},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::string text =
            std::string(R"({"clips": [{"name": "c", "keys": )") + c.keys + "}]}";
        EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(text), error)) << c.keys;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace engine::testing
