// The developers' tools: camera bounds, wrapping a model in an item root, emotion offsets, the
// scene switcher, the early sprite load, the world-to-screen marker, the map copy, the
// mediation debugger's button and the clock probe.

#include <gtest/gtest.h>

#include "characters/character/BaseItem.h"

#include <string>
#include <vector>

#include "foundation/framework/AssetLoaderService.h"
#include "platform/input/InputSystem.h"
#include "platform/media/Media.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"
#include "support/ShellTest.h"
#include "town/debug/CreateItemParent.h"
#include "town/debug/OrthoCameraBounds.h"
#include "town/debug/SmallTools.h"
#include "town/debug/TestConvertWorldPosToScreenPos.h"
#include "town/debug/TestEmotion.h"
#include "town/debug/TestLoadScene.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Two tests look for this warning, so it has to change together with the text that
// OrthoCameraBounds logs.
const std::string kNotOrthographic = "OrthoCameraBounds: Camera này không phải Orthographic!";

class DebugToolsTest : public foundation_testing::ShellTest {
  protected:
    // Compares each axis by itself, so a failure names the axis that is off. It is reported at
    // these lines rather than at the caller's.
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }
};

// The limits are world coordinates: the position plus or minus size vertically, and plus or minus
// size * aspect horizontally. Size 2 with aspect 1 at (3, -1) gives x from 1 to 5 and y from -3 to
// 1. The position's z plays no part.
struct BoundsCase {
    const char* name;
    bool orthographic;
    float size, aspect;
    Vector3 position;
    float minX, maxX, minY, maxY;
};

TEST_F(DebugToolsTest, OrthoCameraBoundsFromSizeAspectAndPosition) {
    const std::vector<BoundsCase> cases = {
        {"size 5, 16:9, at the origin", true, 5, 16.0f / 9, Vector3(0, 0, -10), -80.0f / 9,
         80.0f / 9, -5, 5},
        {"size 2, square, moved", true, 2, 1, Vector3(3, -1, 0), 1, 5, -3, 1},
        {"size 4, 2:1, moved", true, 4, 2, Vector3(-2, 10, 5), -10, 6, 6, 14},
        {"perspective: still from the orthographic size", false, 3, 2, Vector3(1, 1, 0), -5, 7, -2,
         4},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a warning can only come from the camera under test and
        // the check for its absence holds in any order of the cases.
        log_->Clear();
        SceneObject* object = Make(c.name);
        object->GetTransform().SetPosition(c.position);
        // The camera is fully set up before the bounds component is added, because the bounds are
        // read straight afterwards with no frame in between.
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetOrthographic(c.orthographic);
        camera->SetOrthographicSize(c.size);
        camera->SetAspect(c.aspect);
        auto* bounds = object->AddComponent<OrthoCameraBounds>();
        EXPECT_FLOAT_EQ(bounds->Height(), 2 * c.size);
        EXPECT_FLOAT_EQ(bounds->Width(), 2 * c.size * c.aspect);
        EXPECT_NEAR(bounds->MinX(), c.minX, 1e-4f);
        EXPECT_NEAR(bounds->MaxX(), c.maxX, 1e-4f);
        EXPECT_NEAR(bounds->MinY(), c.minY, 1e-4f);
        EXPECT_NEAR(bounds->MaxY(), c.maxY, 1e-4f);
        // The warning must appear for the perspective camera and for no other. It does not stop
        // the calculation: that case still expects limits from the orthographic size.
        EXPECT_EQ(Logged(engine::LogLevel::Warning, kNotOrthographic), !c.orthographic);
    }
}

TEST_F(DebugToolsTest, CreateItemParentWrapsARootObject) {
    SceneObject* model = Make("Hat");
    model->GetTransform().SetPosition(Vector3(1, 2, 3));
    model->AddComponent<CreateItemParent>()->Create();
    EXPECT_EQ(model->GetComponent<CreateItemParent>(), nullptr);  // removed at once
    SceneObject* root = model->Parent();
    // An assertion that ends the test, since the following lines go through this pointer.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Hat");
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(root->GetScene(), &engine::SceneManager::GetActiveScene());
    // The model now hangs under a new parent, yet its world position has to stay where it was.
    ExpectNear(model->GetTransform().Position(), Vector3(1, 2, 3));
}

