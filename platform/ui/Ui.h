#pragma once
// Public header of the UI module: canvases and rect transforms, graphics (images, raw images,
// rich texts, sprites), controls (buttons, toggles, sliders, canvas groups, scroll views), the
// pointer event system with its handler interfaces, and the widget test driver.

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/UiTransform.h"
#include "platform/ui/UiTransformUtility.h"
#include "platform/ui/UiTypes.h"
