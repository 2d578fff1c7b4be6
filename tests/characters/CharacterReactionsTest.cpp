// The characters' reactions to a hovering item (emotions, hands, requests, hair) and those of a
// held character (poses from a seat, reaching up, the collider event), step by step.

#include <functional>
#include <string>
#include <vector>

#include "CharacterAnimTest.h"
#include "characters/character/ClothingManager.h"
#include "characters/reactions/Drag_CharacterHair.h"
#include "characters/reactions/O_ChangeEmotion.h"
#include "characters/reactions/O_CharacterAnimation.h"
#include "characters/reactions/O_CharacterHandAnimation.h"
#include "characters/reactions/O_CharacterTargetObjectAnimation.h"
#include "characters/reactions/O_CharacterToggleColliderEvent.h"
#include "characters/reactions/O_TryMeetCharacterRequest.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/events/CharacterInteractiveColliderEvent.h"
#include "interaction/orther/O_PlayAnimation.h"

namespace characters_testing {
namespace {

using Texts = std::vector<std::string>;

/// A character node for the reactions: its body (-1) and head (-3) answer GetCharacter through
/// their interactive objects, and its hands have colliders. extraComponents go on the root.
std::string ReactNode(const std::string& name, const std::string& characterFields = "",
                      const std::string& extraComponents = "") {
    // The additions are made by replacing text, so each searched piece has to match the text from
    // AnimatedNode character for character. A change of spacing or field order there has to be
    // repeated here.
    std::string node = AnimatedNode(name, characterFields);
    // The body's object of kind -1 leads to action 1098 and from there to 1002, the character. The
    // new components go in front of the animator, so extraComponents has to end with a comma.
    node = ReplaceOnce(node, R"({"type": "Animator", "id": 1090,)",
                       R"({"type": "InteractiveObjects", "id": 1097, "fields": {"_objectID": -1,
            "_interactiveAction": 1098}},
        {"type": "InteractiveAction", "id": 1098, "fields": {"_actionTargeted": [1002]}},)" +
                           extraComponents + R"({"type": "Animator", "id": 1090,)");
    // The head follows the same chain with its own ids: object 1052 leads to action 1053, and that
    // to the head component 1051.
    node = ReplaceOnce(
        node, R"({"type": "Targeted_CharacterHead", "id": 1051, "fields": {"_baseChar": 1002}})",
        R"({"type": "Targeted_CharacterHead", "id": 1051, "fields": {"_baseChar": 1002}},
        {"type": "InteractiveObjects", "id": 1052, "fields": {"_objectID": -3,
            "_interactiveAction": 1053}},
        {"type": "InteractiveAction", "id": 1053, "fields": {"_actionTargeted": [1051]}})");
    for (const char* hand : {"1032", "1042"}) {
        // Hand 1032 gets collider 1036 and hand 1042 gets 1046, ids the character's text does not
        // use otherwise. The reference is put in front of the hand's other fields and therefore
        // ends with a comma.
        const std::string collider = std::to_string(std::stoi(hand) + 4);
        node = ReplaceOnce(
            node,
            std::string(R"({"type": "Targeted_CharacterHand", "id": )") + hand + R"(, "fields": {)",
            R"({"type": "BoxCollider", "id": )" + collider +
                R"(}, {"type": "Targeted_CharacterHand", "id": )" + hand +
                R"(, "fields": {"_collider": )" + collider + ",");
    }
    return node;
}

