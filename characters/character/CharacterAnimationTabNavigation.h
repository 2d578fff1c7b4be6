#pragma once
// CharacterAnimationTabNavigation: the animation bar of the selected character (its clip and
// emotion lists). The bar's own buttons, tabs and pages arrive with the bar; this holds what the
// animation system tells it, so the bar can be built on it: whether it is enabled and shown, the
// list it shows, its tab and the clips it offers.

#include <string>
#include <vector>

#include "characters/character/CharacterAnimationSO.h"
#include "platform/core/Core.h"

/// The animation bar.
class CharacterAnimationTabNavigation : public engine::Component {
  public:
    /// Switches between the action list and the emotion list.
    void SwicthAnimType() { showEmotions_ = !showEmotions_; }
    /// Moves the tab by dir (-1 or 1).
    void SwitchTab(int dir) { tab_ += dir; }
    /// Shows the bar.
    void ShowAnimBar() { shown_ = true; }
    /// Hides the bar.
    void HideAnimBar() { shown_ = false; }
    /// Turns the bar off (nothing to offer).
    void DisableAnimBar() { enabled_ = false; }
    /// Turns the bar on.
    void EnableAnimBar() { enabled_ = true; }
    /// Offers clips in the action list; hideEmoBar keeps the emotion list hidden.
    void ReloadAnimUI(const std::vector<engine::Ref<ClipInforSO>>& clips, bool hideEmoBar) {
        clips_ = clips;
        hideEmoBar_ = hideEmoBar;
        ++reloads_;
    }

    bool enabled() const { return enabled_; }
    bool shown() const { return shown_; }
    bool showEmotions() const { return showEmotions_; }
    bool hideEmoBar() const { return hideEmoBar_; }
    int tab() const { return tab_; }
    int reloads() const { return reloads_; }
    const std::vector<engine::Ref<ClipInforSO>>& clips() const { return clips_; }

  private:
    bool enabled_ = true;
    bool shown_ = false;
    bool showEmotions_ = false;
    bool hideEmoBar_ = false;
    int tab_ = 0;
    int reloads_ = 0;
    std::vector<engine::Ref<ClipInforSO>> clips_;
};
