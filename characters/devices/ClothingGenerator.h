#pragma once
// ClothingGenerator: the make-your-own garment machine. The player steps through garments, picks
// a garment colour and a decal with its colour, sees them on the preview screen and makes the
// garment: a copy of the garment template at the spawn point whose two child meshes take the
// colour, the second one also the decal material, flagged as made (DIY) with those materials for
// the character that wears it.
//
// What each choice keeps:
//   NextClothing      the next garment (wrapping); colour, decal and every check mark cleared.
//   PreviousClothing  the previous garment (wrapping); the colour stays, and a chosen decal is
//                     taken again from the new garment's own decal materials and shown at that
//                     garment's decal offset, so a garment never carries another garment's decal.
//                     The check marks are hidden.
//   Next/PreviousDecal the next or previous decal picture; the decal choice is cleared with the
//                     preview, so the made garment carries what the screen shows.
//   SwitchClothingColor  a new colour clears the decal choice.
//   SwitchClothingDecal  the decal of the current garment and picture, in the chosen colour.
// At the first frame no decal is chosen and the decal preview is hidden. An index past one of the
// designer's lists (garments, pictures, decal offsets, decal materials) is reported with a warning
// and gives no decal (or no garment picture); nothing is read out of range.

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/media/Media.h"
#include "platform/ui/Ui.h"

class ObjectAudio;

/// The garment machine.
class ClothingGenerator : public engine::Component {
  public:
    /// The decal materials of one garment, by decal index.
    class ClothingMaterial {
      public:
        std::vector<engine::Ref<engine::Material>> materials;

        template <class V>
        void VisitFields(V& v) {
            v("materials", materials);
        }
    };

    /// InitializeInitialClothesAndDecal.
    void OnFirstFrame() override { InitializeInitialClothesAndDecal(); }

    /// The start state: the current garment and its picture, the decal selector's picture, no
    /// decal chosen and the decal preview hidden.
    void InitializeInitialClothesAndDecal();
    /// The next garment; colour, decal and check marks cleared.
    void NextClothing();
    /// The previous garment; the colour stays and a chosen decal is taken for the new garment.
    void PreviousClothing();
    /// The next decal picture; the decal choice and its preview cleared.
    void NextDecal();
    /// The previous decal picture; the decal choice and its preview cleared.
    void PreviousDecal();
    /// Chooses garment colour index (ignored out of range); clears the decal choice.
    void SwitchClothingColor(int index);
    /// Chooses decal colour index (ignored out of range) with the current garment's decal.
    void SwitchClothingDecal(int index);
    /// White garment without decal; the preview's UI material cleared.
    void ResetColorAndDecal();
    /// No decal: preview hidden, selector white with the current picture; the sound.
    void ResetDecal();
    /// Hides the decal preview and whitens it.
    void DiasbleDecalObject();
    /// Shows only the colour check mark at index.
    void SetCheckClothingAt(int index);
    /// Shows only the decal check mark at index.
    void SetCheckDecalAt(int index);
    /// Hides the colour check marks.
    void DisableAllCheckedClothing();
    /// Hides the decal check marks.
    void DisableAllCheckedDecals();
    /// Hides both lists of check marks.
    void DisableAllChecked();
    /// Makes the current garment at the spawn point; a warning and nothing without a garment or
    /// a spawn point.
    void CreateClothing();