TEST_F(DebugToolsTest, CreateItemParentWrapsANestedObjectUnderItsParent) {
    SceneObject* shelf = Make("Shelf");
    shelf->GetTransform().SetPosition(Vector3(5, 0, 0));
    SceneObject* model = Make("Hat", &shelf->GetTransform());
    model->GetTransform().SetLocalPosition(Vector3(1, 0, 0));
    // The option has to be set before Create, which removes the tool from the model. The pointer
    // is not used after that call.
    auto* tool = model->AddComponent<CreateItemParent>();
    tool->addBaseItemComp = true;
    tool->Create();
    EXPECT_EQ(model->GetComponent<CreateItemParent>(), nullptr);
    SceneObject* root = model->Parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Hat");
    EXPECT_EQ(root->Parent(), shelf);
    // The shelf's 5 plus the model's local 1 along x: wrapping must keep the world position of 6,
    // not the local one.
    ExpectNear(model->GetTransform().Position(), Vector3(6, 0, 0));
    // Asked for, the new root carries the worn-item component (and nothing else besides its
    // transform).
    EXPECT_TRUE(root->GetComponent<BaseItem>());
    EXPECT_EQ(root->Components().size(), 2u);
}

TEST_F(DebugToolsTest, TestEmotionSetsTheFaceOffsetsOnTheRenderersOwnMaterials) {
    // Both tools point at the same two renderers through the ids 2 and 3, so the second tool works
    // on what the first one left behind.
    Build(R"({"objects": [{"name": "Face", "components": [
  {"type": "TestEmotion", "id": 1, "fields": {"_emotionOffsetSO": "Characters/EmotionOffsets",
    "_eye": 2, "_mouth": 3, "_emotionType": "Emo2"}}],
  "children": [
    {"name": "Eye", "components": [{"type": "MeshRenderer", "id": 2,
      "fields": {"shape": "Quad", "materials": ["Town/Leaves"]}}]},
    {"name": "Mouth", "components": [{"type": "MeshRenderer", "id": 3,
      "fields": {"shape": "Quad", "materials": ["Town/Roof"]}}]}]},
  {"name": "Unlisted", "components": [
  {"type": "TestEmotion", "fields": {"_emotionOffsetSO": "Characters/EmotionOffsets",
    "_eye": 2, "_mouth": 3, "_emotionType": "Emo5"}}]}]})");
    auto eye = FindObject("Eye")->GetComponent<engine::Renderer>();
    auto mouth = FindObject("Mouth")->GetComponent<engine::Renderer>();
    FindObject("Face")->GetComponent<TestEmotion>()->Test();
    EXPECT_EQ(eye->GetMaterial()->MainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_EQ(mouth->GetMaterial()->MainTextureOffset(), Vector2(0, 0.5f));
    // The renderers' copies changed, not the material asset.
    EXPECT_EQ(engine::Resources::Load<engine::Material>("Town/Leaves")->MainTextureOffset(),
              Vector2(0, 0));
    // The offsets are not zero at this point, which shows that the neutral face is really written
    // and not just left over from the start.
    FindObject("Unlisted")->GetComponent<TestEmotion>()->Test();  // not in the asset: neutral
    EXPECT_EQ(eye->GetMaterial()->MainTextureOffset(), Vector2(0, 0));
    EXPECT_EQ(mouth->GetMaterial()->MainTextureOffset(), Vector2(0, 0));
}

TEST_F(DebugToolsTest, TestLoadSceneLoadsItsStartSceneThenAnyOther) {
    // Both scenes are registered before the switcher is built, because it loads its startScene by
    // itself once frames run.
    RegisterScene("ToolA", R"({"objects": [{"name": "InA"}]})");
    RegisterScene("ToolB", R"({"objects": [{"name": "InB"}]})");
    Build(R"({"objects": [{"name": "Switcher", "components": [{"type": "TestLoadScene",
      "fields": {"dontDestroyOnload": true, "startScene": "ToolA"}}]}]})");
    Step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "ToolA");
    EXPECT_NE(FindObject("InA"), nullptr);
    // Fetched only after the first load, which the switcher survives through dontDestroyOnload.
    // The same pointer then serves all later loads.
    TestLoadScene* switcher = TestLoadScene::Instance();
    ASSERT_NE(switcher, nullptr);  // kept across its own loads
    switcher->Load("ToolB");
    Step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "ToolB");
    // The load replaces the previous scene instead of adding to it, so ToolA's object must be
    // gone.
    EXPECT_EQ(FindObject("InA"), nullptr);
    EXPECT_NE(FindObject("InB"), nullptr);

    switcher->Load("NoSuchScene");  // the loader reports it; the switcher goes on
    Step(3);
    EXPECT_FALSE(Lines(engine::LogLevel::Error).empty());
    // A valid load after the failed one shows that the error left the switcher able to work.
    switcher->Load("ToolA");
    Step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "ToolA");
}

