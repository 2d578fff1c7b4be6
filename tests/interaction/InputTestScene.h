/*
 * Builds the scene of the touch tests as one JSON text and gives the means to drive and observe
 * it. InputScene joins Box strings and fixed text, and Open builds the result, lets the first
 * frame run and empties the journal. A test then moves simulated fingers, mostly through Gesture,
 * and reads the outcome from g_journal, g_probes, a BusRecorder or the handler and state
 * themselves. Objects refer to one another by id, and the recording component types must be
 * registered in SetUp before a scene that names them is built. The journal is emptied at each
 * Open, but the probes only in SetUp.
 */
#pragma once
// Fixture of the touch-input tests: a small building scene with a main camera looking along +z
// from (0, 1, -10), a full-screen input surface under a HUD button, the interaction state wired
// to a map, a camera rail and a character bar, and objects on every ray layer. Every interactive
// object is a RecObjects, which journals the events it is sent.

#include <string>

#include "InteractionTest.h"
#include "foundation/framework/AudioManager.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "foundation/game/events/CharacterInteractiveColliderEvent.h"
#include "interaction/drag/Drag_ShowPoint.h"
#include "interaction/input/InputHandle.h"
#include "interaction/input/InputState.h"
#include "platform/events/EventBus.h"
#include "platform/input/InputSystem.h"
#include "town/map/CameraMoveSystem.h"