/// A plain interactive object of kind objectID (locked when asked), with more receivers.
std::string Thing(const std::string& name, int objectID, bool locked = false,
                  const std::string& receiver = "") {
    // The ids have fixed roles: 2 is the action, 3 the receiver, 4 the lock and 5 the seat child.
    // A receiver passed in must carry id 3, since the action's list names that number, and it may
    // refer to 5 as its parent, as the chair's pose does. Without a receiver the list stays empty.
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "InteractiveObjects", "fields": {"_objectID": )" +
           std::to_string(objectID) + R"(, "_interactiveAction": 2)" +
           (locked ? R"(, "_lockInteractiveObject": 4)" : "") + R"(}},
        {"type": "InteractiveAction", "id": 2, "fields": {"_actionTargeted": [)" +
           (receiver.empty() ? "" : "3") + R"(]}})" + (receiver.empty() ? "" : ", " + receiver) +
           (locked ? R"(, {"type": "LockInteractiveObject", "id": 4, "fields": {
              "_isCharacter": true, "unlocked": false}})"
                   : "") +
           R"(], "children": [{"name": ")" + name + R"(Seat", "id": 5}]})";
}

/// A held item carrying components (and children).
std::string Held(const std::string& name, const std::string& components,
                 const std::string& children = "") {
    // The components follow a comma, so at least one has to be given. The children may be empty,
    // which gives an empty list.
    return R"({"name": ")" + name + R"(", "components": [{"type": "InteractiveObjects"}, )" +
           components + "], \"children\": [" + children + "]}";
}

// Puts two like characters, A and B, into one scene, sets the hovered head, hand or object in the
// shared State by hand, and calls OnPlay, OnEvent or OnStop as a dragged item would. The reactions
// remember whom they last acted on, so the rows of a step table run in sequence on one scene and
// each expects what the rows before it left behind; such rows cannot be reordered or removed
// singly. Having a second character shows whether a reaction touches only the one it should.
class CharacterReactionsTest : public CharacterAnimTest {
  protected:
    void SetUp() override {
        CharacterAnimTest::SetUp();
        engine::AssetStore& store = engine::AssetStore::Current();
        // The standing controller also knows the reaching states and their bools.
        auto* stand = dynamic_cast<engine::AnimatorController*>(
            store.Find(typeid(engine::AnimatorController), "Test/Stand"));
        for (const char* param : {"HandAnim", "HandUp"})
            stand->AddParameter({param, engine::AnimatorParameterType::Bool});
        for (const char* state : {"LeftHand", "RightHand", "HandUp", "Special", "Idle_Basket"}) {
            engine::AnimatorStateDef def;
            def.name = state;
            // The clip is added first because the state refers to what AddClip returns. Clip and
            // state share one name, so StateOf can be compared with the clip that was asked for.
            def.clip = stand->AddClip(engine::AnimationClip{state, 1, 30, true});
            stand->AddState(0, def);
        }
        // Three hair styles whose renderer takes a colour.
        ClothingSO::SlotEntries hairs;
        // There has to be more than one style for a switch to a different one to be possible. Each
        // renderer has two materials because the colour goes to the second.
        for (int id = 1; id <= 3; ++id) {
            const std::string address = "Test/DyeHair" + std::to_string(id);
            AddPrefab(address, R"({"name": "DyeHair)" + std::to_string(id) +
                                   R"(", "components": [{"type": "BaseItem", "id": 1, "fields": {
                    "_itemType": "Hair", "_id": )" +
                                   std::to_string(id) + R"(, "_meshRenderers": [3]}}],
                "children": [{"name": "Strands", "components": [{"type": "MeshRenderer", "id": 3,
                    "fields": {"materials": ["Test/Skin0", "Test/Skin1"]}}]}]})");
            hairs.Add(id, ClothingInfor(nullptr, Tessik::AssetReference(address)));
        }
        auto catalogue = std::make_unique<ClothingSO>();
        catalogue->clothingDict.Add(CustomType::Hair, hairs);
        store.Add<ClothingSO>("Test/DyeHairs", std::move(catalogue));
    }

