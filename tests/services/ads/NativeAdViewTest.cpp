// The native ad panel: its layout check, the order in which a render fills and registers the
// slots, the stop at a refused asset, skipped optional slots and the one ad it holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"
#include "services/framework/ads/MySimpleNativeAdView.h"
#include "support/EngineTest.h"

namespace {

using namespace Orvik::Ads;
using engine::SceneObject;
using engine::services::NativeAd;
using engine::services::NativeAsset;
using engine::services::NativeUnitScript;
using engine::services::ServiceHub;

// Builds a native ad panel slot by slot, renders simulated ads into it and checks both the slots
// and what the ad had registered. Colliders decide whether a slot passes the layout check, and the
// ad's script decides which assets it refuses to register. The panel starts inactive, so the check
// runs either on the first frame after activation or inside an earlier render. A recording
// subclass notes how far registration had come when the image and rating hooks ran.
const std::string kUnit = "ca-app-pub-0000000000000000/0000000003";

// Notes what the library had registered when each render ran.
class RecordingView : public NativeAdView {
  public:
    std::vector<std::string> calls;
    // The suffix ":registered" would mean that images were registered before this hook. The
    // expected "images:after-cta" thus places the call after the call to action and before the
    // images' own registration.
    void ImageViewRender() override {
        const auto& ad = NativeAd();
        calls.push_back(std::string("images:") +
                        (ad->Registered(NativeAsset::CallToAction) ? "after-cta" : "early") +
                        (ad->RegisteredImages().empty() ? "" : ":registered"));
    }
    void RatingViewRender() override {
        // The body stands for the text slots here: once it is registered, the rating hook has run
        // after it.
        calls.push_back(std::string("rating:") +
                        (NativeAd()->Registered(NativeAsset::Body) ? "after-texts" : "early"));
    }
};

class NativeAdViewTest : public engine::testing::EngineTest {
  protected:
    // A panel "NativeAd" whose slots all carry a collider except those named in bare; it starts
    // inactive, as the AdMob back-end expects.
    RecordingView* Build(const std::set<std::string>& bare = {}) {
        // Each call replaces root_ and view_, so tests that build in a loop destroy the old root
        // at the end of a round.
        root_ = Make("NativeAd");
        root_->SetActive(false);
        view_ = root_->AddComponent<RecordingView>();
        view_->icon = Slot("Icon", bare)->AddComponent<engine::TextureImage>();
        view_->headline = Slot("Headline", bare)->AddComponent<engine::Text>();
        view_->adChoises = Slot("AdChoices", bare)->AddComponent<engine::TextureImage>();
        SceneObject* cta = Slot("CallToAction", bare);
        view_->callToAction = cta->AddComponent<engine::Button>();
        // The label is a child of the button and gets no collider. It just shows the text; the
        // object registered for the call to action is the button's own.
        view_->callToActionText = engine::UiTransform::Create("Label", &cta->GetTransform())
                                      ->GetSceneObject()
                                      .AddComponent<engine::Text>();
        view_->imageViews = {Slot("Image", bare)};
        view_->advertiser = Slot("Advertiser", bare)->AddComponent<engine::Text>();
        view_->bodyText = Slot("Body", bare)->AddComponent<engine::Text>();
        view_->store = Slot("Store", bare)->AddComponent<engine::Text>();
        view_->price = Slot("Price", bare)->AddComponent<engine::Text>();
        view_->ratingView = Slot("Rating", bare);
        return view_;
    }
    // A name listed in bare leaves out the collider, which is how a test makes the layout check
    // complain about that slot.
    SceneObject* Slot(const std::string& name, const std::set<std::string>& bare) {
        SceneObject* object =
            &engine::UiTransform::Create(name, &root_->GetTransform())->GetSceneObject();
        if (!bare.count(name))
            object->AddComponent<engine::BoxCollider>();
        return object;
    }
    // The result of Find is used directly, so the name must be one that Build() created. Slots
    // that were switched off are found as well.
    SceneObject* Child(const std::string& name) {
        return &root_->GetTransform().Find(name)->GetSceneObject();
    }
    std::shared_ptr<NativeAd> Ad(NativeUnitScript script = {}) {
        return std::make_shared<NativeAd>(ServiceHub::Current(), kUnit, script);
    }

