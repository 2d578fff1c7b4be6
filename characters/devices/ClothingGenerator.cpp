/*
 * Keeps a current selection (garment index, decal index, two colours, garment template, decal
 * material), mirrors it on the preview images and turns it into a garment instance on request.
 * TakeDecal picks the decal material from both indices, so a method that moves either index has to
 * clear _currentDecalMaterial or call TakeDecal again. CreateClothing reads the stored template,
 * colours and material and not the indices, so those must be up to date before it runs.
 */
#include "characters/devices/ClothingGenerator.h"

#include <fmt/format.h>

#include "interaction/core/ObjectAudio.h"
#include "interaction/drop/Drop_Item.h"
#include "platform/data/Data.h"

namespace {

/// True when index is a position of a list of count entries.
bool InRange(int index, std::size_t count) {
    // The sign test comes before the cast, so -1 is refused as it stands. An empty list refuses
    // index 0 too, since 0 < 0 is false.
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* live = image.Get())
        live->GetSceneObject().SetActive(shown);
}

/// The mesh renderer of the child at index of object, or null.
engine::MeshRenderer* ChildRenderer(engine::SceneObject& object, int index) {
    engine::Transform& transform = object.GetTransform();
    // Only the upper bound is tested, so index must not be negative. A garment with one child
    // gives null for index 1.
    if (index >= transform.ChildCount())
        return nullptr;
    engine::Transform* child = transform.GetChild(index);
    return child ? child->GetSceneObject().GetComponent<engine::MeshRenderer>().Get() : nullptr;
}

}  // namespace

// Start and garment stepping ---------------------------------------------------------------------

void ClothingGenerator::InitializeInitialClothesAndDecal() {
    // Works from the saved _clothingIndex, so the machine can start on a garment other than the
    // first, and a saved _currentClothing is replaced.
    ShowClothing();
    SetShown(_currentClothingIcon, true);
    if (engine::Image* selector = _currentDecalIcon.Get()) {
        selector->SetSprite(SpriteAt(_decalIcons, _decalIndex, "_decalIcons"));
        selector->GetSceneObject().SetActive(true);
    }
    // No decal until the player chooses a decal colour: the made garment matches the screen.
    _currentDecalMaterial = {};
    SetShown(_currentDecalObject, false);
}

void ClothingGenerator::ShowClothing() {
    if (InRange(_clothingIndex, _clothingsObject.size())) {
        _currentClothing = _clothingsObject[static_cast<std::size_t>(_clothingIndex)];
    } else {
        engine::Debug::LogWarning(
            fmt::format("ClothingGenerator: no garment at index {0} on '{1}' ({2} garments)",
                        _clothingIndex, GetSceneObject().Name(), _clothingsObject.size()));
        // Clearing the template makes CreateClothing refuse; otherwise it would go on making the
        // garment shown before.
        _currentClothing = {};
    }
    // Pictures and templates are separate lists. With a picture missing, the garment is still
    // selected and SpriteAt gives its own warning.
    if (engine::Image* preview = _currentClothingIcon.Get())
        preview->SetSprite(SpriteAt(_clothingIcons, _clothingIndex, "_clothingIcons"));
}

void ClothingGenerator::NextClothing() {
    engine::Debug::Log(fmt::format("NextClothing called, current index: {0}", _clothingIndex));
    // Runs before the count test, so colour, decal and check marks are cleared even when there are
    // no garments. _decalIndex and _currentDecalColor stay as they are.
    ResetColorAndDecal();
    DisableAllChecked();
    engine::Debug::Log("NextClothing - ResetColorAndDecal called");
    const int count = static_cast<int>(_clothingsObject.size());
    if (count == 0) {
        engine::Debug::LogWarning("ClothingGenerator: no garments on '" + GetSceneObject().Name() +
                                  "'");
        return;
    }
    // With 3 garments, index 2 goes to 3 % 3 = 0. Adding count before the second modulo repairs a
    // negative saved index: -5 gives -4 % 3 = -1, then 2.
    _clothingIndex = ((_clothingIndex + 1) % count + count) % count;
    ShowClothing();
    engine::SceneObject* garment = _currentClothing.Get();
    engine::Debug::Log(fmt::format("index: {0}, current clothing: {1}", _clothingIndex,
                                   garment ? garment->Name() : std::string()));
    PlaySound();
}

