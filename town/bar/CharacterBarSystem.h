#pragma once
// CharacterBarSystem: the bar of spare characters along the bottom of a building screen: the
// player's own characters and the catalogue presets that are not in the map, as copies of
// _characterTemplate (scale 50) carried by the anchor _mainPos and drawn by the bar's own
// orthographic camera. Only a window of at most _maxCharacterCanShow characters is active; the
// others wait, inactive, in the side groups. Slot i stands at local x −2·i under the anchor, so
// the anchor is turned half about y (its −x points to world +x) and the camera stands at x 0;
// centring moves the anchor to world x −_centerPos. Scrolling by finger or arrows shifts the
// window by one whenever the anchor is more than a unit from the centre.
//
// Lists: the full list (build order), the shown list (the full list or its copy filtered by the
// current tab) and the window (the characters now active, left to right). Entries are shared
// between the full and the shown list, so a character's running move is one tween.
//
// The bar's characters take the local scale _characterScale (50 by default, for models built in
// hundredths of a unit; a map whose models are in whole units sets 1). A character taken out
// moves under the map (world position kept) and takes its body size's own scale there; one put
// back faces the bar's camera as the template does.
//
// Build (0.25 s after the first frame): priority presets lead (the last one first); the saved
// layout of _mapName decides which characters are already in the map, and only while the map
// has none, the scene's own _charactersInMap do. Saved ids that are no valid position of the
// user or preset list are skipped with a warning. A put-back character enters the full list right
// before the full-list entry of the window character that follows it, so tab switches keep the
// order. A window of zero characters (camera too narrow) is an error naming the bar.
//
// Sections of CharacterBarSystem.cpp: start-up and build, window layout, scrolling, take-out and
// put-back, tabs, show and hide.

#include <memory>
#include <string>
#include <vector>

#include "characters/character/HandType.h"
#include "characters/character/Targeted_Character.h"
#include "foundation/game/GameEnums.h"
#include "interaction/core/InteractiveObjects.h"
#include "platform/core/Core.h"
#include "platform/events/EventBus.h"
#include "platform/input/InputSystem.h"
#include "platform/media/Media.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

/// The character bar.
class CharacterBarSystem : public engine::Component {
  public:
    /// One character of the bar and its running move.
    struct CharacterTween {
        /// The character.
        engine::Ref<Targeted_Character> character;
        /// Its running move, killed before a new one starts.
        engine::TweenHandle tween;
    };
    using Entry = std::shared_ptr<CharacterTween>;

    /// Listens to UIEvent until destroyed.
    void OnCreate() override;
    /// Wires the buttons, measures the camera's view and schedules the build.
    void OnFirstFrame() override;

    // Build and layout -------------------------------------------------------------------------
    /// Builds the bar's characters (see the file comment) and lays the window out.
    void CharacterInstantiate();
    /// The first layout of the shown list: the window from its start, centred over 0.2 s.
    void SetUp();
    /// Tweens the anchor's world x to −_centerPos over duration seconds (linear).
    void MainPosCenter(float duration);

    // Called by the bar's drag controller -------------------------------------------------------
    /// Scrolls by a world-x delta, within the bounds; shifts the window at most once.
    void Drag(float value);
    /// Starts an arrow scroll: Right shows earlier characters, Left later ones.
    void ArrowClick(HandType side);
    /// Re-centres the window over 0.2 s.
    void PointerUp();
    /// Takes the character of object out of the bar into the map; nothing when not shown.
    void ChacracterTakeOut(InteractiveObjects& object);
    /// Puts the held character back into the bar where the finger is (screen pixels).
    void CharacterPutIn(engine::Vector2 screenPosition);

    // Own buttons ------------------------------------------------------------------------------
    /// The all tab: every character.
    void SwitchCharacterTab();
    /// The big or small tab: characters of that body size.
    void SwitchCharacterTab(BodySize size);
    /// Shows the bar (panel up, camera down to 4.5).
    void ShowCharacterBar();
    /// Hides the bar (panel down, camera up to 8) and shows the show button.
    void HideCharacterBar();

    /// The character pressed in the bar (set by the drag controller).
    engine::Ref<engine::SceneObject> selectedCharacter;
    /// The pressed character may be taken out (set by the drag controller).
    bool canTakeOut = false;

    /// The full list.
    const std::vector<Entry>& allCharacter() const { return _allCharacter; }
    /// The shown list.
    const std::vector<Entry>& allCharacterInBar() const { return _allCharacterInBar; }
    /// The window, left to right.
    const std::vector<engine::Ref<Targeted_Character>>& currentCharacterInBar() const {
        return _currentCharacterInBar;
    }
    /// Shown index of the window's first character.
    int leftCharIndex() const { return _leftCharIndex; }
    /// The window size.
    int maxCharacterCanShow() const { return _maxCharacterCanShow; }
    /// The window centre value.
    float centerPos() const { return _centerPos; }
    /// Lower bound of the anchor's x while dragging.
    float minX() const { return _minX; }
    /// Upper bound of the anchor's x while dragging.
    float maxX() const { return _maxX; }

