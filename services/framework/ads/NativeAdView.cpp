/*
 * Fills a designer's panel from one native ad and registers each used slot's object with that ad.
 * AdRender is the main path: it makes sure the layout was checked, releases the previous ad,
 * stores the new one, then fills and registers slot by slot. The view shares ownership of the ad
 * but is the one that destroys it, on replacement, on component destruction or in the destructor.
 */
#include "services/framework/ads/NativeAdView.h"

#include <tuple>
#include <utility>

#include "platform/physics/Physics.h"

namespace Orvik::Ads {

using engine::Debug;
using engine::SceneObject;
using engine::services::NativeAsset;

namespace {

constexpr const char* kCollider = "BoxCollider";

bool HasCollider(const SceneObject& object) {
    return object.GetComponent<engine::BoxCollider>() != nullptr;
}

// A required slot: set, with its collider; else the check stops here.
template <class T>
void Require(const engine::Ref<T>& slot, const std::string& field, const std::string& label) {
    // Two separate failures end here: an empty slot, and a set slot whose object has no
    // BoxCollider. The message tells which.
    T* component = slot.Get();
    if (!component)
        throw MissingComponentError("NativeAdView: " + field + " is not set");
    if (!HasCollider(component->GetSceneObject()))
        throw MissingComponentError(std::string("NativeAdView: Missing ") + kCollider + " in " +
                                    label);
}

// An optional slot without its collider is switched off.
void Optional(SceneObject* object, const std::string& label) {
    // An empty optional slot is fine and passes without a warning.
    if (!object || HasCollider(*object))
        return;
    Debug::LogWarning(std::string("NativeAdView: Missing ") + kCollider + " in " + label);
    // Switching the object off also makes InUse false for a text on it, so AdRender leaves it
    // unfilled and unregistered.
    object->SetActive(false);
}

// Optional texts are filled only while their own flags say they are in use: the view itself is
// still inactive during its first render.
bool InUse(const engine::Ref<engine::Text>& text) {
    const engine::Text* t = text.Get();
    return t && t->GetSceneObject().ActiveSelf() && t->Enabled();
}

}  // namespace

void NativeAdView::OnFirstFrame() {
    if (!layoutChecked_)
        CheckLayout();
}

void NativeAdView::CheckLayout() {
    Require(icon, "icon", "Icon");
    Require(headline, "headline", "title");
    Require(adChoises, "adChoises", "adChoises");
    Require(callToAction, "callToAction", "callToAction");
    for (const engine::Ref<SceneObject>& image : imageViews)
        Optional(image.Get(), "imageView");
    const std::pair<const engine::Ref<engine::Text>*, const char*> texts[] = {
        {&advertiser, "advertiser"}, {&bodyText, "bodyText"}, {&store, "store"}, {&price, "price"}};
    for (const auto& [text, label] : texts)
        if (engine::Text* t = text->Get())
            Optional(&t->GetSceneObject(), label);
    // Set last on purpose: when a required slot throws, the flag stays false and the next render
    // or first frame checks again.
    layoutChecked_ = true;
}

void NativeAdView::DestroyAd() {
    if (!_nativeAd)
        return;
    _nativeAd->Destroy();
    // Forgetting the ad makes a repeated call harmless, which matters because OnDestroyed and the
    // destructor both come here.
    _nativeAd.reset();
}

NativeAdView::~NativeAdView() {
    DestroyAd();
}

void NativeAdView::OnDestroyed() {
    DestroyAd();
}

void NativeAdView::AdRender(std::shared_ptr<engine::services::NativeAd> nativeAd) {
    if (!layoutChecked_)
        CheckLayout();
    DestroyAd();
    _nativeAd = std::move(nativeAd);
    // A null ad releases the old one and stops. The slots keep their last texts and textures.
    if (!_nativeAd)
        return;
    engine::services::NativeAd& ad = *_nativeAd;
    // A refusal throws out of the render midway. The ad is already stored in _nativeAd by then, so
    // a later DestroyAd still releases it.
    auto registerAs = [&ad](NativeAsset asset, SceneObject& object, const char* name) {
        if (!ad.RegisterAsset(asset, engine::Ref<SceneObject>(&object)))
            throw RegisterNativeAdviewException(name);
    };

    icon->SetTextureName(ad.IconTexture());
    registerAs(NativeAsset::Icon, icon->GetSceneObject(), "icon");
    headline->SetText(ad.Text(NativeAsset::Headline));
    registerAs(NativeAsset::Headline, headline->GetSceneObject(), "headline");
    adChoises->SetTextureName(ad.AdChoicesTexture());
    registerAs(NativeAsset::AdChoicesLogo, adChoises->GetSceneObject(), "adChoises");
    // A missing label only costs a warning; the button's object is registered either way.
    if (engine::Text* label = callToActionText.Get())
        label->SetText(ad.Text(NativeAsset::CallToAction));
    else
        Debug::LogWarning("NativeAdView: callToActionText is not set");
    registerAs(NativeAsset::CallToAction, callToAction->GetSceneObject(), "callToAction");

    if (!imageViews.empty()) {
        ImageViewRender();
        ad.RegisterImages(imageViews);  // whatever the answer, the render goes on
    }

    const std::tuple<engine::Ref<engine::Text>*, NativeAsset, const char*> texts[] = {
        {&advertiser, NativeAsset::Advertiser, "advertiser"},
        {&bodyText, NativeAsset::Body, "bodyText"},
        {&store, NativeAsset::Store, "store"},
        {&price, NativeAsset::Price, "price"}};
    for (const auto& [text, asset, name] : texts) {
        if (!InUse(*text))
            continue;
        engine::Text& t = **text;
        t.SetText(ad.Text(asset));
        registerAs(asset, t.GetSceneObject(), name);
    }

    // Only the rating object's own active flag is asked, as for the texts. The rating is rendered
    // but not registered with the ad.
    if (SceneObject* rating = ratingView.Get(); rating && rating->ActiveSelf())
        RatingViewRender();
}

}  // namespace Orvik::Ads
