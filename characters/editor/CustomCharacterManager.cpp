/*
 * Builds the clothing buttons from the catalogue at the first frame and from then on moves
 * outlines in answer to bus events. Clothing outlines are kept as a list, because several slots
 * are worn at once, while body colour, size and hair colour each have a single current button.
 * Clothing outlines change only while _edit is set, which happens when a model is opened and ends
 * when the panel saves and leaves. Commands go the other way, out through CustomCharacterEvent, so
 * the panel holds no reference to the model.
 */
#include "characters/editor/CustomCharacterManager.h"

#include <algorithm>
#include <string>

#include "foundation/game/events/CustomCharacterEvent.h"
#include "platform/data/Data.h"

namespace {

/// Entries of these types are worn again, never taken off, by a second tap.
bool CanUnequip(CustomType type) {
    return type != CustomType::Emotion && type != CustomType::BodySize;
}

/// The button of a colour row at id, or null with a warning naming the row and the id.
template <class T>
T* RowButton(const std::vector<engine::Ref<T>>& row, int id, const char* rowName) {
    // The sign test has to come before the cast, since -1 as size_t would become a huge index. An
    // id in range whose reference is empty also ends in the warning below.
    if (id >= 0 && id < static_cast<int>(row.size()))
        if (T* button = row[static_cast<std::size_t>(id)].Get())
            return button;
    engine::Debug::LogWarning(std::string("CustomCharacterManager: ") + rowName + " has no id " +
                              std::to_string(id) + "; no outline");
    return nullptr;
}

/// Gap between two clothing buttons of a row, in canvas units.
constexpr float kRowSpacing = 12;

/// Lays the buttons of a tab out in one row from the left edge, in sibling order.
void LayOutRow(engine::Transform* content) {
    if (!content)
        return;
    // Buttons 100 and 80 wide are placed at x 12 and 124, and the next one would start at 216.
    float x = kRowSpacing;
    for (int i = 0; i < content->ChildCount(); ++i) {
        auto* rect = dynamic_cast<engine::UiTransform*>(content->GetChild(i));
        // A child waiting to be destroyed is still in the child list; skipping it leaves no gap in
        // the row.
        if (!rect || rect->GetSceneObject().DestroyPending())
            continue;
        // With anchor and pivot both at the left middle, the anchored x is the distance from the
        // content's left edge to the button's left edge. The anchors coincide, so SizeDelta().x
        // below is the full width.
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({x, 0});
        x += rect->SizeDelta().x + kRowSpacing;
    }
}

}  // namespace

void CustomCharacterManager::OnCreate() {
    // The handler captures a bare this, so the subscription must not outlive the component; token_
    // holds it until OnDestroyed.
    token_ = engine::EventBus<PreviewModelEvent>::Subscribe(
        this, [this](const PreviewModelEvent& e) { OnBusEvent(e); });
}

void CustomCharacterManager::OnDestroyed() {
    token_ = {};
}

void CustomCharacterManager::OnFirstFrame() {
    ButtonDictAddOnClick();
    Wire(_backCustomBtn, "_backCustomBtn", nullptr);
    Wire(_saveCharacterBtn, "_saveCharacterBtn", nullptr);
    Wire(_resetBtn, "_resetBtn", &CustomCharacterEvent::ResetModel);
    Wire(_randomBtn, "_randomBtn", &CustomCharacterEvent::RandomModel);
    Wire(_deleteCharacterBtn, "_deleteCharacterBtn", &CustomCharacterEvent::DeleteCharacter);
}

void CustomCharacterManager::Wire(const engine::Ref<engine::Button>& button, const char* name,
                                  void (*command)()) {
    engine::Button* b = button.Get();
    if (!b) {
        engine::Debug::LogWarning(std::string("CustomCharacterManager: ") + name + " is missing");
        return;
    }
    // The back button leaves saving, like the save button.
    if (!command)
        b->OnClick().AddListener(*this, [this] { LeaveSaving(); });
    else
        b->OnClick().AddListener(*this, [command] { command(); });
}