    SceneObject* root_ = nullptr;
    RecordingView* view_ = nullptr;
};

TEST_F(NativeAdViewTest, TheLayoutCheckStopsAtARequiredSlotAndSwitchesOffOptionalOnes) {
    struct Row {
        std::set<std::string> bare;
        std::string text;                   // the error or the first warning
        std::vector<std::string> offSlots;  // switched off by the check
    };
    // Icon, Headline, AdChoices and CallToAction are required, so a missing collider there ends
    // the check and switches nothing off. That is why the Headline row also lacks Price but
    // expects no slot off, while the Advertiser row, both optional, expects both off.
    const std::vector<Row> rows = {
        {{"Icon"}, "NativeAdView: Missing BoxCollider in Icon", {}},
        {{"Headline", "Price"}, "NativeAdView: Missing BoxCollider in title", {}},
        {{"AdChoices"}, "NativeAdView: Missing BoxCollider in adChoises", {}},
        {{"CallToAction"}, "NativeAdView: Missing BoxCollider in callToAction", {}},
        {{"Image"}, "NativeAdView: Missing BoxCollider in imageView", {"Image"}},
        {{"Advertiser", "Price"},
         "NativeAdView: Missing BoxCollider in advertiser",
         {"Advertiser", "Price"}},
        {{"Body"}, "NativeAdView: Missing BoxCollider in bodyText", {"Body"}},
        {{"Store"}, "NativeAdView: Missing BoxCollider in store", {"Store"}},
    };
    for (const Row& row : rows) {
        log_->Clear();
        Build(row.bare);
        // Activation plus one frame is what runs the check, since no ad is rendered in this test.
        root_->SetActive(true);
        Step();
        EXPECT_TRUE(log_->ContainsFragment(row.text)) << row.text;
        // A required slot stops the check before any optional one is looked at.
        EXPECT_EQ(
            log_->ContainsFragment("Missing BoxCollider in price"),
            std::find(row.offSlots.begin(), row.offSlots.end(), "Price") != row.offSlots.end())
            << row.text;
        for (const char* slot : {"Image", "Advertiser", "Body", "Store", "Price"}) {
            const bool off =
                std::find(row.offSlots.begin(), row.offSlots.end(), slot) != row.offSlots.end();
            EXPECT_EQ(Child(slot)->ActiveSelf(), !off) << row.text << " " << slot;
        }
        engine::DestroyNow(root_);
    }
}

TEST_F(NativeAdViewTest, ARenderFillsAndRegistersEachSlotInOrderSkippingUnusedOnes) {
    Build();
    // There are two ways to leave out an optional slot: an inactive object for the advertiser and
    // a disabled component for the store. Both must stay unregistered.
    view_->advertiser->GetSceneObject().SetActive(false);
    view_->store->SetEnabled(false);
    // A marker text: if the render still filled the skipped slot, it would be overwritten.
    view_->advertiser->SetText("unchanged");
    view_->AdRender(Ad());
    const auto& ad = view_->NativeAd();
    ASSERT_TRUE(ad);

    EXPECT_EQ(view_->icon->TextureName(), "Ads/NativeIcon");
    EXPECT_EQ(view_->headline->GetText(), "Townlet Friends");
    EXPECT_EQ(view_->adChoises->TextureName(), "Ads/NativeAdChoices");
    EXPECT_EQ(view_->callToActionText->GetText(), "Install");
    EXPECT_EQ(view_->bodyText->GetText(), "Dress up a whole town of friends.");
    EXPECT_EQ(view_->price->GetText(), "Free");
    EXPECT_EQ(view_->advertiser->GetText(), "unchanged");
    const std::vector<std::pair<NativeAsset, const char*>> registered = {
        {NativeAsset::Icon, "Icon"},
        {NativeAsset::Headline, "Headline"},
        {NativeAsset::AdChoicesLogo, "AdChoices"},
        {NativeAsset::CallToAction, "CallToAction"},
        {NativeAsset::Body, "Body"},
        {NativeAsset::Price, "Price"}};
    // Each asset must be registered with its own slot's object, so a swapped pair would fail even
    // though both were registered.
    for (const auto& [asset, slot] : registered)
        EXPECT_EQ(ad->Registered(asset).Get(), Child(slot)) << slot;
    EXPECT_FALSE(ad->Registered(NativeAsset::Advertiser));  // inactive
    EXPECT_FALSE(ad->Registered(NativeAsset::Store));       // disabled
    EXPECT_EQ(ad->RegisteredImages().size(), 1u);
    // Images after the call to action and before their own registration; the rating last. A
    // rating view switched off is not rendered.
    EXPECT_EQ(view_->calls, (std::vector<std::string>{"images:after-cta", "rating:after-texts"}));
    // The second render leaves the rating hook out and still runs the image hook.
    Child("Rating")->SetActive(false);
    view_->calls.clear();
    view_->AdRender(Ad());
    EXPECT_EQ(view_->calls, std::vector<std::string>{"images:after-cta"});
    EXPECT_FALSE(root_->ActiveSelf());  // rendering does not show the panel
}

TEST_F(NativeAdViewTest, TheFirstRefusedAssetEndsTheRenderWithItsSlotName) {
    // The render order of the assets, each with the name the exception must carry. The loop below
    // depends on this order to tell which registrations came before the refusal.
    const std::vector<std::pair<NativeAsset, std::string>> order = {
        {NativeAsset::Icon, "icon"},
        {NativeAsset::Headline, "headline"},
        {NativeAsset::AdChoicesLogo, "adChoises"},
        {NativeAsset::CallToAction, "callToAction"},
        {NativeAsset::Advertiser, "advertiser"},
        {NativeAsset::Body, "bodyText"},
        {NativeAsset::Store, "store"},
        {NativeAsset::Price, "price"}};
    for (std::size_t refused = 0; refused < order.size(); ++refused) {
        Build();
        NativeUnitScript script;
        script.refuse = {order[refused].first};
        script.refuseImages = true;  // refused images never stop a render
        try {
            view_->AdRender(Ad(script));
            // Reached just when AdRender returned normally, so a refusal that goes unnoticed fails
            // the test.
            ADD_FAILURE() << "no refusal for " << order[refused].second;
        } catch (const RegisterNativeAdviewException& e) {
            EXPECT_EQ(std::string(e.what()), order[refused].second);
        }
        // Earlier registrations stay and later ones never happen. With refused = 4, the
        // advertiser, entries 0 to 3 are registered and 4 to 7 are not. The view keeps the ad
        // after the exception, so it can still be asked.
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(static_cast<bool>(view_->NativeAd()->Registered(order[i].first)), i < refused)
                << order[refused].second << " / " << order[i].second;
        engine::DestroyNow(root_);
    }
}

TEST_F(NativeAdViewTest, ARenderBeforeTheFirstFrameChecksTheLayoutFirst) {
    Build({"Body"});
    // The panel is inactive and no frame has run, so the warning can come just from the render.
    // Body is switched off before the slots are filled and therefore skipped, while Price, later
    // in the order, is still registered.
    view_->AdRender(Ad());
    EXPECT_TRUE(log_->Contains("NativeAdView: Missing BoxCollider in bodyText"));
    EXPECT_FALSE(Child("Body")->ActiveSelf());
    EXPECT_FALSE(view_->NativeAd()->Registered(NativeAsset::Body));
    EXPECT_TRUE(view_->NativeAd()->Registered(NativeAsset::Price));
    // Once is enough: the first frame does not warn again.
    log_->Clear();
    // Now the first frame runs, and it must not repeat the check that the render already made.
    root_->SetActive(true);
    Step();
    EXPECT_FALSE(log_->ContainsFragment("Missing BoxCollider"));
}

TEST_F(NativeAdViewTest, TheViewHoldsOneAdAndDestroysItWithItself) {
    Build();
    // The test keeps its own shared pointers, so both ads can still be asked for their state after
    // the view has let them go.
    std::shared_ptr<NativeAd> first = Ad();
    view_->AdRender(first);
    std::shared_ptr<NativeAd> second = Ad();
    view_->AdRender(second);
    // Rendering a second ad destroys the first and drops its registrations, so the slots belong to
    // one ad at a time.
    EXPECT_TRUE(first->Destroyed());
    EXPECT_FALSE(first->Registered(NativeAsset::Icon));
    EXPECT_EQ(view_->NativeAd(), second);
    // Destroying the panel ends view_ as well, so the last check goes through the test's own
    // pointer.
    engine::DestroyNow(root_);
    EXPECT_TRUE(second->Destroyed());
}

}  // namespace