namespace interaction_testing {

/// Layers of the fixture (InteractiveObject 7 and Ground 6 are the engine's defaults).
enum FixtureLayer : int {
    // The masks in kInputFields are 1 shifted left by these numbers, so change both together:
    // kPlaneLayer 8 gives 256 for _ghostLayer, and kBlindLayer 12 gives 4096 for _blindSpot.
    kObjectLayer = 7,
    kGroundLayer = 6,
    kPlaneLayer = 8,
    kHandLayer = 9,
    kHeadLayer = 10,
    kManequinLayer = 11,
    kBlindLayer = 12,
};

/// An InteractiveObjects that journals "<name>:Click", ":Drag" and ":Drop".
class RecObjects : public InteractiveObjects {
  public:
    void ClickEvent() override {
        // Written before the base call, so it stands ahead of whatever the object's actions
        // journal. The tests compare whole journals and depend on this order, here and in the two
        // methods below.
        g_journal.push_back(GetSceneObject().Name() + ":Click");
        InteractiveObjects::ClickEvent();
    }
    void DragEvent() override {
        g_journal.push_back(GetSceneObject().Name() + ":Drag");
        InteractiveObjects::DragEvent();
    }
    void DropEvent() override {
        g_journal.push_back(GetSceneObject().Name() + ":Drop");
        InteractiveObjects::DropEvent();
    }
};

/// A Drag_ShowPoint that counts the releases it hears.
class CountingShowPoint : public Drag_ShowPoint {
  public:
    void PointerUp() override {
        // Counts first and then still runs the real release work, so the toy behaves like one with
        // a plain Drag_ShowPoint.
        ++pointerUps;
        Drag_ShowPoint::PointerUp();
    }
    // Lives in the component, so each newly built toy starts again at 0.
    int pointerUps = 0;
};

/// What ProbeDrag saw at each drag step: the hand and mannequin targets and the ground point.
struct Probe {
    // Kept as plain flags because the state's references change with later drag steps, while a
    // test reads the probes once the moves are over.
    bool hand = false;
    bool manequin = false;
    // A copy of the ground point as it stood when the action ran; the same step may still change
    // the state's own value afterwards.
    engine::Vector3 ground;
};
// Gains one entry for each drag step of the toy, the only object with a ProbeDrag. Open doesn't
// clear it, so a test that opened the scene twice would see the steps of both.
inline std::vector<Probe> g_probes;

/// A drag action that notes the targets its drag step shows it.
class ProbeDrag : public InteractiveActionDrag {
  public:
    void OnEvent() override {
        // Needs a scene with an InputState in it, since the instance is used without a check.
        const InputState& s = *InputState::Instance();
        // Runs inside the drag event, so it shows which targets are already updated when drag
        // actions run and which still date from the step before.
        g_probes.push_back({static_cast<bool>(s._targetHand), static_cast<bool>(s._targetManequin),
                            s.groundPoint});
    }
    // The probe has no designer fields, so the visitor is offered none.
    template <class V>
    void VisitFields(V&) {}
};

/// Records every published copy of T.
template <class T>
struct BusRecorder {
    BusRecorder() {
        // The callback keeps this, so a recorder must stay where it was built; a copied or moved
        // one would still fill the first one's list.
        token = engine::EventBus<T>::Subscribe(this, [this](const T& e) { got.push_back(e); });
    }
    // In publishing order. Declared before token, so it is destroyed after it and outlives the
    // subscription's handle.
    std::vector<T> got;
    engine::SubscriptionToken token;
};

/// A box collider object on a layer; fields of RecObjects given as JSON (empty: no object).
inline std::string Box(const std::string& name, int id, int layer, const std::string& pos,
                       const std::string& size, const std::string& objectFields,
                       const std::string& extra = "") {
    // Starts the object and its component list with the collider. pos and size are pasted as they
    // are, so each must be a complete JSON object with x, y and z.
    std::string s = R"({"name": ")" + name + R"(", "id": )" + std::to_string(id) +
                    R"(, "layer": )" + std::to_string(layer) + R"(, "transform": {"position": )" +
                    pos + R"(}, "components": [{"type": "BoxCollider", "fields": {"size": )" +
                    size + "}}";
    // With no fields the box is only a collider: rays can hit it, but there is nothing to pick up.
    // The drag plane, the walls and the blind spot are made this way.
    if (!objectFields.empty())
        s += R"(, {"type": "RecObjects", "fields": )" + objectFields + "}";
    // extra lands inside the component list, behind the collider, so it must be empty or begin
    // with a comma.
    s += extra + "]}";
    return s;
}

/// The fixture scene. inputFields and stateFields replace the wiring (for bad designer data);
/// extra adds objects.
inline std::string InputScene(const std::string& inputFields, const std::string& stateFields,
                              const std::string& extra = "") {
    // The toy: a draggable object with one action of each kind and a highlight action.
    const std::string toy =
        Box("Toy", 100, kObjectLayer, R"({"x": 0, "y": 1, "z": 0})", R"({"x": 1, "y": 1, "z": 1})",
            R"({"_objectID": 5, "_interactiveAction": 101})",
            R"(, {"type": "InteractiveAction", "id": 101, "fields": {"_actionClicks": [102],
             "_actionDrags": [103, 105, 106], "_actionDrops": [104]}},
           {"type": "RecClick", "id": 102, "fields": {"_label": "toy"}},
           {"type": "RecDrag", "id": 103, "fields": {"_label": "toy"}},
           {"type": "RecDrop", "id": 104, "fields": {"_label": "toy"}},
           {"type": "CountingShowPoint", "id": 105}, {"type": "ProbeDrag", "id": 106})");
    // Makes a 0.6 wide box whose RecTargeted action journals under the object's own name. Ids are
    // derived from the given one: id + 1 is the action, id + 2 the RecTargeted and id + 5 the
    // lock. Shelf, given 140, thus uses 141, 142 and 145, so two targets need base ids at least 6
    // apart.
    auto target = [](const std::string& name, int id, int layer, const std::string& pos,
                     int objectID, const std::string& lock = "") {
        // The lock reference and the lock component must appear together, so both depend on the
        // same test of lock; otherwise the object would name an id that nothing has.
        return Box(
            name, id, layer, pos, R"({"x": 0.6, "y": 0.6, "z": 0.6})",
            R"({"_objectID": )" + std::to_string(objectID) + R"(, "_interactiveAction": )" +
                std::to_string(id + 1) +
                (lock.empty() ? "" : R"(, "_lockInteractiveObject": )" + std::to_string(id + 5)) +
                "}",
            R"(, {"type": "InteractiveAction", "id": )" + std::to_string(id + 1) +
                R"(, "fields": {"_actionTargeted": [)" + std::to_string(id + 2) +
                R"(]}}, {"type": "RecTargeted", "id": )" + std::to_string(id + 2) +
                R"(, "fields": {"_label": ")" + name + R"("}})" +
                (lock.empty() ? ""
                              : R"(, {"type": "LockInteractiveObject", "id": )" +
                                    std::to_string(id + 5) + ", \"fields\": " + lock + "}"));
    };
    // Reference fields name the ids given here, so an object added through extra needs ids that
    // are not yet used. inputFields and stateFields are pasted as whole JSON objects. The drag
    // plane at z = 5 stands in front of the ground wall at z = 8, and the interactive boxes lie
    // around z = 0, nearer to the camera than both. The surface's image has alpha 0 but fills the
    // screen, so it takes each touch that the Hud canvas, sorted above it, doesn't.
    return R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": {"x": 0, "y": 1, "z": -10}},
   "components": [{"type": "Camera"}]},
  {"name": "Hub", "components": [
     {"type": "TessikOmnipotent", "fields": {"_audioManager": 51}},
     {"type": "AudioManager", "id": 51, "fields": {"Sounds": [
        {"type": "Tap", "clip": ["Sounds/Tap"]}, {"type": "Drag", "clip": ["Sounds/Drag"]},
        {"type": "Drop", "clip": ["Sounds/Drop"]},
        {"type": "NhanVatPickUp", "clip": ["Sounds/PickBig", "Sounds/PickSmall"]}]}}]},
  {"name": "AnimPanel", "components": [{"type": "UIElement", "id": 61, "fields": {"_baseUI": 62}}],
   "children": [{"name": "AnimBase", "id": 62, "active": false}]},
  {"name": "UIManager", "components": [{"type": "UIManager", "fields": {
      "_ui": {"dicts": [{"Key": "CharacterAnimationPanel", "Value": 61}]}}}]},
  {"name": "Map", "id": 30, "components": [{"type": "MapInfor", "id": 31, "fields": {
      "_maxZPos": 33, "_standUPPos": [34, 35, 36]}}],
   "children": [{"name": "MaxZ", "id": 33, "transform": {"position": {"x": 0, "y": 0, "z": 4}}},
     {"name": "StandA", "id": 34, "transform": {"position": {"x": -2, "y": 0, "z": 0}}},
     {"name": "StandB", "id": 35, "transform": {"position": {"x": 2, "y": 0, "z": 0}}},
     {"name": "StandC", "id": 36, "transform": {"position": {"x": 0, "y": 0, "z": 3}}}]},
  {"name": "EmptyMap", "components": [{"type": "MapInfor", "id": 38}]},
  {"name": "Rail", "components": [{"type": "CameraMoveSystem", "id": 40, "fields": {
      "_camera": 41, "_defaultLine": 44}}, {"type": "CameraPath", "id": 44, "fields": {
      "_points": [42, 43]}}],
   "children": [{"name": "RailCam", "id": 41}, {"name": "RailLeft", "id": 42,
       "transform": {"position": {"x": -1000, "y": 0, "z": 0}}},
     {"name": "RailRight", "id": 43, "transform": {"position": {"x": 1000, "y": 0, "z": 0}}}]},
  {"name": "Bar", "components": [{"type": "CharacterBarSystem", "id": 45}]},
  {"name": "State", "components": [{"type": "InputState", "fields": )" +
           stateFields + R"(}]},
  {"name": "Interface", "components": [{"type": "UiTransform"}, {"type": "Canvas"},
     {"type": "UiScaler"}, {"type": "UiRaycaster"}],
   "children": [
     {"name": "Surface", "components": [
        {"type": "UiTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}}},
        {"type": "Image", "fields": {"color": {"r": 1, "g": 1, "b": 1, "a": 0}}},
        {"type": "InputHandle", "id": 20, "fields": )" +
           inputFields + R"(}]},
     {"name": "TapVFX", "id": 21, "components": [{"type": "UiTransform", "id": 22},
        {"type": "ParticleSystem", "id": 23, "fields": {"playOnCreate": false}}]},
     {"name": "BarLine", "components": [{"type": "UiTransform", "id": 24, "fields": {
        "anchorMin": {"x": 0.5, "y": 0}, "anchorMax": {"x": 0.5, "y": 0}, "anchoredPosition": {"x": 0, "y": 200}}}]}]},
  {"name": "Hud", "components": [{"type": "UiTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 5}},
     {"type": "UiScaler"}, {"type": "UiRaycaster"}],
   "children": [{"name": "Back", "components": [
        {"type": "UiTransform", "fields": {"anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 0, "y": 1},
           "pivot": {"x": 0, "y": 1}, "sizeDelta": {"x": 200, "y": 200}}},
        {"type": "Image"}, {"type": "Button"}]}]},
  )" + toy +
           ",\n" +
           Box("DragPlane", 110, kPlaneLayer, R"({"x": 0, "y": 1, "z": 5})",
               R"({"x": 60, "y": 40, "z": 0.1})", "") +
           ",\n" +
           Box("Ground", 111, kGroundLayer, R"({"x": 0, "y": 1, "z": 8})",
               R"({"x": 60, "y": 40, "z": 0.1})", "") +
           ",\n" + target("Hand", 120, kHandLayer, R"({"x": -2, "y": 2, "z": 0})", -2) + ",\n" +
           target("Head", 130, kHeadLayer, R"({"x": -2, "y": 2, "z": 0})", -3) + ",\n" +
           target("Shelf", 140, kObjectLayer, R"({"x": -2, "y": 2, "z": 0})", 9,
                  R"({"_isCharacter": true, "unlocked": true})") +
           ",\n" + target("Manequin", 150, kManequinLayer, R"({"x": -2, "y": 2, "z": 0})", 247) +
           ",\n" +
           Box("Kid", 160, kObjectLayer, R"({"x": 2, "y": 1, "z": 0})",
               R"({"x": 1, "y": 1, "z": 1})",
               R"({"_isCharacter": true, "_objectID": -1, "_interactiveAction": 161})",
               R"(, {"type": "InteractiveAction", "id": 161, "fields": {"_actionDrags": [162],
                    "_actionDrops": [163], "_actionTargeted": [164]}},
                  {"type": "RecDrag", "id": 162, "fields": {"_label": "kid"}},
                  {"type": "RecDrop", "id": 163, "fields": {"_label": "kid"}},
                  {"type": "Targeted_Character", "id": 164, "fields": {"_size": "Small"}})") +
           ",\n" +
           Box("Blind", 180, kBlindLayer, R"({"x": 3, "y": 3, "z": 0})",
               R"({"x": 1, "y": 1, "z": 1})", "") +
           ",\n" +
           Box("Below", 181, kGroundLayer, R"({"x": 3, "y": -2, "z": 0})",
               R"({"x": 2, "y": 0.2, "z": 2})", "") +
           ",\n" +
           Box("Plain", 170, kObjectLayer, R"({"x": 0, "y": -1, "z": 0})",
               R"({"x": 1, "y": 1, "z": 1})", R"({"_objectID": 3, "_interactiveAction": 171})",
               R"(, {"type": "InteractiveAction", "id": 171})") +
           (extra.empty() ? "" : ",\n" + extra) + "\n]}";
}

/// The wiring of the fixture's pointer handler.
inline const char* const kInputFields = R"({"_interactiveObjectLayer": 128, "_groundLayer": 64,
    "_ghostLayer": 256, "_characterHand": 512, "_characterHead": 1024, "_mannequinLayer": 2048,
    "_blindSpot": 4096, "_cameraMoveSystem": 40, "_characterBarSystem": 45, "_tapVFX": 22,
    "_tapParticle": 23})";