    /// Characters A and B (A carries aComponents), then the extra nodes.
    void BuildPair(const std::string& aComponents = "", const std::vector<std::string>& extra = {},
                   const std::string& characterFields = "") {
        std::vector<std::string> nodes = extra;
        // This catalogue holds hair only, in styles 1 to 3, so a hair switch can end in no other
        // id.
        nodes.push_back(R"({"name": "Wardrobe", "components": [{"type": "ClothingManager",
            "fields": {"_clothingSO": "Test/DyeHairs"}}]})");
        // Both characters get the same fields but only A the extra components, so a reaction
        // sitting on a character is found on A.
        BuildAnimated(
            {ReactNode("A", characterFields, aComponents), ReactNode("B", characterFields)}, nodes);
        // One step lets the new objects start up before a test calls into them.
        Step();
    }
    template <class T>
    static T& Comp(const std::string& name) {
        return *Require(name)->GetComponent<T>();
    }
    static engine::Ref<InteractiveObjects> HandOf(const std::string& name, HandType hand) {
        return Rig(name).Hand(hand)->GetComponent<InteractiveObjects>();
    }
    static engine::Ref<InteractiveObjects> HeadOf(const std::string& name) {
        return FindIn(name, "HeadTarget")->GetComponent<InteractiveObjects>();
    }
    static engine::Ref<InteractiveObjects> BodyOf(const std::string& name) {
        return Require(name)->GetComponent<InteractiveObjects>();
    }
    static engine::Ref<InteractiveObjects> ThingOf(const std::string& name) {
        return Require(name)->GetComponent<InteractiveObjects>();
    }
    static engine::SceneObject* FindIn(const std::string& root, const std::string& child) {
        // A and B have children of the same names, so the search stays within one root; a lookup
        // by name over the whole scene could return the other character's part. Only direct
        // children are searched.
        for (const auto& c : Require(root)->Children())
            if (c->Name() == child)
                return c.get();
        // Throwing makes the test fail with both names in the message instead of going on with a
        // null pointer.
        throw std::runtime_error("no " + child + " under " + root);
    }
    /// The state the character's layer 0 is in or fading to.
    static std::string StateOf(const std::string& name) {
        engine::Animator& anim = AnimatorOf(name);
        // During a cross-fade the current state is still the old one, so the next state is what
        // the character was last told to play.
        if (anim.IsInTransition(0))
            return anim.GetNextAnimatorStateInfo(0).name;
        return anim.GetCurrentAnimatorStateInfo(0).name;
    }
    static void PutInState(const std::string& name, const std::string& state) {
        AnimatorOf(name).Play(state, 0);
        // Advancing by zero lets the animator enter the state at once without time passing, so a
        // following check or call already sees it.
        AnimatorOf(name).Advance(0);
    }
    static bool HandsOn(const std::string& name) {
        // True needs both colliders on. False therefore means that at least one is off, not that
        // both are.
        return Rig(name).Hand(HandType::Left)->GetComponent<engine::BoxCollider>()->Enabled() &&
               Rig(name).Hand(HandType::Right)->GetComponent<engine::BoxCollider>()->Enabled();
    }
    /// The hair id a character wears (-1: none).
    static int Hair(const std::string& name) {
        return Character(name).GetCurrentItemName(CustomType::Hair);
    }
    /// The colour of the character's worn hair.
    static engine::Color HairColor(const std::string& name) {
        // The character has to be wearing hair. The second material is read because that is the
        // one the dye colours.
        BaseItem* hair = Rig(name).currentItemEquip().GetValueByKey(CustomType::Hair).Get();
        return hair->GetComponentInChildren<engine::MeshRenderer>()
            ->GetMaterials()
            .at(1)
            ->GetColor();
    }
    /// Lets the character ask for kind again.
    static void Ask(const std::string& name) {
        // The flag lies in the shared state and not in the character, so it is cleared for each
        // one who asks; tests call this for A and B in turn. The ignored kind is lifted before the
        // request is drawn.
        State().existRequest = false;
        Character(name).SetIgnoreRequest(CharacterRequestType::None);
        Character(name).RandomRequest();
    }
};

