#pragma once
// Field readers and writers over declared fields (VisitFields), used by the JSON serialiser and
// by scene and prefab loading: JsonRead.h populates, JsonWrite.h writes.

#include "data/JsonRead.h"
#include "data/JsonWrite.h"
