/*
 * Checks when a particle system counts as playing and when as alive. MakeSystem builds a system
 * with a particle lifetime of 0.5 s, and the tests step game time around its duration. Playing
 * ends with the duration of a non-looping system or with Stop; alive goes on until the particles
 * have run out or are cleared.
 */
#include <gtest/gtest.h>

#include "platform/media/Media.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class ParticleSystemTest : public EngineTest {
  protected:
    ParticleSystem* MakeSystem(float duration, bool loop, bool playOnCreate) {
        SceneObject* o = Make("Sparks");
        // Inactive during setup, so that activation sees the final settings when playOnCreate
        // starts the system.
        o->SetActive(false);
        auto* p = o->AddComponent<ParticleSystem>();
        p->SetDuration(duration);
        p->SetLoop(loop);
        p->SetPlayOnCreate(playOnCreate);
        p->SetStartLifetime(0.5f);
        o->SetActive(true);
        return p;
    }
};

TEST_F(ParticleSystemTest, ANonLoopingSystemPlaysForItsDurationInGameTime) {
    ParticleSystem* p = MakeSystem(1.0f, false, false);
    EXPECT_FALSE(p->IsPlaying());
    p->Play();
    EXPECT_TRUE(p->IsPlaying());
    StepSeconds(0.95);
    EXPECT_TRUE(p->IsPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsAlive()) << "the last particles live out their lifetime";
    // 1.6 s in all, past the 1 s duration plus the 0.5 s lifetime.
    StepSeconds(0.55);
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, LoopingStopClearAndRestart) {
    ParticleSystem* p = MakeSystem(1.0f, true, true);
    EXPECT_TRUE(p->IsPlaying()) << "playOnCreate";
    StepSeconds(2.5);
    EXPECT_TRUE(p->IsPlaying());
    // 2.5 s is two full cycles of 1 s and 0.5 s of the third.
    EXPECT_NEAR(p->CycleTime(), 0.5f, 0.02f);

    p->Play();  // already playing: no restart
    EXPECT_NEAR(p->CycleTime(), 0.5f, 0.02f);
    p->Restart();
    EXPECT_FLOAT_EQ(p->CycleTime(), 0.0f);

    p->Stop();
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsAlive());
    p->Clear();
    EXPECT_FALSE(p->IsAlive());

    p->Play();
    p->GetSceneObject().SetActive(false);
    EXPECT_FALSE(p->IsPlaying()) << "an inactive system stops and clears";
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, PauseHoldsTime) {
    ParticleSystem* p = MakeSystem(1.0f, false, true);
    StepSeconds(0.5);
    p->Pause();
    EXPECT_TRUE(p->IsPaused());
    // More than the 0.5 s left, so time that ran on would end the system; Play then resumes
    // instead of restarting.
    StepSeconds(2);
    p->Play();
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_NEAR(p->CycleTime(), 0.5f, 0.02f);
}

}  // namespace
}  // namespace engine::testing
