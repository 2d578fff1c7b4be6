// Sounds through QuickAudio and the hub's audio service: library, fixed sources, volumes, clip
// choice, loops, stops, and the missing hub or service.

#include <gtest/gtest.h>

#include <set>

#include "foundation/framework/TessikOmnipotent.h"
#include "foundation/game/QuickAudio.h"
#include "support/FoundationTest.h"

namespace {

using foundation_testing::FoundationTest;
using Tessik::AudioManager;
using Tessik::SoundDictionary;
using Tessik::TessikOmnipotent;

// Exercises the static QuickAudio calls against an AudioManager reached through the hub, and
// judges them by the state of the service's music and effect sources. Sounds play only after
// MakeHub has set up hub and service; the test of the missing ones leaves it out. Clips run out as
// frames are stepped, so a test that waits for an end steps past the clip's length. The warnings
// in the log are compared as whole texts, which makes their wording part of what is tested.
class ServiceHubAudioTest : public FoundationTest {
  protected:
    // The asset store takes ownership of the clip and the test keeps a Ref. The 10 s default
    // outlasts tests that do not step time; those waiting for a sound to end pass 1.
    engine::Ref<engine::AudioClip> Clip(const std::string& name, float seconds = 10) {
        return engine::AssetStore::Current().Add(
            "Sounds/" + name, std::make_unique<engine::AudioClip>(name, seconds));
    }
    /// A hub with an audio service whose sound list is set before its creation step.
    AudioManager* MakeHub(std::vector<SoundDictionary> sounds) {
        engine::SceneObject* obj = Make("TessikOmnipotent");
        // An inactive object holds back the creation step of its components. The sounds and
        // services must be set before SetActive(true), which lets that step run.
        obj->SetActive(false);
        auto* audio = obj->AddComponent<AudioManager>();
        audio->Sounds = std::move(sounds);
        obj->AddComponent<TessikOmnipotent>()->SetServices(nullptr, audio, nullptr);
        obj->SetActive(true);
        return audio;
    }
    // Checks IsPlaying as well as the clip, because a source still reports its last clip after it
    // is stopped.
    static int Playing(const std::vector<engine::Ref<engine::AudioSource>>& sources,
                       const engine::Ref<engine::AudioClip>& clip) {
        int n = 0;
        for (const auto& s : sources)
            if (s->IsPlaying() && s->Clip() == clip)
                ++n;
        return n;
    }
    // Ignores the clip, so a result of 0 means nothing at all is left playing on these sources.
    static int Busy(const std::vector<engine::Ref<engine::AudioSource>>& sources) {
        int n = 0;
        for (const auto& s : sources)
            n += s->IsPlaying() ? 1 : 0;
        return n;
    }
};

TEST_F(ServiceHubAudioTest, TheFirstEntryOfATypeWinsAndMusicRunsOnFiveLoopingSources) {
    auto music = Clip("Music"), other = Clip("Other");
    AudioManager* audio = MakeHub(
        {{AudioClipType::BackgroundMusic, {music}}, {AudioClipType::BackgroundMusic, {other}}});
    // These sizes are the limits on sounds at once: the sixth music call here and the twenty-first
    // effect in a later test find no free source. They are asserted because the checks below index
    // into the lists.
    ASSERT_EQ(audio->MusicAudio.size(), 5u);
    ASSERT_EQ(audio->EffectAudio.size(), 20u);
    for (int i = 0; i < 6; ++i)
        QuickAudio::PlayMusic(AudioClipType::BackgroundMusic);
    EXPECT_EQ(Playing(audio->MusicAudio, music), 5);  // the sixth is dropped
    EXPECT_TRUE(audio->MusicAudio[0]->Loop());
    // 30 s is three times the clip's length, so a source that did not loop would have gone quiet.
    StepSeconds(30);
    EXPECT_EQ(Playing(audio->MusicAudio, music), 5);  // looping outlives the clip
    // A single stop by type ends all five sources playing it.
    QuickAudio::StopMusic(AudioClipType::BackgroundMusic);
    EXPECT_EQ(Busy(audio->MusicAudio), 0);
    EXPECT_TRUE(Lines(engine::LogLevel::Warning).empty());
}

TEST_F(ServiceHubAudioTest, EffectsPlayByIndexOrAtRandomLoopAndStopByType) {
    auto big = Clip("PickBig", 1), small = Clip("PickSmall", 1), drag = Clip("Drag", 1);
    AudioManager* audio =
        MakeHub({{AudioClipType::NhanVatPickUp, {big, small}}, {AudioClipType::Drag, {drag}}});
    QuickAudio::PlaySFX(AudioClipType::NhanVatPickUp, 1);
    EXPECT_EQ(Playing(audio->EffectAudio, small), 1);
    EXPECT_FALSE(audio->EffectAudio[0]->Loop());

    QuickAudio::PlaySFX(AudioClipType::NhanVatPickUp, 2);  // beyond the type's clips
    // Valid indexes are 0 and 1, so 2 is the first one outside. The one busy source is still
    // playing the small clip from the call before.
    EXPECT_EQ(Busy(audio->EffectAudio), 1);
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              std::vector<std::string>{"AudioManager.PlaySFX: clip index 2 is outside the 2 "
                                       "clips of 'NhanVatPickUp'; nothing played"});

