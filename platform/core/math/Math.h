#pragma once

// Umbrella header for the engine's math types.

#include "core/math/Color.h"
#include "core/math/Mathf.h"
#include "core/math/Matrix4x4.h"
#include "core/math/Quaternion.h"
#include "core/math/Rect.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/math/Vector4.h"
