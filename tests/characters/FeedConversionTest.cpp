// The scene's feed conversions: the table's lookup and its warnings, and the result that takes
// the place of the dropped object and its target.

#include "PropsTest.h"
#include "characters/devices/FeedConversionManagement.h"

namespace props_testing {
namespace {

using engine::Vector3;

/// An interactive object of objectID at position (y rotation in degrees).
std::string Thing(const std::string& name, int id, int objectID, Vector3 at = {0, 0, 0},
                  float yaw = 0) {
    // The parts are pasted into the JSON unescaped, so name must hold no quote or backslash. The
    // id identifies this one scene object, while objectID is what the conversion table is keyed
    // by.
    return R"({"name": ")" + name + R"(", "id": )" + std::to_string(id) +
           R"(, "transform": {"position": {"x": )" + std::to_string(at.x) + R"(, "y": )" +
           std::to_string(at.y) + R"(, "z": )" + std::to_string(at.z) +
           R"(}, "rotation": {"x": 0, "y": )" + std::to_string(yaw) + R"(, "z": 0}},
      "components": [{"type": "InteractiveObjects", "fields": {"_objectID": )" +
           std::to_string(objectID) + "}}]}";
}

/// Milk (20) on cereal (50) gives a full bowl; the table knows milk but not on a plate (51).
std::string Kitchen(const std::string& table) {
    // Returns a bare comma-separated list of objects, with table pasted in as a JSON value.
    // Sparkles starts inactive with playOnCreate off, so particles seen playing later were started
    // by the conversion. FullBowl is inactive only through its parent.
    return R"({"name": "Conversions", "components": [{"type": "FeedConversionManagement",
        "fields": {"feedConversionDict": )" +
           table + R"(, "_particleSystem": 5015}}],
      "children": [{"name": "Sparkles", "id": 5014, "active": false, "components": [
          {"type": "ParticleSystem", "id": 5015, "fields": {"playOnCreate": false}}]}]},
      {"name": "Templates", "active": false, "children": [
        {"name": "FullBowl", "id": 5011, "children": [{"name": "FullBowlBody"}]}]},
      )" + Thing("Milk", 5100, 20, {-1, 1, 0}) +
           ",\n" + Thing("Cereal", 5200, 50, {2, 0.5f, 1}, 90) + ",\n" + Thing("Bread", 5300, 30) +
           ",\n" + Thing("Plate", 5400, 51);
}

// The outer key is the dropped object's ID, the inner key the target's, and the value a scene id:
// 20, then 50, leads to 5011, the FullBowl template.
const char* kTable =
    R"({"dicts": [{"Key": 20, "Value": {"dicts": [{"Key": 50, "Value": 5011}]}}]})";

bool Near(Vector3 a, Vector3 b) {
    return (a - b).Magnitude() < 1e-4f;
}

class FeedConversionTest : public PropsTest {
  protected:
    // Dereferences the instance unchecked, so a scene holding the component must be open first.
    static FeedConversionManagement& Table() { return *FeedConversionManagement::Instance(); }
};

TEST_F(FeedConversionTest, TheLookupNamesWhatIsMissing) {
    struct Case {
        const char* table;
        const char* object;
        const char* target;
        bool converts;
        const char* warning;  // "" none
    };
    // Bread (30) fails at the outer key, so its warning names one ID; milk (20) passes it and
    // fails at the plate's inner key, so both are named. A null on either side gives false without
    // a warning.
    const Case cases[] = {
        {kTable, "Milk", "Cereal", true, ""},
        {kTable, "Bread", "Cereal", false, "No feed conversion found for object ID: 30"},
        {kTable, "Milk", "Plate", false,
         "No feed conversion found for object ID: 20 and target ID: 51"},
        {kTable, "Milk", "", false, ""},
        {kTable, "", "Cereal", false, ""},
        {R"({"dicts": []})", "Milk", "Cereal", false, "Feed Conversion Dictionary is empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " on " + c.target + " with " + c.table);
        Open(Kitchen(c.table));
        // Cleared after opening, so that only warnings from the lookup itself are compared.
        ClearLog();
        // An empty name in the table stands for a null pointer: its first character is the
        // terminating zero.
        InteractiveObjects* object = *c.object ? &Obj(c.object) : nullptr;
        InteractiveObjects* target = *c.target ? &Obj(c.target) : nullptr;
        EXPECT_EQ(Table().CanDropConversion(object, target), c.converts);
        const std::vector<std::string> warnings = Lines(engine::LogLevel::Warning);
        if (*c.warning)
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
        else
            EXPECT_TRUE(warnings.empty());
        Clear();
    }
}

TEST_F(FeedConversionTest, TheResultTakesThePlaceOfBothUnderTheMapAtTheOffset) {
    Open(Kitchen(kTable));
    const Vector3 offset{0.5f, 0.25f, 0};
    // Worked out before the conversion hides the cereal. The offset is in the cereal's local
    // space: with its 90 degree yaw, plainly adding it to (2, 0.5, 1) would give (2.5, 0.75, 1),
    // which is the wrong place.
    const Vector3 expected = Object("Cereal").GetTransform().TransformPoint(offset);
    Table().InstanceObject(Obj("Milk"), Obj("Cereal"), offset);
    engine::SceneObject& bowl = Object("FullBowl (Clone)");
    EXPECT_TRUE(bowl.ActiveInHierarchy());
    EXPECT_EQ(bowl.GetTransform().Parent(), &Object("Map").GetTransform());
    EXPECT_TRUE(Near(bowl.GetTransform().Position(), expected));
    // The cereal's yaw of 90 moves the offset but is not passed on to the result's own rotation.
    EXPECT_TRUE(Near(bowl.GetTransform().LocalEulerAngles(), {0, 0, 0}));
    EXPECT_EQ(bowl.GetTransform().ChildCount(), 1);
    // The particles play where the cereal was; milk and cereal are gone from view.
    EXPECT_TRUE(Shown("Sparkles"));
    EXPECT_TRUE(Comp<engine::ParticleSystem>("Sparkles").IsPlaying());
    // The particles use the target's position without the offset, unlike the bowl.
    EXPECT_TRUE(Near(Object("Sparkles").GetTransform().Position(), {2, 0.5f, 1}));
    EXPECT_FALSE(Shown("Milk"));
    EXPECT_FALSE(Shown("Cereal"));
    // The template stays where it sleeps.
    EXPECT_EQ(Object("FullBowl").GetTransform().Parent(), &Object("Templates").GetTransform());
}

TEST_F(FeedConversionTest, APairWithoutAResultIsAnErrorAndChangesNothing) {
    Open(Kitchen(kTable));
    Table().InstanceObject(Obj("Milk"), Obj("Plate"), {0, 0, 0});
    // The whole list is compared, so a second error line would fail the test too.
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              std::vector<std::string>{
                  "FeedConversionManagement: no conversion for object ID 20 and target ID 51"});
    EXPECT_TRUE(Shown("Milk"));
    EXPECT_TRUE(Shown("Plate"));
    EXPECT_FALSE(Shown("Sparkles"));
    EXPECT_EQ(FindObject("FullBowl (Clone)"), nullptr);
}

}  // namespace
}  // namespace props_testing
