#pragma once

// Umbrella header for the engine's math types.

#include "platform/core/math/Color.h"
#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/math/Vector4.h"
