// Character requests on the game clock: when a character draws a request and which draws are
// rejected, one bubble in the scene, meeting a request (gold, hearts or the health effect, a happy
// face for 3 to 5 s, the next draw 120 s later), faces, postures, and the request target.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CharacterAnimTest.h"
#include "characters/character/O_CharacterIgnoreRequest.h"
#include "characters/character/Targeted_Request.h"
#include "foundation/game/UserDataService.h"

namespace characters_testing {
namespace {

using Kind = CharacterRequestType;

// Drives characters built from JSON scene text through simulated seconds, then reads back their
// request kind, bubble, face, gold and log lines. Tests that choose what the map offers fill
// requestKinds_ before building, adjust the built character, take one Step as its first frame and
// move on with StepSeconds, often to 0.6 s, just past the first draw. The characters share one
// flag, State().existRequest, so a bubble on one blocks an ordinary draw on another. Table tests
// call Reset at the top of each pass. The last tests cover scene targets that meet a request or
// name a kind to ignore.
const char* const kEventNames[] = {
    "PlayAnim",      "SelectCharacter", "SwicthMainAnimType", "ReloadCharacterAnim",
    "SwitchAnimTab", "ShowAnimBar",     "HideAnimBar"};

class CharacterRequestTest : public CharacterAnimTest {
  protected:
    /// A character that ignores nothing (the prefab's reaction clears the start value, Food).
    void BuildOne(const std::string& fields = "", const std::vector<std::string>& extra = {}) {
        BuildAnimated({AnimatedNode("Kid", fields)}, extra);
        // Must follow the build, because the character has to exist first. Without this call it
        // would go on ignoring Food, as the plain AnimatedNode carries no reaction component to
        // clear that value.
        Character("Kid").SetIgnoreRequest(Kind::None);
    }
    static bool Bubble(const std::string& name) { return Rig(name).canvasRequest()->ActiveSelf(); }
    // Tests compare this with a reading taken before the action, so the balance a scene starts
    // with does not matter.
    static int Gold() { return UserDataService::GetGold(); }
};

// The checks sit just before and just after the expected moments. The running time is the sum of
// the steps: 0.4 and 0.6 s around the draw at 0.5 s, later 120.4 and 120.6 s around the one at
// 120.5 s.
TEST_F(CharacterRequestTest, DrawsComeAtHalfASecondThenEveryTwoMinutesAndEndAfterOne) {
    requestKinds_ = R"(["Drink"])";
    BuildOne();
    Targeted_Character& kid = Character("Kid");
    Step();
    StepSeconds(0.4);
    EXPECT_FALSE(kid.isRequesting());
    EXPECT_EQ(kid.requestType(), Kind::Food);  // before the first draw
    StepSeconds(0.2);
    EXPECT_TRUE(kid.isRequesting());
    EXPECT_EQ(kid.requestType(), Kind::Drink);
    EXPECT_TRUE(Bubble("Kid"));
    EXPECT_TRUE(State().existRequest);
    EXPECT_EQ(kid.emotionType(), EmotionType::Request1);
    EXPECT_FLOAT_EQ(Eyes("Kid"), 0.75f);

    StepSeconds(60);  // 60.6 s: the request shown at 0.5 s has ended
    EXPECT_FALSE(kid.isRequesting());
    EXPECT_FALSE(Bubble("Kid"));
    EXPECT_FALSE(State().existRequest);
    // An ended request leaves None, not the start value Food. Food therefore tells that no draw
    // has run yet, and None that one has come and gone.
    EXPECT_EQ(kid.requestType(), Kind::None);
    EXPECT_FLOAT_EQ(Eyes("Kid"), 0);
    StepSeconds(59.8);  // 120.4 s
    EXPECT_FALSE(kid.isRequesting());
    StepSeconds(0.2);  // 120.6 s: the second draw
    EXPECT_TRUE(kid.isRequesting());

    StepSeconds(10);  // met at 130.6 s: the next draw moves to 250.6 s
    kid.MeetTheRequirements(Kind::Drink);
    EXPECT_FALSE(kid.isRequesting());
    // 130.6 + 119.8 = 250.4 s lies past 240.5 s, when the old two-minute rhythm would have drawn
    // again, and short of 250.6 s. No request here shows that meeting one restarts the wait.
    StepSeconds(119.8);  // 250.4 s: not at 240.5
    EXPECT_FALSE(kid.isRequesting());
    StepSeconds(0.4);
    EXPECT_TRUE(kid.isRequesting());
}

// The default works once: showing it clears useDefaultRequest. It needs no kind from the map, and
// it passes over the shared flag that would stop an ordinary draw.
TEST_F(CharacterRequestTest, ADefaultRequestShowsOnceEvenBesideAnotherBubble) {
    requestKinds_ = "[]";
    BuildOne(R"(, "_useDefaultRequest": true, "_defaultRequest": "Bath")");
    State().existRequest = true;
    Step();
    StepSeconds(0.6);
    EXPECT_TRUE(Character("Kid").isRequesting());
    EXPECT_EQ(Character("Kid").requestType(), Kind::Bath);
    EXPECT_FALSE(Character("Kid").useDefaultRequest());
    Character("Kid").EndRequest();
    // 0.6 + 120 = 120.6 s is past the second draw at 120.5 s, so that draw has run and found
    // nothing to ask for.
    StepSeconds(120);  // the map offers nothing: no second default
    EXPECT_FALSE(Character("Kid").isRequesting());
}

TEST_F(CharacterRequestTest, ARejectedDrawShowsNothingAndClearsTheKind) {
    // The after value tells two kinds of silence apart. None means that a draw ran and was turned
    // down; Food, the start value, means that no draw ran, as for a sitting, preview or bar
    // character.
    struct Case {
        const char* what;
        const char* kinds;
        const char* fields;
        std::function<void()> setup;
        bool shown;
        Kind after;
    };
    // Returns an action instead of holding at once, because the rig it needs exists only after
    // BuildOne in the loop. The captured pointers refer to string literals, which outlive the
    // lambda. An empty name leaves that hand free.
    const auto hold = [](const char* left, const char* right) {
        return [=] {
            if (*left)
                Hold(Rig("Kid"), left, HandType::Left);
            if (*right)
                Hold(Rig("Kid"), right, HandType::Right);
        };
    };
    // A cup in the left hand cancels a drink request, but with the plate left and the cup right
    // the request still shows: the left item settles the matter and the right one is not
    // considered.
    const Case cases[] = {
        {"the map offers none", "[]", "", {}, false, Kind::None},
        {"the ignored kind", R"(["Drink"])", "",
         [] { Character("Kid").SetIgnoreRequest(Kind::Drink); }, false, Kind::None},
        {"a drink in the left hand", R"(["Drink"])", "", hold("Cup", ""), false, Kind::None},
        {"the left hand's food decides", R"(["Drink"])", "", hold("Plate", "Cup"), true,
         Kind::Drink},
        {"another bubble shows", R"(["Drink"])", "", [] { State().existRequest = true; }, false,
         Kind::None},
        {"the default beside another bubble", "[]",
         R"(, "_useDefaultRequest": true, "_defaultRequest": "Drink")",
         [] { State().existRequest = true; }, true, Kind::Drink},
        {"sitting: no draw", R"(["Drink"])", R"(, "_mainAnimType": "Sit")", {}, false, Kind::Food},
        {"lying down still asks",
         R"(["Drink"])",
         R"(, "_mainAnimType": "Down")",
         {},
         true,
         Kind::Drink},
        {"a preview model", R"(["Drink"])", R"(, "_previewModel": true)", {}, false, Kind::Food},
        {"in the character bar", R"(["Drink"])", "", [] { Character("Kid").characterInBar(true); },
         false, Kind::Food},
    };
    for (const Case& c : cases) {
        Reset();
        requestKinds_ = c.kinds;
        // Both items are in the scene in every case, but unheld unless the setup puts them in a
        // hand, so their mere presence cannot explain a rejection.
        BuildOne(c.fields, {ItemNode("Cup", 2100, 3, 1, "Drink", "[1]"),
                            ItemNode("Plate", 2110, 4, 1, "Food", "[2]")});
        // Runs after BuildOne, so that an ignored kind set here replaces the None set there, and
        // before the first frame. The check is needed because calling an empty std::function
        // throws.
        if (c.setup)
            c.setup();
        Step();
        StepSeconds(0.6);
        EXPECT_EQ(Character("Kid").isRequesting(), c.shown) << c.what;
        EXPECT_EQ(Bubble("Kid"), c.shown) << c.what;
        EXPECT_EQ(Character("Kid").requestType(), c.after) << c.what;
    }
}

// The three share one clock, so their first draws fall due together at 0.5 s. The first to draw
// raises existRequest and the other two are then rejected. The test does not assume which one
// wins.
TEST_F(CharacterRequestTest, OneBubbleShowsAmongThreeCharactersAndTheOthersPayNothing) {
    requestKinds_ = R"(["Drink"])";
    BuildAnimated({AnimatedNode("A"), AnimatedNode("B"), AnimatedNode("C")});
    for (const char* name : {"A", "B", "C"})
        Character(name).SetIgnoreRequest(Kind::None);
    Step();
    StepSeconds(0.6);
    std::vector<std::string> asking;
    for (const char* name : {"A", "B", "C"})
        if (Character(name).isRequesting())
            asking.push_back(name);
    // An assertion that stops the test, because asking[0] is read below and must exist.
    ASSERT_EQ(asking.size(), 1u);
    EXPECT_TRUE(State().existRequest);
    const int gold = Gold();
    for (const char* name : {"A", "B", "C"})
        if (name != asking[0]) {
            // A rejected character's kind is None, so Drink does not match it and pays nothing,
            // even though another character is asking for a drink at that moment.
            Character(name).MeetTheRequirements(Kind::Drink);
            Character(name).EndRequest();  // not the one showing: the flag stays
        }
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(State().existRequest);
    Character(asking[0]).MeetTheRequirements(Kind::Drink);
    EXPECT_EQ(Gold(), gold + 1);
    EXPECT_FALSE(State().existRequest);
}

TEST_F(CharacterRequestTest, AMetRequestPaysOneGoldWithHeartsOrHealthAndAFaceForAWhile) {
    struct Case {
        const char* what;
        const char* kinds;
        Kind met;
        bool pays;
        bool hearts;
        bool health;
    };
    const Case cases[] = {
        {"a drink", R"(["Drink"])", Kind::Drink, true, true, false},
        {"medicine", R"(["Medicine"])", Kind::Medicine, true, false, true},
        {"another kind", R"(["Drink"])", Kind::Food, false, false, false},
        {"None", R"(["Drink"])", Kind::None, false, false, false},
    };
    for (const Case& c : cases) {
        Reset();
        requestKinds_ = c.kinds;
        // A single entry leaves one possible happy face, so the eye offset of 0.5 can be checked
        // exactly.
        BuildOne(R"(, "_emotionTypes": ["MeetRequest1"])");
        Step();
        StepSeconds(0.6);
        ASSERT_TRUE(Character("Kid").isRequesting()) << c.what;
        // The stun effect accompanies a medicine request while it shows. Comparing with the kind
        // handed in works because the row that hands in medicine is also the one that asks for it.
        EXPECT_EQ(Rig("Kid").stunParticle()->IsPlaying(), c.met == Kind::Medicine) << c.what;
        const int gold = Gold();
        Character("Kid").MeetTheRequirements(c.met);
        EXPECT_EQ(Gold(), gold + (c.pays ? 1 : 0)) << c.what;
        EXPECT_EQ(Rig("Kid").heartParticle()->IsPlaying(), c.hearts) << c.what;
        EXPECT_EQ(Rig("Kid").healthParticle()->IsPlaying(), c.health) << c.what;
        EXPECT_EQ(Bubble("Kid"), !c.pays) << c.what;
        if (!c.pays)
            continue;
        EXPECT_FALSE(Rig("Kid").stunParticle()->IsPlaying()) << c.what;
        EXPECT_TRUE(
            Logged(engine::LogLevel::Info,
                   std::string("Meet the requirements for request: ") + engine::EnumText(c.met)))
            << c.what;
        EXPECT_FLOAT_EQ(Eyes("Kid"), 0.5f) << c.what;  // the happy face
        // 2.9 s is under the shortest face time of 3 s, and 2.9 + 2.2 = 5.1 s is over the longest
        // of 5 s, so both checks hold whatever length is picked.
        StepSeconds(2.9);
        EXPECT_FLOAT_EQ(Eyes("Kid"), 0.5f) << c.what;
        StepSeconds(2.2);
        EXPECT_FLOAT_EQ(Eyes("Kid"), 0) << c.what;  // neutral: no request shows
    }
}

// Before the first draw the kind is already Food although no bubble shows, so handing in food
// matches and is paid like a visible request. The match leaves None behind, which is why the
// second food earns nothing.
TEST_F(CharacterRequestTest, FoodBeforeTheFirstDrawPaysAndRestartsTheTimer) {
    requestKinds_ = R"(["Drink"])";
    BuildOne();
    Step();
    const int gold = Gold();
    Character("Kid").MeetTheRequirements(Kind::Food);
    EXPECT_EQ(Gold(), gold + 1);
    EXPECT_TRUE(Rig("Kid").heartParticle()->IsPlaying());
    StepSeconds(1);  // the draw at 0.5 s was moved to 120 s
    EXPECT_FALSE(Character("Kid").isRequesting());
    Character("Kid").MeetTheRequirements(Kind::Food);  // None now: nothing more
    EXPECT_EQ(Gold(), gold + 1);
    // 1 + 119.5 = 120.5 s after the payment, just past the moved draw.
    StepSeconds(119.5);
    EXPECT_TRUE(Character("Kid").isRequesting());
}

// SwicthEmotion treats an empty optional and a pair of zeros differently: nullopt leaves the face
// alone, while zeros ask for a reset. The reset gives neutral (0) when nothing is asked and the
// request face (0.75) while a request shows.
TEST_F(CharacterRequestTest, FacesAndTheirReset) {
    requestKinds_ = R"(["Drink"])";
    BuildOne();
    Targeted_Character& kid = Character("Kid");
    const auto face = [](float eyes, float mouth) {
        return std::optional<EmotionOffsetInfor>(Face(eyes, mouth));
    };
    kid.SwicthEmotion(face(0.25f, 0.5f), Tessik::AudioClipType::None);
    EXPECT_FLOAT_EQ(Eyes("Kid"), 0.25f);
    EXPECT_FLOAT_EQ(Mouth("Kid"), 0.5f);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "---SwicthEmotion"));
    kid.SwicthEmotion(std::nullopt, Tessik::AudioClipType::None);  // no offsets: unchanged
    EXPECT_FLOAT_EQ(Eyes("Kid"), 0.25f);
    kid.SwicthEmotion(face(0, 0), Tessik::AudioClipType::None);  // all zero: neutral
    EXPECT_FLOAT_EQ(Eyes("Kid"), 0);

