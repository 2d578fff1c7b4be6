/*
 * Checks audio sources by their state and by the events they send out. The fixture installs a
 * recording sink and makes two clips and one source; the tests call the source, advance the clock
 * with StepSeconds and compare IsPlaying and the recorded lines. The clip lengths of 0.5 and 2
 * seconds decide the step sizes, several of which stop just before or just after an end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/media/Media.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

/// Records what the front end would hear, as "Play click 1.00 once".
class RecordingSink : public AudioSink {
  public:
    void OnAudioEvent(const AudioEvent& e) override {
        // Indexed by the number of e.kind, so the order must match the enum's values; a kind
        // without an entry would read past the array.
        static const char* kinds[] = {"Play", "PlayOneShot", "Stop", "Pause", "UnPause", "Volume"};
        char volume[16];
        std::snprintf(volume, sizeof volume, "%.2f", e.volume);
        events.push_back(std::string(kinds[static_cast<int>(e.kind)]) + " " + e.clip + " " +
                         volume + (e.loop ? " loop" : " once"));
    }
    std::vector<std::string> events;
};

class AudioTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The output keeps pointing into this fixture, so TearDown has to unset the sink before
        // the fixture is destroyed.
        AudioOutput::SetSink(&sink_);
        click_ = std::make_unique<AudioClip>("click", 0.5f);
        music_ = std::make_unique<AudioClip>("music", 2.0f);
        source_ = Make("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        AudioOutput::SetSink(nullptr);
        EngineTest::TearDown();
    }
    RecordingSink sink_;
    std::unique_ptr<AudioClip> click_, music_;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioTest, APlayEndsAfterTheClipLengthInGameTime) {
    source_->SetClip(click_.get());
    source_->Play();
    EXPECT_TRUE(source_->IsPlaying());
    StepSeconds(0.45);
    EXPECT_TRUE(source_->IsPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(sink_.events,
              (std::vector<std::string>{"Play click 1.00 once", "Stop click 1.00 once"}));

    // Game time, not real time: at time scale 0.5 the same clip takes twice the frames.
    Time::SetTimeScale(0.5f);
    // Starts over: 0.9 s at half speed is 0.45 s of the 0.5 s clip, and 0.2 s more makes 0.55.
    source_->Play();
    StepSeconds(0.9);
    EXPECT_TRUE(source_->IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioTest, OneShotsEndAfterTheirOwnClipAndLeaveTheMainClip) {
    source_->SetClip(music_.get());
    source_->SetLoop(true);
    source_->SetVolume(0.5f);
    // The one-shot's scale multiplies the source volume, 0.5 * 0.5 = 0.25, as the event below
    // shows. Its natural end sends no Stop, unlike the end of a main clip.
    source_->PlayOneShot(click_.get(), 0.5f);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_EQ(source_->Clip().Get(), music_.get());
    StepSeconds(0.55);
    EXPECT_FALSE(source_->IsPlaying()) << "the one-shot ended and the main clip never started";

    source_->Play();
    // Two and a half rounds of the 2 s clip; the wraps add no events.
    StepSeconds(5);
    EXPECT_TRUE(source_->IsPlaying()) << "a looping clip goes on";
    source_->Stop();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(sink_.events,
              (std::vector<std::string>{"PlayOneShot click 0.25 once", "Play music 0.50 loop",
                                        "Stop music 0.50 loop"}));
}

TEST_F(AudioTest, VolumeIsClampedAndMuteSilences) {
    struct Case {
        float in, out;
    };
    for (Case c : {Case{-1, 0}, Case{0.3f, 0.3f}, Case{7, 1}}) {
        source_->SetVolume(c.in);
        EXPECT_FLOAT_EQ(source_->Volume(), c.out) << c.in;
    }
    source_->SetClip(click_.get());
    source_->Play();
    source_->SetMute(true);
    // The sink hears 0 while Volume() keeps 1, the clamped result of the last case above.
    EXPECT_EQ(sink_.events.back(), "Volume click 0.00 once");
    EXPECT_FLOAT_EQ(source_->Volume(), 1.0f);
}

TEST_F(AudioTest, PauseStopsTheClockAndInactiveSourcesStop) {
    source_->SetClip(click_.get());
    source_->Play();
    source_->Pause();
    EXPECT_FALSE(source_->IsPlaying());
    // Longer than the whole clip, so a clock that ran on while paused would have ended it.
    StepSeconds(1);
    source_->UnPause();
    EXPECT_TRUE(source_->IsPlaying()) << "paused time does not count";

    source_->GetSceneObject().SetActive(false);
    EXPECT_FALSE(source_->IsPlaying());
    // Emptied so that the exact comparison sees just the message of the refused Play.
    log_->Clear();
    source_->Play();
    EXPECT_EQ(log_->Texts(),
              (std::vector<std::string>{"AudioSource.Play: can not play a disabled audio source "
                                        "(AudioSource on 'Speaker')"}));
}

TEST_F(AudioTest, PlayWithoutAClipWarnsAndPlayOnCreatePlays) {
    source_->Play();
    EXPECT_TRUE(log_->Contains("AudioSource.Play: no clip on AudioSource on 'Speaker'"));
    EXPECT_FALSE(source_->IsPlaying());

    SceneObject* o = Make("Radio");
    // Inactive while the clip is set, because activation is what starts the source; the
    // play-on-create flag stays at its default.
    o->SetActive(false);
    auto* radio = o->AddComponent<AudioSource>();
    radio->SetClip(music_.get());
    o->SetActive(true);
    EXPECT_TRUE(radio->IsPlaying());
}

TEST_F(AudioTest, ClipJson) {
    std::string error;
    auto clip = AudioClip::FromJson({{"name", "ClaimCoin"}, {"length", 1.25}}, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Name(), "ClaimCoin");
    EXPECT_FLOAT_EQ(clip->Length(), 1.25f);
    EXPECT_FALSE(AudioClip::FromJson({{"length", -1}}, error));
    EXPECT_EQ(error, "\"length\" must not be negative");
}

}  // namespace
}  // namespace engine::testing
