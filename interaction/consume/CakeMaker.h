#pragma once
// CakeMaker: the cake station. Opened by Drop_ShrickTo, it lets the player choose a top, then a
// bottom (button taps bound in the scene); the second choice makes the cake of that pair at the
// spawn point, puts it under the map root, plays the effect, closes the choice panel and resets
// the buttons. A bottom before a top, or a second top, is ignored until the station opens again.
// Each button has a selected and an unselected look (one index in two lists); the second
// material of an unselected look is tinted by whether it may be chosen.

#include <vector>

#include "interaction/core/OrtherAction.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"

/// Makes a cake from a top and a bottom choice.
class CakeMaker : public engine::Component {
  public:
    /// The cakes of one bottom choice, indexed by the top choice.
    class _cakeObjects {
      public:
        /// Cake templates, by top choice.
        std::vector<engine::Ref<engine::SceneObject>> _cakeObject;

        /// Saved fields.
        template <class V>
        void VisitFields(V& v) {
            v("_cakeObject", _cakeObject);
        }
    };

    /// Opens the choice panel and clears both choices.
    void ActiveCakeMaker();
    /// Chooses the top (ignored when one is chosen or i is negative).
    void SetCurrentTopCakeIndex(int i);
    /// Chooses the bottom once a top is chosen, and makes the cake.
    void SetCurrentBottomCakeIndex(int i);
    /// The top choice (-1: none).
    int currentTop() const { return _currentTopCakeIndex; }
    /// The bottom choice (-1: none).
    int currentBottom() const { return _currentBottomCakeIndex; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_cakeObjectsList", _cakeObjectsList);
        v("_topSelectedCakeButtons", _topSelectedCakeButtons);
        v("_topUnselectedCakeButtons", _topUnselectedCakeButtons);
        v("_bottomSelectedCakeButtons", _bottomSelectedCakeButtons);
        v("_bottomUnselectedCakeButtons", _bottomUnselectedCakeButtons);
        v("_normalColor", _normalColor);
        v("_unselectedColor", _unselectedColor);
        v("_spawnPoint", _spawnPoint);
        v("_particleSystem", _particleSystem);
        v("_toggleObject", _toggleObject);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("ActiveCakeMaker", &CakeMaker::ActiveCakeMaker);
        v("SetCurrentTopCakeIndex", &CakeMaker::SetCurrentTopCakeIndex);
        v("SetCurrentBottomCakeIndex", &CakeMaker::SetCurrentBottomCakeIndex);
    }

  private:
    using Buttons = std::vector<engine::Ref<engine::SceneObject>>;
    /// Tints the second material of every button of the list.
    static void Tint(const Buttons& buttons, const engine::Color& color);
    /// Shows one look of button i and hides the other.
    static void ShowSelected(const Buttons& selected, const Buttons& unselected, int i, bool on);
    void MakeCake();

    std::vector<_cakeObjects> _cakeObjectsList;
    Buttons _topSelectedCakeButtons;
    Buttons _topUnselectedCakeButtons;
    Buttons _bottomSelectedCakeButtons;
    Buttons _bottomUnselectedCakeButtons;
    engine::Color _normalColor{1, 1, 1, 1};
    engine::Color _unselectedColor{1, 1, 1, 1};
    engine::Ref<engine::Transform> _spawnPoint;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<OrtherAction> _toggleObject;
    int _currentBottomCakeIndex = -1;
    int _currentTopCakeIndex = -1;
};
