#pragma once
// Public header of the data layer: declared fields and the type registry, the JSON serialiser,
// scene and prefab files, Instantiate, scenes by name, assets, preferences, files, date-time and
// composite formatting.

#include "platform/data/AddressedAssets.h"
#include "platform/data/Asset.h"
#include "platform/data/AssetStore.h"
#include "platform/data/AsyncOperation.h"
#include "platform/data/CallByName.h"
#include "platform/data/DataTypes.h"
#include "platform/data/DateTime.h"
#include "platform/data/Event.h"
#include "platform/data/Files.h"
#include "platform/data/Format.h"
#include "platform/data/Instantiate.h"
#include "platform/data/JsonSerializer.h"
#include "platform/data/Prefab.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneFile.h"
#include "platform/data/SceneManager.h"
#include "platform/data/TimeSpan.h"
#include "platform/data/TypeRegistry.h"
