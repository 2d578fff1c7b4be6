#pragma once
// Public header of the simulated outside services.

#include "platform/services/ConsentClient.h"
#include "platform/services/ConsentTypes.h"
#include "platform/services/MaxMediationDebugger.h"
#include "platform/services/MobileAdsSettings.h"
