/*
 * Creates the bar's characters, shows a window of them that scrolls, and moves characters between
 * the bar and the map. _allCharacter is the full list, _allCharacterInBar the current tab's share
 * of it, and _currentCharacterInBar the window that starts at _leftCharIndex; the first two hold
 * the same entries, so a tween started through one can be killed through the other. The first
 * frame measures the camera, and a delayed call then creates the characters and lays them out.
 * Scrolling, take-out and put-in each change the window, its left index and the centre position,
 * which have to stay in step.
 */
#include "town/bar/CharacterBarSystem.h"

#include <algorithm>
#include <set>
#include <string>

#include <fmt/format.h>

#include "foundation/game/DataAssetManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "foundation/game/events/UIEvent.h"
#include "interaction/core/LockInteractiveObject.h"
#include "interaction/input/InputState.h"
#include "platform/data/Data.h"
#include "platform/uitween/UiTween.h"

namespace {

using engine::Ease;
using engine::Vector3;

// Lets the log lines below name an entry that may be absent without a null check at each call.
std::string NameOf(const engine::Ref<Targeted_Character>& character) {
    return character ? character->GetSceneObject().Name() : std::string("null");
}

}  // namespace

// Start-up and build ------------------------------------------------------------------------------

void CharacterBarSystem::OnCreate() {
    // The bar is shown through this event and hidden through its own button; other UI event types
    // pass by without effect.
    uiEvents_ = engine::EventBus<UIEvent>::Subscribe(this, [this](const UIEvent& e) {
        if (e.EventType == UIEventType::ShowCharacterBar)
            ShowCharacterBar();
    });
}

void CharacterBarSystem::Missing(const char* field) const {
    engine::Debug::LogWarning("CharacterBarSystem: " + std::string(field) + " missing on '" +
                              GetSceneObject().Name() + "'");
}

// Wires the buttons, then derives the window size from the camera. Without a camera it stops
// before the characters are scheduled, so the bar stays empty; a missing button costs just its own
// action.
void CharacterBarSystem::OnFirstFrame() {
    const auto wire = [this](const engine::Ref<engine::Button>& button, const char* field,
                             std::function<void()> action) {
        if (button)
            button->OnClick().AddListener(this, std::move(action));
        else
            Missing(field);
    };
    wire(_hideCharacterBarBtn, "_hideCharacterBarBtn", [this] { HideCharacterBar(); });
    wire(_showAllCharacter, "_showAllCharacter", [this] { SwitchCharacterTab(); });
    wire(_showBigCharacter, "_showBigCharacter", [this] { SwitchCharacterTab(BodySize::Big); });
    wire(_showSmallCharacter, "_showSmallCharacter",
         [this] { SwitchCharacterTab(BodySize::Small); });
    if (!_camera) {
        Missing("_camera");
        return;
    }
    const float size = _camera->OrthographicSize();
    engine::Debug::Log(fmt::format("_camera.orthographicSize {0}", size));
    const float cameraX = _camera->GetTransform().Position().x;
    _width = 2 * size * _camera->Aspect();
    // The anchors lie 4 units inside the camera's edges, and the whole slots between them give the
    // window size. With orthographic size 5, aspect 2 and the camera at x 0, the width is 20, the
    // anchors are -6 and 6, and a spacing of 2 gives 12 / 2 = 6 characters. A spacing of zero or
    // less gives 0 instead of a division by zero.
    _leftAnchorPoint = cameraX - (_width / 2 - 4);
    _rightAnchorPoint = cameraX + (_width / 2 - 4);
    _maxCharacterCanShow =
        _characterSpace > 0
            ? static_cast<int>((_rightAnchorPoint - _leftAnchorPoint) / _characterSpace)
            : 0;
    if (_maxCharacterCanShow <= 0) {
        _maxCharacterCanShow = 0;
        engine::Debug::LogError("CharacterBarSystem: no character fits the bar '" +
                                GetSceneObject().Name() + "'; it stays empty");
    }
    // A bar that starts on screen takes held characters back from the start, and the button that
    // brings it back is not needed until it hides; a bar that starts hidden offers that button.
    if (_UIBar && _UIBar->GetSceneObject().ActiveInHierarchy()) {
        if (auto state = InputState::Instance())
            state->characterBarActive = true;
        if (UIManager* ui = UIManager::Instance())
            ui->HideUIInstant(UIType::ShowCharacterBarBtn);
    } else if (_UIBar) {
        // Hidden, the bar's camera draws nothing over the room until the bar is shown.
        _camera->GetSceneObject().SetActive(false);
        StartRoutine(OfferShowButton());
    }
    // The window size and the anchors must be set before this runs, because the build ends in
    // RecomputeBounds and SetUp, which read them.
    CallLater(&CharacterBarSystem::CharacterInstantiate, 0.25f);
}

