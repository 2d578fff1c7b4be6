/*
 * Loads small scenes from JSON text and checks that the advertising components come out with the
 * values and references the text gave them. Each test first registers the types its scene names,
 * then loads the text into the active scene, stops on a load error, and looks up the component,
 * which is still inactive. Only then does it step the engine, to see what the component does while
 * inactive or once activated.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/data/SceneFile.h"
#include "platform/data/SceneManager.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Ui.h"
#include "services/framework/ads/LevelPlayMediation.h"
#include "services/framework/ads/MySimpleNativeAdView.h"
#include "services/framework/ads/OrvikAdsTypes.h"
#include "support/EngineTest.h"

namespace {

using OrvikAdsTypesTest = engine::testing::EngineTest;

// Covers enum, number, string and boolean fields in one component, and shows that loading an
// inactive back-end does not start it.
TEST_F(OrvikAdsTypesTest, ASceneCanHoldALevelPlayBackEndWithItsSettings) {
    // Registration comes before the load because the scene refers to components by type name.
    RegisterOrvikAdsTypes(engine::TypeRegistry::Current());
    const std::string scene = R"({"objects": [{"name": "LevelPlay", "active": false, "components": [
        {"type": "LevelPlayMediation", "fields": {"currentBannerType": "MREC",
         "bannerSize": "SMART", "bannerSizeX": 728, "sdkKey": "key-1",
         "isRewardedVideoManualAPI": true}}]}]})";
    engine::SceneBuildResult result =
        engine::SceneFile::LoadTextInto(engine::SceneManager::GetActiveScene(), scene, "ads test");
    // The message is evaluated only when the assertion fails, so front() is never called on an
    // empty list.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    // The argument true includes inactive objects, which this search needs because the scene marks
    // its object inactive.
    auto* levelPlay = engine::FindObjectOfType<Orvik::Ads::LevelPlayMediation>(true).Get();
    ASSERT_NE(levelPlay, nullptr);
    EXPECT_EQ(levelPlay->currentBannerType, Orvik::Ads::BannerType::MREC);
    EXPECT_EQ(levelPlay->bannerSize, Orvik::Ads::BannerSize::SMART);
    EXPECT_EQ(levelPlay->bannerSizeX, 728);
    // The scene sets only the X size, so 50 is the component's own default and must survive the
    // load.
    EXPECT_EQ(levelPlay->bannerSizeY, 50);
    EXPECT_EQ(levelPlay->sdkKey, "key-1");
    EXPECT_TRUE(levelPlay->isRewardedVideoManualAPI);
    // Inactive until the ads manager activates it: no start yet.
    Step(2);
    EXPECT_EQ(levelPlay->GetManagerStatus(), Orvik::Utilities::ManagerStatus::Idle);
    // No object in the scene uses AdUnitInfo, so its registration is checked directly.
    EXPECT_NE(engine::TypeRegistry::Current().FindRecord("AdUnitInfo"), nullptr);
}

// Checks references rather than plain values: each slot must point to the object or component
// carrying its id.
TEST_F(OrvikAdsTypesTest, ASceneLaysOutTheExampleNativeAdViewBySlot) {
    // The slots need types from three sets: texts, images and buttons from the UI, colliders from
    // physics, and the view itself from the ads types.
    engine::RegisterUiTypes(engine::TypeRegistry::Current());
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Current());
    RegisterOrvikAdsTypes(engine::TypeRegistry::Current());
    // The view's fields name ids that are declared further down, among its children, so references
    // must resolve after the children are built. Ids 6 and 8 belong to objects; the others, such
    // as 11, belong to components.
    const std::string scene = R"({"objects": [{"name": "NativeAd", "active": false,
        "components": [{"type": "MySimpleNativeAdView", "fields": {"icon": 11, "headline": 12,
            "adChoises": 13, "callToAction": 14, "callToActionText": 15, "imageViews": [6],
            "bodyText": 17, "ratingView": 8}}],
        "children": [
          {"name": "Icon", "components": [{"type": "TextureImage", "id": 11}, {"type": "BoxCollider"}]},
          {"name": "Headline", "components": [{"type": "Text", "id": 12}, {"type": "BoxCollider"}]},
          {"name": "AdChoices", "components": [{"type": "TextureImage", "id": 13}]},
          {"name": "CallToAction", "components": [{"type": "Button", "id": 14},
                                                  {"type": "Text", "id": 15}]},
          {"name": "Image", "id": 6},
          {"name": "Body", "components": [{"type": "Text", "id": 17}]},
          {"name": "Rating", "id": 8}]}]})";
    engine::SceneBuildResult result =
        engine::SceneFile::LoadTextInto(engine::SceneManager::GetActiveScene(), scene, "ads test");
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    auto* view = engine::FindObjectOfType<Orvik::Ads::MySimpleNativeAdView>(true).Get();
    ASSERT_NE(view, nullptr);
    // Stops the test before the lines below dereference a slot that was not filled.
    ASSERT_TRUE(view->icon && view->headline && view->adChoises && view->callToAction &&
                view->callToActionText && view->bodyText && view->ratingView);
    EXPECT_EQ(view->icon->GetSceneObject().Name(), "Icon");
    // The button and its text are two components of the same object, with ids 14 and 15.
    EXPECT_EQ(view->callToActionText->GetSceneObject().Name(), "CallToAction");
    ASSERT_EQ(view->imageViews.size(), 1u);
    EXPECT_EQ(view->imageViews[0]->Name(), "Image");
    // The scene gives no id for this slot, so it stays empty and the load still reports no error.
    EXPECT_FALSE(view->advertiser);
    // The ad-choices slot has no collider: shown, the view stops its layout check there.
    view->GetSceneObject().SetActive(true);
    // The check runs once the view is active and a frame passes. Icon and Headline have colliders,
    // so adChoises is the first slot to be reported.
    Step();
    EXPECT_TRUE(log_->ContainsFragment("NativeAdView: Missing BoxCollider in adChoises"));
}

}  // namespace
