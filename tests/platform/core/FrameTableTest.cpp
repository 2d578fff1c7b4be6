// The frame table on its own: priorities order a step, a shared priority is refused, the table
// may change while a step runs, and a failing entry is logged without stopping the step.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace engine {
namespace {

// The fixture joins a table with a log of names: an entry made through Add writes its name into
// ran when it runs, so comparing ran checks both which entries ran and in what order.
class FrameTableTest : public testing::EngineTest {
  protected:
    // Only the Run calls in a test drive this table, so stepping the engine plays no part here.
    FrameTable table;
    std::vector<std::string> ran;
    int Add(int priority, const std::string& name) {
        // The closure copies name because it runs later, when the reference parameter may already
        // be gone. The returned id is what Remove takes.
        return table.Add(FrameStep::Frame, priority, name, [this, name] { ran.push_back(name); });
    }
};

TEST_F(FrameTableTest, RunsByPriorityWhateverTheOrderOfAdding) {
    Add(20, "late");
    Add(-5, "early");
    Add(10, "middle");
    table.Add(FrameStep::LateFrame, 0, "other step", [this] { ran.push_back("other step"); });
    table.Run(FrameStep::Frame);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "middle", "late"}));
    ASSERT_EQ(table.Entries().size(), 4u);
    // Entries lists every step, not just the one that ran. The LateFrame entry comes last although
    // its priority 0 is below 10 and 20, so the step sorts before the priority.
    EXPECT_EQ(table.Entries().back().name, "other step");
    EXPECT_EQ(table.Entries().back().step, FrameStep::LateFrame);
}

TEST_F(FrameTableTest, RefusesASecondEntryAtOnePriorityNamingBoth) {
    Add(10, "PhysicsWorld");
    try {
        Add(10, "Intruder");
        FAIL() << "a shared priority was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "FrameTable: step Frame already runs \"PhysicsWorld\" at priority 10; "
                     "\"Intruder\" needs a priority of its own");
    }
    // The refused entry must leave nothing behind: a run still calls the first owner alone.
    table.Run(FrameStep::Frame);
    EXPECT_EQ(ran, std::vector<std::string>{"PhysicsWorld"});
}

TEST_F(FrameTableTest, ChangesDuringARunTakeEffectSafely) {
    // The lambda captures both ids by reference, since they get their values only after the Add
    // calls return. They must be declared before it and outlive both runs.
    int later = 0, self = 0;
    self = table.Add(FrameStep::Frame, 0, "removes itself, a later one, adds two", [&] {
        ran.push_back("first");
        table.Remove(self);
        table.Remove(later);
        Add(5, "added after");
        Add(-5, "added before");
    });
    later = Add(10, "removed");
    Add(20, "last");
    table.Run(FrameStep::Frame);
    // From priority 0, the entry at 10 is gone before its turn, the new one at 5 still lies ahead
    // and runs now, and the new one at -5 is already passed and waits for the next run.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added after", "last"}));
    ran.clear();
    table.Run(FrameStep::Frame);
    EXPECT_EQ(ran, (std::vector<std::string>{"added before", "added after", "last"}));
}

TEST_F(FrameTableTest, AFailingEntryIsLoggedAndTheStepGoesOn) {
    table.Add(FrameStep::Frame, 0, "Faulty", [] { throw std::runtime_error("boom"); });
    Add(1, "after");
    table.Run(FrameStep::Frame);
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
    EXPECT_TRUE(log_->Contains("Exception in Faulty of frame step Frame: boom"));
}

}  // namespace
}  // namespace engine