engine::Routine CharacterBarSystem::OfferShowButton() {
    // The HUD that holds the button comes up once the building has loaded, after this first
    // frame, and a panel under an inactive HUD cannot animate in: wait until it can.
    const auto ready = [] {
        // A panel that does not exist counts as ready, otherwise the routine would wait for it
        // forever.
        const UIManager* ui = UIManager::Instance();
        const Tessik::Comp::UIElement* panel =
            ui ? ui->GetUI(UIType::ShowCharacterBarBtn) : nullptr;
        return !panel || panel->IsActiveAndEnabled();
    };
    if (!ready())
        co_await engine::WaitUntil{ready};
    // Shown meanwhile, the bar does not need the button.
    if (_UIBar && _UIBar->GetSceneObject().ActiveInHierarchy())
        co_return;
    if (UIManager* ui = UIManager::Instance())
        ui->ShowUI(UIType::ShowCharacterBarBtn);
}

// Joins the player's own characters and the presets into one list, leaves out those already
// standing in the map, and creates a bar character for each remaining record that has clothing.
void CharacterBarSystem::CharacterInstantiate() {
    if (!_characterTemplate || !_mainPos || !_rightGroupTrs || !_leftGroupTrs) {
        Missing(!_characterTemplate ? "_characterTemplate"
                : !_mainPos         ? "_mainPos"
                : !_rightGroupTrs   ? "_rightGroupTrs"
                                    : "_leftGroupTrs");
        return;
    }
    using Record = Tessik::Shared<CharacterInfor>;
    const std::vector<Record> user = UserDataService::UserCharacter();
    const int userCount = static_cast<int>(user.size());
    std::vector<Record> presets;
    if (DataAssetManager* data = DataAssetManager::Instance())
        presets = data->characterAvailableData();
    else
        engine::Debug::LogError("CharacterBarSystem: no DataAssetManager; the bar has no presets");

    // Priority presets are collected first because moving them inside the loop over presets would
    // invalidate its iterators. Each is then put at the very front, so they end up in reverse
    // order: A, B, C, D with B and D marked becomes D, B, A, C.
    std::vector<Record> first;
    for (const Record& preset : presets)
        if (preset && preset->priority)
            first.push_back(preset);
    for (const Record& preset : first) {
        presets.erase(std::find(presets.begin(), presets.end(), preset));
        presets.insert(presets.begin(), preset);
    }

    // Records are excluded by address and not by id, so a player's character and a preset that
    // carry the same number are not confused.
    std::set<const CharacterInfor*> excluded;
    // For the player's own characters the id is an index into the user list. For presets it is
    // matched against characterID first, and only if that fails is it taken as a position in the
    // reordered preset list. An id that fits neither is logged and skipped.
    const auto exclude = [&](bool own, int id) {
        if (own) {
            if (id >= 0 && id < userCount && user[id]) {
                excluded.insert(user[id].get());
                return;
            }
        } else {
            for (const Record& preset : presets)
                if (preset && preset->characterID == id) {
                    excluded.insert(preset.get());
                    return;
                }
            if (id >= 0 && id < static_cast<int>(presets.size()) && presets[id]) {
                excluded.insert(presets[id].get());
                return;
            }
        }
        engine::Debug::LogWarning(fmt::format(
            "CharacterBarSystem: character {0} of map '{1}' is not in the {2} list; skipped", id,
            _mapName, own ? "player's" : "preset"));
    };
    // A saved layout decides who is on the map; the characters placed in the scene count only when
    // there is no layout for this map.
    if (const Tessik::Shared<MapData> layout = UserDataService::GetMapData(_mapName)) {
        for (const CharacterInMap& saved : layout->characterInMap)
            exclude(saved.userChar, saved.characterID);
    } else {
        for (const auto& character : _charactersInMap)
            if (character)
                exclude(character->userCharacter, character->characterID());
    }

    std::vector<Record> combined = user;
    combined.insert(combined.end(), presets.begin(), presets.end());
    const GameManager* game = GameManager::Instance();
    const bool testMode = game && game->testMode;
    // The player's records come first, so i < userCount tells an own character from a preset.
    // Skipped records still advance i, which keeps that test right.
    for (int i = 0; i < static_cast<int>(combined.size()); ++i) {
        const Record& record = combined[i];
        if (!record || excluded.count(record.get()) || record->clothingDict.dicts.empty())
            continue;
        Targeted_Character* character =
            engine::Instantiate(*_characterTemplate.Get(), _mainPos.Get());
        character->characterInBar(true);
        character->characterID(record->characterID);
        auto lock = character->GetComponentInChildren<LockInteractiveObject>(true);
        // Own characters are unlocked outright. A preset is unlocked when it is free, in test
        // mode, or when the player has unlocked it before; otherwise its lock is told how it can
        // be opened.
        if (i < userCount) {
            character->userCharacter = true;
            if (lock)
                lock->UnlockAcharacter();
        } else if (lock) {
            if (record->unlockBy == UnlockBy::Free || testMode ||
                UserDataService::CharacterAvailableUnlocked(record->characterID))
                lock->UnlockAcharacter();
            else
                lock->SetUnlockBy(record->unlockBy);
        }
        character->LoadClothingFromData(*record);
        character->GetTransform().SetLocalScale(Vector3(1, 1, 1) * _characterScale);
        // One shared entry goes into both lists, so the character and its running tween stay the
        // same object whichever tab is shown.
        const Entry entry = std::make_shared<CharacterTween>();
        entry->character = engine::Ref<Targeted_Character>(character);
        _allCharacterInBar.push_back(entry);
        _allCharacter.push_back(entry);
    }
    RecomputeBounds();
    SetUp();
}

