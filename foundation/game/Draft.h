#pragma once
// Draft: texts of the daily-quest rows. (Its editor-only asset-folder tables are not built: nothing
// reads them while the game runs.)

#include <string>

#include "foundation/game/GameEnums.h"

/// Quest titles (static).
class Draft {
  public:
    /// The title of a daily-quest stage ("Online 1 Min", "Play In MapHome 5 Mins"); the unit is
    /// singular exactly when target is 1; empty for an unknown type.
    static std::string QuestTile(QuestType questType, int target, const std::string& mapName = "");
};