    // A bool in second place asks for looping, while an int there is a clip index, so true must
    // not be read as index 1.
    QuickAudio::PlaySFX(AudioClipType::Drag, true);
    StepSeconds(3);
    EXPECT_EQ(Playing(audio->EffectAudio, drag), 1);   // looping
    EXPECT_EQ(Playing(audio->EffectAudio, small), 0);  // a one-off ends with its clip
    QuickAudio::PlaySFX(AudioClipType::Drag);
    // Drag is playing twice by now, looping and as a one-off; the stop by type has to end both.
    QuickAudio::StopSFX(AudioClipType::Drag);
    EXPECT_EQ(Busy(audio->EffectAudio), 0);

    std::set<engine::AudioClip*> picked;
    for (int i = 0; i < 20; ++i) {
        QuickAudio::PlaySFX(AudioClipType::NhanVatPickUp, false, true);
        // Stopping in every round frees source 0 again, so each pick lands there and its clip can
        // be read below. If both clips are equally likely, 20 rounds miss one of them about once
        // in 500,000 runs.
        QuickAudio::StopSFX(AudioClipType::NhanVatPickUp);
        picked.insert(audio->EffectAudio[0]->Clip().Get());
    }
    EXPECT_EQ(picked, (std::set<engine::AudioClip*>{big.Get(), small.Get()}));
    QuickAudio::PlaySFX(AudioClipType::NhanVatPickUp);
    EXPECT_EQ(audio->EffectAudio[0]->Clip(), big);  // without random: the first clip
}

TEST_F(ServiceHubAudioTest, TwentyEffectsAtOnceAndUnknownTypesPlayNothing) {
    auto tap = Clip("Tap");
    // Tap has a clip, TV is listed without clips, and ClaimCoin is not listed at all. The last two
    // must stay silent without a warning, even when ClaimCoin is asked for by index.
    AudioManager* audio = MakeHub({{AudioClipType::Tap, {tap}}, {AudioClipType::TV, {}}});
    for (int i = 0; i < 21; ++i)
        QuickAudio::PlaySFX(AudioClipType::Tap);
    EXPECT_EQ(Busy(audio->EffectAudio), 20);
    QuickAudio::StopSFX(AudioClipType::Tap);
    QuickAudio::PlaySFX(AudioClipType::TV);
    QuickAudio::PlaySFX(AudioClipType::ClaimCoin);
    QuickAudio::PlaySFX(AudioClipType::ClaimCoin, 0);
    QuickAudio::StopSFX(AudioClipType::ClaimCoin);
    EXPECT_EQ(Busy(audio->EffectAudio), 0);
    EXPECT_TRUE(Lines(engine::LogLevel::Warning).empty());
}

