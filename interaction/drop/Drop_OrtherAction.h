#pragma once
// Drop_OrtherAction: the release dispatcher of an object's reactions. At each release every
// reaction of its map, in the map's order, is played (flag true) or stopped (flag false); editor
// wiring collects the object's reactions to stop.

#include "interaction/core/InteractiveActionDrop.h"
#include "interaction/orther/OrtherActionRun.h"

/// Plays or stops reactions at each release.
class Drop_OrtherAction : public OrtherActionDispatcher<InteractiveActionDrop, false> {};
