/*
 * Runs a two-step choice whose state is the pair of indexes, with -1 for none. ActiveCakeMaker
 * clears both, a top choice unlocks the bottom row, and a bottom choice leads straight into
 * MakeCake. Tints move along with these steps to show which row is open.
 */
#include "interaction/consume/CakeMaker.h"

#include <string>

#include "interaction/input/InputState.h"

namespace {

// Gives null for an index outside the list as well as for an empty reference, so callers need one
// test for both.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get()
                                                       : nullptr;
}

}  // namespace

void CakeMaker::Tint(const Buttons& buttons, const engine::Color& color) {
    for (const auto& button : buttons) {
        auto renderer =
            button ? button->GetComponent<engine::Renderer>() : engine::Ref<engine::Renderer>();
        // The tinted material is at index 1, so a renderer with fewer than two materials is passed
        // over.
        if (!renderer || renderer->MaterialCount() < 2)
            continue;
        if (auto material = renderer->GetMaterials()[1])
            material->SetColor(color);
    }
}

// The two lists are looked up separately, so a button missing one look still has its other look
// switched.
void CakeMaker::ShowSelected(const Buttons& selected, const Buttons& unselected, int i, bool on) {
    if (engine::SceneObject* s = At(selected, i))
        s->SetActive(on);
    if (engine::SceneObject* u = At(unselected, i))
        u->SetActive(!on);
}

void CakeMaker::ActiveCakeMaker() {
    if (_toggleObject)
        _toggleObject->OnPlay();
    Tint(_topUnselectedCakeButtons, _normalColor);
    _currentTopCakeIndex = -1;
    _currentBottomCakeIndex = -1;
}

void CakeMaker::SetCurrentTopCakeIndex(int i) {
    // MakeCake leaves the top index set, so another top is refused until ActiveCakeMaker clears
    // it.
    if (i < 0 || _currentTopCakeIndex != -1)
        return;
    _currentTopCakeIndex = i;
    ShowSelected(_topSelectedCakeButtons, _topUnselectedCakeButtons, i, true);
    Tint(_topUnselectedCakeButtons, _unselectedColor);
    Tint(_bottomUnselectedCakeButtons, _normalColor);
}

void CakeMaker::SetCurrentBottomCakeIndex(int i) {
    if (i < 0 || _currentTopCakeIndex == -1)
        return;
    _currentBottomCakeIndex = i;
    ShowSelected(_bottomSelectedCakeButtons, _bottomUnselectedCakeButtons, i, true);
    Tint(_bottomUnselectedCakeButtons, _unselectedColor);
    MakeCake();
}

void CakeMaker::MakeCake() {
    const int bottom = _currentBottomCakeIndex;
    const int top = _currentTopCakeIndex;
    engine::SceneObject* templ = nullptr;
    // Negative bottoms were refused by the caller, so the upper bound is enough here; At checks
    // the top. Bottom 1 with top 2 picks entry 2 of the second cake list.
    if (bottom < static_cast<int>(_cakeObjectsList.size()))
        templ = At(_cakeObjectsList[static_cast<std::size_t>(bottom)]._cakeObject, top);
    if (!templ || !_spawnPoint) {
        engine::Debug::LogError("CakeMaker: no cake for bottom " + std::to_string(bottom) +
                                " and top " + std::to_string(top) + " on '" +
                                GetSceneObject().Name() + "'");
    } else if (engine::SceneObject* cake =
                   engine::Instantiate(*templ, _spawnPoint.Get(), _spawnPoint->Position(),
                                       engine::Quaternion::Identity())) {
        // Zeroed while the spawn point is still the parent; after the move below, zero would mean
        // the map root's origin.
        cake->GetTransform().SetLocalPosition(engine::Vector3::Zero());
        cake->SetActive(true);
        InputState* state = InputState::Instance();
        // With no input state or no map root, the cake stays under the spawn point.
        if (auto root = state ? state->mapDefaultParent() : engine::Ref<engine::Transform>())
            cake->GetTransform().SetParent(root.Get(), true);
        if (_particleSystem)
            _particleSystem->Play();
    }
    // Reached after a failed lookup too, so a pair without a cake still closes the panel and
    // resets the buttons.
    if (_toggleObject)
        _toggleObject->OnStop();
    const auto reset = [this](const Buttons& selected, const Buttons& unselected) {
        for (int k = 0; k < static_cast<int>(selected.size()); ++k)
            ShowSelected(selected, unselected, k, false);
        // Both rows end in the unavailable tint; the top row gets its normal colour back in
        // ActiveCakeMaker, the bottom row once a top is chosen.
        Tint(unselected, _unselectedColor);
    };
    reset(_topSelectedCakeButtons, _topUnselectedCakeButtons);
    reset(_bottomSelectedCakeButtons, _bottomUnselectedCakeButtons);
}
