#pragma once
// Public header of the input module: touches and simulated input, the screen size, cameras.

#include "platform/input/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputTypes.h"
#include "platform/input/Screen.h"
#include "platform/input/Touch.h"
