#include "services/game/WatchAdClaimGold.h"

#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "services/framework/ads/NewMySimpleAdController.h"

void WatchAdClaimGold::ClaimGold() {
    engine::Ref<WatchAdClaimGold> self(this);
    Orvik::Ads::ScenarioExample::NewMySimpleAdController::Instance()->NewShowRewardedAd(
        "Get_More_Coin", [self] {
            // The reward may come after the panel's object died: the gold is paid regardless.
            const int gold = self ? self->_gold : 100;
            UserDataService::AddGold(gold);
            if (UIManager* ui = UIManager::Instance()) {
                ui->HideUI(UIType::WatchAdClaimGold);
                ui->ClaimGoldEffect();
            }
        });
}
