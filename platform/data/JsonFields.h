#pragma once
// Field readers and writers over declared fields (VisitFields), used by the JSON serialiser and
// by scene and prefab loading: JsonRead.h populates, JsonWrite.h writes.

#include "platform/data/JsonRead.h"
#include "platform/data/JsonWrite.h"
