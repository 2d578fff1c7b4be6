#include "services/game/WatchAdClaimGold.h"

#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "services/framework/ads/NewMySimpleAdController.h"

void WatchAdClaimGold::ClaimGold() {
    // The amount is fixed at the request: a watched advertisement pays even when the panel's
    // object died meanwhile.
    Orvik::Ads::ScenarioExample::NewMySimpleAdController::Instance()->NewShowRewardedAd(
        "Get_More_Coin", [gold = _gold] {
            UserDataService::AddGold(gold);
            if (UIManager* ui = UIManager::Instance()) {
                ui->HideUI(UIType::WatchAdClaimGold);
                ui->ClaimGoldEffect();
            }
        });
}
