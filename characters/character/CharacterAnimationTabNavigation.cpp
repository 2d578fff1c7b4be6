/*
 * Builds the strip of clip buttons, turns its pages and runs the tweens that open and close the
 * bar. A new or toggled list goes through ClearButtons and then BuildButtons, which returns to
 * page 0. The page index, the strip's position, the active buttons and the dots describe one
 * state, so code that changes the index also updates the other three. Each tween handle stands for
 * one motion, and its old tween is killed before a new one starts.
 */
#include "characters/character/CharacterAnimationTabNavigation.h"

#include <algorithm>

#include "platform/data/Data.h"
#include "platform/uitween/UiTween.h"

namespace {

/// The switch button's anchored y while the bar is open and closed.
constexpr float kSwitchOpenY = 235;
constexpr float kSwitchClosedY = 100;
/// Seconds of the open and close tweens, and of a page turn.
constexpr float kShowSeconds = 0.1f;
constexpr float kPageSeconds = 0.25f;

}  // namespace

void CharacterAnimationTabNavigation::OnFirstFrame() {
    if (engine::Button* show = _showAnimContentBtn.Get())
        show->OnClick().AddListener(*this, [this] { ShowAnimBar(); });
    if (engine::Button* hide = _hideAnimContentBtn.Get())
        hide->OnClick().AddListener(*this, [this] { HideAnimBar(); });
}

// Lists -------------------------------------------------------------------------------------------

int CharacterAnimationTabNavigation::TabCount() const {
    // Integer division after adding 4 rounds up: 11 clips give 15 / 5 = 3 pages, 10 give 14 / 5 =
    // 2, and 0 give 4 / 5 = 0.
    const int clips = static_cast<int>(ClipInfor().size());
    return (clips + kClipsPerPage - 1) / kClipsPerPage;
}

const std::vector<engine::Ref<ClipInforSO>>& CharacterAnimationTabNavigation::ClipInfor() const {
    return _animType == AnimType::EmoAnim ? _emoClipInfor : _clipInfor;
}

void CharacterAnimationTabNavigation::ReloadAnimUI(
    const std::vector<engine::Ref<ClipInforSO>>& clips, bool hideEmoBar) {
    // The switch button goes inert because there is no action list to go back to. A bar already on
    // the emotion list is left as it is, without a rebuild.
    if (clips.empty()) {
        SetInteractable(_swicthAnimBtn, false);
        if (_animType == AnimType::ActionAnim)
            SwicthAnimType();
        return;
    }
    _clipInfor = clips;
    SetInteractable(_swicthAnimBtn, !hideEmoBar);
    // The toggle back to the action list rebuilds the buttons itself, from the list stored above,
    // so returning here avoids building them twice.
    if (_animType == AnimType::EmoAnim) {
        SwicthAnimType();
        return;
    }
    ClearButtons();
    BuildButtons();
}

void CharacterAnimationTabNavigation::SwicthAnimType() {
    // The type changes first, because BuildButtons reads its clips through ClipInfor, which picks
    // the list by this field.
    _animType = _animType == AnimType::ActionAnim ? AnimType::EmoAnim : AnimType::ActionAnim;
    SetPictures(_animType == AnimType::EmoAnim);
    ClearButtons();
    BuildButtons();
}

void CharacterAnimationTabNavigation::SetPictures(bool emotionShown) {
    if (engine::Image* image = _switchAnimImg.Get())
        image->SetSprite(emotionShown ? _actionAnimSpr : _emoAnimSpr);
    if (engine::Image* image = _currentAnimImg.Get())
        image->SetSprite(emotionShown ? _emoAnimSpr : _actionAnimSpr);
}

// Buttons -----------------------------------------------------------------------------------------

void CharacterAnimationTabNavigation::ClearButtons() {
    buttons_.clear();
    engine::UiTransform* content = _buttonContent.Get();
    if (!content)
        return;
    // The template may lie inside the strip itself; it is spared because BuildButtons copies it
    // for each clip.
    const engine::SceneObject* templ =
        _buttonTemplate ? &_buttonTemplate->GetSceneObject() : nullptr;
    // Going from the last child to the first keeps the remaining indexes valid even if a child
    // leaves the list as it is destroyed.
    for (int i = content->ChildCount() - 1; i >= 0; --i) {
        engine::Transform* child = content->GetChild(i);
        if (child && &child->GetSceneObject() != templ)
            engine::Destroy(&child->GetSceneObject());
    }
}