void CustomCharacterManager::LeaveSaving() {
    // Outlines go first because HideOutline does nothing once _edit is false.
    HideOutline();
    CustomCharacterEvent::SaveModelData();
    _edit = false;
}

void CustomCharacterManager::ButtonDictAddOnClick() {
    for (const auto& tab : _buttonInforDict.dicts)
        for (CustomType type : tab.Value.itemTypes)
            InstantiateButton(type, tab.Value);
    // Layout waits until every tab is built: several slot types can share one content, and a
    // priority entry still moves to the front while buttons are being created.
    for (const auto& tab : _buttonInforDict.dicts)
        LayOutRow(tab.Value.content.Get());
    for (const auto& button : _buttonColors)
        if (SelectBodyColor* b = button.Get())
            b->Setup();
    for (const auto& button : _buttonItemColors)
        if (SelectItemColor* b = button.Get())
            b->Setup();
    // From here on a missing size button is a real mismatch, and OutlineBodySize starts to warn
    // about it.
    built_ = true;
}

void CustomCharacterManager::InstantiateButton(CustomType itemType, const TabButtonInfor& tab) {
    // The flag is set only at the end of the build, so a call that stops for lack of a catalogue
    // or template can be repeated later. A type with no catalogue entries still counts as built.
    if (_buttonInit[itemType])
        return;
    auto& list = _buttonList[itemType];
    ClothingSO* catalogue = _clothingSO.Get();
    SelectClothingButton* templ = _buttonTemplate.Get();
    if (!catalogue || !templ) {
        engine::Debug::LogWarning("CustomCharacterManager: no catalogue or button template for " +
                                  CustomTypeName(itemType));
        return;
    }
    if (ClothingSO::SlotEntries* entries = catalogue->Slot(itemType))
        for (const auto& entry : entries->dicts) {
            if (entry.Key < 0)
                continue;
            SelectClothingButton* button = engine::Instantiate(*templ, tab.content.Get());
            if (!button)
                continue;
            button->GetSceneObject().SetName("Clothing" + CustomTypeName(itemType) +
                                             std::to_string(entry.Key));
            // Activated explicitly, so the template itself may be kept inactive.
            button->GetSceneObject().SetActive(true);
            button->Setup(itemType, entry.Key, entry.Value.thumb, entry.Value.unlockBy,
                          CanUnequip(itemType));
            // Each priority entry moves ahead of whatever is already there, so among several the
            // last one created comes first: entries 1, 2 and 3 with 2 and 3 marked end up as 3, 2,
            // 1.
            if (entry.Value.priority)
                button->GetTransform().SetAsFirstSibling();
            list[entry.Key] = button;
        }
    _buttonInit[itemType] = true;
}

// Uses find rather than the index operator, so that asking for an unknown type or id adds no empty
// entry to the maps.
SelectClothingButton* CustomCharacterManager::Button(CustomType itemType, int id) const {
    auto type = _buttonList.find(itemType);
    if (type == _buttonList.end())
        return nullptr;
    auto button = type->second.find(id);
    return button == type->second.end() ? nullptr : button->second.Get();
}

// An id without a button is passed over silently here, unlike the colour and size outlines, which
// warn.
void CustomCharacterManager::ShowOutline(CustomType itemType, int id) {
    if (!_edit)
        return;
    if (SelectClothingButton* button = Button(itemType, id)) {
        button->ShowOutLine();
        _selectedButton.emplace_back(button);
    }
}

void CustomCharacterManager::HideOutline(CustomType itemType, int id) {
    if (!_edit)
        return;
    SelectClothingButton* button = Button(itemType, id);
    if (!button)
        return;
    button->HideOutline();
    auto at = std::find_if(_selectedButton.begin(), _selectedButton.end(),
                           [button](const auto& b) { return b.Get() == button; });
    if (at != _selectedButton.end())
        _selectedButton.erase(at);
}

void CustomCharacterManager::HideOutline() {
    if (!_edit)
        return;
    for (const auto& button : _selectedButton)
        if (SelectClothingButton* b = button.Get())
            b->HideOutline();
    // Only the list of clothing buttons is cleared below. The colour and size references stay set
    // with their outlines hidden, until a later outline replaces them.
    if (SelectBodyColor* b = _currentButtonColor.Get())
        b->HideOutline();
    if (SelectClothingButton* b = _currentBodySizeButton.Get())
        b->HideOutline();
    if (SelectItemColor* b = _currentItemColorButton.Get())
        b->HideOutline();
    _selectedButton.clear();
}