void ClothingGenerator::PreviousClothing() {
    const int count = static_cast<int>(_clothingsObject.size());
    if (count == 0) {
        engine::Debug::LogWarning("ClothingGenerator: no garments on '" + GetSceneObject().Name() +
                                  "'");
        return;
    }
    // Adding count - 1 steps back without going below zero: with 3 garments, index 0 gives 2 and
    // index 1 gives 3 % 3 = 0.
    _clothingIndex = ((_clothingIndex + count - 1) % count + count) % count;
    ShowClothing();
    // The colour stays; a chosen decal becomes the new garment's own decal at its own offset.
    if (_currentDecalMaterial && !TakeDecal()) {
        _currentDecalMaterial = {};
        DiasbleDecalObject();
    }
    DisableAllChecked();
    PlaySound();
}

// Decal stepping ---------------------------------------------------------------------------------

void ClothingGenerator::NextDecal() {
    // The pictures set the number of steps, not the materials. A picture without a material for
    // the current garment can be stepped to and is refused later by TakeDecal.
    const int count = static_cast<int>(_decalIcons.size());
    if (count == 0) {
        engine::Debug::LogWarning("ClothingGenerator: no decal pictures on '" +
                                  GetSceneObject().Name() + "'");
        return;
    }
    _decalIndex = ((_decalIndex + 1) % count + count) % count;
    ShowDecalPicture();
    engine::Debug::Log(fmt::format("NextDecal called, current index: {0}", _decalIndex));
    PlaySound();
    // Only the preview is whitened; the selector keeps the tint of the last decal colour until
    // ResetDecal or another colour choice.
    DiasbleDecalObject();
    _currentDecalMaterial = {};
}

void ClothingGenerator::PreviousDecal() {
    const int count = static_cast<int>(_decalIcons.size());
    if (count == 0) {
        engine::Debug::LogWarning("ClothingGenerator: no decal pictures on '" +
                                  GetSceneObject().Name() + "'");
        return;
    }
    // With 4 pictures, index 0 gives 3.
    _decalIndex = ((_decalIndex + count - 1) % count + count) % count;
    ShowDecalPicture();
    PlaySound();
    DiasbleDecalObject();
    _currentDecalMaterial = {};
}

void ClothingGenerator::ShowDecalPicture() {
    // One lookup serves both images, so a missing entry is reported once.
    const engine::Ref<engine::Sprite> picture = SpriteAt(_decalIcons, _decalIndex, "_decalIcons");
    if (engine::Image* selector = _currentDecalIcon.Get())
        selector->SetSprite(picture);
    if (engine::Image* preview = _currentDecalObject.Get())
        preview->SetSprite(picture);
}

// Choices ----------------------------------------------------------------------------------------

void ClothingGenerator::SwitchClothingColor(int index) {
    if (!InRange(index, _clothingColors.size()))
        return;
    _currentClothingColor = _clothingColors[static_cast<std::size_t>(index)];
    if (engine::Image* preview = _currentClothingIcon.Get())
        preview->SetColor(_currentClothingColor);
    // Also plays the sound, which is why this method has no PlaySound of its own.
    // _currentDecalColor is kept.
    ResetDecal();
}

void ClothingGenerator::SwitchClothingDecal(int index) {
    if (!InRange(index, _decalColors.size()))
        return;
    engine::Debug::Log(fmt::format("SwitchClothingDecal called with index: {0}", index));
    // Stored before the decal is known to exist, so it stays even if TakeDecal fails;
    // CreateClothing uses it only together with a decal material.
    _currentDecalColor = _decalColors[static_cast<std::size_t>(index)];
    if (!TakeDecal()) {
        _currentDecalMaterial = {};
        DiasbleDecalObject();
        return;
    }
    engine::Image* selector = _currentDecalIcon.Get();
    engine::Debug::Log(
        "SwitchClothingDecal - Setting decal color: " + _currentDecalColor.ToString() + " " +
        (selector ? selector->GetSceneObject().Name() : std::string()));
    if (selector)
        selector->SetColor(_currentDecalColor);
    if (engine::Image* preview = _currentDecalObject.Get()) {
        preview->SetColor(_currentDecalColor);
        // Needed for the first choice after the start, as InitializeInitialClothesAndDecal gives
        // the picture to the selector only.
        preview->SetSprite(SpriteAt(_decalIcons, _decalIndex, "_decalIcons"));
    }
}

