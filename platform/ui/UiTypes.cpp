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
    registry.Enum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                               {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                               {"WorldSpace", RenderMode::WorldSpace}});
    registry.Enum<ScaleMode>({{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                              {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    registry.Enum<ImageType>({{"Simple", ImageType::Simple},
                              {"Sliced", ImageType::Sliced},
                              {"Tiled", ImageType::Tiled},
                              {"Filled", ImageType::Filled}});
    registry.Enum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                               {"Vertical", FillMethod::Vertical},
                               {"Radial90", FillMethod::Radial90},
                               {"Radial180", FillMethod::Radial180},
                               {"Radial360", FillMethod::Radial360}});
    registry.Enum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                               {"UpperCenter", TextAnchor::UpperCenter},
                               {"UpperRight", TextAnchor::UpperRight},
                               {"MiddleLeft", TextAnchor::MiddleLeft},
                               {"MiddleCenter", TextAnchor::MiddleCenter},
                               {"MiddleRight", TextAnchor::MiddleRight},
                               {"LowerLeft", TextAnchor::LowerLeft},
                               {"LowerCenter", TextAnchor::LowerCenter},
                               {"LowerRight", TextAnchor::LowerRight}});
    registry.Enum<HorizontalWrapMode>(
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    registry.Enum<SliderDirection>({{"LeftToRight", SliderDirection::LeftToRight},
                                    {"RightToLeft", SliderDirection::RightToLeft},
                                    {"BottomToTop", SliderDirection::BottomToTop},
                                    {"TopToBottom", SliderDirection::TopToBottom}});
    registry.Enum<MovementType>({{"Unrestricted", MovementType::Unrestricted},
                                 {"Elastic", MovementType::Elastic},
                                 {"Clamped", MovementType::Clamped}});
}

void RegisterUiAssetLoaders(AssetStore& store) {
    Sprite::RegisterLoader(store);
}

}  // namespace engine
