#pragma once
// CharacterAnimationTabNavigation: the animation bar of the selected character. It offers the
// clips the character may play in its posture (the action list, from the animation system) and
// the designer's emotion clips (the emotion list), as a strip of clip buttons paged five to a
// page with a dot per page. Two buttons open and close it; a switch button toggles the list.
//
// Decisions:
// - The strip lays its buttons out itself, one every fifth of a page, and shows only the pages
//   on screen (the page shown; during a page turn, the pages it passes): there is no clipping,
//   so the other pages would show beside the bar.
// - A disabled bar does not open, whatever asks it: the list it holds belongs to the character
//   selected before.
// - Dots beyond the designer's dots are skipped.

#include <string>
#include <vector>

#include "characters/character/AnimType.h"
#include "characters/character/CharacterAnimationButton.h"
#include "characters/character/CharacterAnimationSO.h"
#include "platform/core/Core.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

/// The animation bar.
class CharacterAnimationTabNavigation : public engine::Component {
  public:
    /// Clip buttons on one page.
    static constexpr int kClipsPerPage = 5;

    /// Binds the open and close buttons.
    void OnFirstFrame() override;

    /// A new action list; hideEmoBar keeps the bar on the action list (an empty list keeps the
    /// old clips and shows the emotion list).
    void ReloadAnimUI(const std::vector<engine::Ref<ClipInforSO>>& clips, bool hideEmoBar);
    /// Toggles the list shown and rebuilds it on page 0.
    void SwicthAnimType();
    /// Turns the page by direction when the new page exists.
    void SwitchTab(int direction);
    /// Opens the bar on page 0 (nothing while open or disabled).
    void ShowAnimBar();
    /// Closes the bar.
    void HideAnimBar();
    /// Closes the bar and makes its open button inert (nothing to offer).
    void DisableAnimBar();
    /// Makes the open button work again (does not open the bar).
    void EnableAnimBar();
    /// Pages of the list shown: ceil(clips / 5), 0 for none.
    int TabCount() const;
    /// The list shown.
    const std::vector<engine::Ref<ClipInforSO>>& ClipInfor() const;

    AnimType animType() const { return _animType; }
    int tabIndex() const { return _tabIndex; }
    bool showing() const { return _showing; }
    bool enabled() const { return _enable; }
    /// The action list.
    const std::vector<engine::Ref<ClipInforSO>>& clipInfor() const { return _clipInfor; }
    /// The buttons of the list shown, in order.
    const std::vector<engine::Ref<CharacterAnimationButton>>& buttons() const { return buttons_; }
    /// How many times the buttons were built.
    int builds() const { return builds_; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_buttonTemplate", _buttonTemplate);
        v("_buttonContent", _buttonContent);
        v("_tabPoint", _tabPoint);
        v("_selectTabSpr", _selectTabSpr);
        v("_defaultTabSpr", _defaultTabSpr);
        v("_showAnimContentBtn", _showAnimContentBtn);
        v("_hideAnimContentBtn", _hideAnimContentBtn);
        v("_animContent", _animContent);
        v("_swicthAnimBtn", _swicthAnimBtn);
        v("_canvasGroup", _canvasGroup);
        v("_emoClipInfor", _emoClipInfor);
        v("_switchAnimImg", _switchAnimImg);
        v("_currentAnimImg", _currentAnimImg);
        v("_emoAnimSpr", _emoAnimSpr);
        v("_actionAnimSpr", _actionAnimSpr);
    }

  private:
    /// Destroys every button of the strip, last first.
    void ClearButtons();
    /// A button per clip of the list shown, the strip at its start, the dots refreshed.
    void BuildButtons();
    /// The dot of the page selected, the dots of the pages shown.
    void RefreshDots();
    /// Shows the buttons of pages first..last and hides the others.
    void ShowPages(int first, int last);
    /// Both pictures for the list shown (switch: the other list; current: this one).
    void SetPictures(bool emotionShown);
    void SetActive(const engine::Ref<engine::Button>& button, bool active);
    void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable);
    engine::UiTransform* SwitchRect() const;

    engine::Ref<CharacterAnimationButton> _buttonTemplate;
    engine::Ref<engine::UiTransform> _buttonContent;
    std::vector<engine::Ref<engine::Image>> _tabPoint;
    engine::Ref<engine::Sprite> _selectTabSpr;
    engine::Ref<engine::Sprite> _defaultTabSpr;
    engine::Ref<engine::Button> _showAnimContentBtn;
    engine::Ref<engine::Button> _hideAnimContentBtn;
    engine::Ref<engine::Transform> _animContent;
    engine::Ref<engine::Button> _swicthAnimBtn;
    engine::Ref<engine::UiGroup> _canvasGroup;
    std::vector<engine::Ref<ClipInforSO>> _emoClipInfor;
    engine::Ref<engine::Image> _switchAnimImg;
    engine::Ref<engine::Image> _currentAnimImg;
    engine::Ref<engine::Sprite> _emoAnimSpr;
    engine::Ref<engine::Sprite> _actionAnimSpr;

    AnimType _animType = AnimType::ActionAnim;
    int _tabIndex = 0;
    std::vector<engine::Ref<ClipInforSO>> _clipInfor;
    bool _showing = false;
    bool _enable = true;
    float _buttonContentWidth = 636;
    engine::TweenHandle switchTween_;
    engine::TweenHandle contentTween_;
    engine::TweenHandle animContentTween_;

    std::vector<engine::Ref<CharacterAnimationButton>> buttons_;
    int builds_ = 0;
};