// Window layout -----------------------------------------------------------------------------------

CharacterBarSystem::Entry CharacterBarSystem::Shown(int i) const {
    // Callers use the null result as the test for whether a neighbour exists beyond the window, so
    // an index out of range is a normal input here.
    if (i < 0 || i >= static_cast<int>(_allCharacterInBar.size()))
        return nullptr;
    return _allCharacterInBar[static_cast<std::size_t>(i)];
}

// Switches the character off and rests it at the origin of the right group, from where
// CharacterInBar can later slide it in.
void CharacterBarSystem::Park(Targeted_Character& character) {
    character.GetSceneObject().SetActive(false);
    if (_rightGroupTrs)
        character.GetTransform().SetParent(_rightGroupTrs.Get(), false);
    character.GetTransform().SetLocalPosition(Vector3(0, 0, 0));
}

// Lays the current tab out afresh from its first character, without sliding the characters. It is
// used after the build and on each tab switch, so the scroll position returns to the start.
void CharacterBarSystem::SetUp() {
    if (!_mainPos) {
        Missing("_mainPos");
        return;
    }
    // The old window is parked first because a tab switch may have dropped some of its characters
    // from _allCharacterInBar, and the loop below would then never reach them.
    for (const auto& character : _currentCharacterInBar)
        if (character)
            Park(*character.Get());
    _currentCharacterInBar.clear();
    for (int i = 0; i < static_cast<int>(_allCharacterInBar.size()); ++i) {
        const Entry& entry = _allCharacterInBar[static_cast<std::size_t>(i)];
        Targeted_Character* character = entry->character.Get();
        if (!character)
            continue;
        // A slide left running would go on moving the character, and a slide out would switch it
        // off on completion even though it has just been shown.
        entry->tween.Kill();
        if (i < _maxCharacterCanShow) {
            character->GetTransform().SetParent(_mainPos.Get(), false);
            character->GetTransform().SetLocalPosition(Vector3(-_characterSpace * i, 0, 0));
            character->GetSceneObject().SetActive(true);
            _currentCharacterInBar.push_back(entry->character);
        } else {
            Park(*character);
        }
    }
    _leftCharIndex = 0;
    _centerPos = static_cast<float>(_currentCharacterInBar.size()) - 1;
    if (_leftArrow)
        _leftArrow->SetActive(false);
    if (_rightArrow)
        _rightArrow->SetActive(static_cast<int>(_allCharacterInBar.size()) > _maxCharacterCanShow);
    MainPosCenter(0.2f);
}

// Slides the anchor to the rest position of the current window. The earlier centring is killed
// first so that two tweens do not pull the anchor to different places.
void CharacterBarSystem::MainPosCenter(float duration) {
    engine::Debug::Log(fmt::format("Main center pos: {0}", _centerPos));
    if (!_mainPos)
        return;
    _centerTween.Kill();
    _centerTween =
        engine::Tween::MoveX(*this, *_mainPos.Get(), -_centerPos, duration).SetEase(Ease::Linear);
}

