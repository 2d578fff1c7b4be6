#pragma once
// Drag_OrtherAction: the drag-step dispatcher of an object's reactions. At each drag step every
// reaction of its map, in the map's order, is played (flag true) or stopped (flag false); editor
// wiring collects the object's reactions to play.

#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/orther/OrtherActionRun.h"

/// Plays or stops reactions at each drag step.
class Drag_OrtherAction : public OrtherActionDispatcher<InteractiveActionDrag, true> {};
