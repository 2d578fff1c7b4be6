// Scene files give layers and layer masks by their names in the project's layer table, or by
// number; an unknown name is an error naming file, object and field.

#include <gtest/gtest.h>

#include "DataTest.h"
#include "platform/core/LayerMask.h"

namespace engine::testing {
namespace {

// A component with two masks. The default of dropMask is 1 and not 0, so a loader that cleared
// fields absent from the file would be noticed.
struct Picker : Component {
    LayerMask pickMask;
    LayerMask dropMask = LayerMask(1);
    template <class V>
    void VisitFields(V& v) {
        v("pickMask", pickMask);
        v("dropMask", dropMask);
    }
};

// A plain record, not a component, for reading masks through FromJsonOverwrite instead of a scene
// file.
struct MaskHolder {
    LayerMask mask;
    template <class V>
    void VisitFields(V& v) {
        v("mask", mask);
    }
};

class LayerNamesTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // Scene text refers to the component by this name in its "type" key, so it has to be
        // registered before Load runs.
        TypeRegistry::Current().Component<Picker>("Picker");
        LayerMask::SetLayerName(9, "Shelf");  // the game names its own layers at boot
    }
    void TearDown() override {
        // Undoes the naming of layer 9, so that tests which run later do not see Shelf.
        LayerMask::ResetLayerNames();
        DataTest::TearDown();
    }
    // Wraps the object list into a complete scene text and builds it in a new scene, which scene_
    // then points to. The last argument is the file name that error messages start with.
    SceneBuildResult Load(const std::string& objects) {
        scene_ = &engine_->CreateScene("Loaded");
        return SceneFile::LoadTextInto(*scene_, R"({"objects": )" + objects + "}",
                                       "scenes/Layers.json");
    }
    Scene* scene_ = nullptr;
};

TEST_F(LayerNamesTest, LayersAndMasksReadByNameOrNumber) {
    struct Case {
        const char* layer;
        const char* pickMask;
        int wantLayer, wantMask;
    };
    // A layer reads as an index and a mask as bits: Ground is layer 6, but bit 1 << 6 = 64 in a
    // mask. So 192 is 64 + 128, layers 6 and 7, and ["Ground", "Shelf"] is 64 + 512 = 576. An
    // object with a value key and an empty list are accepted as masks too.
    const Case cases[] = {
        {R"("Ground")", R"("InteractiveObject")", 6, 1 << 7},
        {"7", "192", 7, 192},
        {R"("Shelf")", R"(["Ground", "Shelf"])", 9, (1 << 6) | (1 << 9)},
        {R"("Default")", R"({"value": 64})", 0, 64},
        {"0", "[]", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + " / " + c.pickMask);
        SceneBuildResult result =
            Load(std::string(R"([{"name": "Hand", "layer": )") + c.layer +
                 R"(, "components": [{"type": "Picker", "fields": {"pickMask": )" + c.pickMask +
                 "}}]}]");
        ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors[0]);
        SceneObject* hand = FindObjectByName("Hand").Get();
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->Layer(), c.wantLayer);
        EXPECT_EQ(hand->GetComponent<Picker>()->pickMask.value, c.wantMask);
        EXPECT_EQ(hand->GetComponent<Picker>()->dropMask.value, 1);  // absent: kept
        // Each row names its object Hand, so the scene has to go before the next row, or
        // FindObjectByName could return the old object.
        engine_->UnloadSceneNow(*scene_);
    }
}

TEST_F(LayerNamesTest, UnknownNamesAreErrorsWithFileObjectAndField) {
    SceneBuildResult result = Load(R"([
        {"name": "Shop", "children": [
          {"name": "Hand", "layer": "Grond", "components": [
            {"type": "Picker", "fields": {"pickMask": ["Ground", "Shelves", 3], "dropMask": "Floor"}}]}]},
        {"name": "Crate", "layer": 32, "components": [{"type": "Picker", "fields": {"pickMask": true}}]}
    ])");
    EXPECT_FALSE(result.ok);
    // Loading does not stop at the first error, and the order is fixed: layer errors of all
    // objects come first, so Crate's layer precedes Hand's mask fields. Objects are named by their
    // path from the root. A number is fine as a whole mask but not inside a list of names, hence
    // the error for pickMask[2].
    EXPECT_EQ(result.errors,
              (std::vector<std::string>{
                  "scenes/Layers.json: object 'Shop/Hand', field 'layer': unknown layer name "
                  "'Grond'",
                  "scenes/Layers.json: object 'Crate', field 'layer': layer 32 is outside 0..31",
                  "scenes/Layers.json: object 'Shop/Hand', component Picker, field 'pickMask[1]': "
                  "unknown layer name 'Shelves'",
                  "scenes/Layers.json: object 'Shop/Hand', component Picker, field 'pickMask[2]': "
                  "expected layer name, found number 3",
                  "scenes/Layers.json: object 'Shop/Hand', component Picker, field 'dropMask': "
                  "unknown layer name 'Floor'",
                  "scenes/Layers.json: object 'Crate', component Picker, field 'pickMask': "
                  "expected layer mask (a number, a layer name or a list of names), found bool",
              }));
    // One bad field keeps the whole file out: Shop has no error of its own, yet it is not left in
    // the scene either.
    EXPECT_EQ(scene_->RootCount(), 0);
}

TEST_F(LayerNamesTest, SavedMasksReadBackAndRecordsTakeNamesToo) {
    MaskHolder saved;
    saved.mask = LayerMask::GetMask({"Ground", "Shelf"});
    MaskHolder loaded;
    // Checks only that the value survives, 64 + 512 = 576, whatever form the mask takes in the
    // text.
    ASSERT_TRUE(FromJsonOverwrite(ToJson(saved), loaded));
    EXPECT_EQ(loaded.mask.value, saved.mask.value);
    // The new name replaces the mask and is not added to it: the bits of 576 are gone and 128
    // remains.
    ASSERT_TRUE(FromJsonOverwrite(R"({"mask": "InteractiveObject"})", loaded));
    EXPECT_EQ(loaded.mask.value, 1 << 7);
}

}  // namespace
}  // namespace engine::testing