    /// The current garment template (none when the index has none).
    const engine::Ref<engine::SceneObject>& currentClothing() const { return _currentClothing; }
    /// The chosen garment colour.
    const engine::Color& currentClothingColor() const { return _currentClothingColor; }
    /// The chosen decal colour.
    const engine::Color& currentDecalColor() const { return _currentDecalColor; }
    /// The chosen decal material, none without a decal.
    const engine::Ref<engine::Material>& currentDecalMaterial() const {
        return _currentDecalMaterial;
    }
    /// The shown garment's index.
    int clothingIndex() const { return _clothingIndex; }
    /// The shown decal picture's index.
    int decalIndex() const { return _decalIndex; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_clothingIcons", _clothingIcons);
        v("_clothingsObject", _clothingsObject);
        v("_clothingColors", _clothingColors);
        v("_decalIcons", _decalIcons);
        v("_decalColors", _decalColors);
        v("_decalMaterials", _decalMaterials);
        v("_decalPosition", _decalPosition);
        v("_decalOffsets", _decalOffsets);
        v("_spawnPoint", _spawnPoint);
        v("_audio", _audio);
        v("_decalMaterialsList", _decalMaterialsList);
        v("_checkedClothings", _checkedClothings);
        v("_checkedDecals", _checkedDecals);
        v("_particleSystem", _particleSystem);
        v("_currentClothingIcon", _currentClothingIcon);
        v("_currentClothing", _currentClothing);
        v("_currentClothingColor", _currentClothingColor);
        v("_currentDecalIcon", _currentDecalIcon);
        v("_currentDecalObject", _currentDecalObject);
        v("_currentDecalColor", _currentDecalColor);
        v("_currentDecalMaterial", _currentDecalMaterial);
        v("_clothingIndex", _clothingIndex);
        v("_decalIndex", _decalIndex);
    }
    /// Methods the machine's buttons call by name.
    template <class V>
    void VisitMethods(V& v) {
        v("NextClothing", &ClothingGenerator::NextClothing);
        v("PreviousClothing", &ClothingGenerator::PreviousClothing);
        v("NextDecal", &ClothingGenerator::NextDecal);
        v("PreviousDecal", &ClothingGenerator::PreviousDecal);
        v("SwitchClothingColor", &ClothingGenerator::SwitchClothingColor);
        v("SwitchClothingDecal", &ClothingGenerator::SwitchClothingDecal);
        v("ResetColorAndDecal", &ClothingGenerator::ResetColorAndDecal);
        v("ResetDecal", &ClothingGenerator::ResetDecal);
        v("DiasbleDecalObject", &ClothingGenerator::DiasbleDecalObject);
        v("SetCheckClothingAt", &ClothingGenerator::SetCheckClothingAt);
        v("SetCheckDecalAt", &ClothingGenerator::SetCheckDecalAt);
        v("DisableAllCheckedClothing", &ClothingGenerator::DisableAllCheckedClothing);
        v("DisableAllCheckedDecals", &ClothingGenerator::DisableAllCheckedDecals);
        v("DisableAllChecked", &ClothingGenerator::DisableAllChecked);
        v("CreateClothing", &ClothingGenerator::CreateClothing);
    }

  private:
    /// Shows the garment at _clothingIndex: its picture and template.
    void ShowClothing();
    /// Shows the decal picture at _decalIndex on the selector and the preview.
    void ShowDecalPicture();
    /// Takes the decal of the current garment and picture and shows the preview at the
    /// garment's offset; false (a warning, no decal) when a list lacks the index.
    bool TakeDecal();
    /// The machine's sound when _audio.
    void PlaySound();
    /// Hides every check mark of marks, then shows the one at index (when there is one).
    static void SetCheckAt(const std::vector<engine::Ref<engine::SceneObject>>& marks, int index);
    static void HideAll(const std::vector<engine::Ref<engine::SceneObject>>& marks);
    /// The sprite at index, or none with a warning naming the list.
    engine::Ref<engine::Sprite> SpriteAt(const std::vector<engine::Ref<engine::Sprite>>& list,
                                         int index, const char* listName) const;

    std::vector<engine::Ref<engine::Sprite>> _clothingIcons;
    std::vector<engine::Ref<engine::SceneObject>> _clothingsObject;
    std::vector<engine::Color> _clothingColors;
    std::vector<engine::Ref<engine::Sprite>> _decalIcons;
    std::vector<engine::Color> _decalColors;
    std::vector<engine::Ref<engine::Material>> _decalMaterials;
    engine::Ref<engine::Transform> _decalPosition;
    std::vector<engine::Vector3> _decalOffsets;
    engine::Ref<engine::Transform> _spawnPoint;
    bool _audio = false;
    std::vector<ClothingMaterial> _decalMaterialsList;
    std::vector<engine::Ref<engine::SceneObject>> _checkedClothings;
    std::vector<engine::Ref<engine::SceneObject>> _checkedDecals;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<ObjectAudio> _objectAudio;
    bool audioLookedUp_ = false;
    engine::Ref<engine::Image> _currentClothingIcon;
    engine::Ref<engine::SceneObject> _currentClothing;
    engine::Color _currentClothingColor = engine::Color::White();
    engine::Ref<engine::Image> _currentDecalIcon;
    engine::Ref<engine::Image> _currentDecalObject;
    engine::Color _currentDecalColor = engine::Color::White();
    engine::Ref<engine::Material> _currentDecalMaterial;
    int _clothingIndex = 0;
    int _decalIndex = 0;
};
