#pragma once
// Public header of the data layer: declared fields and the type registry, the JSON serialiser,
// scene and prefab files, Instantiate, scenes by name, assets, preferences, files, date-time and
// C#-style formatting.

#include "data/Addressables.h"
#include "data/Asset.h"
#include "data/AssetStore.h"
#include "data/AsyncOperation.h"
#include "data/DataTypes.h"
#include "data/DateTime.h"
#include "data/Event.h"
#include "data/Files.h"
#include "data/Format.h"
#include "data/Instantiate.h"
#include "data/JsonSerializer.h"
#include "data/PlayerPrefs.h"
#include "data/Prefab.h"
#include "data/Resources.h"
#include "data/SceneFile.h"
#include "data/SceneManager.h"
#include "data/SendMessage.h"
#include "data/TimeSpan.h"
#include "data/TypeRegistry.h"