/// The wiring of the fixture's interaction state.
inline const char* const kStateFields =
    R"({"_mapInfor": 31, "_characterBarCheckPos": 24, "_inputHandle": 20})";

// Base class of the touch tests. Its accessors look objects up by name at each call and use the
// result without a check, so they work only after Open, and a reference taken from them must not
// be kept across a rebuild of the scene.
class InputTest : public InteractionTest {
  protected:
    void SetUp() override {
        // The base set-up goes first; the registrations and assets below are then added to what it
        // has prepared.
        InteractionTest::SetUp();
        // The scene text names these types, so they must be known before Build reads it.
        engine::TypeRegistry::Current().Component<RecObjects>("RecObjects");
        engine::TypeRegistry::Current().Component<ProbeDrag>("ProbeDrag");
        engine::TypeRegistry::Current().Component<CountingShowPoint>("CountingShowPoint");
        // The vector is a global and would otherwise carry probes over from the test before.
        g_probes.clear();
        // These names must match the clip entries of the scene's AudioManager, because Sounds
        // reports what plays by the same names.
        for (const char* name :
             {"Sounds/Tap", "Sounds/Drag", "Sounds/Drop", "Sounds/PickBig", "Sounds/PickSmall"})
            engine::AssetStore::Current().Add(name,
                                              std::make_unique<engine::AudioClip>(name, 30.0f));
    }
    void Open(const std::string& inputFields = kInputFields,
              const std::string& stateFields = kStateFields, const std::string& extra = "") {
        Build(InputScene(inputFields, stateFields, extra));
        // Lets the new objects start, so that a test's first touch meets a running scene.
        Step();  // first frames
        // Comes after the first frame, so a test's journal holds only what its own gestures cause.
        g_journal.clear();
    }
    static InputHandle& Handle() { return *FindObject("Surface")->GetComponent<InputHandle>(); }
    static InputState& State() { return *InputState::Instance(); }
    static CameraMoveSystem& Rail() {
        return *FindObject("Rail")->GetComponent<CameraMoveSystem>();
    }
    /// Screen point of a world point through the main camera.
    static engine::Vector2 Screen(engine::Vector3 world) {
        // Uses the main camera as it stands at the time of the call. The result is in pixels of
        // the current screen size, so take it again after the size changes. The point's depth is
        // dropped.
        const engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    /// Names of the clips now playing on effect sources, in source order.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        // Skips empty slots, idle sources and sources without a clip. Only effect sources are
        // searched, so a clip playing anywhere else would not be listed.
        for (const auto& s : FindObject("Hub")->GetComponent<Tessik::AudioManager>()->EffectAudio)
            if (s && s->IsPlaying() && s->Clip())
                names.push_back(s->Clip()->Name());
        return names;
    }
    /// Presses finger 0 at a, moves it through each point (one frame each), releases.
    void Gesture(engine::Vector2 a, const std::vector<engine::Vector2>& moves) {
        // Each change of the finger gets a frame of its own, so the handler sees the press, every
        // move and the release one after another. A gesture with three moves takes five steps, and
        // one with no moves is a tap.
        engine::SimulatedInput::Press(0, a);
        Step();
        for (engine::Vector2 m : moves) {
            engine::SimulatedInput::Move(0, m);
            Step();
        }
        // Lifts the finger where the last move left it, which is the position that decides what
        // the release does.
        engine::SimulatedInput::Release(0);
        Step();
    }
    /// The number of journal entries equal to text.
    static int Count(const std::string& text) {
        // Matches whole entries and case, so Toy:Drag from the object and toy:drag from its action
        // are counted apart.
        return static_cast<int>(std::count(g_journal.begin(), g_journal.end(), text));
    }
};

}  // namespace interaction_testing
