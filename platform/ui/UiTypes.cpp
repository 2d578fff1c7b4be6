#include "ui/UiTypes.h"

#include "data/AssetStore.h"
#include "data/TypeRegistry.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/GraphicRaycaster.h"
#include "ui/Image.h"
#include "ui/RawImage.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Component<RectTransform>("RectTransform")
        .Component<Canvas>("Canvas")
        .Component<CanvasScaler>("CanvasScaler")
        .Component<GraphicRaycaster>("GraphicRaycaster")
        .Component<CanvasGroup>("CanvasGroup")
        .Component<Image>("Image")
        .Component<RawImage>("RawImage")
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