TEST_F(DebugToolsTest, FirstAssetPreloadCachesTheSpritesHandle) {
    using Handler = Tessik::AssetLoaderHandler<Tessik::AssetReference, engine::Sprite>;
    // The handler is shared by the whole process, so it is dropped here to start with an empty
    // cache. Otherwise a sprite loaded by an earlier test could satisfy the checks below.
    Handler::SetInstance(nullptr);
    const Tessik::AssetReference sparkle("Town/Sparkle");
    Build(R"({"objects": [{"name": "Preload", "components": [{"type": "FirstAssetPreload",
      "fields": {"assetReference": {"address": "Town/Sparkle"}}}]}]})");
    // Building the object loads nothing yet. The handle appears only once frames have run.
    EXPECT_EQ(Handler::Instance().loadHandles.count(sparkle), 0u);
    Step(3);
    ASSERT_EQ(Handler::Instance().loadHandles.count(sparkle), 1u);
    engine::Ref<engine::Sprite> cached = Handler::Instance().loadHandles.at(sparkle).Result();
    ASSERT_TRUE(cached);
    // No frame runs between this call and the check, so only a load that had already finished can
    // be done here. The test's own reference finds the entry that the component made for the same
    // address.
    auto again =
        Tessik::AssetLoaderService::LoadAssetAsync<Tessik::AssetReference, engine::Sprite>(sparkle);
    EXPECT_TRUE(again.IsDone());  // the cached handle, not a new load
    EXPECT_EQ(again.Result(), cached);
}

TEST_F(DebugToolsTest, TestConvertWorldPosToScreenPosPutsTheMarkerOverTheObject) {
    Build(R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
  {"name": "Target", "id": 1}, {"name": "Marker", "id": 2},
  {"name": "Tool", "components": [{"type": "TestConvertWorldPosToScreenPos",
    "fields": {"_3dObj": 1, "_img": 2}}]}]})");
    auto camera = FindObject("Main Camera")->GetComponent<engine::Camera>();
    auto& target = FindObject("Target")->GetTransform();
    auto& marker = FindObject("Marker")->GetTransform();
    auto tool = FindObject("Tool")->GetComponent<TestConvertWorldPosToScreenPos>();

    // A point on the camera's axis lands in the middle of the screen at any distance. The marker's
    // z is expected to be 0, not the distance of 10.
    target.SetPosition(Vector3(0, 0, 10));  // straight ahead: the centre
    tool->Test();
    ExpectNear(marker.Position(),
               Vector3(engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f, 0));
    target.SetPosition(Vector3(2, -1, 6));
    tool->Test();
    // The same camera supplies the expected x and y. Its z is left out, as the marker stays at 0.
    Vector3 expected = camera->WorldToScreenPoint(Vector3(2, -1, 6));
    ExpectNear(marker.Position(), Vector3(expected.x, expected.y, 0));
}

TEST_F(DebugToolsTest, TestAAACopiesTheMapInOrder) {
    // The keys are deliberately out of order (3 before 1), so a copy that sorted them would be
    // noticed, and bbb starts with an entry that the copy must replace rather than merge. The
    // component is written ::Test because inside a test body plain Test means the googletest base
    // class.
    Build(R"({"objects": [{"name": "Maps", "components": [{"type": "Test", "fields": {
      "aaa": {"dicts": [{"Key": 3, "Value": 30}, {"Key": 1, "Value": 10}]},
      "bbb": {"dicts": [{"Key": 9, "Value": 90}]}}}]}]})");
    ::Test& maps = *FindObject("Maps")->GetComponent<::Test>();
    maps.TestAAA();
    ASSERT_EQ(maps.bbb.dicts.size(), 2u);
    EXPECT_EQ(maps.bbb.dicts[0].Key, 3);
    EXPECT_EQ(maps.bbb.dicts[1].Value, 10);
    EXPECT_EQ(maps.bbb.GetValueByKey(1), 10);
    EXPECT_FALSE(maps.bbb.Contains(9));
    maps.aaa.dicts[0].Value = 31;  // the copy holds its own entries
    EXPECT_EQ(maps.bbb.dicts[0].Value, 30);
}

TEST_F(DebugToolsTest, DevelopersSceneTapsAndClocks) {
    // The debugger's counter is static and outlives a test, so it is reset for the tap below to
    // count as exactly 1.
    engine::services::MaxMediationDebugger::Reset();
    ASSERT_TRUE(engine::SceneManager::LoadScene("DebugTools"));
    Step(2);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, kNotOrthographic));  // its perspective camera
    // 0.033333335 is 1/30 of a second as a single-precision number, so the text depends on the
    // length of the test's frames and on how floats are printed.
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Fixed Time: 0.02 Time: 0.033333335"));
    ASSERT_TRUE(engine::UiTestDriver::Tap("CheckMaxButton"));
    EXPECT_EQ(engine::services::MaxMediationDebugger::TimesShown(), 1);
    ASSERT_TRUE(engine::UiTestDriver::Tap("CanvasInputButton"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "click"));
    // Comparing with an empty list, rather than only asking whether it is empty, prints the
    // unexpected errors when the check fails.
    EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
