#pragma once
// Public header of the UI module: canvases and rect transforms, graphics (images, raw images,
// rich texts, sprites), controls (buttons, toggles, sliders, canvas groups, scroll views), the
// pointer event system with its handler interfaces, and the widget test driver.

#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/EventHandlers.h"
#include "ui/EventSystem.h"
#include "ui/ExecuteEvents.h"
#include "ui/Graphic.h"
#include "ui/GraphicRaycaster.h"
#include "ui/Image.h"
#include "ui/PointerEventData.h"
#include "ui/RawImage.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"
#include "ui/RichText.h"
#include "ui/ScrollRect.h"
#include "ui/Selectable.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/UiTestDriver.h"
#include "ui/UiTypes.h"
