// What a held item does for each of the character's clips: the eating clip and hand a food asks
// for in each posture, the pose an item takes while a clip runs and back, and the sound a clip
// plays and stops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReleaseTest.h"
#include "characters/character/CharacterOnStateEvent.h"
#include "foundation/framework/AudioManager.h"
#include "foundation/framework/TessikOmnipotent.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "interaction/consume/Food.h"

namespace characters_testing {
namespace {

// A cup held in a hand: its right-hand pose, a pose while "Drink" runs (in 0.2 s, back in 0.4 s)
// and a sound 0.1 s into "Drink" that stops 0.3 s later; "Wave" has a sound of its own.
const char* const kCupFields = R"("_transformOffset": {"_position": {"x": 0.1, "y": 0, "z": 0}},
    "_animOffset": {"dicts": [{"Key": "Drink", "Value": {"_duration": {"x": 0.2, "y": 0.4},
        "_offset": {"_position": {"x": 0, "y": 0.3, "z": 0.2},
                    "_rotation": {"x": 40, "y": 0, "z": 0}}}}]},
    "_animSFX": {"dicts": [
        {"Key": "Drink", "Value": {"startStopTime": {"x": 0.1, "y": 0.3}, "clipType": "UongNuoc"}},
        {"Key": "Wave", "Value": {"startStopTime": {"x": 0, "y": 1}, "clipType": "Vui"}}]})";

class ItemClipTest : public ReleaseTest {
  protected:
    void SetUp() override {
        ReleaseTest::SetUp();
        auto eat = std::make_unique<ClipInforSO>();
        eat->clipName = "SitEat";
        eat->handType = HandType::Left;
        engine::AssetStore::Current().Add<ClipInforSO>("Test/SitEatLeft", std::move(eat));
    }
    /// An audio service whose sound list gives each of kinds one clip of 5 s, clip index 0 and 1.
    Tessik::AudioManager* MakeAudio(const std::vector<Tessik::AudioClipType>& kinds) {
        std::vector<Tessik::SoundDictionary> sounds;
        for (Tessik::AudioClipType kind : kinds) {
            const std::string name = engine::EnumText(kind);
            auto big = engine::AssetStore::Current().Add(
                "Sounds/" + name + "0", std::make_unique<engine::AudioClip>(name + "0", 5.0f));
            auto small = engine::AssetStore::Current().Add(
                "Sounds/" + name + "1", std::make_unique<engine::AudioClip>(name + "1", 5.0f));
            sounds.push_back({kind, {big, small}});
        }
        engine::SceneObject* hub = Make("TessikOmnipotent");
        hub->SetActive(false);
        auto* audio = hub->AddComponent<Tessik::AudioManager>();
        audio->Sounds = std::move(sounds);
        hub->AddComponent<Tessik::TessikOmnipotent>()->SetServices(nullptr, audio, nullptr);
        hub->SetActive(true);
        return audio;
    }
    /// The names of the clips the audio service's effect sources are playing.
    static std::vector<std::string> Sounding(const Tessik::AudioManager& audio) {
        std::vector<std::string> names;
        for (const auto& source : audio.EffectAudio)
            if (source->IsPlaying() && source->Clip())
                names.push_back(source->Clip()->Name());
        return names;
    }
};

TEST_F(ItemClipTest, AFoodAsksForTheEatingClipOfThePostureInTheClipsHand) {
    struct Case {
        MainAnimType posture;
        const char* clip;  // "" when nothing is eaten
        HandType hand;
    };
    const Case cases[] = {
        {MainAnimType::Stand, "Eat", HandType::Right},
        {MainAnimType::Sit, "SitEat", HandType::Left},
        // No clip for lying down: a warning, the hand is left as it was and the ladder goes on
        // to place the cookie.
        {MainAnimType::Down, "", HandType::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumText(c.posture));
        Reset();
        BuildRelease({ItemKit("Cookie", 8100, 40, R"("_food": 8110)",
                              R"(, {"type": "Food", "id": 8110, "fields": {"_colliders": [8101],
                                 "_targetAnim": {"dicts": [
                                   {"Key": "Stand", "Value": {"animName": "Eat",
                                       "clipInfor": "Test/EatRight"}},
                                   {"Key": "Sit", "Value": {"animName": "SitEat",
                                       "clipInfor": "Test/SitEatLeft"}}]}}})")});
        Character("Kid").SetMainAnimType(c.posture);
        Recorder<CharacterAnimationEvent> events;
        Release("Cookie", "", "", "HeadTarget");
        std::vector<std::string> played;
        for (const CharacterAnimationEvent& e : events.got)
            if (e.EventType == CharacterAnimationEventType::PlayAnim)
                played.push_back(e.animName);
        const bool eaten = *c.clip != '\0';
        EXPECT_EQ(played, eaten ? std::vector<std::string>{c.clip} : std::vector<std::string>{});
        const Food& food = *Require("Cookie")->GetComponent<Food>();
        EXPECT_EQ(food.handType(), c.hand);
        EXPECT_EQ(Character("Kid").food().Get(), eaten ? &food : nullptr);
        EXPECT_EQ(Require("Cookie")->GetComponent<engine::BoxCollider>()->Enabled(), !eaten);
        EXPECT_EQ(Logged(engine::LogLevel::Warning, "Food: 'Cookie' has no eating clip for " +
                                                        std::string(engine::EnumText(c.posture))),
                  !eaten);
        EXPECT_EQ(Placer("Cookie").fall().IsActive(), !eaten);
    }
}

TEST_F(ItemClipTest, AClipsPoseIsTakenAndLeftInItsOwnTimes) {
    BuildRelease({ItemKit("Cup", 3000, 40, kCupFields)});
    Release("Cup", "", "RightHand", "");
    engine::Transform& cup = Require("Cup")->GetTransform();
    ASSERT_NEAR(cup.LocalPosition().x, 0.1f, 1e-4f);
    Drop_Item& item = Item("Cup");
    constexpr int kStart = static_cast<int>(CharacterOnStateEventType::StartUpdateTranformOffset);
    constexpr int kEnd = static_cast<int>(CharacterOnStateEventType::ReturnUpdateTranformOffset);
    struct Case {
        const char* clip;
        int event;
        float seconds;  // stepped after the call
        float x, y;     // the local position then
        float pitch;    // the local x rotation then
    };
    // The moves take the default ease (out-quadratic): half the time covers three quarters.
    const Case cases[] = {
        {"Drink", kStart, 0.1f, 0.025f, 0.225f, 30},
        {"Drink", kStart, 0.25f, 0, 0.3f, 40},  // a new start goes on from where the pose is
        {"Drink", kEnd, 0.2f, 0.075f, 0.075f, 10},
        {"Drink", kEnd, 0.45f, 0.1f, 0, 0},
        {"Wave", kStart, 0.5f, 0.1f, 0, 0},  // a clip without a pose moves nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " event " + std::to_string(c.event) + " after " +
                     std::to_string(c.seconds));
        item.LocalMove(c.clip, c.event);
        StepSeconds(c.seconds);
        EXPECT_NEAR(cup.LocalPosition().x, c.x, 0.015f);
        EXPECT_NEAR(cup.LocalPosition().y, c.y, 0.03f);
        float pitch = cup.LocalEulerAngles().x;
        if (pitch > 180)
            pitch -= 360;
        EXPECT_NEAR(pitch, c.pitch, 4);
    }
}

