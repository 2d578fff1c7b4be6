// The garment machine: stepping through garments and decals (what each step keeps, with the
// decal taken again for the new garment), the guards on the designer's lists, and the made
// garment's materials, flag and place.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/devices/ClothingGenerator.h"
#include "interaction/drop/Drop_Item.h"
#include "support/ShellTest.h"

namespace characters_testing {
namespace {

// The first three repeat entries of the machine's lists: red and blue are garment colours 0 and 1,
// gold is decal colour 0. Change them together with the JSON in Machine, or the tint checks
// compare against the wrong values. White is the tint expected when nothing is chosen.
const engine::Color kRed(1, 0, 0, 1);
const engine::Color kBlue(0, 0, 1, 1);
const engine::Color kGold(1, 0.8f, 0, 1);
const engine::Color kWhite(1, 1, 1, 1);

/// A garment template: a Drop_Item and two child meshes (body, print) of one material each.
std::string Garment(const std::string& name, int id) {
    // Ids count up from the garment's own: Garment("ShirtTemplate", 200) uses 200 for the object,
    // 201 for InteractiveObjects and 202 for Drop_Item. Two garments therefore need base ids at
    // least three apart.
    const auto n = [id](int k) { return std::to_string(id + k); };
    // The template starts inactive, so a test can tell whether the made copy was switched on. The
    // order of the children matters too: the tests reach Body as child 0 and Print as child 1.
    return R"({"name": ")" + name + R"(", "id": )" + n(0) +
           R"(, "active": false, "components": [
        {"type": "InteractiveObjects", "id": )" +
           n(1) + R"(, "fields": {"_objectID": 900}},
        {"type": "Drop_Item", "id": )" +
           n(2) + R"(, "fields": {"_itemInHand": false, "_itemType": "Shirt"}}],
      "children": [
        {"name": "Body", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Test/Cloth"]}}]},
        {"name": "Print", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Test/Cloth"]}}]}]})";
}

/// The machine: 2 garments (Shirt 200, Dress 300), 4 garment colours, 3 decal pictures and
/// colours, decal materials "Test/<garment><decal>", decal offsets (0, 0.1, 0) and (0, 0.3, 0).
/// extraFields replace or add machine fields.
std::string Machine(const std::string& extraFields = "") {
    // extraFields is pasted straight after the last field, so it must begin with a comma, as in ,
    // "_clothingIndex": 1. The templates are children of the machine, which leaves the scene with
    // a single root, and one test counts on that.
    return R"({"objects": [{"name": "Machine", "id": 100, "components": [
        {"type": "ObjectAudio", "fields": {"_clipType": "ButtonClick"}},
        {"type": "ClothingGenerator", "fields": {
            "_clothingIcons": ["Test/ShirtIcon", "Test/DressIcon"],
            "_clothingsObject": [200, 300],
            "_clothingColors": [{"r": 1, "g": 0, "b": 0, "a": 1}, {"r": 0, "g": 0, "b": 1, "a": 1},
                                {"r": 0, "g": 1, "b": 0, "a": 1}, {"r": 1, "g": 1, "b": 0, "a": 1}],
            "_decalIcons": ["Test/Star", "Test/Heart", "Test/Dot"],
            "_decalColors": [{"r": 1, "g": 0.8, "b": 0, "a": 1}, {"r": 1, "g": 0, "b": 1, "a": 1},
                             {"r": 0, "g": 1, "b": 1, "a": 1}],
            "_decalOffsets": [{"x": 0, "y": 0.1, "z": 0}, {"x": 0, "y": 0.3, "z": 0}],
            "_spawnPoint": 160,
            "_audio": true,
            "_decalMaterialsList": [
                {"materials": ["Test/Shirt0", "Test/Shirt1", "Test/Shirt2"]},
                {"materials": ["Test/Dress0", "Test/Dress1", "Test/Dress2"]}],
            "_checkedClothings": [140, 141, 142, 143],
            "_checkedDecals": [150, 151, 152],
            "_particleSystem": 170,
            "_currentClothingIcon": 110,
            "_currentDecalIcon": 130,
            "_currentDecalObject": 120)" +
           extraFields + R"(}}],
      "children": [
        {"name": "GarmentPreview", "id": 110, "components": [{"type": "Image"}],
         "children": [{"name": "DecalPreview", "id": 120, "components": [{"type": "Image"}]}]},
        {"name": "DecalSelector", "id": 130, "components": [{"type": "Image"}]},
        {"name": "Colour0", "id": 140, "active": false}, {"name": "Colour1", "id": 141, "active": false},
        {"name": "Colour2", "id": 142, "active": false}, {"name": "Colour3", "id": 143, "active": false},
        {"name": "Decal0", "id": 150, "active": false}, {"name": "Decal1", "id": 151, "active": false}, {"name": "Decal2", "id": 152, "active": false},
        {"name": "Spawn", "id": 160, "transform": {"position": {"x": 2, "y": 0.5, "z": -1}}},
        {"name": "Sparkles", "id": 170, "components": [{"type": "ParticleSystem",
            "fields": {"playOnCreate": false, "loop": false, "duration": 1}}]},
        )" +
           Garment("ShirtTemplate", 200) + ",\n" + Garment("DressTemplate", 300) + "]}]}";
}

// Fixture that builds one machine per case and reads its state back as short strings. A test that
// builds several machines must call Reset between them, because every lookup here goes by object
// name.
class ClothingGeneratorTest : public foundation_testing::ShellTest {
  protected:
    // The sprites and materials are stored before any scene is built, since the machine's JSON
    // refers to them by these names. Each sprite is also constructed with its own key as its name,
    // which lets the tests compare SpriteName() with the key.
    void SetUp() override {
        ShellTest::SetUp();
        engine::AssetStore& store = engine::AssetStore::Current();
        for (const char* name :
             {"Test/ShirtIcon", "Test/DressIcon", "Test/Star", "Test/Heart", "Test/Dot"})
            store.Add<engine::Sprite>(name, std::make_unique<engine::Sprite>(name));
        // Test/Cloth is shared by both meshes of both templates. A tint written to the shared
        // material instead of a copy would therefore show up on the template as well, which the
        // made-garment test looks for.
        for (const char* name : {"Test/Cloth", "Test/Shirt0", "Test/Shirt1", "Test/Shirt2",
                                 "Test/Dress0", "Test/Dress1", "Test/Dress2"})
            store.Add<engine::Material>(name, std::make_unique<engine::Material>(name));
    }

    /// Builds the machine and runs its first frame.
    ClothingGenerator& BuildMachine(const std::string& extraFields = "") {
        // The first frame has to run before the machine is handed out, because the tests expect
        // the start garment and the pictures to be in place already. The returned reference is
        // good only until Reset destroys the machine.
        Build(Machine(extraFields));
        Step();
        return *FindObject("Machine")->GetComponent<ClothingGenerator>();
    }
    // Clears the scene and the log between cases. The log matters as much as the objects: two of
    // the designer-list cases expect the same warning text, so the second could pass on a line
    // left by the first.
    void Reset() {
        for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            engine::Destroy(root);
        Step();
        log_->Clear();
    }
    static engine::Image& ImageOf(const std::string& name) {
        return *Object(name)->GetComponent<engine::Image>();
    }
    // Finds an object by name even when it is inactive, which the check marks, the hidden decal
    // preview and the garment templates need.
    static engine::SceneObject* Object(const std::string& name) {
        engine::SceneObject* found = nullptr;
        for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            root->VisitSubtree(true, [&](const engine::SceneObject& o) {
                // The visitor is handed const objects, but the callers need to read components
                // through a mutable pointer, hence the cast. Returning false once a match is held
                // ends the walk through this root.
                if (o.Name() == name)
                    found = const_cast<engine::SceneObject*>(&o);
                return found == nullptr;
            });
        // A misspelt name stops the test with that name in the message instead of a null
        // dereference further on.
        if (!found)
            throw std::runtime_error("no object " + name);
        return found;
    }
    /// The names of the shown check marks of both lists.
    static std::string ShownMarks() {
        // Marks are listed in this fixed order with one space between them, whatever order they
        // were shown in. Colour1 and Decal0 give "Colour1 Decal0", and no shown mark gives an
        // empty string.
        std::string out;
        for (const char* name :
             {"Colour0", "Colour1", "Colour2", "Colour3", "Decal0", "Decal1", "Decal2"})
            if (Object(name)->ActiveSelf())
                out += std::string(out.empty() ? "" : " ") + name;
        return out;
    }
    /// "<material>@<y>" of the decal choice, "-" without one; "hidden" for a hidden preview.
    static std::string Decal(const ClothingGenerator& machine) {
        // Joins the chosen material and the preview's visibility into one value, so that one
        // comparison checks both. When the two disagree, the result carries a note in brackets
        // that no test expects, and the failure message then says which side is off.
        const engine::Material* material = machine.currentDecalMaterial().Get();
        engine::SceneObject* preview = Object("DecalPreview");
        if (!material)
            return preview->ActiveSelf() ? "- (preview shown)" : "-";
        if (!preview->ActiveSelf())
            return material->Name() + " (preview hidden)";
        return material->Name() + "@" +
               fmt::format("{0:.1f}", preview->GetTransform().LocalPosition().y);
    }
    // Compares only the start of each line, so a test can leave out the tail of a warning, such as
    // the name of the machine.
    bool Warned(const std::string& start) const {
        for (const std::string& line : Lines(engine::LogLevel::Warning))
            if (line.starts_with(start))
                return true;
        return false;
    }
};

TEST_F(ClothingGeneratorTest, TheFirstFrameShowsTheStartGarmentWithoutADecal) {
    // Indexes count from zero: garment 1 is the dress and decal 2 is the dot. Neither is the first
    // entry, so a machine that ignored its start fields would fail here.
    ClothingGenerator& machine = BuildMachine(R"(, "_clothingIndex": 1, "_decalIndex": 2,
            "_currentDecalMaterial": "Test/Dress2")");
    EXPECT_EQ(machine.currentClothing()->Name(), "DressTemplate");
    EXPECT_EQ(ImageOf("GarmentPreview").SpriteName(), "Test/DressIcon");
    EXPECT_EQ(ImageOf("DecalSelector").SpriteName(), "Test/Dot");
    EXPECT_TRUE(Object("GarmentPreview")->ActiveSelf());
    EXPECT_TRUE(Object("DecalSelector")->ActiveSelf());
    // The designer's start material is dropped until a decal colour is chosen.
    EXPECT_EQ(Decal(machine), "-");
}

TEST_F(ClothingGeneratorTest, SteppingWrapsAndKeepsWhatEachStepKeeps) {
    // One row is a run of steps on a fresh machine and the full state expected afterwards.
    // Checking every value in every row also catches a step that changes something it should have
    // left alone.
    struct Case {
        const char* what;
        std::function<void(ClothingGenerator&)> steps;
        int garment;
        int decalIndex;
        engine::Color colour;  // the choice and the garment preview's tint
        const char* decal;
        const char* marks;
    };
    // The order is deliberate, because a new colour and a decal step both clear the decal choice.
    // Colour 1 gives blue, NextDecal moves the picture from 0 to 1, and decal colour 0 then
    // selects Test/Shirt1: the garment and the picture pick the material, the argument picks only
    // its tint. The marks are set by calls of their own.
    const auto choose = [](ClothingGenerator& m) {
        m.SwitchClothingColor(1);
        m.SetCheckClothingAt(1);
        m.NextDecal();
        m.SwitchClothingDecal(0);
        m.SetCheckDecalAt(0);
    };
    const Case cases[] = {
        {"a colour and a decal on the shirt", choose, 0, 1, kBlue, "Test/Shirt1@0.1",
         "Colour1 Decal0"},
        {"next garment clears colour, decal and marks",
         [&](ClothingGenerator& m) {
             // The garment goes from 0 to 1 and everything chosen is dropped, but the decal
             // picture stays at index 1: choosing and showing a picture are separate things.
             choose(m);
             m.NextClothing();
         },
         1, 1, kWhite, "-", ""},
        {"next garment from the last wraps to the first",
         [](ClothingGenerator& m) {
             m.NextClothing();
             m.NextClothing();
         },
         0, 0, kWhite, "-", ""},
        {"previous garment from the first wraps, keeps the colour and retakes the decal",
         [&](ClothingGenerator& m) {
             // Stepping back is not the mirror of stepping forward. From garment 0 it wraps to 1,
             // keeps blue, and looks the decal up again in the dress's lists, giving Test/Dress1
             // at height 0.3 instead of Test/Shirt1 at 0.1. Only the marks are cleared.
             choose(m);
             m.PreviousClothing();
         },
         1, 1, kBlue, "Test/Dress1@0.3", ""},
        {"previous garment without a decal choice gives none",
         [](ClothingGenerator& m) {
             // Two steps back go from 0 to 1 and to 0 again. Green survives both, and with no
             // decal chosen there is nothing to take again.
             m.SwitchClothingColor(2);
             m.PreviousClothing();
             m.PreviousClothing();
         },
         0, 0, engine::Color(0, 1, 0, 1), "-", ""},
        {"next decal clears the decal choice with its preview",
         [&](ClothingGenerator& m) {
             // The picture goes from 1 to 2 and the choice is gone, yet both marks stay, since a
             // decal step does not touch them.
             choose(m);
             m.NextDecal();
         },
         0, 2, kBlue, "-", "Colour1 Decal0"},
        {"previous decal from the first wraps to the last and clears the choice",
         [](ClothingGenerator& m) {
             // The picture wraps from 0 to 2, the last of three. No marks are expected because
             // this row never calls the SetCheck methods.
             m.SwitchClothingDecal(1);
             m.PreviousDecal();
         },
         0, 2, kWhite, "-", ""},
        {"a new colour clears the decal choice",
         [&](ClothingGenerator& m) {
             // Colour 3 is yellow. The mark is still on Colour1, because switching the colour does
             // not move it; the caller has to do that with SetCheckClothingAt.
             choose(m);
             m.SwitchClothingColor(3);
         },
         0, 1, engine::Color(1, 1, 0, 1), "-", "Colour1 Decal0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClothingGenerator& machine = BuildMachine();
        c.steps(machine);
        EXPECT_EQ(machine.clothingIndex(), c.garment);
        EXPECT_EQ(machine.currentClothing()->Name(), c.garment ? "DressTemplate" : "ShirtTemplate");
        EXPECT_EQ(ImageOf("GarmentPreview").SpriteName(),
                  c.garment ? "Test/DressIcon" : "Test/ShirtIcon");
        EXPECT_EQ(machine.decalIndex(), c.decalIndex);
        // In the order of _decalIcons, so the expected index also gives the expected picture.
        const char* pictures[] = {"Test/Star", "Test/Heart", "Test/Dot"};
        EXPECT_EQ(ImageOf("DecalSelector").SpriteName(), pictures[c.decalIndex]);
        EXPECT_EQ(machine.currentClothingColor(), c.colour);
        EXPECT_EQ(ImageOf("GarmentPreview").GetColor(), c.colour);
        EXPECT_EQ(Decal(machine), c.decal);
        EXPECT_EQ(ShownMarks(), c.marks);
        Reset();
    }
}

TEST_F(ClothingGeneratorTest, AChosenDecalTintsTheSelectorAndThePreview) {
    ClothingGenerator& machine = BuildMachine();
    // Moves to the heart first, so that picture 1 and decal colour 0 have different indexes and a
    // mix-up of the two would show.
    machine.NextDecal();
    log_->Clear();
    machine.SwitchClothingDecal(0);
    EXPECT_EQ(ImageOf("DecalSelector").GetColor(), kGold);
    EXPECT_EQ(ImageOf("DecalPreview").GetColor(), kGold);
    EXPECT_EQ(ImageOf("DecalPreview").SpriteName(), "Test/Heart");
    // The whole list is compared, so one extra info line fails the test as well. That is why the
    // log was cleared after NextDecal.
    EXPECT_EQ(Lines(engine::LogLevel::Info),
              (std::vector<std::string>{"SwitchClothingDecal called with index: 0",
                                        "SwitchClothingDecal - Setting decal color: RGBA(1.000, "
                                        "0.800, 0.000, 1.000) DecalSelector"}));
    // The next colour whitens both again.
    machine.SwitchClothingColor(0);
    EXPECT_EQ(ImageOf("DecalSelector").GetColor(), kWhite);
    EXPECT_EQ(ImageOf("DecalPreview").GetColor(), kWhite);
    EXPECT_FALSE(Object("DecalPreview")->ActiveSelf());
}

TEST_F(ClothingGeneratorTest, IndexesOutsideTheListsAreIgnoredOrGiveNoDecal) {
    // Choices out of range change nothing.
    {
        ClothingGenerator& machine = BuildMachine();
        // Blue is colour 1. Decal colour 2 on the untouched picture 0 gives Test/Shirt0. The bad
        // colours come after the decal choice on purpose: had one been accepted, it would have
        // cleared the decal.
        machine.SwitchClothingColor(1);
        machine.SwitchClothingDecal(2);
        // With four garment colours the valid indexes are 0 to 3, and with three decal colours 0
        // to 2, so each pair tests the values just outside both ends.
        for (int bad : {-1, 4})
            machine.SwitchClothingColor(bad);
        for (int bad : {-1, 3})
            machine.SwitchClothingDecal(bad);
        EXPECT_EQ(machine.currentClothingColor(), kBlue);
        EXPECT_EQ(Decal(machine), "Test/Shirt0@0.1");
        Reset();
    }
    // Designer lists shorter than the garments or pictures: a warning and no decal.
    struct Case {
        const char* what;
        const char* fields;
        const char* warning;
    };
    // The rows break the lookup for garment 1, decal 0 at different points: no list for the
    // garment, an empty list, no offset, and an entry that is null.
    const Case cases[] = {
        {"no decal materials for the dress",
         R"(, "_decalMaterialsList": [{"materials": ["Test/Shirt0", "Test/Shirt1", "Test/Shirt2"]}])",
         "ClothingGenerator: no decal material for garment 1, decal 0"},
        {"too few decal materials for the dress",
         R"(, "_decalMaterialsList": [{"materials": ["Test/Shirt0"]}, {"materials": []}])",
         "ClothingGenerator: no decal material for garment 1, decal 0"},
        {"no decal offset for the dress", R"(, "_decalOffsets": [{"x": 0, "y": 0.1, "z": 0}])",
         "ClothingGenerator: no decal offset for garment 1"},
        {"an unset decal material",
         R"(, "_decalMaterialsList": [{"materials": []}, {"materials": [null]}])",
         "ClothingGenerator: the decal material of garment 1, decal 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClothingGenerator& machine = BuildMachine(c.fields);
        machine.NextClothing();
        machine.SwitchClothingDecal(0);
        EXPECT_EQ(Decal(machine), "-");
        EXPECT_TRUE(Warned(c.warning));
        // Going back to the shirt keeps no decal either.
        machine.PreviousClothing();
        // Stepping back retakes only a decal that had been chosen. The failed choice on the dress
        // left none, so the shirt gets none even in the rows where its own lists are complete.
        EXPECT_EQ(Decal(machine), "-");
        Reset();
    }
    // A start index past the pictures and the garments: warnings, no picture, nothing made.
    {
        // The lists hold 2 garments and 3 pictures, so 5 and 7 are both past the end from the
        // first frame on.
        ClothingGenerator& machine = BuildMachine(R"(, "_clothingIndex": 5, "_decalIndex": 7)");
        EXPECT_FALSE(machine.currentClothing());
        EXPECT_EQ(ImageOf("GarmentPreview").SpriteName(), "");
        EXPECT_EQ(ImageOf("DecalSelector").SpriteName(), "");
        EXPECT_TRUE(Warned("ClothingGenerator: no garment at index 5 on 'Machine' (2 garments)"));
        EXPECT_TRUE(Warned("ClothingGenerator: _decalIcons has no entry 7 on 'Machine'"));
        machine.SwitchClothingDecal(0);
        EXPECT_EQ(Decal(machine), "-");
        machine.CreateClothing();
        EXPECT_EQ(Object("Spawn")->GetTransform().ChildCount(), 0);
        // Stepping brings the indexes back into the lists.
        machine.NextClothing();
        machine.NextDecal();
        // The indexes wrap by remainder and do not just fall back to zero: 5 + 1 = 6 over 2
        // garments gives 0, and 7 + 1 = 8 over 3 pictures gives 2.
        EXPECT_EQ(machine.currentClothing()->Name(), "ShirtTemplate");
        EXPECT_EQ(machine.decalIndex(), 2);
        Reset();
    }
    // Empty lists: stepping warns and divides by nothing.
    {
        ClothingGenerator& machine =
            BuildMachine(R"(, "_clothingsObject": [], "_decalIcons": [], "_clothingIcons": [])");
        machine.NextClothing();
        machine.PreviousClothing();
        machine.NextDecal();
        machine.PreviousDecal();
        // With nothing to step through, both indexes must stay at their start value after a step
        // in each direction.
        EXPECT_EQ(machine.clothingIndex(), 0);
        EXPECT_EQ(machine.decalIndex(), 0);
        EXPECT_TRUE(Warned("ClothingGenerator: no garments on 'Machine'"));
        EXPECT_TRUE(Warned("ClothingGenerator: no decal pictures on 'Machine'"));
    }
}

TEST_F(ClothingGeneratorTest, TheMadeGarmentCarriesTheColourAndOnlyTheChosenDecal) {
    struct Case {
        const char* what;
        std::function<void(ClothingGenerator&)> choose;
        const char* decal;  // the print's second material, "" for none
    };
    // Every row ends with garment colour 0, so the checks below can expect red throughout. The
    // last two rows differ in order only: the later colour clears the decal, and the print must
    // then come out plain.
    const Case cases[] = {
        {"a colour without a decal", [](ClothingGenerator& m) { m.SwitchClothingColor(0); }, ""},
        {"a decal after the colour",
         [](ClothingGenerator& m) {
             m.SwitchClothingColor(0);
             m.NextDecal();
             m.SwitchClothingDecal(0);
         },
         "Test/Shirt1"},
        {"a colour after the decal",
         [](ClothingGenerator& m) {
             m.SwitchClothingDecal(0);
             m.SwitchClothingColor(0);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClothingGenerator& machine = BuildMachine();
        c.choose(machine);
        // The message expected below is read as the first info line, so the lines logged by the
        // choices have to go first.
        log_->Clear();
        machine.CreateClothing();

        EXPECT_TRUE(Object("Sparkles")->GetComponent<engine::ParticleSystem>()->IsPlaying());
        EXPECT_EQ(Lines(engine::LogLevel::Info).front(),
                  std::string("CreateClothing called with current clothing: ShirtTemplate, color: "
                              "RGBA(1.000, 0.000, 0.000, 1.000), decal material: ") +
                      c.decal);
        engine::Transform& spawn = Object("Spawn")->GetTransform();
        // Stops here if nothing or too much was made, since all that follows reads child 0.
        ASSERT_EQ(spawn.ChildCount(), 1);
        engine::SceneObject& made = spawn.GetChild(0)->GetSceneObject();
        EXPECT_EQ(made.Name(), "ShirtTemplate (Clone)");
        EXPECT_TRUE(made.ActiveInHierarchy());
        // Zero is relative to the spawn point, so the garment stands exactly where Spawn is, at
        // (2, 0.5, -1) in the scene.
        EXPECT_EQ(made.GetTransform().LocalPosition(), engine::Vector3(0, 0, 0));
        EXPECT_EQ(made.GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
        EXPECT_FALSE(Object("ShirtTemplate")->ActiveSelf());  // the template stays as it was

        auto* body = made.GetTransform()
                         .GetChild(0)
                         ->GetSceneObject()
                         .GetComponent<engine::MeshRenderer>()
                         .Get();
        auto* print = made.GetTransform()
                          .GetChild(1)
                          ->GetSceneObject()
                          .GetComponent<engine::MeshRenderer>()
                          .Get();
        // The print's list keeps the cloth first and has the decal, if there is one, as a second
        // entry. Both have their own tint: red for the cloth, gold for the decal.
        const std::vector<engine::Ref<engine::Material>> prints = print->SharedMaterials();
        EXPECT_EQ(body->SharedMaterial()->GetColor(), kRed);
        ASSERT_FALSE(prints.empty());
        EXPECT_EQ(prints[0]->GetColor(), kRed);
        // Tests the first character, so the empty string counts as no decal.
        if (*c.decal) {
            ASSERT_EQ(prints.size(), 2u);
            // Only the start of the name is compared, because a copied material may carry more
            // after the name of its asset.
            EXPECT_TRUE(prints[1]->Name().starts_with(c.decal)) << prints[1]->Name();
            EXPECT_EQ(prints[1]->GetColor(), kGold);
        } else {
            EXPECT_EQ(prints.size(), 1u);
        }
        // The shared materials keep their colours: the garment has its own copies.
        EXPECT_EQ(Object("ShirtTemplate")
                      ->GetTransform()
                      .GetChild(0)
                      ->GetSceneObject()
                      .GetComponent<engine::MeshRenderer>()
                      ->SharedMaterial()
                      ->GetColor(),
                  kWhite);
        for (const char* name : {"Test/Cloth", "Test/Shirt1"})
            EXPECT_EQ(engine::AssetStore::Current().Load<engine::Material>(name)->GetColor(),
                      kWhite)
                << name;

        Drop_Item& item = *made.GetComponent<Drop_Item>();
        EXPECT_TRUE(item.DIY);
        // The item must hold the same materials as the print, decal included, while the template's
        // item keeps its flag unset.
        EXPECT_EQ(item.diyMaterial, prints);
        EXPECT_FALSE(Object("ShirtTemplate")->GetComponent<Drop_Item>()->DIY);
        Reset();
    }
}

TEST_F(ClothingGeneratorTest, AMachineWithoutASpawnPointMakesNothing) {
    ClothingGenerator& machine = BuildMachine(R"(, "_spawnPoint": null)");
    machine.CreateClothing();
    EXPECT_TRUE(Warned("ClothingGenerator: 'Machine' makes nothing: no _spawnPoint"));
    // Machine is the only root, so a garment placed at the top of the scene for want of a spawn
    // point would raise this count to 2. The Spawn object still exists here; only the field that
    // points to it is null.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootObjects().size(), 1u);
    EXPECT_EQ(Object("Spawn")->GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace characters_testing
