// The kiosk: tickets one at a time, each after the last was taken, the empty screen, and the
// delayed refill that fills only the empty slots.

#include "PropsTest.h"
#include "characters/devices/KioskMachine.h"
#include "interaction/orther/O_SetParent.h"
#include "interaction/receivers/Targeted_Parent.h"

namespace props_testing {
namespace {

/// Slot i (ids 2000 + 100 i): a seat (InteractiveObjects +1, Targeted_Parent +3) whose tween moves
/// it forward by 0.3, holding "Ticket<i>" (+10) when filled.
std::string Slot(int i, bool filled) {
    const auto n = [i](int k) { return std::to_string(2000 + 100 * i + k); };
    const std::string ticket = R"({"name": "Ticket)" + std::to_string(i) + R"(", "id": )" + n(10) +
                               R"(, "components": [
        {"type": "InteractiveObjects", "id": )" +
                               n(11) + R"(, "fields": {"_objectID": 90}},
        {"type": "O_SetParent", "id": )" +
                               n(12) + R"(, "fields": {"_parent": )" + n(1) + "}}]}";
    return R"({"name": "Slot)" + std::to_string(i) + R"(", "id": )" + n(0) +
           R"(, "transform": {"position": {"x": )" + std::to_string(0.3 * i) +
           R"(, "y": 1, "z": 0}}, "components": [
        {"type": "InteractiveObjects", "id": )" +
           n(1) + R"(, "fields": {"_objectID": 91, "_interactiveAction": )" + n(2) + R"(}},
        {"type": "InteractiveAction", "id": )" +
           n(2) + R"(, "fields": {"_actionTargeted": [)" + n(3) + R"(]}},
        {"type": "Targeted_Parent", "id": )" +
           n(3) + R"(, "fields": {"_parent": )" + n(0) + (filled ? R"(, "_child": )" + n(11) : "") +
           R"(}},
        {"type": "TA_UpdateTransform", "id": )" +
           n(4) + R"(, "fields": {"_clickPlay": false, "_updatePosition": true, "_duration": 0.2,
           "_oldTransform": {"_position": {"x": )" +
           std::to_string(0.3 * i) + R"(, "y": 1, "z": 0}},
           "_newTransform": {"_position": {"x": )" +
           std::to_string(0.3 * i) + R"(, "y": 1, "z": -0.3}}}}],
      "children": [)" +
           (filled ? ticket : "") + "]}";
}

/// The kiosk with its two screens, six filled slots and six ticket templates (asleep under an
/// inactive holder).
std::string KioskScene() {
    std::string slots, templates, slotIds, templateIds;
    for (int i = 0; i < 6; ++i) {
        slots += ",\n" + Slot(i, true);
        slotIds += (i ? ", " : "") + std::to_string(2000 + 100 * i + 4);
        const std::string id = std::to_string(3000 + 10 * i);
        templates += std::string(i ? ",\n" : "") + R"({"name": "TicketTemplate)" +
                     std::to_string(i) + R"(", "id": )" + id + R"(, "components": [
            {"type": "InteractiveObjects", "fields": {"_objectID": 90}},
            {"type": "O_SetParent", "id": )" +
                     std::to_string(3000 + 10 * i + 1) + "}]}";
        templateIds += (i ? ", " : "") + std::to_string(3000 + 10 * i + 1);
    }
    return R"({"name": "Kiosk", "components": [{"type": "KioskMachine", "fields": {
        "_sticketTemplate": [)" +
           templateIds + R"(], "_stickets": [)" + slotIds + R"(],
        "_normalScreen": 1010, "_noSticketScreen": 1020}}],
      "children": [{"name": "NormalScreen", "id": 1010},
                   {"name": "EmptyScreen", "id": 1020, "active": false})" +
           slots + R"(]},
      {"name": "Templates", "active": false, "children": [)" +
           templates + "]}";
}

class KioskMachineTest : public PropsTest {
  protected:
    static KioskMachine& Kiosk() { return Comp<KioskMachine>("Kiosk"); }
    static TA_UpdateTransform& Tween(int i) {
        return Comp<TA_UpdateTransform>("Slot" + std::to_string(i));
    }
    /// Which slots have played their tween ("0 1 ...").
    static std::string Out() {
        std::string out;
        for (int i = 0; i < 6; ++i)
            if (Tween(i).isPlaying())
                out += (out.empty() ? "" : " ") + std::to_string(i);
        return out;
    }
    /// The player takes the ticket out of slot i: it leaves its seat and goes under the map.
    static void Take(int i) {
        engine::Transform& slot = Object("Slot" + std::to_string(i)).GetTransform();
        ASSERT_EQ(slot.ChildCount(), 1);
        engine::Transform* ticket = slot.GetChild(0);
        ticket->GetSceneObject().GetComponent<O_SetParent>()->OnStop();
        ticket->SetParent(&Object("Map").GetTransform(), true);
    }
};

TEST_F(KioskMachineTest, IssuesSixTicketsOneAtATimeEachAfterTheLastWasTaken) {
    Open(KioskScene());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("ticket " + std::to_string(i));
        EXPECT_TRUE(Shown("NormalScreen"));
        EXPECT_FALSE(Shown("EmptyScreen"));
        Kiosk().GetSticket();
        std::string expected;
        for (int k = 0; k <= i; ++k)
            expected += (k ? " " : "") + std::to_string(k);
        EXPECT_EQ(Out(), expected);
        EXPECT_EQ(Kiosk().index(), i + 1);
        // Until this ticket is taken the kiosk gives no other.
        Kiosk().GetSticket();
        Kiosk().GetSticket();
        EXPECT_EQ(Out(), expected);
        EXPECT_EQ(Kiosk().index(), i + 1);
        StepSeconds(0.3);
        Take(i);
    }
    // After the sixth ticket the out-of-tickets screen shows and nothing more comes out.
    EXPECT_FALSE(Shown("NormalScreen"));
    EXPECT_TRUE(Shown("EmptyScreen"));
    Kiosk().GetSticket();
    EXPECT_EQ(Kiosk().index(), 6);
}

TEST_F(KioskMachineTest, TheRefillComesAfterFiveSecondsIntoTheEmptySlotsOnly) {
    Open(KioskScene());
    for (int i = 0; i < 6; ++i) {
        Kiosk().GetSticket();
        if (i != 5)
            Take(i);  // the last ticket stays where it came out
    }
    // The player puts ticket 2 back into its slot: it holds a ticket again.
    Object("Ticket2").GetTransform().SetParent(&Object("Slot2").GetTransform(), false);
    ASSERT_TRUE(Shown("EmptyScreen"));
    StepSeconds(0.5);
    Kiosk().SticketReset();
    // Every slot goes back at once; the screens and tickets wait for the refill.
    EXPECT_EQ(Out(), "");
    StepSeconds(4.8);
    EXPECT_TRUE(Shown("EmptyScreen"));
    EXPECT_EQ(Object("Slot0").GetTransform().ChildCount(), 0);
    EXPECT_TRUE(Kiosk().refilling());
    StepSeconds(0.3);
    EXPECT_FALSE(Kiosk().refilling());
    EXPECT_TRUE(Shown("NormalScreen"));
    EXPECT_FALSE(Shown("EmptyScreen"));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        engine::Transform& slot = Object("Slot" + std::to_string(i)).GetTransform();
        ASSERT_EQ(slot.ChildCount(), 1);  // never two tickets in one slot
        const engine::SceneObject& ticket = slot.GetChild(0)->GetSceneObject();
        const bool kept = i == 2 || i == 5;
        EXPECT_EQ(ticket.Name(), kept ? "Ticket" + std::to_string(i)
                                      : "TicketTemplate" + std::to_string(i) + " (Clone)");
        if (!kept) {
            // The new ticket is seated in its slot: both know of each other.
            auto& seat = Comp<InteractiveObjects>("Slot" + std::to_string(i));
            EXPECT_EQ(ticket.GetComponent<O_SetParent>()->parent().Get(), &seat);
            EXPECT_EQ(Comp<Targeted_Parent>("Slot" + std::to_string(i)).child().Get(),
                      ticket.GetComponent<InteractiveObjects>().Get());
            EXPECT_TRUE(ticket.ActiveInHierarchy());
        }
    }
    // Tickets come from the first slot again.
    EXPECT_EQ(Kiosk().index(), 0);
    Kiosk().GetSticket();
    EXPECT_EQ(Out(), "0");
}

TEST_F(KioskMachineTest, ShortListsAreReportedAndNeverReadPastTheirEnd) {
    Open(R"({"name": "Small", "components": [{"type": "KioskMachine", "fields": {
        "_stickets": [4010]}}], "children": [
        {"name": "OnlySlot", "components": [{"type": "TA_UpdateTransform", "id": 4010}]}]})");
    auto& kiosk = Comp<KioskMachine>("Small");
    kiosk.GetSticket();
    EXPECT_EQ(kiosk.index(), 1);
    EXPECT_TRUE(Shown("OnlySlot"));
    kiosk.GetSticket();  // past the last slot
    EXPECT_EQ(kiosk.index(), 1);
    kiosk.SticketReset();
    StepSeconds(5.2);
    EXPECT_EQ(kiosk.index(), 0);
    EXPECT_EQ(
        CountLines(engine::LogLevel::Warning, "KioskMachine: 'Small' has no _sticketTemplate 0"),
        1);
    EXPECT_EQ(CountLines(engine::LogLevel::Warning, "KioskMachine: 'Small' has no _stickets "), 5);
}

}  // namespace
}  // namespace props_testing