TEST_F(CharacterReactionsTest, AnEmotionStaysWithTheCharacterItWasGivenToUntilTheItemLeaves) {
    BuildPair("", {Held("Held", R"({"type": "O_ChangeEmotion", "fields": {"emotions": ["Emo2"]}})"),
                   Held("Food", R"({"type": "O_ChangeEmotion", "fields": {"emotions": ["Emo2"],
                        "_isFood": true, "_ripeObj": 9}})",
                        R"({"name": "Ripe", "id": 9, "active": false})")});
    auto& reaction = Comp<O_ChangeEmotion>("Held");
    struct Case {
        const char* head;  // "" none, "A", "B"
        bool stop;
        float eyesA, eyesB;
    };
    // An eye value of 0.25 is what "Emo2" shows, and 0 is the neutral face. The reaction remembers
    // one character at a time: after the move from A to B only B is reset, so A stays at 0.25
    // through all the remaining rows.
    const Case steps[] = {
        {"A", false, 0.25f, 0},
        {"A", false, 0.25f, 0},
        // Straight to B: B shows one, A keeps its own.
        {"B", false, 0.25f, 0.25f},
        // Off the heads: only the remembered character is reset.
        {"", false, 0.25f, 0},
        {"B", false, 0.25f, 0.25f},
        {"B", true, 0.25f, 0},
    };
    for (const Case& s : steps) {
        SCOPED_TRACE(std::string("head '") + s.head + "'" + (s.stop ? " stop" : ""));
        State()._targetHead = *s.head ? HeadOf(s.head) : engine::Ref<InteractiveObjects>();
        if (s.stop)
            reaction.OnStop();
        else
            reaction.OnPlay();
        EXPECT_FLOAT_EQ(Eyes("A"), s.eyesA);
        EXPECT_FLOAT_EQ(Eyes("B"), s.eyesB);
    }
    EXPECT_FALSE(reaction.character());
    // Food whose ripe part is hidden shows nothing.
    auto& unripe = Comp<O_ChangeEmotion>("Food");
    // Object 9, the ripe part, is inactive here. The play over B then changes no eyes and
    // remembers nobody, so there is nothing for a later stop to reset.
    State()._targetHead = HeadOf("B");
    unripe.OnPlay();
    EXPECT_FLOAT_EQ(Eyes("B"), 0);
    EXPECT_FALSE(unripe.character());
}

