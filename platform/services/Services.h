#pragma once
// Public header of the simulated outside services.

#include "services/ConsentClient.h"
#include "services/ConsentTypes.h"
#include "services/MobileAdsSettings.h"
