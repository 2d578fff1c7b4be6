/*
 * Turns a quest kind and its target into one English title, with the values placed by position
 * through engine::Format.
 */
#include "foundation/game/Draft.h"

#include "platform/data/Data.h"

std::string Draft::QuestTile(QuestType questType, int target, const std::string& mapName) {
    // Zero and negative targets take the plural too: Online with 0 gives "Online 0 Mins".
    const bool one = target == 1;
    switch (questType) {
        case QuestType::Login:
            return "Login Game";
        case QuestType::Online:
            return engine::Format("Online {0} {1}", target, one ? "Min" : "Mins");
        case QuestType::MakeCharacter:
            return engine::Format("Make {0} {1}", target, one ? "Character" : "Characters");
        // The one kind that uses mapName; with the default empty name the title has no map in it.
        case QuestType::PlayInMap:
            return engine::Format("Play In {0} {1} {2}", mapName, target, one ? "Min" : "Mins");
        case QuestType::FeedCharacter:
            return engine::Format("Feed Character {0} {1}", target, one ? "Time" : "Times");
        case QuestType::GiveCharacterADrink:
            return engine::Format("Give Character A Drink {0} {1}", target, one ? "Time" : "Times");
        case QuestType::CureCharacter:
            return engine::Format("Cure Character {0}  {1}", target, one ? "Time" : "Times");
        case QuestType::StyleHair:
            return engine::Format("Style Hair For {0} {1}", target,
                                  one ? "Character" : "Characters");
    }
    // Each case returns, so only a number outside the listed kinds gets here.
    return "";
}