void CharacterAnimationTabNavigation::BuildButtons() {
    ++builds_;
    // The strip shows page 0 again, so the page index follows it.
    _tabIndex = 0;
    engine::UiTransform* content = _buttonContent.Get();
    const CharacterAnimationButton* templ = _buttonTemplate.Get();
    if (!content || !templ) {
        engine::Debug::LogWarning(std::string("CharacterAnimationTabNavigation: no ") +
                                  (content ? "_buttonTemplate" : "_buttonContent") + " on " +
                                  GetSceneObject().Name());
    } else {
        // With a width of 636 the step is 127.2. Button 0 is centred at 63.6 and button 5 at
        // 699.6, which is 63.6 into the second page.
        const float step = _buttonContentWidth / kClipsPerPage;
        int index = 0;
        for (const engine::Ref<ClipInforSO>& clip : ClipInfor()) {
            CharacterAnimationButton* button = engine::Instantiate(*templ, content);
            // A failed copy does not advance the index, so the strip has no gap and each position
            // in buttons_ matches its place on the strip.
            if (!button)
                continue;
            engine::SceneObject& object = button->GetSceneObject();
            object.SetName("Clip" + (clip ? clip->clipName : std::to_string(index)));
            engine::UiTransform& rect = engine::UiTransform::Ensure(object);
            rect.SetAnchors({0, 0.5f}, {0, 0.5f});
            rect.SetAnchoredPosition({step * (static_cast<float>(index) + 0.5f), 0});
            // The copy is switched on whatever the template's state; ShowPages below then hides
            // those beyond page 0.
            object.SetActive(true);
            button->SetInfor(clip);
            buttons_.emplace_back(button);
            ++index;
        }
    }
    // A page turn still running would go on moving the strip away from the start position set
    // next.
    contentTween_.Kill();
    if (content)
        content->SetAnchoredPosition({0, content->AnchoredPosition().y});
    ShowPages(0, 0);
    RefreshDots();
}

void CharacterAnimationTabNavigation::ShowPages(int first, int last) {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (CharacterAnimationButton* button = buttons_[i].Get()) {
            // The page follows from the position in the list: button 7 is on page 1. Buttons that
            // are gone keep their slot, so the others stay on their pages.
            const int page = static_cast<int>(i) / kClipsPerPage;
            button->GetSceneObject().SetActive(page >= first && page <= last);
        }
}

void CharacterAnimationTabNavigation::RefreshDots() {
    const int pages = TabCount();
    for (std::size_t i = 0; i < _tabPoint.size(); ++i) {
        engine::Image* dot = _tabPoint[i].Get();
        if (!dot)
            continue;
        // With 11 clips and five dots, dots 0 to 2 are active and the other two are hidden; with
        // no clips, all are hidden.
        const bool selected = static_cast<int>(i) == _tabIndex;
        dot->SetSprite(selected ? _selectTabSpr : _defaultTabSpr);
        dot->GetSceneObject().SetActive(static_cast<int>(i) < pages);
    }
}

void CharacterAnimationTabNavigation::SwitchTab(int direction) {
    const int page = _tabIndex + direction;
    // Pages do not wrap: with three pages, going on from page 2 gives 3 and is ignored. An empty
    // list has no valid page, so no move is made.
    if (page >= TabCount() || page < 0)
        return;
    const int from = _tabIndex;
    _tabIndex = page;
    contentTween_.Kill();
    // Both ends of the turn must be visible while the strip slides. The min and max put them in
    // order for a turn backwards, so going from 2 to 1 shows pages 1 to 2.
    ShowPages(std::min(from, page), std::max(from, page));
    if (engine::UiTransform* content = _buttonContent.Get()) {
        // The bar may be gone when the turn ends, so the callback checks a reference instead of
        // using this.
        const engine::Ref<CharacterAnimationTabNavigation> self(this);
        // The strip moves left by whole pages: page 2 puts it at x = -1272 with a width of 636.
        contentTween_ = engine::UiTween::MoveAnchoredX(
                            *content, -_buttonContentWidth * static_cast<float>(page), kPageSeconds)
                            .OnComplete([self, page] {
                                // Only now can the page left behind be hidden; doing it earlier
                                // would blank it during the slide.
                                if (CharacterAnimationTabNavigation* bar = self.Get())
                                    bar->ShowPages(page, page);
                            });
    }
    RefreshDots();
}

