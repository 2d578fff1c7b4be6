#pragma once
// LayerMask and the project's layer table live in the core (scene objects carry a layer and
// scene files name layers); physics code keeps including them from here.

#include "platform/core/LayerMask.h"