TEST_F(ServiceHubAudioTest, VolumesApplyToPlayingAndIdleSources) {
    auto music = Clip("Music"), tap = Clip("Tap");
    AudioManager* audio =
        MakeHub({{AudioClipType::MapMusic, {music}}, {AudioClipType::Tap, {tap}}});
    QuickAudio::PlaySFX(AudioClipType::Tap);
    QuickAudio::PlayMusic(AudioClipType::MapMusic);
    QuickAudio::SetEffectVolume(0);
    // The volume goes to every effect source, not just the busy one, so the next tap, on source 1,
    // starts muted without another volume call.
    for (const auto& s : audio->EffectAudio)
        EXPECT_EQ(s->Volume(), 0.0f);
    EXPECT_EQ(audio->EffectVolume, 0);
    QuickAudio::PlaySFX(AudioClipType::Tap);
    EXPECT_EQ(audio->EffectAudio[1]->Volume(), 0.0f);
    EXPECT_EQ(audio->MusicAudio[0]->Volume(), 1.0f);

    QuickAudio::SetMusicVolume(0);
    for (const auto& s : audio->MusicAudio)
        EXPECT_EQ(s->Volume(), 0.0f);
    // SetMusicVolume logs once on entry and once more after it has reached the service. Without a
    // hub the second line is replaced by a message about the missing hub, as the next test shows.
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              (std::vector<std::string>{"QuickAudio.SetMusicVolume: 0",
                                        "QuickAudio.SetMusicVolume: set 0"}));
}

TEST_F(ServiceHubAudioTest, WithoutAHubOrAudioServiceEverySoundCallDoesNothing) {
    QuickAudio::PlaySFX(AudioClipType::Tap);
    QuickAudio::PlayMusic(AudioClipType::BackgroundMusic, true);
    QuickAudio::StopSFX(AudioClipType::Tap);
    QuickAudio::SetEffectVolume(0);
    QuickAudio::SetMusicVolume(1);
    // Of the five calls above only SetMusicVolume leaves warnings; the others give up silently.
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              (std::vector<std::string>{"QuickAudio.SetMusicVolume: 1", "Tessik Omnipotent Null"}));

    // A hub without an audio service, and a hub whose object is gone.
    engine::SceneObject* obj = Make("Hub");
    obj->AddComponent<TessikOmnipotent>();
    QuickAudio::PlaySFX(AudioClipType::Tap, 0);
    QuickAudio::SetMusicVolume(1);
    EXPECT_EQ(Lines(engine::LogLevel::Warning).back(), " Audio Manager Null");
    engine::Destroy(obj);
    // The step lets the destruction take effect before Instance is read, which must then be null
    // rather than a dead hub.
    Step();
    EXPECT_EQ(TessikOmnipotent::Instance(), nullptr);
    QuickAudio::SetMusicVolume(1);
    EXPECT_EQ(Lines(engine::LogLevel::Warning).back(), "Tessik Omnipotent Null");
    EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
}

TEST_F(ServiceHubAudioTest, EditorValidationNumbersEntriesInEnumerationOrder) {
    engine::SceneObject* obj = Make("Audio");
    obj->SetActive(false);
    auto* audio = obj->AddComponent<AudioManager>();
    audio->Sounds.resize(4);
    // Called by hand, on an object kept inactive. Entry i gets the enumeration value at position
    // i, so entry 0 becomes None and entry 3 BatDia.
    audio->OnValidate();
    EXPECT_EQ(audio->Sounds[0].type, AudioClipType::None);
    EXPECT_EQ(audio->Sounds[2].type, AudioClipType::BackgroundMusic);
    EXPECT_EQ(audio->Sounds[3].type, AudioClipType::BatDia);
}

}  // namespace