TEST_F(ItemClipTest, AClipsSoundStartsAndStopsOnTimeAndANewClipSilencesTheLast) {
    Tessik::AudioManager* audio =
        MakeAudio({Tessik::AudioClipType::UongNuoc, Tessik::AudioClipType::Vui});
    BuildRelease({ItemKit("Cup", 3000, 40, kCupFields)});
    Drop_Item& item = Item("Cup");
    using Names = std::vector<std::string>;

    // The clip index is the body size: 1 plays the second clip.
    item.PlaySFX("Drink", 1);
    EXPECT_EQ(Sounding(*audio), Names{});
    StepSeconds(0.15);
    EXPECT_EQ(Sounding(*audio), Names{"UongNuoc1"});
    StepSeconds(0.3);
    EXPECT_EQ(Sounding(*audio), Names{});

    // A clip whose sound is still running is cut short by the next clip's call.
    item.PlaySFX("Wave", 0);
    StepSeconds(0.1);
    EXPECT_EQ(Sounding(*audio), Names{"Vui0"});
    item.PlaySFX("Drink", 0);
    EXPECT_EQ(Sounding(*audio), Names{});
    StepSeconds(0.15);
    EXPECT_EQ(Sounding(*audio), Names{"UongNuoc0"});
    StepSeconds(1);
    EXPECT_EQ(Sounding(*audio), Names{});

    // A clip without a sound plays nothing and leaves a running one alone.
    item.PlaySFX("Wave", 0);
    StepSeconds(0.1);
    item.PlaySFX("Sit", 0);
    StepSeconds(0.1);
    EXPECT_EQ(Sounding(*audio), Names{"Vui0"});
}

}  // namespace
}  // namespace characters_testing
