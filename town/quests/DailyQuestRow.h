#pragma once
// DailyQuestRow: one row of the daily-quest panel, showing its quest's current stage: title,
// progress against the target, the bar, the stage's gold and the claim button. A reached stage
// is claimed for its gold; before that the same button completes the stage for a rewarded
// advertisement. A quest whose every stage is claimed hides its row.

#include <functional>
#include <string>

#include "foundation/game/DailyQuestSO.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"
#include "platform/ui/Ui.h"

/// A daily-quest row.
class DailyQuestRow : public engine::Component {
  public:
    using Callback = std::function<void()>;

    /// Keeps the quest and building, shows the saved stage and binds the claim button (once) to:
    /// finish the tutorial step on screen, log checkpoint 12, Claim, then claimCallback.
    void Init(Callback claimCallback, const DailyQuestInfor& questInfor,
              const std::string& mapName);
    /// Shows the saved stage: title, progress clamped to the target, bar, reward, button look;
    /// hides the row once every stage is claimed.
    void UpdateUI();
    /// The button's look: the claim sprite when complete, else the advertisement sprite and icon.
    void ClaimButton(bool complete);
    /// Pays a reached stage and moves to the next; before that, completes the stage for a
    /// rewarded advertisement ("Clain_Daily_Quest").
    void Claim();
    /// Progress reached the target and the row is not finished.
    bool canClaim() const { return !_disable && _currentProgress >= _currentTarget; }

    /// Every stage is claimed.
    bool Disabled() const { return _disable; }
    /// The quest shown.
    const DailyQuestInfor& QuestInfor() const { return _questInfor; }
    /// The building of a PlayInMap row (empty otherwise).
    const std::string& MapName() const { return _mapName; }
    /// The current stage's gold.
    int RewardCount() const { return _rewardCount; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_rewardTxt", _rewardTxt);
        v("_progressTxt", _progressTxt);
        v("_questTitleTxt", _questTitleTxt);
        v("_progressImg", _progressImg);
        v("_claimBtn", _claimBtn);
        v("_adsIcon", _adsIcon);
        v("_claimSpr", _claimSpr);
        v("_adsClaimSpr", _adsClaimSpr);
    }

  private:
    /// The stage shown: the saved stage, never below 0.
    int Stage() const;
    /// Pays the stage and moves to the next.
    void Pay();

    engine::Ref<engine::Text> _rewardTxt;
    engine::Ref<engine::Text> _progressTxt;
    engine::Ref<engine::Text> _questTitleTxt;
    engine::Ref<engine::Image> _progressImg;
    engine::Ref<engine::Button> _claimBtn;
    engine::Ref<engine::SceneObject> _adsIcon;
    engine::Ref<engine::Sprite> _claimSpr;
    engine::Ref<engine::Sprite> _adsClaimSpr;

    bool _disable = false;
    DailyQuestInfor _questInfor;
    std::string _mapName;
    int _currentTarget = 0;
    int _currentProgress = 0;
    int _rewardCount = 0;
    Callback claimCallback_;
    bool bound_ = false;
};
