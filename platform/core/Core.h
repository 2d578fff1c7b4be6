#pragma once
// Public header of the engine core: objects, components, transforms, scenes, the frame, clocks,
// randomness, routines, delayed calls and the log.

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Find.h"
#include "platform/core/Guard.h"
#include "platform/core/Owner.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/WallClock.h"
#include "platform/core/math/Math.h"