TEST_F(CharacterReactionsTest, HairSwitchesOncePerHeadAfterTheDelayAndTriesTheHairDo) {
    BuildPair("",
              {Held("Held", R"({"type": "Drag_CharacterSwicthHair", "fields": {"_delayTime": 0.2}},
                    {"type": "Drag_CharacterSwitchHairColor", "fields": {
                       "_color": {"r": 1, "g": 0, "b": 0, "a": 1}}})")},
              R"(, "_useDefaultRequest": true, "_defaultRequest": "HairDressing")");
    StepSeconds(0.6);  // both ask for a hair-do
    ASSERT_EQ(Character("A").requestType(), CharacterRequestType::HairDressing);
    auto& hair = Comp<Drag_CharacterSwicthHair>("Held");
    // Taken before the first switch, so that each met request shows as exactly one more gold: plus
    // 1 after A and plus 2 after B.
    const int gold = UserDataService::GetGold();
    // Over A: a new style at once, and the request is met.
    State()._targetHead = HeadOf("A");
    hair.OnEvent();
    // Read right after the switch and before any step, so it is the moment from which the delay
    // runs.
    const double switchedA = engine::Time::GameTime();
    const int firstA = Hair("A");
    EXPECT_NE(firstA, -1);
    EXPECT_EQ(UserDataService::GetGold(), gold + 1);
    // A long hover switches once.
    for (int i = 0; i < 5; ++i) {
        Step();
        hair.OnEvent();
    }
    EXPECT_EQ(Hair("A"), firstA);
    // Straight to B within the delay: B switches at the first step 0.2 s after A's switch.
    State()._targetHead = HeadOf("B");
    bool switchedB = false;
    // The loop ends at B's switch, or after 20 steps if that never comes; the check behind it
    // tells the two apart.
    for (int i = 0; i < 20 && !switchedB; ++i) {
        Step();
        hair.OnEvent();
        // Written as "not less than" with a float limit, so that the border step falls on the
        // intended side. As a double, 0.2f is slightly above 0.2, so an elapsed time of exactly
        // 0.2 would not be due yet.
        const bool due = !(engine::Time::GameTime() - switchedA < 0.2f);
        EXPECT_EQ(Hair("B") != -1, due) << "step " << i;
        switchedB = Hair("B") != -1;
    }
    EXPECT_TRUE(switchedB);
    EXPECT_EQ(UserDataService::GetGold(), gold + 2);
    const int firstB = Hair("B");
    // A second is well past the delay, so if the hair still stays the same, it is the unchanged
    // head that holds it back and not the time.
    StepSeconds(1);
    hair.OnEvent();
    EXPECT_EQ(Hair("B"), firstB);
    // Away and back: a different style.
    State()._targetHead = {};
    // This event without a head makes the reaction forget B. If only the target were changed, with
    // no event in between, B would still count as the same head.
    hair.OnEvent();
    State()._targetHead = HeadOf("B");
    hair.OnEvent();
    EXPECT_NE(Hair("B"), firstB);
    EXPECT_NE(Hair("B"), -1);

    // The colour goes on once per new head.
    auto& dye = Comp<Drag_CharacterSwitchHairColor>("Held");
    const engine::Color red(1, 0, 0, 1), white(1, 1, 1, 1);
    // Sets the colour directly on the same material the dye changes, without going through the
    // reaction.
    const auto paint = [](const std::string& name, const engine::Color& c) {
        BaseItem* item = Rig(name).currentItemEquip().GetValueByKey(CustomType::Hair).Get();
        item->GetComponentInChildren<engine::MeshRenderer>()->GetMaterials().at(1)->SetColor(
            engine::Material::kMainColorProperty, c);
    };
    struct Case {
        const char* head;
        engine::Color a, b;
    };
    paint("A", white);
    paint("B", white);
    // Each row starts from white, so red means that this very event dyed the hair. The second row
    // repeats A and stays white. The empty row forgets A, and so the last row dyes it again.
    const Case steps[] = {{"A", red, white}, {"A", white, white}, {"B", white, red},
                          {"A", red, white}, {"", white, white},  {"A", red, white}};
    for (const Case& s : steps) {
        SCOPED_TRACE(std::string("head '") + s.head + "'");
        State()._targetHead = *s.head ? HeadOf(s.head) : engine::Ref<InteractiveObjects>();
        dye.OnEvent();
        EXPECT_EQ(HairColor("A"), s.a);
        EXPECT_EQ(HairColor("B"), s.b);
        // Repainting both after each row keeps an earlier dye from being taken for a new one.
        paint("A", white);
        paint("B", white);
    }
}

TEST_F(CharacterReactionsTest, TheSeatsPoseComesAtTheFirstPlayAndTheStopPlaysIdleOnce) {
    // The seat has id 3, the receiver id that Thing expects, and its parent 5 is the "ChairSeat"
    // child.
    const std::string seat = R"({"type": "Targeted_CharacterGetAnimation", "id": 3, "fields": {
        "_clipName": "Sit", "_mainAnimType": "Sit", "_hideEmoBar": true, "_hideActionBar": true,
        "_animGroupIDs": [1], "_parent": 5}})";
    BuildPair(R"({"type": "O_CharacterAnimation", "fields": {"_character": 1002}},
                 {"type": "O_PlayAnim", "fields": {"_character": 1002}},)",
              {Thing("Chair", 30, false, seat), Thing("Floor", 31)});
    Targeted_Character& a = Character("A");
    auto& pose = Comp<O_CharacterAnimation>("A");
    State()._targetInteractiveObject = ThingOf("Chair");
    pose.OnPlay();
    Step();
    EXPECT_EQ(a.mainAnimType(), MainAnimType::Sit);
    EXPECT_TRUE(a.hideEmoBar && a.hideActionBar);
    EXPECT_EQ(a.defaultAnim(), "Sit");
    EXPECT_EQ(StateOf("A"), "Sit");
    EXPECT_FALSE(pose.idleAnim);
    // Later plays take nothing more.
    const int reloads = a.reloadCount();
    pose.OnPlay();
    EXPECT_EQ(a.reloadCount(), reloads);
    // The stop stands the character up and plays idle; a second stop leaves the clip alone.
    pose.OnStop();
    Step();
    EXPECT_EQ(a.mainAnimType(), MainAnimType::Stand);
    EXPECT_FALSE(a.hideEmoBar || a.hideActionBar);
    EXPECT_EQ(a.defaultAnim(), "");
    EXPECT_EQ(StateOf("A"), "idle");
    // A state that neither the pose nor the stop would choose. If the second stop played anything,
    // "Wave" would be gone.
    PutInState("A", "Wave");
    pose.OnStop();
    Step();
    EXPECT_EQ(StateOf("A"), "Wave");
    // In a carrying idle the stop plays nothing either.
    pose.OnPlay();
    // The character takes the chair's pose first and is then stopped over an object without a
    // seat, which puts it back into a standing state for the next check.
    State()._targetInteractiveObject = ThingOf("Floor");
    pose.OnStop();
    PutInState("A", "Idle_Basket");
    // The flag is forced back so that an idle is due again. What holds the clip back is then the
    // carrying state alone, and the flag stays false because no idle was played.
    pose.idleAnim = false;
    pose.OnStop();
    Step();
    EXPECT_EQ(StateOf("A"), "Idle_Basket");
    EXPECT_FALSE(pose.idleAnim);

    // O_PlayAnim acts on the stop only, with the posture and groups but no clip or bar flags.
    auto& posture = Comp<O_PlayAnim>("A");
    State()._targetInteractiveObject = ThingOf("Chair");
    // The play over the chair leaves the character standing; the stop below is the call that takes
    // the seat's posture.
    posture.OnPlay();
    EXPECT_EQ(a.mainAnimType(), MainAnimType::Stand);
    posture.OnStop();
    EXPECT_EQ(a.mainAnimType(), MainAnimType::Sit);
    EXPECT_EQ(a.defaultAnim(), "");
    EXPECT_FALSE(a.hideEmoBar);
}