// Gives the distance from slot 0 to the middle of the window. With a spacing of 2, a left index of
// 3 and 5 characters shown it is 6 + 4 = 10, which is slot 5, the middle of slots 3 to 7. Call it
// after the index or the window's size changes.
void CharacterBarSystem::RecomputeCenter() {
    _centerPos = _characterSpace * static_cast<float>(_leftCharIndex) +
                 (static_cast<float>(_currentCharacterInBar.size()) - 1);
}

// Limits the anchor's x so that the first character stops one slot inside the left anchor and the
// last one a slot inside the right. With anchors -6 and 6, spacing 2 and 10 characters, the anchor
// moves between -14 and -4: at -14 the last character stands at -14 + 18 = 4. The limits depend on
// the tab's length and go stale when it changes.
void CharacterBarSystem::RecomputeBounds() {
    const float n = static_cast<float>(_allCharacterInBar.size());
    _maxX = _leftAnchorPoint + _characterSpace;
    _minX = _rightAnchorPoint - _characterSpace * (n - 1) - _characterSpace;
}

void CharacterBarSystem::UpdateArrows() {
    if (_leftArrow)
        _leftArrow->SetActive(_leftCharIndex != 0);
    if (_rightArrow)
        _rightArrow->SetActive(_leftCharIndex + _maxCharacterCanShow !=
                               static_cast<int>(_allCharacterInBar.size()));
}

// Slides the character with index i of the tab, not of the window, to its slot.
void CharacterBarSystem::CharacterInBar(int i, Ease ease) {
    const Entry entry = Shown(i);
    if (!entry || !entry->character || !_mainPos)
        return;
    // The character may still be sliding out; killing that tween keeps its completion from
    // switching the character off after it has come back.
    entry->tween.Kill();
    Targeted_Character& character = *entry->character.Get();
    // The world position is kept on reparenting, so the slide starts where the character stands
    // instead of jumping.
    character.GetTransform().SetParent(_mainPos.Get(), true);
    character.GetSceneObject().SetActive(true);
    entry->tween = engine::Tween::LocalMove(*this, character.GetTransform(),
                                            Vector3(-2.0f * static_cast<float>(i), 0, 0), 0.3f)
                       .SetEase(ease);
}

void CharacterBarSystem::CharacterOutBar(const Entry& entry, engine::Transform& group) {
    if (!entry || !entry->character)
        return;
    Targeted_Character& character = *entry->character.Get();
    // A selected character that scrolls away is deselected, so that it can't be taken out while it
    // leaves the window.
    if (selectedCharacter.Get() == &character.GetSceneObject()) {
        canTakeOut = false;
        selectedCharacter = {};
    }
    engine::Debug::Log("Character Out Bar " + character.GetSceneObject().Name());
    entry->tween.Kill();
    character.GetTransform().SetParent(&group, true);
    // The callback holds its own reference and tests it, since the character may be gone by the
    // time the slide ends.
    const engine::Ref<Targeted_Character> ref = entry->character;
    entry->tween =
        engine::Tween::LocalMoveX(*this, character.GetTransform(), 0, 0.3f).OnComplete([ref] {
            if (ref)
                ref->GetSceneObject().SetActive(false);
        });
}

// Scrolling ---------------------------------------------------------------------------------------

bool CharacterBarSystem::Beyond(HandType side) const {
    if (side == HandType::Right)
        return _leftCharIndex > 0;
    return _leftCharIndex < static_cast<int>(_allCharacterInBar.size()) - _maxCharacterCanShow;
}

// Moves the window by one slot: one character leaves at one end and its neighbour enters at the
// other. With 5 shown from index 2, Right sends slot 6 out and brings slot 1 in, while Left sends
// slot 2 out and brings slot 7 in. The anchor itself is not moved; callers centre it when they
// want to.
void CharacterBarSystem::SwapCharacter(HandType side, Ease ease) {
    if (!Beyond(side) || _currentCharacterInBar.empty() || !_leftGroupTrs || !_rightGroupTrs)
        return;
    const int m = _maxCharacterCanShow;
    if (side == HandType::Right) {
        CharacterOutBar(Shown(_leftCharIndex + m - 1), *_rightGroupTrs.Get());
        _currentCharacterInBar.pop_back();
        if (const Entry entering = Shown(_leftCharIndex - 1)) {
            _currentCharacterInBar.insert(_currentCharacterInBar.begin(), entering->character);
            CharacterInBar(_leftCharIndex - 1, ease);
        }
        --_leftCharIndex;
    } else {
        CharacterOutBar(Shown(_leftCharIndex), *_leftGroupTrs.Get());
        _currentCharacterInBar.erase(_currentCharacterInBar.begin());
        if (const Entry entering = Shown(_leftCharIndex + m)) {
            _currentCharacterInBar.push_back(entering->character);
            CharacterInBar(_leftCharIndex + m, ease);
        }
        ++_leftCharIndex;
    }
    RecomputeCenter();
    UpdateArrows();
}