// Does not hide the previous outline: callers do that first, because once the reference is
// overwritten the old button can no longer be reached through it. _edit is not consulted either.
void CustomCharacterManager::OutlineBodyColor(int id) {
    if (SelectBodyColor* b = RowButton(_buttonColors, id, "_buttonColors")) {
        _currentButtonColor = b;
        b->ShowOutLine();
    }
}

void CustomCharacterManager::OutlineBodySize(int id) {
    SelectClothingButton* b = Button(CustomType::BodySize, id);
    if (!b && !built_)
        return;  // the preview models load before the panel builds its buttons
    if (!b) {
        engine::Debug::LogWarning("CustomCharacterManager: _buttonList[BodySize] has no id " +
                                  std::to_string(id) + "; no outline");
        return;
    }
    _currentBodySizeButton = b;
    b->ShowOutLine();
}

void CustomCharacterManager::OutlineHairColor(int id) {
    if (SelectItemColor* b = RowButton(_buttonItemColors, id, "_buttonItemColors")) {
        _currentItemColorButton = b;
        b->ShowOutLine();
    }
}

void CustomCharacterManager::ForgetHairColor() {
    if (SelectItemColor* b = _currentItemColorButton.Get())
        b->HideOutline();
    _currentItemColorButton = {};
}

void CustomCharacterManager::SelectPreviewModelUpdateUI(const ClothingMap& clothing, int bodyColor,
                                                        int bodySize, int hairColorID) {
    // Set before the loop, since ShowOutline ignores calls while not editing.
    _edit = true;
    for (const auto& entry : clothing.dicts)
        ShowOutline(entry.Key, entry.Value);
    // The outlines of another model's colours and size go: one of each shows.
    if (SelectBodyColor* b = _currentButtonColor.Get())
        b->HideOutline();
    if (SelectClothingButton* b = _currentBodySizeButton.Get())
        b->HideOutline();
    ForgetHairColor();
    OutlineBodySize(bodySize);
    OutlineBodyColor(bodyColor);
    // -1 means that no hair colour is chosen; passing it on would only produce a warning from
    // RowButton.
    if (hairColorID != -1)
        OutlineHairColor(hairColorID);
}

void CustomCharacterManager::OnBusEvent(const PreviewModelEvent& e) {
    using Type = PreviewModelEventType;
    switch (e.EventType) {
        case Type::SelectModelUpdateUI:
            SelectPreviewModelUpdateUI(e.clothingID, e.id, e.bodySize, e.hairColorID);
            break;
        case Type::SelectClothing:
            engine::Debug::Log(CustomTypeName(e.itemType) + " - " + std::to_string(e.id));
            ShowOutline(e.itemType, e.id);
            // A hair colour outline belongs to the hair that was worn, so it goes with any change
            // of hair; a SetHairColor event sets the next one.
            if (e.itemType == CustomType::Hair)
                ForgetHairColor();
            break;
        case Type::UnselectClothing:
            HideOutline(e.itemType, e.id);
            if (e.itemType == CustomType::Hair)
                ForgetHairColor();
            break;
        case Type::UnselectAll:
            HideOutline();
            break;
        case Type::SetBodyColor:
            // The old outline goes before the new id is looked up. If that id has no button, no
            // body colour is outlined and the reference still names the old button.
            if (SelectBodyColor* b = _currentButtonColor.Get())
                b->HideOutline();
            OutlineBodyColor(e.id);
            break;
        case Type::SetBodySize:
            if (SelectClothingButton* b = _currentBodySizeButton.Get())
                b->HideOutline();
            OutlineBodySize(e.id);
            break;
        case Type::SetHairColor:
            if (SelectItemColor* b = _currentItemColorButton.Get())
                b->HideOutline();
            if (e.id != -1)
                OutlineHairColor(e.id);
            break;
    }
}