TEST_F(CharacterReactionsTest, AHoveredHandReachesOutAndASetClipTurnsTheHandsOffUntilTheStop) {
    BuildPair("", {Held("Reach", R"({"type": "O_CharacterHandAnimation"})"),
                   Held("Held", R"({"type": "O_PlayAnimation", "fields": {
                       "_specificNameAnimation": "Special"}})"),
                   ItemNode("Cup", 3000, 3, 1, "Drink", "[1]")});

    // The plain reach: a cross-fade to the hand's state; leaving turns the bool off.
    auto& reach = Comp<O_CharacterHandAnimation>("Reach");
    struct Case {
        const char* hand;  // "" none, "L", "R"
        bool handAnim;
        const char* state;
    };
    // Moving from left to right goes straight to the other hand's state. In the last row the bool
    // turns off but the state stays "RightHand", because leaving starts no fade of its own.
    const Case reachSteps[] = {{"", false, "idle"},
                               {"L", true, "LeftHand"},
                               {"L", true, "LeftHand"},
                               {"R", true, "RightHand"},
                               {"", false, "RightHand"}};
    for (const Case& s : reachSteps) {
        SCOPED_TRACE(std::string("hand '") + s.hand + "'");
        State()._targetHand = !*s.hand         ? engine::Ref<InteractiveObjects>()
                              : *s.hand == 'L' ? HandOf("A", HandType::Left)
                                               : HandOf("A", HandType::Right);
        reach.OnPlay();
        Step();
        EXPECT_EQ(AnimatorOf("A").GetBool("HandAnim"), s.handAnim);
        EXPECT_EQ(StateOf("A"), s.state);
    }

    // The set clip over the left hand: the right hand lets go, the clip plays, hands go off.
    Hold(Rig("A"), "Cup", HandType::Right);
    g_journal.clear();
    auto& play = Comp<O_PlayAnimation>("Held");
    State()._targetHand = HandOf("A", HandType::Left);
    play.OnPlay();
    Step();
    EXPECT_TRUE(AnimatorOf("A").GetBool("HandAnim"));
    EXPECT_EQ(g_journal, Texts{"Cup:cdrop"});  // the right hand let go
    EXPECT_EQ(Character("A").specialAnim(), "Special");
    EXPECT_EQ(StateOf("A"), "Special");
    EXPECT_FALSE(HandsOn("A"));
    // Leaving: back to idle with the hands still off, and no restart of the clip.
    State()._targetHand = {};
    play.OnPlay();
    Step();
    EXPECT_FALSE(AnimatorOf("A").GetBool("HandAnim"));
    EXPECT_EQ(StateOf("A"), "idle");
    EXPECT_FALSE(HandsOn("A"));
    play.OnPlay();
    EXPECT_FALSE(HandsOn("A"));
    // The stop turns the hands on again although the hand was forgotten.
    play.OnStop();
    EXPECT_TRUE(HandsOn("A"));
    // B's hands were not turned off at any point, so this only checks that the stop leaves another
    // character's hands on.
    EXPECT_TRUE(HandsOn("B"));

    // The reach's stop clears the special clip.
    State()._targetHand = HandOf("A", HandType::Left);
    reach.OnPlay();
    reach.OnStop();
    EXPECT_EQ(Character("A").specialAnim(), "");
    EXPECT_FALSE(AnimatorOf("A").GetBool("HandAnim"));
}