    Step();
    StepSeconds(0.6);
    ASSERT_TRUE(kid.isRequesting());
    kid.SwicthEmotion(face(0.25f, 0.5f), Tessik::AudioClipType::None);
    kid.SwicthEmotion(face(0, 0), Tessik::AudioClipType::None);  // the request face comes back
    EXPECT_FLOAT_EQ(Eyes("Kid"), 0.75f);
    EXPECT_FLOAT_EQ(Mouth("Kid"), 0.75f);
    // With this flag false ResetEmotion has no effect: the face set next stays at 0.25, although
    // the showing request would otherwise bring back 0.75.
    kid.canResetEmotion = false;
    kid.SwicthEmotion(face(0.25f, 0.5f), Tessik::AudioClipType::None);
    kid.ResetEmotion(Tessik::AudioClipType::None);
    EXPECT_FLOAT_EQ(Eyes("Kid"), 0.25f);
}

// Events, rotation and the drop of the held cup when lying down are checked straight after
// SetMainAnimType. The panel and the animator controller are checked only after Step(20), so those
// may take effect in later frames.
TEST_F(CharacterRequestTest, APostureTurnsTheRigReloadsAndSelectsInOrder) {
    struct Case {
        const char* what;
        MainAnimType posture;
        std::vector<int> seatGroups;
        bool barActive;
        float rotationX;
        bool panel;
        std::vector<std::string> events;
    };
    const std::vector<std::string> plain = {"SelectCharacter", "ReloadCharacterAnim",
                                            "SelectCharacter", "SwicthMainAnimType"};
    // Differs from plain by ShowAnimBar, which falls between the reload and the second selection.
    // In the rows below it takes a seat with groups and no active character bar.
    const std::vector<std::string> shown = {"SelectCharacter", "ReloadCharacterAnim", "ShowAnimBar",
                                            "SelectCharacter", "SwicthMainAnimType"};
    const Case cases[] = {
        {"lying down", MainAnimType::Down, {}, false, 90, false, plain},
        {"standing never opens the panel", MainAnimType::Stand, {4}, false, 0, false, plain},
        {"a seat with groups", MainAnimType::Sit, {4}, false, 0, true, shown},
        {"a seat while the character bar is up", MainAnimType::Sit, {4}, true, 0, false, plain},
        {"a seat without groups", MainAnimType::Sit, {}, false, 0, false, plain},
    };
    for (const Case& c : cases) {
        Reset();
        BuildOne("", {ItemNode("Cup", 2100, 3, 1, "Drink", "[1]")});
        Step();
        Hold(Rig("Kid"), "Cup", HandType::Left);
        // Journal and log are emptied after the cup is in the hand, so that what they hold later
        // comes from the posture change and not from the preparation.
        g_journal.clear();
        log_->Clear();
        State().characterBarActive = c.barActive;
        Character("Kid").SetTargetAnimGroup(c.seatGroups);
        Recorder<CharacterAnimationEvent> events;
        Character("Kid").SetMainAnimType(c.posture);
        std::vector<std::string> kinds;
        // The number of the event type picks the name, so kEventNames must follow the order of the
        // enum and cover its values. A shifted entry would give wrong names, and a missing one
        // would lead to a read past the array.
        for (const CharacterAnimationEvent& e : events.got)
            kinds.push_back(kEventNames[static_cast<int>(e.EventType)]);
        EXPECT_EQ(kinds, c.events) << c.what;
        EXPECT_EQ(events.got.back().mainAnimType, c.posture) << c.what;
        EXPECT_NEAR(Rig("Kid").GetTransform().LocalEulerAngles().x, c.rotationX, 1e-3) << c.what;
        EXPECT_EQ(g_journal, c.posture == MainAnimType::Down ? std::vector<std::string>{"Cup:cdrop"}
                                                             : std::vector<std::string>{})
            << c.what;
        Step(20);
        EXPECT_EQ(UIManager::Instance()->UIActive(UIType::CharacterAnimationPanel), c.panel)
            << c.what;
        // The log line and the panel part ways when the character bar is up: a seat with groups
        // still logs "show", but the panel stays closed.
        EXPECT_EQ(Logged(engine::LogLevel::Info, "show"),
                  c.posture != MainAnimType::Stand && !c.seatGroups.empty())
            << c.what;
        EXPECT_EQ(ControllerOf("Kid"), engine::EnumText(c.posture)) << c.what;
    }
}

