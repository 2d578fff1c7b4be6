/*
 * Enters the UI components and enums in a type registry and the sprite loader in an asset store.
 * The two functions are independent of each other, and each works on the object it is given.
 */
#include "platform/ui/UiTypes.h"

#include "platform/data/AssetStore.h"
#include "platform/data/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiTransform.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
    // Each string is the name its component is registered under. It does not follow the C++
    // identifier, so renaming a class leaves the registered name as it was until the string is
    // edited too.
    registry.Component<UiTransform>("UiTransform")
        .Component<Canvas>("Canvas")
        .Component<UiScaler>("UiScaler")
        .Component<UiRaycaster>("UiRaycaster")
        .Component<UiGroup>("UiGroup")
        .Component<Image>("Image")
        .Component<TextureImage>("TextureImage")
        .Component<Text>("Text")
        .Component<Button>("Button")
        .Component<Toggle>("Toggle")
        .Component<Slider>("Slider")
        .Component<ScrollRect>("ScrollRect");
    // Unlike the components, the enums are registered without a name argument.
    registry.Enum<RenderMode>();
    registry.Enum<ScaleMode>();
    registry.Enum<ImageType>();
    registry.Enum<FillMethod>();
    registry.Enum<TextAnchor>();
    registry.Enum<HorizontalWrapMode>();
    registry.Enum<SliderDirection>();
    registry.Enum<MovementType>();
}

void RegisterUiAssetLoaders(AssetStore& store) {
    Sprite::RegisterLoader(store);
}

}  // namespace engine