TEST_F(CharacterReactionsTest, ABodyRequestIsTriedOncePerEntry) {
    // Leaves Food as the only kind to draw, so each request matches the held item and an unpaid
    // row cannot come from a different wish. It has to be set before the scene is built.
    requestKinds_ = R"(["Food"])";
    BuildPair("", {Held("Held", R"({"type": "O_TryMeetCharacterRequest", "fields": {
                       "_requestType": "Food"}})"),
                   Thing("Table", 30)});
    auto& meet = Comp<O_TryMeetCharacterRequest>("Held");
    Ask("A");
    Ask("B");
    struct Case {
        const char* over;  // "A", "B" (bodies), "Table", "" none, "stop"
        int paid;
    };
    // A pays on the first play and not on the second, although it has asked again by then. The
    // table, the stop and the empty target each end the visit, so the next play over the same body
    // pays once more. Going from A straight to B counts as a new entry too.
    const Case steps[] = {{"A", 1}, {"A", 0},    {"Table", 0}, {"A", 1}, {"B", 1},
                          {"B", 0}, {"stop", 0}, {"B", 1},     {"", 0},  {"B", 1}};
    for (const Case& s : steps) {
        SCOPED_TRACE(std::string("over '") + s.over + "'");
        const std::string over = s.over;
        // Read anew in each row, so the difference is what this row alone paid.
        const int gold = UserDataService::GetGold();
        if (over == "stop") {
            meet.OnStop();
        } else {
            State()._targetInteractiveObject = over == ""        ? engine::Ref<InteractiveObjects>()
                                               : over == "Table" ? ThingOf("Table")
                                                                 : BodyOf(over);
            meet.OnPlay();
        }
        EXPECT_EQ(UserDataService::GetGold() - gold, s.paid);
        // Both ask again after each paid row, so a request is open whenever a row expects 0. That
        // 0 then shows that the entry was already used, not that nothing was asked.
        if (s.paid) {
            Ask("A");
            Ask("B");
        }
    }
}