// Every check comes before the first write, so false leaves the material and the preview untouched
// and the caller has to clear them. On success the preview's colour and sprite are left to the
// caller; PreviousClothing relies on this to keep both.
bool ClothingGenerator::TakeDecal() {
    const std::string& name = GetSceneObject().Name();
    // The garment index is tested first, and the short circuit keeps the inner list from being
    // read for a garment without an entry. With entries for 2 garments, garment 2 stops at 2 < 2.
    if (!InRange(_clothingIndex, _decalMaterialsList.size()) ||
        !InRange(_decalIndex,
                 _decalMaterialsList[static_cast<std::size_t>(_clothingIndex)].materials.size())) {
        engine::Debug::LogWarning(
            fmt::format("ClothingGenerator: no decal material for garment {0}, decal {1} on '{2}'",
                        _clothingIndex, _decalIndex, name));
        return false;
    }
    if (!InRange(_clothingIndex, _decalOffsets.size())) {
        engine::Debug::LogWarning(fmt::format(
            "ClothingGenerator: no decal offset for garment {0} on '{1}'", _clothingIndex, name));
        return false;
    }
    // Without this check a decal could reach the made garment while the screen has no picture for
    // it.
    if (!InRange(_decalIndex, _decalIcons.size())) {
        engine::Debug::LogWarning(fmt::format(
            "ClothingGenerator: no decal picture at index {0} on '{1}'", _decalIndex, name));
        return false;
    }
    const engine::Ref<engine::Material>& material =
        _decalMaterialsList[static_cast<std::size_t>(_clothingIndex)]
            .materials[static_cast<std::size_t>(_decalIndex)];
    if (!material) {
        engine::Debug::LogWarning(
            fmt::format("ClothingGenerator: the decal material of garment {0}, decal {1} on '{2}' "
                        "is not set",
                        _clothingIndex, _decalIndex, name));
        return false;
    }
    _currentDecalMaterial = material;
    if (engine::Image* preview = _currentDecalObject.Get()) {
        preview->GetSceneObject().SetActive(true);
        // The offset is relative to the preview's parent, not to the world.
        preview->GetTransform().SetLocalPosition(
            _decalOffsets[static_cast<std::size_t>(_clothingIndex)]);
    }
    return true;
}

// Plays no sound and leaves the decal selector alone, unlike ResetDecal; NextClothing plays the
// sound itself once the step is done.
void ClothingGenerator::ResetColorAndDecal() {
    _currentClothingColor = engine::Color::White();
    if (engine::Image* preview = _currentClothingIcon.Get()) {
        preview->SetMaterialName("");
        preview->SetColor(_currentClothingColor);
    }
    SetShown(_currentDecalObject, false);
    _currentDecalMaterial = {};
}

void ClothingGenerator::ResetDecal() {
    DiasbleDecalObject();
    _currentDecalMaterial = {};
    if (engine::Image* selector = _currentDecalIcon.Get()) {
        selector->SetColor(engine::Color::White());
        selector->SetSprite(SpriteAt(_decalIcons, _decalIndex, "_decalIcons"));
    }
    PlaySound();
}

void ClothingGenerator::DiasbleDecalObject() {
    if (engine::Image* preview = _currentDecalObject.Get()) {
        preview->GetSceneObject().SetActive(false);
        preview->SetColor(engine::Color::White());
    }
}

// Check marks ------------------------------------------------------------------------------------

void ClothingGenerator::HideAll(const std::vector<engine::Ref<engine::SceneObject>>& marks) {
    // Unset entries are skipped, so a list may have gaps.
    for (const engine::Ref<engine::SceneObject>& mark : marks)
        if (engine::SceneObject* live = mark.Get())
            live->SetActive(false);
}

void ClothingGenerator::SetCheckAt(const std::vector<engine::Ref<engine::SceneObject>>& marks,
                                   int index) {
    // Hiding comes before the range test, so a bad index, such as 4 with 4 marks, leaves no mark
    // shown.
    HideAll(marks);
    if (!InRange(index, marks.size())) {
        engine::Debug::LogWarning(fmt::format(
            "ClothingGenerator: no check mark at index {0} ({1} marks)", index, marks.size()));
        return;
    }
    if (engine::SceneObject* live = marks[static_cast<std::size_t>(index)].Get())
        live->SetActive(true);
}

// Moves the mark only; the colour itself changes through SwitchClothingColor, which does not touch
// the marks.
void ClothingGenerator::SetCheckClothingAt(int index) {
    SetCheckAt(_checkedClothings, index);
}

void ClothingGenerator::SetCheckDecalAt(int index) {
    SetCheckAt(_checkedDecals, index);
}

void ClothingGenerator::DisableAllCheckedClothing() {
    HideAll(_checkedClothings);
}

void ClothingGenerator::DisableAllCheckedDecals() {
    HideAll(_checkedDecals);
}

void ClothingGenerator::DisableAllChecked() {
    DisableAllCheckedClothing();
    DisableAllCheckedDecals();
}

