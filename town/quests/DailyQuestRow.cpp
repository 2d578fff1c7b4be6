/*
 * Shows one daily quest at its present stage and pays its reward, either directly when the target
 * is reached or after a rewarded ad. The stage and progress live in UserDataService; UpdateUI
 * copies them into the row's fields, and Claim and Pay work from those copies. Both therefore
 * depend on a recent UpdateUI, which Claim runs first and Pay runs again after changing the
 * record.
 */
#include "town/quests/DailyQuestRow.h"

#include <algorithm>

#include "foundation/game/Draft.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/analytics/ComprehensiveService.h"
#include "platform/data/Data.h"
#include "services/framework/ads/NewMySimpleAdController.h"
#include "town/tutorial/TutotialManager.h"

using Orvik::Ads::ScenarioExample::NewMySimpleAdController;

void DailyQuestRow::Init(Callback claimCallback, const DailyQuestInfor& questInfor,
                         const std::string& mapName) {
    _questInfor = questInfor;
    _mapName = mapName;
    claimCallback_ = std::move(claimCallback);
    UpdateUI();
    // Init may run again with new quest data. The listener reads the members at click time, so one
    // binding serves later calls, and a second one would claim twice per click. With no button
    // bound_ stays false, and a later Init tries again.
    if (bound_)
        return;
    engine::Button* button = _claimBtn.Get();
    if (!button) {
        engine::Debug::LogWarning("DailyQuestRow: _claimBtn is missing on " +
                                  GetSceneObject().Name());
        return;
    }
    bound_ = true;
    button->OnClick().AddListener(this, [this] {
        if (TutotialManager* tutorial = TutotialManager::Instance())
            tutorial->DestroyTut(false);
        if (ComprehensiveService* analytics = ComprehensiveService::Instance())
            analytics->LogCheckPoint(12);
        Claim();
        // Runs when Claim returns, which on the ad path does not wait for the reward callback.
        if (claimCallback_)
            claimCallback_();
    });
}

int DailyQuestRow::Stage() const {
    // A negative stored stage becomes 0, which keeps the index casts in UpdateUI valid.
    return std::max(
        0, UserDataService::GetDailyQuestProgress(_questInfor.questType, _mapName)->dailyProgress);
}

void DailyQuestRow::UpdateUI() {
    const int stage = Stage();
    const std::vector<int>& targets = _questInfor.questTarget;
    // The stage indexes questTarget: with targets {5, 10}, stage 0 asks for 5, stage 1 for 10, and
    // stage 2 closes the row.
    if (stage >= static_cast<int>(targets.size())) {
        _disable = true;
        GetSceneObject().SetActive(false);
        return;
    }
    // A new day cleared the stages: the row opens again.
    _disable = false;
    GetSceneObject().SetActive(true);
    const int target = targets[static_cast<size_t>(stage)];
    const int saved =
        UserDataService::GetDailyQuestProgress(_questInfor.questType, _mapName)->currentProgress;
    _currentTarget = target;
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires. A saved 7
    // against target 5 shows as 5/5.
    _currentProgress = std::clamp(saved, 0, std::max(target, 0));
    const std::vector<int>& rewards = _questInfor.reward;
    // A stage without an entry in the reward list pays 0 instead of reading past its end.
    _rewardCount =
        stage < static_cast<int>(rewards.size()) ? rewards[static_cast<size_t>(stage)] : 0;

    if (engine::Text* title = _questTitleTxt.Get())
        title->SetText(Draft::QuestTile(_questInfor.questType, target, _mapName));
    if (engine::Image* bar = _progressImg.Get())
        bar->SetFillAmount(
            target == 0 ? 0.0f : static_cast<float>(_currentProgress) / static_cast<float>(target));
    if (engine::Text* reward = _rewardTxt.Get())
        reward->SetText(std::to_string(_rewardCount));
    if (engine::Text* progress = _progressTxt.Get())
        progress->SetText(engine::Format("{0}/{1}", _currentProgress, target));
    ClaimButton(_currentProgress >= target);
}

void DailyQuestRow::ClaimButton(bool complete) {
    if (engine::Button* button = _claimBtn.Get())
        if (auto image = button->GetSceneObject().GetComponent<engine::Image>())
            image->SetSprite(complete ? _claimSpr : _adsClaimSpr);
    if (engine::SceneObject* icon = _adsIcon.Get())
        icon->SetActive(!complete);
}

void DailyQuestRow::Pay() {
    // The gold is added before UpdateUI, which overwrites _rewardCount from the stage then stored.
    UserDataService::AddGold(_rewardCount);
    UserDataService::UpdateDailyProgress(_questInfor.questType, _mapName);
    UpdateUI();
    if (UIManager* ui = UIManager::Instance())
        ui->ClaimGoldEffect();
}

void DailyQuestRow::Claim() {
    // Reloads the record first, so the choice between paying and showing an ad does not rest on
    // what was last drawn.
    UpdateUI();
    if (_disable)
        return;
    if (_currentProgress >= _currentTarget) {
        Pay();
        return;
    }
    // The row may be destroyed while the ad runs, so the callback holds a reference it can test
    // rather than a bare this.
    const engine::Ref<DailyQuestRow> self(this);
    // Stage and target are captured at the request; the callback compares the stage with the
    // stored one, so two pending ads for stage 0 cannot both pay once the first has moved the
    // stage on.
    const int stage = Stage();
    const int target = _currentTarget;
    NewMySimpleAdController::Instance()->NewShowRewardedAd("Clain_Daily_Quest", [self, stage,
                                                                                 target] {
        DailyQuestRow* row = self.Get();
        // The row went, or its stage moved on (a second request paid already, a new day).
        if (!row || row->Stage() != stage)
            return;
        const QuestType type = row->_questInfor.questType;
        UserDataService::SetDailyQuestTime(type, static_cast<float>(target) * 60.0f, row->_mapName);
        UserDataService::UpdateQuestProgress(type, target, row->_mapName);
        // Reloads _rewardCount for the confirmed stage before Pay reads it.
        row->UpdateUI();
        row->Pay();
    });
}
