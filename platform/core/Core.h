#pragma once
// Public header of the engine core: objects, components, transforms, scenes, the frame, clocks,
// randomness, routines, delayed calls and the log.

#include "core/Application.h"
#include "core/Component.h"
#include "core/Debug.h"
#include "core/Engine.h"
#include "core/Find.h"
#include "core/Guard.h"
#include "core/Random.h"
#include "core/Ref.h"
#include "core/Routine.h"
#include "core/Scene.h"
#include "core/SceneObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "core/WallClock.h"
#include "core/math/Math.h"
