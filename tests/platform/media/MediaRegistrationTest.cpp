/*
 * Checks that media assets, components and designer fields can be built by name from JSON. The
 * fixture points the asset store at a temporary folder and registers the media assets, the
 * component types, a test enum and a test behaviour; this has to happen before a test loads
 * anything that names them. Asset tests write their files first and then load them through the
 * store, while the scene test passes its text in directly and compares the loaded values with what
 * the setters give.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data/AssetStore.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TypeRegistry.h"
#include "platform/media/Media.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

enum class Mood : int { Calm = 0, Happy = 1, Angry = 2 };
constexpr EnumName<Mood> kMoodNames[] = {
    {"Calm", Mood::Calm}, {"Happy", Mood::Happy}, {"Angry", Mood::Angry}};
// The argument's value is not used; its type selects the overload. The returned span refers to
// kMoodNames, whose static storage outlives it.
constexpr std::span<const EnumName<Mood>> EnumNames(Mood) {
    return kMoodNames;
}

/// A behaviour with designer fields, like the game's frame and emotion behaviours.
class MoodOnEnter : public StateBehaviour {
  public:
    // Has its own visitor so that the elements of "frames" can be read as objects; the strings
    // passed to v are the keys used in the JSON.
    struct OnFrame {
        int targetFrame = 0;
        Mood mood = Mood::Calm;
        template <class V>
        void VisitFields(V& v) {
            v("targetFrame", targetFrame);
            v("mood", mood);
        }
    };
    std::vector<OnFrame> frames;
    bool enableLooping = false;
    template <class V>
    void VisitFields(V& v) {
        v("frames", frames);
        v("enableLooping", enableLooping);
    }
};

class MediaRegistrationTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets_ = std::make_unique<TempDir>();
        // The subfolder must exist beforehand, since opening an output file does not create
        // folders.
        std::filesystem::create_directories(assets_->Path() / "resources" / "Characters");
        AssetStore& store = AssetStore::Current();
        store.SetRoot(assets_->Path());
        RegisterMediaAssets(store);
        RegisterMediaTypes(TypeRegistry::Current());
        TypeRegistry::Current().Enum<Mood>();
        StateBehaviour::Register<MoodOnEnter>("MoodOnEnter");
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a following Load.
        std::ofstream(assets_->Path() / "resources" / (name + ".json")) << text;
    }
    std::unique_ptr<TempDir> assets_;
};

TEST_F(MediaRegistrationTest, AssetsLoadByNameFromTheResourcesFolder) {
    // The controller has no "name" of its own and takes its asset path instead. One mood is given
    // by name, the other as the number 2, which is Angry.
    Write("Characters/Stand", R"({
        "layers": [{"states": [{"name": "idle", "clip": {"name": "idle", "length": 2},
            "behaviours": [{"type": "MoodOnEnter", "fields": {"enableLooping": true,
                "frames": [{"targetFrame": 3, "mood": "Happy"}, {"targetFrame": 9, "mood": 2}]}}]}]}]})");
    Write("Click", R"({"length": 0.25})");
    Write("Broken", R"({"layers": [{"states": [{"name": 3}]}]})");
    AssetStore& store = AssetStore::Current();

    Ref<AnimatorController> stand = store.Load<AnimatorController>("Characters/Stand");
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->Name(), "Characters/Stand");
    Ref<AudioClip> click = store.Load<AudioClip>("Click");
    ASSERT_TRUE(click);
    EXPECT_FLOAT_EQ(click->Length(), 0.25f);
    EXPECT_FALSE(store.Load<Material>("Nowhere"));

    std::string error;
    // This overload takes the type at run time and reports the reason for a failure. The file's
    // path is put in front of the parser's message, and a name that is the number 3 is refused
    // like an empty one.
    EXPECT_EQ(store.Load(typeid(AnimatorController), "Broken", error), nullptr);
    EXPECT_EQ(error, "resources/Broken.json: layers[0], states[0]: needs a non-empty \"name\"");

    auto* animator = Make("Kid")->AddComponent<Animator>();
    animator->SetController(stand);
    auto* behaviour = animator->GetBehaviour<MoodOnEnter>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_TRUE(behaviour->enableLooping);
    ASSERT_EQ(behaviour->frames.size(), 2u);
    EXPECT_EQ(behaviour->frames[0].mood, Mood::Happy) << "enum values by name";
    EXPECT_EQ(behaviour->frames[1].targetFrame, 9);
    EXPECT_EQ(behaviour->frames[1].mood, Mood::Angry);
}

TEST_F(MediaRegistrationTest, ComponentTypesAreKnownByName) {
    const std::vector<std::string> names = TypeRegistry::Current().ComponentNames();
    // Searches for these names among whatever is registered, so further component types do not
    // break the test.
    for (const char* name : {"MeshRenderer", "SkinnedMeshRenderer", "ParticleSystem", "Animator",
                             "AudioSource", "AudioListener", "SkeletonAnimation2D"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST_F(MediaRegistrationTest, SceneValuesMeetTheChecksOfTheSetters) {
    Scene& scene = engine_->CreateScene("Loaded");
    SceneBuildResult result = SceneFile::LoadTextInto(scene, R"({"objects": [{"name": "Fx",
        "components": [{"type": "AudioSource", "fields": {"volume": 3, "playOnCreate": false}},
                       {"type": "ParticleSystem", "fields": {"duration": -1, "startLifetime": -2}}]}]})",
                                                      "scenes/Fx.json");
    ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors[0]);
    SceneObject& fx = *scene.GetRootObjects()[0];
    // Components built without a scene object serve as the reference: the expected volume and
    // duration come from the setters themselves, so a change of their limits needs no new numbers
    // here.
    AudioSource inCode;
    inCode.SetVolume(3);
    EXPECT_EQ(fx.GetComponent<AudioSource>()->Volume(), inCode.Volume());
    ParticleSystem system;
    system.SetDuration(-1);
    system.SetStartLifetime(-2);
    EXPECT_EQ(fx.GetComponent<ParticleSystem>()->Duration(), system.Duration());
    EXPECT_EQ(fx.GetComponent<ParticleSystem>()->StartLifetime(), 0.0f);
}

}  // namespace
}  // namespace engine::testing