// The target has two ways in. OnEvent looks for the character in the currently held object and
// only warns when there is none; TryRequest is given the character directly.
TEST_F(CharacterRequestTest, TheRequestTargetMeetsTheHeldCharactersKind) {
    requestKinds_ = R"(["Bath"])";
    BuildOne("", {R"({"name": "Tub", "components": [{"type": "Targeted_Request", "id": 2201,
        "fields": {"_requestType": "Bath"}}]})"});
    Step();
    StepSeconds(0.6);
    ASSERT_EQ(Character("Kid").requestType(), Kind::Bath);
    auto tub = Require("Tub")->GetComponent<Targeted_Request>();
    tub->OnEvent(TargetedEventType::MeetRequest);  // nothing held
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "Targeted_Character not found for the current hold object."));
    EXPECT_TRUE(Character("Kid").isRequesting());
    const int gold = Gold();
    // Sent after the gold was read, so the rise of exactly 1 below also shows that this event paid
    // nothing.
    tub->OnEvent(TargetedEventType::GetCharacter);  // other events: nothing
    tub->TryRequest(Character("Kid"));
    EXPECT_EQ(Gold(), gold + 1);
    EXPECT_FALSE(tub->CanGetValue(TargetedEventType::GetCharacter));
}

TEST_F(CharacterRequestTest, AHeldCharacterTakesTheIgnoredKindOfThePlaceItIsSetDownAt) {
    // Splices the reaction component in ahead of the Animator. The scene is then built with
    // BuildAnimated, since BuildOne would set the ignored kind to None and hide the start value
    // checked below.
    const std::string kid =
        ReplaceOnce(AnimatedNode("Kid"), R"({"type": "Animator", "id": 1090,)",
                    R"({"type": "O_CharacterIgnoreRequest", "id": 1097, "fields": {
            "_defaultIgnore": "Bath"}},
        {"type": "Animator", "id": 1090,)");
    // The bed is wired by ids: its InteractiveObjects names action 2, whose target list [3] leads
    // to the component holding Drink. The floor has no action, so it has no kind to give.
    BuildAnimated({kid}, {R"({"name": "Bed", "components": [
        {"type": "InteractiveObjects", "id": 1, "fields": {"_interactiveAction": 2}},
        {"type": "InteractiveAction", "id": 2, "fields": {"_actionTargeted": [3]}},
        {"type": "Targeted_CharacterIgnoreRequest", "id": 3,
         "fields": {"_ignoreRequest": "Drink"}}]})",
                          R"({"name": "Floor", "components": [{"type": "InteractiveObjects"}]})"});
    Targeted_Character& character = Character("Kid");
    EXPECT_EQ(character.ignoreRequest(), Kind::Food);  // until its first frame
    Step();
    EXPECT_EQ(character.ignoreRequest(), Kind::Bath);
    auto reaction = Require("Kid")->GetComponent<O_CharacterIgnoreRequest>();
    reaction->OnPlay();  // picked up: ignores nothing
    EXPECT_EQ(character.ignoreRequest(), Kind::None);
    // OnStop finds the place through this shared field, so it must be set before the call. After
    // the floor the kind stays None and does not return to the default, Bath.
    State()._targetInteractiveObject = Require("Floor")->GetComponent<InteractiveObjects>();
    reaction->OnStop();  // a place that tells nothing leaves it
    EXPECT_EQ(character.ignoreRequest(), Kind::None);
    State()._targetInteractiveObject = Require("Bed")->GetComponent<InteractiveObjects>();
    reaction->OnStop();
    EXPECT_EQ(character.ignoreRequest(), Kind::Drink);
}

// Asking for a value the target does not offer gives one that reads as None. A caller that must
// tell a real None from no answer has to ask CanGetValue first.
TEST_F(CharacterRequestTest, TheIgnoreTargetTellsItsKindOnlyWhenAsked) {
    BuildOne("", {R"({"name": "Bed", "components": [{"type": "Targeted_CharacterIgnoreRequest",
        "fields": {"_ignoreRequest": "Drink"}}]})"});
    auto bed = Require("Bed")->GetComponent<Targeted_CharacterIgnoreRequest>();
    EXPECT_TRUE(bed->CanGetValue(TargetedEventType::GetIgnoreRequest));
    EXPECT_FALSE(bed->CanGetValue(TargetedEventType::GetCharacter));
    EXPECT_EQ(bed->GetValue(TargetedEventType::GetIgnoreRequest).AsEnum<Kind>(), Kind::Drink);
    EXPECT_EQ(bed->GetValue(TargetedEventType::GetCharacter).AsEnum<Kind>(), Kind::None);
}

}  // namespace
}  // namespace characters_testing
