/*
 * Checks how skeleton animation playback reports its progress and moves from one animation to the
 * next. The fixture builds a small skeleton from JSON, attaches it to a component and records the
 * playback events as text in one shared list. Tests start or queue animations on track 0, step
 * time forward and compare that list, so the order of events matters as much as their presence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/media/Media.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class SkeletonAnimation2DTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        // The lengths, 1.0 s for "idle" and 0.5 s for "open", are what the step times in the tests
        // are chosen against.
        data_ = SkeletonData::FromJson(
            {{"name", "House"},
             {"animations",
              {{{"name", "idle"}, {"duration", 1.0}}, {{"name", "open"}, {"duration", 0.5}}}}},
            error);
        ASSERT_TRUE(data_) << error;
        button_ = Make("HouseButton")->AddComponent<SkeletonAnimation2D>();
        button_->SetSkeletonDataAsset(data_.get());
        auto& state = button_->AnimationState();
        for (auto* event : {&state.Start, &state.Complete, &state.End}) {
            const char* kind = event == &state.Start      ? "Start"
                               : event == &state.Complete ? "Complete"
                                                          : "End";
            // The lambda copies kind because the loop variable is gone when events fire; the
            // string literal it points to lives on.
            event->Add([this, kind](TrackEntry& e) {
                events_.push_back(std::string(kind) + " " + e.animationName);
            });
        }
    }
    // Owns the skeleton; components are handed only the raw pointer from get().
    std::unique_ptr<SkeletonData> data_;
    SkeletonAnimation2D* button_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(SkeletonAnimation2DTest, AOncePlayCompletesOnceAndHolds) {
    auto entry = button_->AnimationState().SetAnimation(0, "idle", false);
    ASSERT_TRUE(entry);
    // Two and a half lengths of "idle", so a play that wrongly looped would record a second
    // Complete.
    StepSeconds(2.5);
    EXPECT_EQ(events_, (std::vector<std::string>{"Start idle", "Complete idle"}));
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(button_->AnimationState().GetCurrent(0), entry) << "it holds its last pose";
}

TEST_F(SkeletonAnimation2DTest, LoopsCompleteEachPlayAndQueuedEntriesFollow) {
    auto& state = button_->AnimationState();
    state.SetAnimation(0, "open", true);
    state.AddAnimation(0, "idle", false, 0);  // after one play of "open"
    // Runs 0.05 s past the end of "open": enough for the queued "idle" to start, too little for it
    // to complete.
    StepSeconds(0.55);
    EXPECT_EQ(events_,
              (std::vector<std::string>{"Start open", "Complete open", "End open", "Start idle"}));
    EXPECT_EQ(state.GetCurrent(0)->animationName, "idle");
}

TEST_F(SkeletonAnimation2DTest, CompletionMayStartTheNextAnimation) {
    auto& state = button_->AnimationState();
    auto entry = state.SetAnimation(0, "open", false);
    // Replacing the animation inside its own Complete listener records "End open" and "Start idle"
    // before the state's listener gets to record "Complete open".
    entry->Complete.Add([&](TrackEntry&) { state.SetAnimation(0, "idle", true); });
    StepSeconds(0.55);
    EXPECT_EQ(events_,
              (std::vector<std::string>{"Start open", "End open", "Start idle", "Complete open"}))
        << "the entry's own listener runs before the state's";
    EXPECT_EQ(state.GetCurrent(0)->animationName, "idle");
}

TEST_F(SkeletonAnimation2DTest, TimeScaleTintAndErrors) {
    button_->SetTimeScale(2);
    auto entry = button_->AnimationState().SetAnimation(0, "idle", false);
    // At double speed 0.55 s advances the animation by 1.1 s, past the 1.0 s length; at normal
    // speed it would still be playing.
    StepSeconds(0.55);
    EXPECT_TRUE(entry->IsComplete());

    button_->SetColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(button_->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));

    // Drops earlier messages, since the whole log is compared below.
    log_->Clear();
    EXPECT_FALSE(button_->AnimationState().SetAnimation(0, "dance", false));
    EXPECT_FALSE(button_->AnimationState().SetAnimation(40, "idle", false));
    EXPECT_EQ(
        log_->Texts(),
        (std::vector<std::string>{
            "SetAnimation: animation \"dance\" not found (SkeletonAnimation2D on 'HouseButton')",
            "SetAnimation: track 40 is out of range 0..31 (SkeletonAnimation2D on "
            "'HouseButton')"}));
    EXPECT_EQ(button_->AnimationState().GetCurrent(0), entry) << "a failed call changes nothing";
}

TEST_F(SkeletonAnimation2DTest, StartingAnimationPlaysAtCreate) {
    SceneObject* o = Make("Car");
    // Kept inactive until the asset and starting animation are set, so that activation finds both
    // in place.
    o->SetActive(false);
    auto* car = o->AddComponent<SkeletonAnimation2D>();
    car->SetSkeletonDataAsset(data_.get());
    car->SetStartingAnimation("idle", true);
    o->SetActive(true);
    ASSERT_TRUE(car->AnimationState().GetCurrent(0));
    EXPECT_TRUE(car->AnimationState().GetCurrent(0)->loop);
}

}  // namespace
}  // namespace engine::testing
