#pragma once
// Fixture of the slot and placement tests: a map with its depth marker (z = -5), the interaction
// state, a sound hub, and builders for slots (single, stack, multi-point), plates that carry the
// full placement kit, and test stand-ins whose answers the tests choose.

#include <string>

#include "BuildingSceneText.h"
#include "InteractionTest.h"
#include "foundation/framework/AudioManager.h"
#include "interaction/core/TweenAnim.h"
#include "interaction/drop/Drop_ObjectOntoStack.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_ActionWithTarget.h"
#include "interaction/orther/O_SetParent.h"
#include "interaction/receivers/TPoint.h"
#include "interaction/receivers/Targeted_Parent.h"
#include "platform/events/EventBus.h"
#include "platform/media/Media.h"
#include "support/ItemSceneText.h"

namespace interaction_testing {

/// Counts the calls of its by-name method "Ping".
class PingProbe : public engine::Component {
  public:
    void Ping() { ++pings; }
    template <class V>
    void VisitFields(V&) {}
    template <class V>
    void VisitMethods(V& v) {
        v("Ping", &PingProbe::Ping);
    }
    int pings = 0;
};

/// A per-target action that always applies and counts its plays.
class AlwaysAction : public O_ActionWithTarget {
  public:
    bool CanPlay() override { return true; }
    void OnPlay() override { ++plays; }
    int plays = 0;
};

/// A pile action that always takes the item.
class TakingPile : public Drop_ObjectOntoStack {
  public:
    bool CanAddStack() override { return true; }
};

/// A reaction that journals "<label>:play" and "<label>:stop".
class RecReaction : public journal_testing::Labelled<OrtherAction> {
  public:
    void OnPlay() override { Note("play"); }
    void OnStop() override { Note("stop"); }
};

/// A tween action that journals "<label>:tween".
class RecTween : public journal_testing::Labelled<TweenAnim> {
  public:
    void PlayTween() override { Note("tween"); }
    void StopTween() override {}
};

/// Records every published copy of T.
template <class T>
struct Recorder {
    Recorder() {
        token = engine::EventBus<T>::Subscribe(this, [this](const T& e) { got.push_back(e); });
    }
    std::vector<T> got;
    engine::SubscriptionToken token;
};

inline std::string Vec(float x, float y, float z) {
    return R"({"x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + R"(, "z": )" +
           std::to_string(z) + "}";
}

/// A slot object: an interactive object (id + 3, layer 7) whose receiver list starts with a
/// Targeted_Parent (id + 2) seating on the child "<name>Seat" (id + 10). With points > 0 it
/// carries that many TPoint children "<name>P<i>" (component id + 21 + 3i) with seats
/// "<name>P<i>Seat". slotFields are added to the slot's fields; receivers are more entries of the
/// receiver list (with their components in extra).
inline std::string Slot(const std::string& name, int id, int objectID, engine::Vector3 pos,
                        const std::string& slotFields = "", int points = 0,
                        const std::string& receivers = "", const std::string& extra = "") {
    std::string pointIds;
    std::string children = R"({"name": ")" + name + R"(Seat", "id": )" + std::to_string(id + 10) +
                           R"(, "transform": {"position": {"x": 0, "y": 0.5, "z": 0}}})";
    for (int i = 0; i < points; ++i) {
        const int p = id + 20 + 3 * i;
        pointIds += (i ? ", " : "") + std::to_string(p + 1);
        const std::string pname = name + "P" + std::to_string(i);
        children += R"(, {"name": ")" + pname + R"(", "id": )" + std::to_string(p) +
                    R"(, "transform": {"position": )" + Vec(0.5f * i, 0.5f, 0) +
                    R"(}, "components": [{"type": "TPoint", "id": )" + std::to_string(p + 1) +
                    R"(, "fields": {"_parent": )" + std::to_string(p + 2) + R"(}}], "children": [
              {"name": ")" +
                    pname + R"(Seat", "id": )" + std::to_string(p + 2) + "}]}";
    }
    std::string fields;
    const auto add = [&fields](const std::string& f) {
        fields += (fields.empty() ? "" : ", ") + f;
    };
    if (slotFields.find("\"_parent\"") == std::string::npos)
        add(R"("_parent": )" + std::to_string(id + 10));
    if (points > 0)
        add(R"("_useMultiPoint": true, "_points": [)" + pointIds + "]");
    if (!slotFields.empty())
        add(slotFields);
    return R"({"name": ")" + name + R"(", "id": )" + std::to_string(id) +
           R"(, "layer": 7, "transform": {"position": )" + Vec(pos.x, pos.y, pos.z) +
           R"(}, "components": [
        {"type": "BoxCollider", "fields": {"size": {"x": 1, "y": 0.2, "z": 1}}},
        {"type": "InteractiveObjects", "id": )" +
           std::to_string(id + 3) + R"(, "fields": {"_objectID": )" + std::to_string(objectID) +
           R"(, "_interactiveAction": )" + std::to_string(id + 1) +
           R"(}},
        {"type": "InteractiveAction", "id": )" +
           std::to_string(id + 1) + R"(, "fields": {"_actionTargeted": [)" +
           std::to_string(id + 2) + (receivers.empty() ? "" : ", " + receivers) + R"(]}},
        {"type": "Targeted_Parent", "id": )" +
           std::to_string(id + 2) + R"(, "fields": {)" + fields + "}}" + extra +
           R"(], "children": [)" + children + "]}";
}

