// The blink on the engine's fixed-step clock: every 5.1 s the open eyes close for 0.1 s, never
// over an emotion, and StopWink leaves the face that follows it alone.

#include <gtest/gtest.h>

#include "CharacterTest.h"

namespace characters_testing {
namespace {

class EmotionWinkTest : public CharacterTest {
  protected:
    void SetUp() override {
        CharacterTest::SetUp();
        rig_ = &BuildRig();
        Step();  // first frame: the blink starts
    }
    engine::Vector2 Eyes() { return rig_->eyeMesh()->GetMaterial()->MainTextureOffset(); }
    /// Steps until the game clock reads t seconds.
    void StepTo(double t) { StepSeconds(t - engine::Time::GameTime()); }

    CharacterReference* rig_ = nullptr;
    const engine::Vector2 open_{0, 0}, closed_{0.5f, 0}, emotion_{0.25f, 0.5f};
};

TEST_F(EmotionWinkTest, BlinksEveryFivePointOneSecondsForATenthOfASecond) {
    StepTo(5.0);
    EXPECT_EQ(Eyes(), open_);
    StepTo(5.16);
    EXPECT_EQ(Eyes(), closed_);
    StepTo(5.3);
    EXPECT_EQ(Eyes(), open_);
    StepTo(10.27);
    EXPECT_EQ(Eyes(), closed_);
}

TEST_F(EmotionWinkTest, NoBlinkOverAnEmotionAndItResumesAfter) {
    rig_->SwitchEmotion(emotion_.x, emotion_.y, 0, 0);
    StepTo(5.16);
    EXPECT_EQ(Eyes(), emotion_);
    rig_->SwitchEmotion(0, 0, 0, 0);
    StepTo(10.27);
    EXPECT_EQ(Eyes(), closed_);
}

TEST_F(EmotionWinkTest, StartingTwiceSchedulesOnce) {
    StepTo(2.0);
    rig_->emotionWink()->StartWink();
    StepTo(7.15);  // a second schedule would blink at 2 + 5.1
    EXPECT_EQ(Eyes(), open_);
    StepTo(10.27);
    EXPECT_EQ(Eyes(), closed_);
}

TEST_F(EmotionWinkTest, StopWinkInsideABlinkKeepsTheFaceShownAfterIt) {
    StepTo(5.16);
    ASSERT_EQ(Eyes(), closed_);
    rig_->emotionWink()->StopWink();
    EXPECT_EQ(Eyes(), open_);
    rig_->SwitchEmotion(emotion_.x, emotion_.y, 0, 0);  // a request face
    StepTo(5.5);
    EXPECT_EQ(Eyes(), emotion_);
    rig_->SwitchEmotion(0, 0, 0, 0);
    StepTo(11.0);  // stopped: no more blinks
    EXPECT_EQ(Eyes(), open_);
}

}  // namespace
}  // namespace characters_testing