void CharacterBarSystem::Drag(float value) {
    // When the whole tab fits the window there is nothing to scroll.
    if (_currentCharacterInBar.size() == _allCharacterInBar.size() &&
        static_cast<int>(_allCharacterInBar.size()) <= _maxCharacterCanShow)
        return;
    if (!_mainPos)
        return;
    // A centring still in progress would pull against the finger.
    _centerTween.Kill();
    const float x = std::min(std::max(_mainPos->Position().x + value, _minX), _maxX);
    engine::Debug::Log(fmt::format("mainPos.x: {0}, minX: {1}, maxX: {2}", x, _minX, _maxX));
    Vector3 position = _mainPos->Position();
    position.x = x;
    _mainPos->SetPosition(position);
    // The sum is how far the anchor has strayed from its rest position at -_centerPos. With a
    // centre of 10, dragging to -8.8 gives 1.2 and swaps once; at a spacing of 2 the centre
    // becomes 8 and the sum -0.8. Testing the sign of the value as well keeps a drag from swapping
    // against its own direction.
    if (value > 0 && x + _centerPos > 1)
        SwapCharacter(HandType::Right, Ease::OutQuad);
    else if (value < 0 && x + _centerPos < -1)
        SwapCharacter(HandType::Left, Ease::OutQuad);
}

void CharacterBarSystem::ArrowClick(HandType side) {
    StartRoutine(ArrowRoutine(side));
}

// Scrolls by up to a full window, one slot every 0.05 seconds. Beyond is asked again before each
// step because the lists may change during the waits, so the scroll ends early at the edge: from
// left index 2, Right makes two steps. The last centring settles the anchor.
engine::Routine CharacterBarSystem::ArrowRoutine(HandType side) {
    co_await engine::NextFrame{};
    for (int k = 0; k < _maxCharacterCanShow && Beyond(side); ++k) {
        SwapCharacter(side, Ease::OutQuad);
        MainPosCenter(0.05f);
        co_await engine::WaitSeconds{0.05f};
    }
    MainPosCenter(0.2f);
}

// A drag can end between two slots; this brings the anchor back to the window's rest position.
void CharacterBarSystem::PointerUp() {
    MainPosCenter(0.2f);
}

// Take-out and put-back ---------------------------------------------------------------------------

void CharacterBarSystem::ChacracterTakeOut(InteractiveObjects& object) {
    int k = -1;
    for (int i = 0; i < static_cast<int>(_allCharacterInBar.size()); ++i) {
        const auto& character = _allCharacterInBar[static_cast<std::size_t>(i)]->character;
        if (character && &character->GetSceneObject() == &object.GetSceneObject()) {
            k = i;
            break;
        }
    }
    if (k < 0)
        return;
    // This is a copy on purpose: the entry is erased below, while the character is still needed
    // for the map, the smoke and the new parent.
    const engine::Ref<Targeted_Character> character = _allCharacterInBar[k]->character;
    character->TakeOut();
    character->characterInBar(false);
    const auto full = std::find_if(_allCharacter.begin(), _allCharacter.end(),
                                   [&](const Entry& e) { return e->character == character; });
    if (full != _allCharacter.end())
        _allCharacter.erase(full);
    _allCharacterInBar[k]->tween.Kill();
    _allCharacterInBar.erase(_allCharacterInBar.begin() + k);
    // Passes the index the character had before the erase, which Recalculate needs to work out
    // which slots moved up.
    Recalculate(k, character);
    if (auto state = InputState::Instance())
        state->AddCharacterInMap(character);
    if (engine::ParticleSystem* smoke = _smokeParticle.Get()) {
        smoke->GetTransform().SetPosition(character->GetTransform().Position() +
                                          Vector3(0, 1, 0) * 2 + Vector3(0, 0, -1.2f));
        smoke->Play();
    }
    // Out of the bar the character belongs to the map at its own size there: the bar's scale is
    // for its camera only.
    if (auto state = InputState::Instance()) {
        if (const engine::Ref<engine::Transform> map = state->mapDefaultParent()) {
            character->GetTransform().SetParent(map.Get(), true);
            character->SetBodySize(-1);
        }
    }
}

