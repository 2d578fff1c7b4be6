#pragma once
// ComprehensiveService: the game's progress reports to analytics: checkpoints (each id once per
// player, stored in the record), the building-opened, building-play-time and item-unlock events.
// Everything goes out through GAManager, which drops events while analytics has not started; a
// checkpoint that was not sent is not stored, so it is tried again at its next occasion.
//
// Play time: _openTimeFlag is the game time from which the current building's time is still
// uncounted; SavePlayTime moves the whole seconds since then into the record.

#include <string>

#include "foundation/framework/Singleton.h"
#include "platform/core/Core.h"

/// Progress checkpoints and building analytics.
class ComprehensiveService : public Tessik::Singleton<ComprehensiveService> {
  public:
    /// The building now played (as BuildingTracking names it); empty when none.
    std::string currentBuildingName;

    /// Sends checkpoint (path 1) when it is above 0 and not logged yet; stores it when sent.
    void LogCheckPoint(int checkPoint);
    /// "unlock_item_in_building" with placement "<building>_<id>" while a building is set.
    void UnlockItemInBuilding(int id);
    /// "open_building" with the building as placement, and starts counting its time now.
    void OpenBuildingTracking();
    /// "play_time_in_building" with the building as placement, then SavePlayTime(false).
    void LogPlayTimeInBuilding();
    /// Adds the whole seconds since the count started to the building's record; then forgets the
    /// building when resetBuildingName.
    void SavePlayTime(bool resetBuildingName);
    /// The record's seconds of the current building, modulo 20.
    int GetStartInvokeTime() const;
    /// The standard "earn_virtual_currency" event.
    void EarnVitualCurrency(const std::string& vitualCurrencyName, int value,
                            const std::string& source);
    /// The standard "spend_virtual_currency" event.
    void SpendVitualCurrency(const std::string& vitualCurrencyName, int value,
                             const std::string& itemName);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<ComprehensiveService>::VisitFields(v);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("LogCheckPoint", &ComprehensiveService::LogCheckPoint);
    }

  private:
    double _openTimeFlag = 0;
};