/// A plate: a kinematic body with a 0.5 box collider (id + 1, built as no trigger), an interactive
/// object (id + 8) answering as a stack slot seated on "<name>Seat" (id + 10), O_SetParent (id + 5)
/// with setParentFields, O_ToggleCollider (id + 6) and ObjectRotate (id + 7). extra adds
/// components.
inline std::string Plate(const std::string& name, int id, int objectID, engine::Vector3 pos,
                         const std::string& setParentFields = "", const std::string& extra = "") {
    const auto n = [id](int k) { return std::to_string(id + k); };
    return R"({"name": ")" + name + R"(", "id": )" + n(0) +
           R"(, "layer": 7, "transform": {"position": )" + Vec(pos.x, pos.y, pos.z) +
           R"(}, "components": [
        )" +
           engine::testing::BoxColliderText(id + 1, 0.5f) + ",\n        " +
           engine::testing::RigidBodyText(id + 2, true) + ",\n        " +
           engine::testing::InteractiveObjectsText(id + 8, objectID, id + 3) + R"(,
        {"type": "InteractiveAction", "id": )" +
           n(3) + R"(, "fields": {"_actionTargeted": [)" + n(4) + R"(]}},
        {"type": "Targeted_Parent", "id": )" +
           n(4) + R"(, "fields": {"_stack": true, "_parent": )" + n(10) + R"(}},
        )" +
           engine::testing::SeatingKit(id + 5, id + 2, id + 6, id + 7, id + 1, setParentFields) +
           extra + R"(], "children": [{"name": ")" + name + R"(Seat", "id": )" + n(10) +
           R"(, "transform": {"position": {"x": 0, "y": 0.1, "z": 0}}}]})";
}

/// The scene: map (depth marker z = -5), state, a sound hub (Tap, CocChen), then objects.
inline std::string PlacementScene(const std::string& objects) {
    return BuildingScene(
        R"({"type": "Tap", "clip": ["Sounds/Tap"]}, {"type": "CocChen", "clip": ["Sounds/Cup"]})",
        R"("_maxZPos": 4)", -5, objects);
}

class PlacementTest : public InteractionTest {
  protected:
    void SetUp() override {
        InteractionTest::SetUp();
        engine::TypeRegistry& registry = engine::TypeRegistry::Current();
        registry.Component<PingProbe>("PingProbe");
        registry.Component<AlwaysAction>("AlwaysAction");
        registry.Component<TakingPile>("TakingPile");
        registry.Component<RecReaction>("RecReaction");
        registry.Component<RecTween>("RecTween");
        for (const char* name : {"Sounds/Tap", "Sounds/Cup"})
            engine::AssetStore::Current().Add(name,
                                              std::make_unique<engine::AudioClip>(name, 30.0f));
    }
    void Open(const std::string& objects) {
        Build(PlacementScene(objects));
        Step();
    }
    static InputState& State() { return *InputState::Instance(); }
    /// Makes name the held object.
    static void Hold(const std::string& name) { State()._currentHoldObject = &Obj(name); }
    /// Puts name under the finger (empty: nothing).
    static void Over(const std::string& name) {
        State()._targetInteractiveObject =
            name.empty() ? engine::Ref<InteractiveObjects>() : engine::Ref(&Obj(name));
    }
    template <class T>
    static T& Comp(const std::string& name) {
        engine::SceneObject* object = FindObject(name);
        T* c = object ? object->GetComponent<T>().Get() : nullptr;
        if (!c)
            throw std::runtime_error("no such component on " + name);
        return *c;
    }
    static Targeted_Parent& SlotOf(const std::string& name) { return Comp<Targeted_Parent>(name); }
    static O_SetParent& Placer(const std::string& name) { return Comp<O_SetParent>(name); }
    /// The name of the object seated in a slot, or "-".
    static std::string ChildName(const Targeted_Parent& slot) {
        return slot.child() ? slot.child()->GetSceneObject().Name() : "-";
    }
    /// The name of an object's parent object, or "-".
    static std::string ParentName(const std::string& name) {
        engine::Transform* p = FindObject(name)->GetTransform().Parent();
        return p ? p->GetSceneObject().Name() : "-";
    }
    /// Clips playing on the hub's effect sources.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& s : FindObject("Hub")->GetComponent<Tessik::AudioManager>()->EffectAudio)
            if (s && s->IsPlaying() && s->Clip())
                names.push_back(s->Clip()->Name());
        return names;
    }
};

}  // namespace interaction_testing
