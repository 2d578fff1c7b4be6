#pragma once
// HairSprayMachine: the hair-style machine with a seat. The player steps through the offered
// hair styles; spraying puts the shown style on the seated character, meets that character's
// request of the machine's kind and counts towards the daily hair-styling quest.
//
// Stepping skips the styles that are not available (neither Free nor unlocked in the player
// record; an id missing from the catalogue counts as locked) in the direction of the step,
// wrapping at the ends, and stops after one lap: when no style is available the shown style
// stays, with a warning, and spraying only warns. The first frame steps by +1 from index 0, so
// the first style shown is the one at index 1 when it is available.

#include <map>
#include <optional>
#include <vector>

#include "characters/character/ClothingSO.h"
#include "characters/character/Targeted_Request.h"
#include "interaction/receivers/Targeted_Parent.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"
#include "platform/ui/Ui.h"

class InteractiveObjects;
class Targeted_Character;

/// The hair machine.
class HairSprayMachine : public engine::Component {
  public:
    /// Shows the first available style after index 0.
    void OnFirstFrame() override { SwicthHair(1); }

    /// Steps to the next available style in the direction of step (+1 or -1).
    void SwicthHair(int step);
    /// The index step places away from the current one, wrapping at the ends (-1 for an empty
    /// list).
    int GetNextIndex(int step) const;
    /// Plays the spray particles when the seat holds a character.
    void PlayParticle();
    /// Puts the shown style on the seated character (see the file comment).
    void EquipHair();

    /// The shown style (none before the first available one).
    const std::optional<ClothingInfor>& currentHair() const { return _currentHair; }
    /// The shown style's position in _hairIDs.
    int currentIndex() const { return _currentIndex; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_imageHair", _imageHair);
        v("_parent", _parent);
        v("_particleSystem", _particleSystem);
        v("_hairIDs", _hairIDs);
        v("_request", _request);
    }
    /// Methods the machine's buttons call by name.
    template <class V>
    void VisitMethods(V& v) {
        v("SwicthHair", &HairSprayMachine::SwicthHair);
        v("PlayParticle", &HairSprayMachine::PlayParticle);
        v("EquipHair", &HairSprayMachine::EquipHair);
    }

  private:
    /// The seated object, or none (a warning when the seat is not wired).
    engine::Ref<InteractiveObjects> Seated() const;
    /// Whether the catalogue entry of id is available; its entry in entry when it is.
    static bool Available(int id, std::optional<ClothingInfor>& entry);

    engine::Ref<engine::Image> _imageHair;
    engine::Ref<Targeted_Parent> _parent;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::vector<int> _hairIDs;
    engine::Ref<Targeted_Request> _request;
    std::optional<ClothingInfor> _currentHair;
    int _currentIndex = 0;
    std::map<engine::Ref<InteractiveObjects>, engine::Ref<Targeted_Character>> _characters;
};