// Refills the window after the entry at k has been erased from the tab; a is the place the
// character had in the window.
void CharacterBarSystem::Recalculate(int k, const engine::Ref<Targeted_Character>& character) {
    const auto it =
        std::find(_currentCharacterInBar.begin(), _currentCharacterInBar.end(), character);
    const int a = static_cast<int>(it - _currentCharacterInBar.begin());
    if (it != _currentCharacterInBar.end())
        _currentCharacterInBar.erase(it);
    const int n = static_cast<int>(_allCharacterInBar.size());
    const int m = _maxCharacterCanShow;
    // The tab is now shorter than the window, so it fitted completely before as well and the left
    // index is already 0. The remaining characters simply close up from slot 0.
    if (n < m) {
        engine::Debug::Log("center");
        for (int i = 0; i < n; ++i)
            CharacterInBar(i, Ease::OutQuad);
        RecomputeCenter();
        MainPosCenter(0.2f);
        return;
    }
    // As a is k minus the left index, this asks whether fewer than left index + m characters
    // remain. With m 5, left index 3 and 8 characters, taking out k = 5 gives 2 + 7 < 5 + 5, so
    // slot 2 enters and slots 2 to 6 are placed again. From left index 0 with k = 2, 2 + 7 < 5 + 2
    // fails, and the character now at slot 4 enters from the right.
    if (a + n < m + k) {
        // Nothing to the right of the window: the one to its left comes in.
        if (const Entry entering = Shown(_leftCharIndex - 1)) {
            _currentCharacterInBar.insert(_currentCharacterInBar.begin(), entering->character);
            for (int i = _leftCharIndex - 1; i <= _leftCharIndex + m - 2; ++i)
                CharacterInBar(i, Ease::OutQuad);
            --_leftCharIndex;
        }
    } else if (const Entry entering = Shown(_leftCharIndex + m - 1)) {
        _currentCharacterInBar.push_back(entering->character);
        // Characters before k keep their slots, so the slides start at k.
        for (int i = k; i <= _leftCharIndex + m - 1; ++i)
            CharacterInBar(i, Ease::OutQuad);
    }
    UpdateArrows();
    RecomputeBounds();
    RecomputeCenter();
    MainPosCenter(0.2f);
}

