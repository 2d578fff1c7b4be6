#pragma once
// CarTurnManager: sends the town's cars out in groups, one group per turn. While active it runs a
// turn after _timeStartRun seconds and then every _timeBetweenTurns seconds: the cars of the
// current group are activated (those still driving go on as they are) and the next group becomes
// current, wrapping around. With _randomizeTurns the first group is drawn at each activation. An
// empty group list makes the manager deactivate its own object at its first turn, so keep it off
// the cars' parents.

#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"

/// One group of cars sent out together.
class CarTurnData {
  public:
    /// The cars of the group.
    std::vector<engine::Ref<engine::Transform>> carTransform;

    template <class V>
    void VisitFields(V& v) {
        v("carTransform", carTransform);
    }
};

/// Sends groups of cars out in turn.
class CarTurnManager : public engine::Component {
  public:
    /// Activates the current group's cars and moves to the next group.
    void NextCarTurn();

    /// The group of the next turn.
    int CurrentCarTurnIndex() const { return _currentCarTurnIndex; }

    void OnActivate() override;
    void OnDeactivate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_parentCarTurn", _parentCarTurn);
        v("_timeStartRun", _timeStartRun);
        v("_timeBetweenTurns", _timeBetweenTurns);
        v("_randomizeTurns", _randomizeTurns);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("NextCarTurn", &CarTurnManager::NextCarTurn);
    }

  private:
    std::vector<CarTurnData> _parentCarTurn;
    float _timeStartRun = 1.0f;
    float _timeBetweenTurns = 5.0f;
    bool _randomizeTurns = false;
    int _currentCarTurnIndex = 0;
};