TEST_F(CharacterReactionsTest, AHeldCharacterReachesUpToAnUnlockedListedObject) {
    // The reaction sits on A itself and gets A's animator, 1090, and A's character component,
    // 1002. Only objects of kind 12 are listed.
    BuildPair(R"({"type": "O_CharacterTargetObjectAnimation", "fields": {"_objectIDs": [12],
                    "_anim": 1090, "_character": 1002}},)",
              {Thing("Shelf", 12), Thing("Cupboard", 12), Thing("LockedShelf", 12, true),
               Thing("Table", 30)});
    auto& reach = Comp<O_CharacterTargetObjectAnimation>("A");
    struct Case {
        const char* over;  // "" none, "stop", or an object
        bool handUp;
        const char* state;
        bool handdown;  // logged "handdown"
    };
    // Going from one listed object to another keeps the arm up. The locked shelf is listed too,
    // but it lowers the arm and writes "handdown"; the unlisted table and the stop write nothing.
    // The state stays "HandUp" in all these rows, since only the bool is turned off.
    const Case steps[] = {
        {"", false, "idle", false},
        {"Shelf", true, "HandUp", false},
        {"Shelf", true, "HandUp", false},
        {"Cupboard", true, "HandUp", false},
        {"LockedShelf", false, "HandUp", true},
        {"Table", false, "HandUp", false},
        {"Shelf", true, "HandUp", false},
        {"stop", false, "HandUp", false},
        {"stop", false, "HandUp", false},
    };
    for (const Case& s : steps) {
        SCOPED_TRACE(std::string("over '") + s.over + "'");
        const std::string over = s.over;
        // Cleared for each row, since a "handdown" from the locked shelf would otherwise be found
        // again in the rows after it.
        log_->Clear();
        if (over == "stop") {
            reach.OnStop();
        } else {
            State()._targetInteractiveObject =
                over.empty() ? engine::Ref<InteractiveObjects>() : ThingOf(over);
            reach.OnPlay();
        }
        Step();
        EXPECT_EQ(AnimatorOf("A").GetBool("HandUp"), s.handUp);
        EXPECT_EQ(StateOf("A"), s.state);
        EXPECT_EQ(Logged(engine::LogLevel::Info, "handdown"), s.handdown);
    }
    // In a carrying idle it does not reach.
    PutInState("A", "Idle_Basket");
    State()._targetInteractiveObject = ThingOf("Shelf");
    reach.OnPlay();
    EXPECT_FALSE(AnimatorOf("A").GetBool("HandUp"));
    EXPECT_FALSE(reach.target());
}

TEST_F(CharacterReactionsTest, TheColliderEventIsRaisedOncePerPlayAndPerStop) {
    BuildPair("", {Held("Held", R"({"type": "O_CharacterToggleColliderEvent"})")});
    // Subscribed after the build, so events raised while the scene starts up are not counted.
    Recorder<CharacterInteractiveColliderEvent> events;
    auto& toggle = Comp<O_CharacterToggleColliderEvent>("Held");
    // The first stop has no play before it and raises nothing. Of the two plays in a row only the
    // first raises Enable, of the two stops only the first raises Disable, and the last play
    // raises Enable again: six calls, three events.
    for (const bool play : {false, true, true, false, false, true})
        play ? toggle.OnPlay() : toggle.OnStop();
    std::vector<CharacterInteractiveColliderEventType> got;
    for (const auto& e : events.got)
        got.push_back(e.EventType);
    using Type = CharacterInteractiveColliderEventType;
    EXPECT_EQ(got, (std::vector<Type>{Type::Enable, Type::Disable, Type::Enable}));
}

}  // namespace
}  // namespace characters_testing