// Puts the held character into the bar at the place under the finger, pushes one character out if
// the window overflows, and takes the character off the map's list. The call is counted and its
// position stored even when there is no character to put in.
void CharacterBarSystem::CharacterPutIn(engine::Vector2 screenPosition) {
    ++putInCount_;
    lastPutIn_ = screenPosition;
    auto state = InputState::Instance();
    const engine::Ref<InteractiveObjects> held =
        state ? state->currentHoldObject() : engine::Ref<InteractiveObjects>();
    const engine::Ref<Targeted_Character> character =
        held ? held->TargetedValue(TargetedEventType::GetCharacter).AsReceiver<Targeted_Character>()
             : engine::Ref<Targeted_Character>();
    if (!character || !_mainPos || !_camera || !_rightGroupTrs) {
        engine::Debug::LogWarning("CharacterBarSystem: no held character to put into '" +
                                  GetSceneObject().Name() + "'");
        return;
    }
    character->PutIn();
    character->characterInBar(true);

    const engine::Rect rect = _camera->PixelRect();
    // Converts the screen x into a world x across the camera's width. In a rectangle 1000 pixels
    // wide starting at 0, x 250 gives 0.25, which is -10 + 5 = -5 for a width of 20 around x 0.
    // The clamp keeps a finger outside the rectangle at its edge.
    const float t =
        rect.width > 0 ? std::clamp((screenPosition.x - rect.x) / rect.width, 0.0f, 1.0f) : 0.0f;
    const float w = (_camera->GetTransform().Position().x - _width / 2) + t * _width;
    engine::Debug::Log(fmt::format("{0}", w));
    // The new character goes before the first one standing to the right of the finger; if there is
    // none, it goes to the end of the window.
    int s = static_cast<int>(_currentCharacterInBar.size());
    for (int i = 0; i < static_cast<int>(_currentCharacterInBar.size()); ++i) {
        const auto& other = _currentCharacterInBar[static_cast<std::size_t>(i)];
        if (other && other->GetTransform().Position().x > w) {
            s = i;
            break;
        }
    }
    engine::Debug::Log(fmt::format("target bar index: {0}", s));

    const Entry entry = std::make_shared<CharacterTween>();
    entry->character = character;
    const int shownAt = std::min(_leftCharIndex + s, static_cast<int>(_allCharacterInBar.size()));
    _allCharacterInBar.insert(_allCharacterInBar.begin() + shownAt, entry);
    auto before = _allCharacter.end();
    // The full list has its own indices, so the place is found through the character that will
    // follow. This must happen before the window insert below, after which index s is the new
    // character itself.
    if (s < static_cast<int>(_currentCharacterInBar.size())) {
        const auto& follower = _currentCharacterInBar[static_cast<std::size_t>(s)];
        before = std::find_if(_allCharacter.begin(), _allCharacter.end(),
                              [&](const Entry& e) { return e->character == follower; });
    }
    _allCharacter.insert(before, entry);
    _currentCharacterInBar.insert(_currentCharacterInBar.begin() + s, character);

    engine::Transform& transform = character->GetTransform();
    transform.SetParent(_mainPos.Get(), false);
    transform.SetLocalScale(Vector3(1, 1, 1) * _characterScale);
    // It faces the bar's camera as the bar's own characters do.
    transform.SetLocalRotation(_characterTemplate
                                   ? _characterTemplate->GetTransform().LocalRotation()
                                   : engine::Quaternion::Identity());
    // It starts 2 units above its slot, and the CharacterInBar call further down lets it drop into
    // place.
    transform.SetLocalPosition(Vector3(-_characterSpace * static_cast<float>(shownAt), 2, 0));
    character->GetSceneObject().SetActive(true);
    const Vector3 local = transform.LocalPosition();
    engine::Debug::Log(fmt::format("Char Pos: {0}({1}, {2}, {3})",
                                   character->GetSceneObject().Name(), local.x, local.y, local.z));

    const int m = _maxCharacterCanShow;
    if (static_cast<int>(_allCharacterInBar.size()) > m) {
        // The window now holds one character too many. If the new one landed inside it, the last
        // one is sent out to the right and popped.
        if (s < m) {
            const int last = _leftCharIndex + static_cast<int>(_currentCharacterInBar.size()) - 1;
            const Entry leaving = Shown(last);
            engine::Debug::Log(fmt::format("character out bar: {0}, Name:{1}", last,
                                           NameOf(leaving ? leaving->character : nullptr)));
            engine::Debug::Log("character remove: " +
                               NameOf(leaving ? leaving->character : nullptr));
            CharacterOutBar(leaving, *_rightGroupTrs.Get());
        } else {
            // Placed past the last slot, the new character makes the window move on by one.
            // SwapCharacter appends it although the insert above already did, so the pop below
            // removes that second copy: a b c d e X becomes b c d e X X, then b c d e X.
            SwapCharacter(HandType::Left, Ease::OutBack);
        }
        if (!_currentCharacterInBar.empty())
            _currentCharacterInBar.pop_back();
    }
    // Characters from the insertion point on slide to their new slots; the new one gets its own
    // ease.
    for (int i = s; i < static_cast<int>(_currentCharacterInBar.size()); ++i) {
        const auto& moving = _currentCharacterInBar[static_cast<std::size_t>(i)];
        engine::Debug::Log("move: " + NameOf(moving));
        CharacterInBar(i + _leftCharIndex, moving == character ? Ease::OutBack : Ease::OutQuad);
    }
    if (state)
        state->RemoveCharacterInMap(character);
    UpdateArrows();
    RecomputeBounds();
    RecomputeCenter();
    MainPosCenter(0.2f);
}

// Tabs --------------------------------------------------------------------------------------------

void CharacterBarSystem::Look(const engine::Ref<engine::Button>& button,
                              const engine::Ref<engine::Sprite>& sprite) {
    if (!button)
        return;
    if (auto image = button->GetComponent<engine::Image>())
        image->SetSprite(sprite);
}

// Restores the full list, including the order that put-ins gave it. The entries are shared, so
// SetUp can kill tweens started on another tab.
void CharacterBarSystem::SwitchCharacterTab() {
    Look(_showAllCharacter, _selectButtonSpr);
    Look(_showBigCharacter, _defaultButtonSpr);
    Look(_showSmallCharacter, _defaultButtonSpr);
    _allCharacterInBar = _allCharacter;
    RecomputeBounds();
    SetUp();
}

