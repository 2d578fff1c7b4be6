/*
 * Draws the simulated ads by polling the MAX and AdMob clients every frame instead of listening to
 * their events. OnFrame reduces the ad on screen to a text key: a changed key replaces the
 * full-screen canvas, an unchanged one only advances the countdown. UpdateBanners works the same
 * way with a key of its own, so full-screen ads and banners are redrawn independently. A press on
 * the close button goes back to the client that owned the ad, chosen by a flag stored along with
 * the key.
 */
#include "services/framework/ads/AdOverlay.h"

#include <cmath>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"

namespace Orvik::Ads {

using engine::Button;
using engine::Canvas;
using engine::Color;
using engine::Image;
using engine::SceneObject;
using engine::Text;
using engine::TextAnchor;
using engine::UiRaycaster;
using engine::UiScaler;
using engine::UiTransform;
using engine::Vector2;
using engine::services::AdmobClient;
using engine::services::AdmobFormat;
using engine::services::MaxAdFormat;
using engine::services::MaxAdViewPosition;
using engine::services::MaxClient;
using engine::services::ServiceHub;

namespace {

// Full-screen ads draw above every game canvas; banners just below them.
constexpr int kFullScreenOrder = 32000;
constexpr int kBannerOrder = 31000;

std::string AdmobFormatName(AdmobFormat format) {
    switch (format) {
        case AdmobFormat::AppOpen:
            return "AppOpen";
        case AdmobFormat::Interstitial:
            return "Interstitial";
        case AdmobFormat::Rewarded:
            return "Rewarded";
    }
    return "Unknown";
}

UiTransform* MakeCanvas(const std::string& name, engine::Transform* parent, int order) {
    UiTransform* rect = UiTransform::Create(name, parent);
    auto* canvas = rect->GetSceneObject().AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    rect->GetSceneObject().AddComponent<UiScaler>();
    rect->GetSceneObject().AddComponent<UiRaycaster>();
    return rect;
}

// With a zero size delta the box fills exactly the span between its anchors, given as fractions of
// the parent: {0.3, 0.28} to {0.7, 0.38} is 40% of its width and 10% of its height.
UiTransform* MakeBox(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max) {
    UiTransform* rect = UiTransform::Create(name, parent);
    rect->SetAnchors(min, max);
    rect->SetSizeDelta({0, 0});
    return rect;
}

Image* MakeImage(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max,
                 Color c) {
    auto* image = MakeBox(name, parent, min, max)->GetSceneObject().AddComponent<Image>();
    image->SetColor(c);
    return image;
}

Text* MakeText(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max,
               const std::string& text, int size, Color c) {
    auto* label = MakeBox(name, parent, min, max)->GetSceneObject().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(c);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // Labels let pointers through, so a press on the word "Close" lands on the button image behind
    // it.
    label->SetRaycastTarget(false);
    return label;
}

// Rounds up, so 4.2 seconds left reads "Close in 5 s" and the text never shows 0 while time
// remains.
std::string CountdownText(float seconds) {
    return "Close in " + std::to_string(static_cast<int>(std::ceil(seconds))) + " s";
}

}  // namespace

// Looks for a living overlay first, so repeated calls share one instead of stacking canvases.
AdOverlay* AdOverlay::Ensure() {
    if (engine::Ref<AdOverlay> found = engine::FindObjectOfType<AdOverlay>())
        return found.Get();
    SceneObject* object = SceneObject::Create("AdOverlay");
    return object->AddComponent<AdOverlay>();
}

void AdOverlay::OnFrame() {
    // Only clients that exist are read: the overlay never brings a library into being.
    ServiceHub& hub = ServiceHub::Current();
    std::string key, network, format, placement;
    bool isMax = false;
    if (MaxClient* max = hub.FindClient<MaxClient>()) {
        if (auto onScreen = max->OnScreen()) {
            network = max->Script(onScreen->second).networkName;
            format = std::string(engine::EnumNameOf(onScreen->first).value_or("Unknown"));
            placement = max->OnScreenPlacement();
            // The library prefix keeps equal unit ids of the two clients apart.
            key = "max/" + format + "/" + onScreen->second;
            isMax = true;
        }
    }
    // MAX wins when both clients have an ad on screen; AdMob is asked only while the key is still
    // empty. Its placement stays empty, which Build shows as "(no placement)".
    if (key.empty()) {
        if (AdmobClient* admob = hub.FindClient<AdmobClient>()) {
            if (auto ad = admob->OnScreen()) {
                network = "AdMob";
                format = AdmobFormatName(ad->Format());
                key = "admob/" + format + "/" + ad->Unit();
            }
        }
    }
    // Also true when the ad has gone: the key is then empty, so the canvas is removed and nothing
    // is built. The frame that builds an ad takes no time off its countdown.
    if (key != shown_) {
        Clear();
        shown_ = key;
        shownIsMax_ = isMax;
        if (!key.empty())
            Build(network, format, placement);
    } else if (!shown_.empty() && remaining_ > 0) {
        // Unscaled time keeps the countdown running while the game's time is slowed or stopped.
        remaining_ -= engine::Time::UnscaledDeltaTime();
        if (remaining_ <= 0) {
            remaining_ = 0;
            if (countdown_)
                countdown_->SetActive(false);
            if (close_)
                close_->SetActive(true);
        } else if (countdown_) {
            if (auto text = countdown_->GetComponent<Text>())
                text->SetText(CountdownText(remaining_));
        }
    }
    UpdateBanners();
}

void AdOverlay::Build(const std::string& network, const std::string& format,
                      const std::string& placement) {
    // A zero or negative setting means no countdown, and the close button is there from the start.
    remaining_ = countdownSeconds > 0 ? countdownSeconds : 0;
    UiTransform* root =
        MakeCanvas("AdOverlayCanvas", &GetSceneObject().GetTransform(), kFullScreenOrder);
    canvas_ = &root->GetSceneObject();
    // The backdrop takes every pointer, so nothing of the game under the ad reacts.
    MakeImage("AdBackdrop", root, {0, 0}, {1, 1}, Color(0.08f, 0.08f, 0.12f, 1));
    MakeText("AdNetwork", root, {0.05f, 0.62f}, {0.95f, 0.72f}, network, 90, Color::White());
    MakeText("AdFormat", root, {0.05f, 0.54f}, {0.95f, 0.62f}, format, 70, Color::White());
    MakeText("AdPlacement", root, {0.05f, 0.48f}, {0.95f, 0.54f},
             placement.empty() ? "(no placement)" : "Placement: " + placement, 50,
             Color(0.8f, 0.8f, 0.8f, 1));
    countdown_ = &MakeText("AdCountdown", root, {0.05f, 0.30f}, {0.95f, 0.38f},
                           CountdownText(remaining_), 60, Color(1, 0.85f, 0.3f, 1))
                      ->GetSceneObject();

    Image* button =
        MakeImage("AdCloseButton", root, {0.3f, 0.28f}, {0.7f, 0.38f}, Color(0.9f, 0.9f, 0.9f, 1));
    auto* close = button->GetSceneObject().AddComponent<Button>();
    close->OnClick().AddListener(this, &AdOverlay::CloseShown);
    MakeText("Label", &button->GetSceneObject().GetTransform(), {0, 0}, {1, 1}, "Close", 60,
             Color::Black());
    close_ = &button->GetSceneObject();
    // The countdown and the button overlap on screen, so exactly one of them is active at a time;
    // OnFrame swaps them when the time runs out.
    if (remaining_ > 0)
        close_->SetActive(false);
    else
        countdown_->SetActive(false);
}

void AdOverlay::CloseShown() {
    // A call made before the countdown ends does nothing, which keeps the earned close below from
    // being reached early.
    if (shown_.empty() || remaining_ > 0)
        return;
    ServiceHub& hub = ServiceHub::Current();
    const bool wasMax = shownIsMax_;
    // The overlay forgets the ad before the client is told to close it. With the key emptied, the
    // same unit shown again counts as a new ad and gets a fresh canvas and countdown.
    Clear();
    shown_.clear();
    if (wasMax) {
        if (MaxClient* max = hub.FindClient<MaxClient>())
            max->Close(true);
    } else if (AdmobClient* admob = hub.FindClient<AdmobClient>()) {
        admob->Close(true);
    }
}

void AdOverlay::UpdateBanners() {
    ServiceHub& hub = ServiceHub::Current();
    // One strip per shown, filled banner: network label, screen row (0 top, 1 centre, 2 bottom)
    // and column (0 left, 1 centre, 2 right).
    struct Strip {
        std::string label;
        int row = 0;
        int column = 1;
    };
    std::vector<Strip> strips;
    std::string key;
    if (MaxClient* max = hub.FindClient<MaxClient>()) {
        for (const std::string& unit : max->ViewUnits()) {
            auto view = max->View(unit);
            if (!view || view->format != MaxAdFormat::Banner || !view->shown || !view->loaded)
                continue;
            // The split relies on positions being numbered row by row from the top left: 5 gives
            // row 1, column 2, the right end of the centre row. The position is also part of the
            // key, so moving a banner redraws it.
            const int position = static_cast<int>(view->position);
            strips.push_back({max->Script(unit).networkName, position / 3, position % 3});
            key += "max:" + unit + "@" + std::to_string(position) + ";";
        }
    }
    if (AdmobClient* admob = hub.FindClient<AdmobClient>()) {
        for (const auto& view : admob->BannerViews()) {
            if (!view->shown || !view->Filled())
                continue;
            strips.push_back({"AdMob", 2, 1});  // the library's standard banner: bottom centre
            key += "admob:" + view->Unit() + ";";
        }
    }
    // The canvas is rebuilt only when the set of visible banners or a MAX position changes, not on
    // every frame.
    if (key == bannerKey_)
        return;
    bannerKey_ = key;
    if (banners_)
        engine::DestroyNow(banners_.Get());
    banners_ = {};
    if (strips.empty())
        return;
    UiTransform* root =
        MakeCanvas("AdBannerCanvas", &GetSceneObject().GetTransform(), kBannerOrder);
    banners_ = &root->GetSceneObject();
    // A banner is a leaderboard-sized strip (about 728 x 65 of the 1920-wide reference), so the
    // HUD corners beside a top-centre banner stay free.
    const float width = 0.38f;
    const float height = 0.06f;
    for (const Strip& s : strips) {
        // Anchors count upwards from the bottom, so the rows have their tops at 1, 0.53 and 0.06,
        // and the centre strip spans 0.47 to 0.53. The columns start at 0, 0.31 and 0.62.
        const float top = s.row == 0 ? 1.f : s.row == 1 ? 0.5f + height / 2 : height;
        const float left = s.column == 0 ? 0.f : s.column == 1 ? 0.5f - width / 2 : 1.f - width;
        Image* strip = MakeImage("AdBanner", root, {left, top - height}, {left + width, top},
                                 Color(0.15f, 0.15f, 0.2f, 1));
        // The strip takes no pointers, so it does not block controls lying under it.
        strip->SetRaycastTarget(false);
        MakeText("Label", &strip->GetSceneObject().GetTransform(), {0, 0}, {1, 1},
                 s.label + " - Banner", 45, Color::White());
    }
}

// Destroying the canvas takes the countdown and the button with it, as they are its children. The
// key is left alone, so callers must set it themselves; calling this with nothing drawn is
// harmless.
void AdOverlay::Clear() {
    if (canvas_)
        engine::DestroyNow(canvas_.Get());
    canvas_ = {};
    countdown_ = {};
    close_ = {};
}

void AdOverlay::OnDestroyed() {
    Clear();
    // Banners have a separate canvas that Clear does not touch.
    if (banners_)
        engine::DestroyNow(banners_.Get());
    banners_ = {};
}

}  // namespace Orvik::Ads
