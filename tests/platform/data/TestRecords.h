/*
 * These types describe themselves to the data layer through templates. VisitFields hands a visitor
 * each declared field's name and a reference to it, and VisitMethods does the same for methods
 * that events can call by name. Enum names come from a table found through EnumNames.
 * RegisterTestTypes has to run before data that mentions the registered names is read.
 */
#pragma once
// Records and components shared by the data-layer tests.

#include <string>
#include <vector>

#include "platform/data/Data.h"

namespace engine::testing {

// The values have gaps, so a value is not an index: Angry is 5 but third in the table. A number
// such as 7 has no name at all.
enum class Mood : int { Calm = 0, Happy = 2, Angry = 5 };
inline constexpr EnumName<Mood> kMoodNames[] = {
    {"Calm", Mood::Calm}, {"Happy", Mood::Happy}, {"Angry", Mood::Angry}};
// The argument's value is unused; its type alone picks the overload for this enum.
constexpr std::span<const EnumName<Mood>> EnumNames(Mood) {
    return kMoodNames;
}

struct Item {
    int id = 0;
    std::string label;
    Vector3 pos;
    bool operator==(const Item&) const = default;
    template <class V>
    void VisitFields(V& v) {
        v("id", id);
        v("label", label);
        v("pos", pos);
    }
};

// One field per supported kind of value. Many defaults are neither zero nor empty, so a field left
// alone can be told from one that was cleared.
struct Profile {
    bool sound = true;
    int gold = 10;
    Mood mood = Mood::Calm;
    float speed = 0.1f;
    double ratio = 0.5;
    std::string name = "Lan";
    Vector2 v2{1, 2};
    Vector3 v3{1, 2, 3};
    Vector4 v4{1, 2, 3, 4};
    Quaternion rotation = Quaternion::Identity();
    Color tint{1, 0.5f, 0, 1};
    Rect area{0, 0, 10, 20};
    Item best{7, "cup", {0, 1, 0}};
    // Starts with entries, so a load that appended instead of replacing would show up as extra
    // ones.
    std::vector<int> ids{1, 2};
    std::vector<Item> items;
    std::vector<std::string> words;
    std::vector<Mood> moods;
    std::int64_t ticks = 0;
    int runtimeOnly = 0;  // not declared
    template <class V>
    void VisitFields(V& v) {
        v("sound", sound);
        v("gold", gold);
        v("mood", mood);
        v("speed", speed);
        v("ratio", ratio);
        v("name", name);
        v("v2", v2);
        v("v3", v3);
        v("v4", v4);
        v("rotation", rotation);
        v("tint", tint);
        v("area", area);
        v("best", best);
        v("ids", ids);
        v("items", items);
        v("words", words);
        v("moods", moods);
        v("ticks", ticks);
    }
};

/// A component with references, lists, a nested record and an event.
class Door : public Component {
  public:
    int code = 0;
    Mood mood = Mood::Calm;
    Ref<SceneObject> frame;
    Ref<Transform> hinge;
    Ref<Door> partner;
    std::vector<Ref<SceneObject>> panels;
    Item item;
    Event<> onOpen;
    Event<int> onCode;
    int opened = 0;
    // -1 means that SetCode has not been called yet.
    int lastCode = -1;
    std::string lastText;

    void Open() { ++opened; }
    void SetCode(int c) { lastCode = c; }
    void Say(const std::string& text) { lastText = text; }
    // Copies code at creation, which shows whether the fields were filled in before OnCreate. With
    // code 11 loaded first, awakeCode becomes 11, not 0.
    void OnCreate() override { awakeCode = code; }
    int awakeCode = -1;

    template <class V>
    void VisitFields(V& v) {
        v("code", code);
        v("mood", mood);
        v("frame", frame);
        v("hinge", hinge);
        v("partner", partner);
        v("panels", panels);
        v("item", item);
        v("onOpen", onOpen);
        v("onCode", onCode);
    }
    template <class V>
    void VisitMethods(V& v) {
        // The three methods cover the argument shapes: none, an int and a string.
        v("Open", &Door::Open);
        v("SetCode", &Door::SetCode);
        v("Say", &Door::Say);
    }
};

/// A component without declared methods.
class Lamp : public Component {
  public:
    float power = 1;
    Color color = Color::White();
    template <class V>
    void VisitFields(V& v) {
        v("power", power);
        v("color", color);
    }
};

/// A derived component: its fields follow the base's.
class BigDoor : public Door {
  public:
    float width = 2;
    template <class V>
    void VisitFields(V& v) {
        // This VisitFields hides the base's, so without the call Door's fields would not be
        // visited.
        Door::VisitFields(v);
        v("width", width);
    }
};

/// A component whose fields load through a setter and a validation, and that derives state from
/// them in OnFieldsApplied.
class Gauge : public Component {
  public:
    /// Clamps to 0..10, as code callers get it.
    void SetLevel(float level) { level_ = level < 0 ? 0 : (level > 10 ? 10 : level); }
    float Level() const { return level_; }
    /// Steps must be 1..4.
    static std::string CheckSteps(const int& steps) {
        // An empty string means valid; 7 gives "steps must be 1..4, not 7". Ruling out 0 matters
        // because OnFieldsApplied divides by steps_.
        return steps >= 1 && steps <= 4 ? "" : "steps must be 1..4, not " + std::to_string(steps);
    }
    /// Refuses (logs) a bad step count, keeping the earlier one.
    void SetSteps(int steps) {
        if (std::string why = CheckSteps(steps); !why.empty())
            Debug::LogError("Gauge: " + why);
        else
            steps_ = steps;
    }
    int Steps() const { return steps_; }

    void OnFieldsApplied() override {
        ++applied;
        ++appliedAnywhere;
        // With the defaults, level 1 and 2 steps, this gives 0.5. It is not recomputed by the
        // setters.
        stepSize = level_ / static_cast<float>(steps_);
    }
    // Tells the order of the two callbacks: 1 if the fields were applied once before creation, 0
    // if not yet, -1 if OnCreate never ran.
    void OnCreate() override { appliedAtCreate = applied; }

    int applied = 0;
    int appliedAtCreate = -1;
    // Counts over all Gauges and is not reset here, so a test has to reset it or compare
    // differences.
    inline static int appliedAnywhere = 0;
    float stepSize = 0;

    template <class V>
    void VisitFields(V& v) {
        // The third argument is either a setter, which may change the value, or a check, which
        // returns the reason for refusing it. SetSteps is not the one passed, so its own log line
        // belongs to code callers only.
        v("level", level_, &Gauge::SetLevel);
        v("steps", steps_, &Gauge::CheckSteps);
    }

  private:
    float level_ = 1;
    int steps_ = 2;
};

/// A plain record whose field loads through a setter.
struct Budget {
    int coins = 0;
    // Negative amounts become 0, so -5 loads as 0.
    void SetCoins(int value) { coins = value < 0 ? 0 : value; }
    template <class V>
    void VisitFields(V& v) {
        v("coins", coins, &Budget::SetCoins);
    }
};

// Item is not registered by name; it is reached as a field of Profile and Door.
inline void RegisterTestTypes(TypeRegistry& registry) {
    RegisterDataTypes(registry);
    registry.Component<Door>("Door");
    registry.Component<Lamp>("Lamp");
    registry.Component<BigDoor>("BigDoor");
    registry.Component<Gauge>("Gauge");
    registry.Record<Profile>("Profile");
    registry.Enum<Mood>();
}

}  // namespace engine::testing
