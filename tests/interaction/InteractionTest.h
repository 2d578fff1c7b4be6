#pragma once
// Fixture of the interaction tests: the game shell fixture plus the interaction types and small
// recording actions of every family, which append "<label>:<event>" to one journal.

#include <string>
#include <vector>

#include "interaction/InteractionTypes.h"
#include "interaction/core/InteractiveObjects.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "support/Journal.h"
#include "support/ShellTest.h"

namespace interaction_testing {

using journal_testing::g_journal;

class RecClick : public journal_testing::Labelled<InteractiveActionClick> {
  public:
    void OnEvent() override {
        Note("click");
        if (_throws)
            throw engine::NullReference("broken tap action");
        // A nested event runs to completion inside this action.
        if (_sendTo)
            _sendTo->TargetedEvent(TargetedEventType::ShowPoint);
    }
    template <class V>
    void VisitFields(V& v) {
        Labelled::VisitFields(v);
        v("_throws", _throws);
        v("_sendTo", _sendTo);
    }
    bool _throws = false;
    engine::Ref<InteractiveObjects> _sendTo;
};

class RecDrag : public journal_testing::Labelled<InteractiveActionDrag> {
  public:
    void OnEvent() override { Note("drag"); }
};

class RecDrop : public journal_testing::Labelled<InteractiveActionDrop> {
  public:
    void OnEvent() override { Note("drop"); }
};

class RecCDrop : public journal_testing::Labelled<InteractiveActionCharacterDrop> {
  public:
    void OnEvent() override { Note("cdrop"); }
};

/// Answers the listed queries with _value (its own transform when _value is -100).
class RecTargeted : public journal_testing::Labelled<InteractiveActionTargeted> {
  public:
    void OnEvent(TargetedEventType type) override { Note(ToString(type)); }
    bool CanGetValue(TargetedEventType type) override {
        Note("can");
        for (TargetedEventType t : _answers)
            if (t == type)
                return true;
        return false;
    }
    ::TargetedValue GetValue(TargetedEventType) override {
        Note("get");
        if (_value == -100)
            return &GetTransform();
        return _value;
    }
    template <class V>
    void VisitFields(V& v) {
        Labelled::VisitFields(v);
        v("_answers", _answers);
        v("_value", _value);
    }
    std::vector<TargetedEventType> _answers;
    int _value = 0;
};

class InteractionTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::TypeRegistry& registry = engine::TypeRegistry::Current();
        RegisterInteractionTypes(registry);
        registry.Component<RecClick>("RecClick");
        registry.Component<RecDrag>("RecDrag");
        registry.Component<RecDrop>("RecDrop");
        registry.Component<RecCDrop>("RecCDrop");
        registry.Component<RecTargeted>("RecTargeted");
        g_journal.clear();
    }
    void TearDown() override {
        g_journal.clear();
        // The dispatcher's queue outlives engines: a grant left queued must not reach the next
        // test.
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        ShellTest::TearDown();
    }

    /// The InteractiveObjects (or subclass) on the named object.
    static InteractiveObjects& Obj(const std::string& name) {
        engine::SceneObject* object = FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        InteractiveObjects* io =
            object ? object->GetComponent<InteractiveObjects>().Get() : nullptr;
        if (!io)
            throw std::runtime_error("no InteractiveObjects on " + name);
        return *io;
    }
};

}  // namespace interaction_testing
