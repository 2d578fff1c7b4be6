// Slots: what each kind of slot answers, reservations, resets and the clean-up of points.

#include "PlacementScene.h"

namespace interaction_testing {
namespace {

// A readable form of a query answer: the object of a transform or interactive object, an int,
// "none", or "-" when the slot does not answer the query at all.
std::string Answer(Targeted_Parent& slot, TargetedEventType type) {
    if (!slot.CanGetValue(type))
        return "-";
    const ::TargetedValue v = slot.GetValue(type);
    if (auto t = v.AsTransform())
        return t->GetSceneObject().Name();
    if (auto o = v.AsInteractiveObjects())
        return o->GetSceneObject().Name();
    if (auto i = v.AsInt())
        return std::to_string(*i);
    return "none";
}

// Single (a cup on Busy), a stack holding a plate, points with the first taken, points all
// taken, and a multi-point slot without points.
std::string Slots() {
    return Slot("Free", 1000, 30, {0, 0, 0}) + ",\n" +
           Slot("Busy", 1100, 30, {2, 0, 0}, R"("_child": 5008)") + ",\n" +
           Slot("Pile", 1200, 31, {4, 0, 0}, R"("_stack": true, "_child": 5108)") + ",\n" +
           Slot("Shelf", 1300, 32, {0, 2, 0}, "", 3) + ",\n" +
           Slot("Full", 1400, 33, {2, 2, 0}, "", 2) + ",\n" +
           Slot("Bare", 1500, 34, {4, 2, 0}, R"("_useMultiPoint": true)") + ",\n" +
           Plate("Cup", 5000, 41, {2, 0.5f, 0}) + ",\n" +
           Plate("PilePlate", 5100, 40, {4, 0.5f, 0}) + ",\n" + Plate("Held", 5200, 40, {0, 3, 0}) +
           ",\n" + Plate("Other", 5300, 40, {1, 3, 0});
}

class TargetedParentTest : public PlacementTest {
  protected:
    void SetUp() override {
        PlacementTest::SetUp();
        Open(Slots());
        // The first point of the shelf and both points of Full are taken.
        Comp<TPoint>("ShelfP0").SetChild(&Obj("Other"));
        Comp<TPoint>("FullP0").SetChild(&Obj("Other"));
        Comp<TPoint>("FullP1").SetChild(&Obj("Cup"));
    }
};

TEST_F(TargetedParentTest, EachKindOfSlotAnswersItsFourQueries) {
    struct Case {
        const char* slot;
        const char* newParent;
        const char* childBase;
        const char* multi;
        const char* emptyCount;
    };
    const Case cases[] = {
        {"Free", "FreeSeat", "Free", "-", "0"},
        {"Busy", "-", "-", "-", "-"},
        {"Pile", "PilePlateSeat", "PilePlate", "-", "0"},
        {"Shelf", "ShelfSeat", "Shelf", "ShelfP1Seat", "2"},
        {"Full", "FullSeat", "Full", "none", "0"},
        {"Bare", "BareSeat", "Bare", "none", "0"},
    };
    for (const Case& c : cases) {
        Targeted_Parent& slot = SlotOf(c.slot);
        EXPECT_EQ(Answer(slot, TargetedEventType::GetNewParent), c.newParent) << c.slot;
        EXPECT_EQ(Answer(slot, TargetedEventType::GetChildBase), c.childBase) << c.slot;
        EXPECT_EQ(Answer(slot, TargetedEventType::MultiGetNewParent), c.multi) << c.slot;
        EXPECT_EQ(Answer(slot, TargetedEventType::GetEmptyCountPoint), c.emptyCount) << c.slot;
        EXPECT_FALSE(slot.CanGetValue(TargetedEventType::GetCharacter)) << c.slot;
    }
    // The multi-point slot without points says which field is missing.
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Targeted_Parent: _points missing on 'Bare'"));
}

TEST_F(TargetedParentTest, AFullPointSlotKeepsItsLastReservation) {
    Targeted_Parent& full = SlotOf("Full");
    Comp<TPoint>("FullP1").SetChild(nullptr);
    EXPECT_EQ(Answer(full, TargetedEventType::MultiGetNewParent), "FullP1Seat");
    Comp<TPoint>("FullP1").SetChild(&Obj("Cup"));
    EXPECT_EQ(Answer(full, TargetedEventType::MultiGetNewParent), "none");
    EXPECT_EQ(full.currentPoint().Get(), &Comp<TPoint>("FullP1"));
}

TEST_F(TargetedParentTest, NewChildSeatsTheHeldObjectOnTheReservedPointElseOnTheSlot) {
    Targeted_Parent& shelf = SlotOf("Shelf");
    Hold("Held");
    EXPECT_EQ(Answer(shelf, TargetedEventType::MultiGetNewParent), "ShelfP1Seat");
    Obj("Shelf").TargetedEvent(TargetedEventType::NewChild);
    EXPECT_EQ(ChildName(Comp<TPoint>("ShelfP1")), "Held");
    EXPECT_FALSE(shelf.currentPoint());
    EXPECT_EQ(ChildName(shelf), "-");
    // Without a reservation the slot itself takes the held object.
    Obj("Shelf").TargetedEvent(TargetedEventType::NewChild);
    EXPECT_EQ(ChildName(shelf), "Held");
    // A stack slot hands NewChild to its child, which seats it as a slot of its own.
    Obj("Pile").TargetedEvent(TargetedEventType::NewChild);
    EXPECT_EQ(ChildName(SlotOf("PilePlate")), "Held");
    EXPECT_EQ(ChildName(SlotOf("Pile")), "PilePlate");
}

TEST_F(PlacementTest, ResetChildFreesThePointOfTheHeldObjectWithoutTheResetEvent) {
    Open(Slot("Rack", 2000, 35, {0, 5, 0},
              R"("_resetChildEvent": [{"target": 2005, "method": "Ping"}])", 2, "",
              R"(, {"type": "PingProbe", "id": 2005})") +
         ",\n" + Plate("A", 6000, 40, {0, 6, 0}) + ",\n" + Plate("B", 6100, 40, {1, 6, 0}));
    Comp<TPoint>("RackP0").SetChild(&Obj("A"));
    Comp<TPoint>("RackP1").SetChild(&Obj("B"));
    Hold("B");
    Obj("Rack").TargetedEvent(TargetedEventType::ResetChild);
    EXPECT_EQ(ChildName(Comp<TPoint>("RackP0")), "A");
    EXPECT_EQ(ChildName(Comp<TPoint>("RackP1")), "-");
    EXPECT_EQ(Comp<PingProbe>("Rack").pings, 0);
    // No point holds the held object: the slot's own child is cleared and the event runs.
    Obj("Rack").TargetedEvent(TargetedEventType::ResetChild);
    EXPECT_EQ(ChildName(Comp<TPoint>("RackP0")), "A");
    EXPECT_EQ(Comp<PingProbe>("Rack").pings, 1);
}

TEST_F(TargetedParentTest, ADeactivatedPointSlotDestroysItsChildrenAndItsPointsAreFree) {
    FindObject("Shelf")->SetActive(false);
    EXPECT_NE(FindObject("Other"), nullptr);  // gone only at the end of the frame
    Step();
    EXPECT_EQ(FindObject("Other"), nullptr);
    FindObject("Shelf")->SetActive(true);
    EXPECT_EQ(Answer(SlotOf("Shelf"), TargetedEventType::GetEmptyCountPoint), "3");
    // A single slot keeps its child when it goes inactive.
    FindObject("Busy")->SetActive(false);
    Step();
    EXPECT_NE(FindObject("Cup"), nullptr);
}

TEST_F(PlacementTest, ASlotPlaysItsTweensOnlyWhileItHoldsAChild) {
    Open(Slot("Stand", 2000, 35, {0, 5, 0}, "", 0, "",
              R"(, {"type": "RecTween", "id": 2090, "fields": {"_label": "T"}},
                 {"type": "RecReaction", "id": 2091, "fields": {"_label": "A"}},
                 {"type": "RecReaction", "id": 2092, "fields": {"_label": "B"}},
                 {"type": "ObjectAudio", "fields": {"_clipType": "Tap"}},
                 {"type": "PlayTweenAnim", "fields": {"_tweenAnims": [2090, null],
                    "_ortherActionsOnPlay": [2091], "_ortherActionsOnStop": [2092],
                    "_audio": true, "_subClip": "CocChen"}})") +
         ",\n" + Plate("Vase", 6000, 40, {0, 6, 0}));
    Obj("Stand").TargetedEvent(TargetedEventType::PlayTweenAnim);
    EXPECT_TRUE(g_journal.empty());
    SlotOf("Stand").SetChild(&Obj("Vase"));
    Obj("Stand").TargetedEvent(TargetedEventType::PlayTweenAnim);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Play tween animation on child: Vase"));
    EXPECT_EQ(g_journal, (std::vector<std::string>{"T:tween", "A:play", "B:stop"}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Sounds/Tap", "Sounds/Cup"}));
}

TEST_F(PlacementTest, ASlotWithoutASeatIsReportedAndAPileThatLoopsIsRefused) {
    Open(Slot("NoSeat", 3000, 36, {0, -5, 0}, R"("_parent": null)") + ",\n" +
         Slot("Loop", 3100, 37, {2, -5, 0}, R"("_stack": true, "_child": 3103)"));
    EXPECT_EQ(Answer(SlotOf("NoSeat"), TargetedEventType::GetNewParent), "none");
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Targeted_Parent: _parent missing on 'NoSeat'"));
    EXPECT_EQ(Answer(SlotOf("Loop"), TargetedEventType::GetNewParent), "none");
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "Targeted_Parent: the question GetNewParent comes back to 'Loop'"));
}

}  // namespace
}  // namespace interaction_testing