// Show and hide -----------------------------------------------------------------------------------

engine::UiTransform* CharacterAnimationTabNavigation::SwitchRect() const {
    engine::Button* button = _swicthAnimBtn.Get();
    return button ? dynamic_cast<engine::UiTransform*>(&button->GetTransform()) : nullptr;
}

void CharacterAnimationTabNavigation::SetActive(const engine::Ref<engine::Button>& button,
                                                bool active) {
    if (engine::Button* b = button.Get())
        b->GetSceneObject().SetActive(active);
}

void CharacterAnimationTabNavigation::SetInteractable(const engine::Ref<engine::Button>& button,
                                                      bool interactable) {
    if (engine::Button* b = button.Get())
        b->SetInteractable(interactable);
}

void CharacterAnimationTabNavigation::ShowAnimBar() {
    if (_showing || !_enable)
        return;
    engine::Debug::Log("show anim bar");
    // HideAnimBar leaves the pictures as for the emotion list, so they are set again here from the
    // list really shown.
    SetPictures(_animType == AnimType::EmoAnim);
    _showing = true;
    // The end of a close deactivates the switch button and the body, so both must be active again
    // before they are animated.
    SetActive(_swicthAnimBtn, true);
    if (engine::Transform* body = _animContent.Get())
        body->GetSceneObject().SetActive(true);

    switchTween_.Kill();
    if (engine::UiTransform* rect = SwitchRect())
        switchTween_ = engine::UiTween::MoveAnchoredY(*rect, kSwitchOpenY, kShowSeconds);
    contentTween_.Kill();
    if (engine::UiTransform* content = _buttonContent.Get())
        content->SetAnchoredPosition({0, content->AnchoredPosition().y});
    _tabIndex = 0;
    ShowPages(0, 0);
    RefreshDots();
    // A close may still be running; its end step would deactivate the body that has just been
    // reopened.
    animContentTween_.Kill();
    if (engine::Transform* body = _animContent.Get()) {
        // Raycasts were turned off when the close began. They are turned on again here too, as a
        // close cut short by this opening does not reach its own end step.
        const engine::Ref<engine::UiGroup> group = _canvasGroup;
        animContentTween_ =
            engine::Tween::ScaleX(*this, *body, 1, kShowSeconds).OnComplete([group] {
                if (engine::UiGroup* g = group.Get())
                    g->SetBlocksRaycasts(true);
            });
    }
}

void CharacterAnimationTabNavigation::HideAnimBar() {
    SetPictures(true);
    // Cleared at once, not at the end of the tween, so the bar can be reopened while it is still
    // closing.
    _showing = false;
    if (engine::UiGroup* group = _canvasGroup.Get())
        group->SetBlocksRaycasts(false);

    switchTween_.Kill();
    if (engine::UiTransform* rect = SwitchRect())
        switchTween_ = engine::UiTween::MoveAnchoredY(*rect, kSwitchClosedY, kShowSeconds);
    animContentTween_.Kill();
    const engine::Ref<engine::Button> switchButton = _swicthAnimBtn;
    const engine::Ref<engine::Transform> body = _animContent;
    const engine::Ref<engine::UiGroup> group = _canvasGroup;
    // The end step holds its own references to the three objects and checks each, so it does not
    // depend on this component.
    const auto closed = [switchButton, body, group] {
        if (engine::Button* b = switchButton.Get())
            b->GetSceneObject().SetActive(false);
        if (engine::Transform* t = body.Get())
            t->GetSceneObject().SetActive(false);
        if (engine::UiGroup* g = group.Get())
            g->SetBlocksRaycasts(true);
    };
    // Without a body there is no tween to wait for, so the end step runs immediately.
    if (engine::Transform* t = body.Get())
        animContentTween_ = engine::Tween::ScaleX(*this, *t, 0, kShowSeconds).OnComplete(closed);
    else
        closed();
}

void CharacterAnimationTabNavigation::DisableAnimBar() {
    if (!_enable)
        return;
    // Cleared before closing, so from here on ShowAnimBar refuses to open the bar until
    // EnableAnimBar is called.
    _enable = false;
    HideAnimBar();
    SetInteractable(_showAnimContentBtn, false);
}

void CharacterAnimationTabNavigation::EnableAnimBar() {
    if (_enable)
        return;
    _enable = true;
    SetInteractable(_showAnimContentBtn, true);
}
