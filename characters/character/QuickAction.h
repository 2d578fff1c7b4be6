#pragma once
// QuickAction: text helpers of the designers' import tools: clothing ids from object names,
// clothing slots and unlock kinds from catalogue texts. Nothing calls them while the game runs
// except FilterClothingID through BaseItem::LoadID.

#include <string>

#include "foundation/game/GameEnums.h"

/// Static text helpers.
class QuickAction {
  public:
    /// The decimal digits of text, in order, read as a base-10 number ("Hair_12 (Clone)" gives
    /// 12, "A1B2" gives 12); 0 without digits or when the number does not fit a signed 32-bit int.
    static int FilterClothingID(const std::string& text);
    /// Emotion when text contains "emo"; else the first slot (ascending value) whose name occurs
    /// in text (case-sensitive); Backpack when none does.
    static CustomType ConvertStringToItemType(const std::string& text);
    /// With every blank removed: "FREE" Free, "ADS" Ads, "COIN" Gold; anything else Free.
    static UnlockBy ConvertStringToUnlockBy(const std::string& text);
};
