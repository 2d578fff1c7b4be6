/*
 * Each timed call activates one group of cars and steps the index to the next group.
 */
#include "town/town/CarTurnManager.h"

void CarTurnManager::OnActivate() {
    const int count = static_cast<int>(_parentCarTurn.size());
    // Without the random draw the index is kept, so a reactivated manager resumes with the group
    // that was due.
    if (_randomizeTurns)
        _currentCarTurnIndex = engine::Random::Range(0, count);
    CallRepeating(&CarTurnManager::NextCarTurn, _timeStartRun, _timeBetweenTurns);
}

void CarTurnManager::OnDeactivate() {
    CancelCalls(&CarTurnManager::NextCarTurn);
}

void CarTurnManager::NextCarTurn() {
    const int count = static_cast<int>(_parentCarTurn.size());
    // Also catches an empty list, which would make the remainder below divide by zero.
    if (_currentCarTurnIndex < 0 || _currentCarTurnIndex >= count) {
        GetSceneObject().SetActive(false);
        return;
    }
    for (const engine::Ref<engine::Transform>& car :
         _parentCarTurn[static_cast<std::size_t>(_currentCarTurnIndex)].carTransform)
        if (engine::Transform* transform = car.Get())
            transform->GetSceneObject().SetActive(true);
    _currentCarTurnIndex = (_currentCarTurnIndex + 1) % count;
}
