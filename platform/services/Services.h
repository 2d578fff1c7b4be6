#pragma once
// Public header of the simulated outside services.

#include "platform/services/AdmobClient.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/AnalyticsJournal.h"
#include "platform/services/AttributionClient.h"
#include "platform/services/ClientEvent.h"
#include "platform/services/ConsentClient.h"
#include "platform/services/ConsentTypes.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/MaxClient.h"
#include "platform/services/MaxMediationDebugger.h"
#include "platform/services/MobileAdsSettings.h"
#include "platform/services/NativeAdClient.h"
#include "platform/services/ScriptedAnswer.h"
#include "platform/services/ServiceHub.h"