// Making the garment -----------------------------------------------------------------------------

void ClothingGenerator::CreateClothing() {
    // Played before the checks below, so the effect shows even when no garment is made.
    if (engine::ParticleSystem* particles = _particleSystem.Get())
        particles->Play();
    engine::SceneObject* garment = _currentClothing.Get();
    engine::Material* decal = _currentDecalMaterial.Get();
    engine::Debug::Log("CreateClothing called with current clothing: " +
                       (garment ? garment->Name() : std::string()) +
                       ", color: " + _currentClothingColor.ToString() +
                       ", decal material: " + (decal ? decal->Name() : std::string()));
    engine::Transform* spawn = _spawnPoint.Get();
    if (!garment || !spawn) {
        engine::Debug::LogWarning(
            "ClothingGenerator: '" + GetSceneObject().Name() +
            "' makes nothing: " + (garment ? "no _spawnPoint" : "no garment"));
        return;
    }
    engine::SceneObject* made =
        engine::Instantiate(*garment, spawn, spawn->Position(), engine::Quaternion::Identity());
    if (!made)
        return;
    // The template may be inactive in the scene; the copy has to be visible either way.
    made->SetActive(true);
    engine::Transform& transform = made->GetTransform();
    // Local values under the spawn point: the garment sits exactly on it and takes on its scale,
    // whatever the template's own position and scale were.
    transform.SetLocalPosition(engine::Vector3(0, 0, 0));
    transform.SetLocalScale(engine::Vector3(1, 1, 1));

    // The child order is a rule for garment templates: the first child is the body, the second
    // carries the decal.
    engine::MeshRenderer* body = ChildRenderer(*made, 0);
    engine::MeshRenderer* print = ChildRenderer(*made, 1);
    if (!body || !print)
        engine::Debug::LogWarning("ClothingGenerator: garment '" + made->Name() +
                                  "' lacks a mesh renderer on its first or second child");
    // Runs before the decal is added, so the garment colour does not tint the decal. A missing
    // renderer is skipped and the other one is still coloured.
    for (engine::MeshRenderer* renderer : {body, print})
        if (renderer)
            for (const engine::Ref<engine::Material>& material : renderer->GetMaterials())
                if (material)
                    material->SetColor(_currentClothingColor);

    // Looked up before the return below, so a missing Drop_Item is reported even when the second
    // mesh is missing too.
    Drop_Item* item = made->GetComponent<Drop_Item>().Get();
    if (!item)
        engine::Debug::LogWarning("ClothingGenerator: garment '" + made->Name() +
                                  "' has no Drop_Item");
    if (!print)
        return;  // without the decal mesh there are no materials for the wearer: not made here
    if (decal) {
        std::vector<engine::Ref<engine::Material>> materials = print->GetMaterials();
        // Expects the second mesh to have one material: appending to it puts the decal at index 1,
        // the entry that gets the decal colour below.
        materials.push_back(_currentDecalMaterial);
        print->SetMaterials(std::move(materials));
        // Index 1 becomes this garment's own copy, so the shared decal material keeps its colour.
        const std::vector<engine::Ref<engine::Material>> own = print->GetMaterials();
        if (own.size() > 1 && own[1])
            own[1]->SetColor(_currentDecalColor);
    }
    // Comes last so that diyMaterial includes the coloured decal. Without a decal the garment
    // still counts as DIY and passes on just its tinted materials.
    if (item) {
        item->DIY = true;
        item->diyMaterial = print->GetMaterials();
    }
}

// Helpers ----------------------------------------------------------------------------------------

void ClothingGenerator::PlaySound() {
    if (!_audio)
        return;
    // The flag remembers a failed search as well, which an empty reference could not, so a machine
    // without ObjectAudio searches once and not at each press. A component added later is not
    // picked up.
    if (!audioLookedUp_) {
        _objectAudio = GetComponent<ObjectAudio>();
        audioLookedUp_ = true;
    }
    if (ObjectAudio* audio = _objectAudio.Get())
        audio->Play();
}

engine::Ref<engine::Sprite> ClothingGenerator::SpriteAt(
    const std::vector<engine::Ref<engine::Sprite>>& list, int index, const char* listName) const {
    // An entry that is in range but unset is returned as it is, without a warning; only a bad
    // index is reported.
    if (InRange(index, list.size()))
        return list[static_cast<std::size_t>(index)];
    engine::Debug::LogWarning(fmt::format("ClothingGenerator: {0} has no entry {1} on '{2}'",
                                          listName, index, GetSceneObject().Name()));
    return {};
}
