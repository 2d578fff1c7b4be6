#pragma once
// Public header of the input module: touches and simulated input, the screen size, cameras.

#include "input/Camera.h"
#include "input/Input.h"
#include "input/InputModule.h"
#include "input/InputTypes.h"
#include "input/Screen.h"
#include "input/Touch.h"
