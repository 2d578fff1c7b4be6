// Drop-target highlighting of a held object, as step sequences: after each step the markers
// shown, the events the targets heard, the spin and the shake are checked.

#include "DragScene.h"

namespace interaction_testing {
namespace {

using Texts = std::vector<std::string>;

/// One drag step (or the release) and what it must leave.
struct DragCase {
    const char* over;  // object target ("" none)
    const char* head;  // head target ("" none)
    bool release;      // the finger lets go instead of a drag step
    const char* lit;   // markers shown afterwards
    bool spin;         // the spin runs and CanShowPoint is set
    bool shaking;      // the endless shake runs
    Texts heard;       // events the targets heard in this step
};

class DragShowPointTest : public DragTest {
  protected:
    void Run(const std::vector<DragCase>& steps) {
        auto& showPoint = Comp<Drag_ShowPoint>("Cup");
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const DragCase& s = steps[i];
            SCOPED_TRACE("step " + std::to_string(i) + " over '" + s.over + "'");
            g_journal.clear();
            Over(s.over);
            OverHead(s.head);
            if (s.release)
                State().PointerUpHidePoint();
            else
                showPoint.OnEvent();
            engine::Engine::Current().Step(1.0f / 60);
            EXPECT_EQ(Lit(), s.lit);
            EXPECT_EQ(g_journal, s.heard);
            EXPECT_EQ(Comp<O_RoutateObject>("Cup").IsSpinning(), s.spin);
            EXPECT_EQ(showPoint.CanShowPoint(), s.spin);
            EXPECT_EQ(Comp<TA_Shake>("CupBody").isShaking(), s.shaking);
        }
    }
    void SetUpHold() { State()._currentHoldObject = &Obj("Cup"); }
};

TEST_F(DragShowPointTest, TargetsLightUpOneAtATimeAndLeavingThemAllShakesTheObject) {
    Open(Cup() + ",\n" + Targets());
    SetUpHold();
    Run({
        {"", "", false, "", false, false, {}},
        {"SlotA", "", false, "SlotA", true, false, {"SlotA:ShowPoint"}},
        {"SlotA", "", false, "SlotA", true, false, {}},
        // The first marker is hidden before the second is decided.
        {"SlotB", "", false, "SlotB", true, false, {"SlotA:HidePoint", "SlotB:ShowPoint"}},
        // An occupied slot stays dark, and the spin of the lit one stops.
        {"Full", "", false, "", false, false, {"SlotB:HidePoint", "Full:HidePoint"}},
        {"SlotA", "", false, "SlotA", true, false, {"Full:HidePoint", "SlotA:ShowPoint"}},
        // Away from every target: hidden, stopped, shaking.
        {"", "", false, "", false, true, {"SlotA:HidePoint"}},
        {"", "", false, "", false, true, {}},
        // Lighting up again stops the shake.
        {"SlotB", "", false, "SlotB", true, false, {"SlotB:ShowPoint"}},
        // A holder that cannot take the cup hides its marker and stops the spin.
        {"FullHolder", "", false, "", false, false, {"SlotB:HidePoint", "FullHolder:HidePoint"}},
        // A holder with room lights up.
        {"FreeHolder",
         "",
         false,
         "FreeHolder",
         true,
         false,
         {"FullHolder:HidePoint", "FreeHolder:ShowPoint"}},
        // The release hides the lit target (the state's release also hides the step's targets).
        {"FreeHolder",
         "",
         true,
         "",
         false,
         false,
         {"FreeHolder:HidePoint", "FreeHolder:HidePoint"}},
    });
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "hide"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "show"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "FreeHolder"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "can add: false"));
    EXPECT_EQ(Comp<Drag_ShowPoint>("Cup").targetObject().Get(), nullptr);
}

TEST_F(DragShowPointTest, ALockedTargetOrAHeadUnderUneatableFoodLeavesTheHighlightAsItWas) {
    Open(Cup(R"(, {"type": "Food", "id": 107})") + ",\n" + Targets());
    SetUpHold();
    Comp<Food>("Cup").canEat = false;
    Run({
        {"SlotA", "", false, "SlotA", true, false, {"SlotA:ShowPoint"}},
        {"Locked", "", false, "SlotA", true, false, {}},
        {"SlotB", "Head", false, "SlotA", true, false, {}},
        {"", "Head", false, "SlotA", true, false, {}},
    });
    // Edible again: the head lights up; then a release over the locked target hides it.
    Comp<Food>("Cup").canEat = true;
    Run({
        {"", "Head", false, "Head", true, false, {"SlotA:HidePoint", "Head:ShowPoint"}},
        {"Locked", "", false, "Head", true, false, {}},
        {"Locked", "", true, "", false, false, {"Head:HidePoint"}},
        // The target is forgotten: the next lit slot hides nothing first.
        {"SlotA", "", false, "SlotA", true, false, {"SlotA:ShowPoint"}},
    });
}

TEST_F(DragShowPointTest, WithoutASpinOrAShakeTheHighlightStillWorks) {
    Open(R"({"name": "Bare", "components": [
           {"type": "InteractiveObjects", "id": 1002, "fields": {"_objectID": 51}},
           {"type": "Drag_ShowPoint", "id": 1004, "fields": {"_objectIDs": [30]}}]},
         )" +
         Targets());
    auto& showPoint = Comp<Drag_ShowPoint>("Bare");
    Over("SlotA");
    showPoint.OnEvent();
    EXPECT_EQ(Lit(), "SlotA");
    EXPECT_TRUE(showPoint.showing());
    // No spin is remembered, so the step ends with the spin flag cleared.
    EXPECT_FALSE(showPoint.CanShowPoint());
    Over("");
    showPoint.OnEvent();
    EXPECT_EQ(Lit(), "");
    EXPECT_FALSE(showPoint.showing());
}

TEST_F(DragShowPointTest, AddIdAppendsDuplicatesAndRemoveIdTakesTheFirstOnly) {
    Open(
        R"({"name": "Bare", "components": [{"type": "Drag_ShowPoint", "fields": {"_objectIDs": [30]}}]})");
    auto& showPoint = Comp<Drag_ShowPoint>("Bare");
    showPoint.AddID(-3);
    showPoint.AddID(-3);
    showPoint.RemoveID(-3);
    EXPECT_EQ(showPoint.objectIDs(), (std::vector<int>{30, -3}));
    showPoint.RemoveID(77);
    EXPECT_EQ(showPoint.objectIDs(), (std::vector<int>{30, -3}));
}

}  // namespace
}  // namespace interaction_testing