void CharacterBarSystem::SwitchCharacterTab(BodySize size) {
    Look(_showAllCharacter, _defaultButtonSpr);
    Look(_showBigCharacter, size == BodySize::Big ? _selectButtonSpr : _defaultButtonSpr);
    Look(_showSmallCharacter, size == BodySize::Small ? _selectButtonSpr : _defaultButtonSpr);
    // The filter runs over the full list and keeps its order, so switching between the size tabs
    // loses no character.
    _allCharacterInBar.clear();
    for (const Entry& entry : _allCharacter)
        if (entry->character && entry->character->bodySize() == size)
            _allCharacterInBar.push_back(entry);
    RecomputeBounds();
    SetUp();
}

// Show and hide -----------------------------------------------------------------------------------

void CharacterBarSystem::ShowCharacterBar() {
    CharacterAnimationEvent::HideAnimBar();
    auto state = InputState::Instance();
    if (state)
        state->animBarActive = false;
    if (!_UIBar || !_camera || !_mainPos) {
        Missing(!_UIBar ? "_UIBar" : !_camera ? "_camera" : "_mainPos");
        return;
    }
    // Stops a hide that is still running, since its completion would switch the bar off again
    // after it has been shown.
    engine::Tween::Kill(&_UIBar->GetSceneObject());
    engine::Tween::Kill(&_UIBar->GetTransform());
    engine::Tween::Kill(&_camera->GetTransform());
    _camera->GetSceneObject().SetActive(true);
    _mainPos->GetSceneObject().SetActive(true);
    _UIBar->GetSceneObject().SetActive(true);
    if (UIManager* ui = UIManager::Instance())
        ui->HideUI(UIType::CharacterAnimationPanel);
    // Raycasts and characterBarActive are turned on only when the bar has arrived, so it takes no
    // input while it slides in.
    const engine::Ref<engine::UiGroup> group = _CanvasGroup;
    engine::UiTween::MoveAnchoredY(*_UIBar.Get(), 128, 0.25f).OnComplete([group] {
        if (group)
            group->SetBlocksRaycasts(true);
        if (auto s = InputState::Instance())
            s->characterBarActive = true;
    });
    engine::Tween::LocalMoveY(*this, _camera->GetTransform(), 4.5f, 0.25f);
}

// Input is cut off before the slide begins, the reverse of showing, and this happens even if a
// reference needed for the slide is missing.
void CharacterBarSystem::HideCharacterBar() {
    if (auto state = InputState::Instance())
        state->characterBarActive = false;
    if (_CanvasGroup)
        _CanvasGroup->SetBlocksRaycasts(false);
    if (!_UIBar || !_camera || !_mainPos) {
        Missing(!_UIBar ? "_UIBar" : !_camera ? "_camera" : "_mainPos");
        return;
    }
    engine::Tween::Kill(&_UIBar->GetSceneObject());
    engine::Tween::Kill(&_UIBar->GetTransform());
    engine::Tween::Kill(&_mainPos->GetSceneObject());
    engine::Tween::Kill(_mainPos.Get());
    const engine::Ref<engine::UiTransform> bar = _UIBar;
    // The button that brings the bar back appears once the bar is gone. The animation panel, which
    // showing the bar had hidden, returns only if firstClickCharacter is set.
    engine::UiTween::MoveAnchoredY(*_UIBar.Get(), -180, 0.25f).OnComplete([bar] {
        if (bar)
            bar->GetSceneObject().SetActive(false);
        if (UIManager* ui = UIManager::Instance()) {
            ui->ShowUI(UIType::ShowCharacterBarBtn);
            auto s = InputState::Instance();
            if (s && s->firstClickCharacter)
                ui->ShowUI(UIType::CharacterAnimationPanel);
        }
    });
    const engine::Ref<engine::Camera> camera = _camera;
    const engine::Ref<engine::Transform> anchor = _mainPos;
    // Raising the camera makes the characters sink out of its view together with the panel. The
    // camera and the anchor are switched off only at the end, so the characters stay visible
    // during the slide.
    engine::Tween::LocalMoveY(*this, _camera->GetTransform(), 8, 0.25f)
        .OnComplete([camera, anchor] {
            if (camera)
                camera->GetSceneObject().SetActive(false);
            if (anchor)
                anchor->GetSceneObject().SetActive(false);
        });
}
