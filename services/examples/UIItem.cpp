/*
 * Fills one list row and ties the life of its icon load to the row being active: filling from a
 * name-only item starts the load, and deactivation releases it.
 */
#include "services/examples/UIItem.h"

#include "services/examples/ItemList.h"

namespace Orvik::Examples {

void UIItem::SetData(const std::string& name, const engine::Ref<engine::Sprite>&) {
    if (engine::Text* text = itemName.Get())
        text->SetText(name);
}

void UIItem::SetData(const OnlyNameDataItem& data) {
    if (engine::Text* text = itemName.Get())
        text->SetText(data.name);
    // The callback captures a copy of the image reference instead of this, so a sprite that
    // arrives late never touches the row object, and a vanished image is skipped.
    engine::Ref<engine::Image> target = icon;
    onlyNameIconLoadHandle = data.LoadIcon([target](engine::Ref<engine::Sprite> sprite) {
        if (engine::Image* image = target.Get())
            image->SetSprite(std::move(sprite));
    });
}

void UIItem::OnDeactivate() {
    engine::Debug::Log("UIItem:OnDeactivate: releasing the load handles");
    // Rows filled with the plain overload start no load, so their handles must pass this check
    // before a release.
    if (iconLoadHandle.IsValid())
        engine::AddressedAssets::Release(iconLoadHandle);
    if (onlyNameIconLoadHandle.IsValid())
        engine::AddressedAssets::Release(onlyNameIconLoadHandle);
    if (engine::Text* text = itemName.Get())
        engine::Debug::Log("UIItem: " + text->GetSceneObject().Name() + " (" + text->GetText() +
                           ")");
    else
        engine::Debug::Log("UIItem: no name text");
}

}  // namespace Orvik::Examples