    /// How many put-backs were asked for.
    int putInCount() const { return putInCount_; }
    /// Screen position of the last put-back asked for.
    engine::Vector2 lastPutInPosition() const { return lastPutIn_; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_mapName", _mapName);
        v("_UIBar", _UIBar);
        v("_CanvasGroup", _CanvasGroup);
        v("_hideCharacterBarBtn", _hideCharacterBarBtn);
        v("_showAllCharacter", _showAllCharacter);
        v("_showBigCharacter", _showBigCharacter);
        v("_showSmallCharacter", _showSmallCharacter);
        v("_selectButtonSpr", _selectButtonSpr);
        v("_defaultButtonSpr", _defaultButtonSpr);
        v("_characterTemplate", _characterTemplate);
        v("_charactersInMap", _charactersInMap);
        v("_camera", _camera);
        v("_characterSpace", _characterSpace);
        v("_characterScale", _characterScale);
        v("_leftArrow", _leftArrow);
        v("_rightArrow", _rightArrow);
        v("_leftGroupTrs", _leftGroupTrs);
        v("_rightGroupTrs", _rightGroupTrs);
        v("_mainPos", _mainPos);
        v("_smokeParticle", _smokeParticle);
    }
    /// Methods designers bind by name ("ArrowClick" takes a HandType value as a number).
    template <class V>
    void VisitMethods(V& v) {
        v("ArrowClick", &CharacterBarSystem::ArrowClickByValue);
        v("PointerUp", &CharacterBarSystem::PointerUp);
        v("ShowCharacterBar", &CharacterBarSystem::ShowCharacterBar);
        v("HideCharacterBar", &CharacterBarSystem::HideCharacterBar);
    }

  private:
    void ArrowClickByValue(int side) { ArrowClick(static_cast<HandType>(side)); }
    /// Reports a missing designer field on this object.
    void Missing(const char* field) const;
    /// Shows the button that brings the bar back once the HUD holding it is up.
    engine::Routine OfferShowButton();
    /// The arrow scroll's routine.
    engine::Routine ArrowRoutine(HandType side);
    /// Moves shown entry i into its slot under the anchor.
    void CharacterInBar(int i, engine::Ease ease);
    /// Sends an entry's character out of the window into a side group.
    void CharacterOutBar(const Entry& entry, engine::Transform& group);
    /// Shifts the window by one (Right: earlier characters come in).
    void SwapCharacter(HandType side, engine::Ease ease);
    /// Closes the window's gap after a take-out at shown index k.
    void Recalculate(int k, const engine::Ref<Targeted_Character>& character);
    /// _centerPos from _leftCharIndex and the window count.
    void RecomputeCenter();
    /// _minX and _maxX for the shown list.
    void RecomputeBounds();
    /// The arrows after a shift.
    void UpdateArrows();
    /// Parks a character inactive in the right group at its origin.
    void Park(Targeted_Character& character);
    /// The shown entry at i, or null.
    Entry Shown(int i) const;
    /// A character beyond the window on that side.
    bool Beyond(HandType side) const;
    /// Gives a tab button a sprite.
    static void Look(const engine::Ref<engine::Button>& button,
                     const engine::Ref<engine::Sprite>& sprite);

    std::string _mapName;
    engine::Ref<engine::UiTransform> _UIBar;
    engine::Ref<engine::UiGroup> _CanvasGroup;
    engine::Ref<engine::Button> _hideCharacterBarBtn;
    engine::Ref<engine::Button> _showAllCharacter;
    engine::Ref<engine::Button> _showBigCharacter;
    engine::Ref<engine::Button> _showSmallCharacter;
    engine::Ref<engine::Sprite> _selectButtonSpr;
    engine::Ref<engine::Sprite> _defaultButtonSpr;
    engine::Ref<Targeted_Character> _characterTemplate;
    std::vector<engine::Ref<Targeted_Character>> _charactersInMap;
    engine::Ref<engine::Camera> _camera;
    float _characterSpace = 2;
    float _characterScale = 50;
    engine::Ref<engine::SceneObject> _leftArrow;
    engine::Ref<engine::SceneObject> _rightArrow;
    engine::Ref<engine::Transform> _leftGroupTrs;
    engine::Ref<engine::Transform> _rightGroupTrs;
    engine::Ref<engine::Transform> _mainPos;
    engine::Ref<engine::ParticleSystem> _smokeParticle;

    std::vector<Entry> _allCharacter;
    std::vector<Entry> _allCharacterInBar;
    std::vector<engine::Ref<Targeted_Character>> _currentCharacterInBar;
    int _leftCharIndex = 0;
    int _maxCharacterCanShow = 0;
    float _minX = 0;
    float _maxX = 0;
    float _leftAnchorPoint = 0;
    float _rightAnchorPoint = 0;
    float _centerPos = 0;
    float _width = 0;
    engine::TweenHandle _centerTween;
    engine::SubscriptionToken uiEvents_;
    int putInCount_ = 0;
    engine::Vector2 lastPutIn_{0, 0};
};
