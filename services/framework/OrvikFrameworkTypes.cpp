/*
 * Makes the framework's service classes known to the type registry, so that they can be found by
 * name. It covers the utilities, remote config, environment, consent, analytics and attribution
 * components, along with two enums. The function holds no state and only passes types and names to
 * the registry it is given.
 */
#include "services/framework/OrvikFrameworkTypes.h"

#include "platform/data/Data.h"
#include "platform/services/Services.h"
#include "services/framework/appsflyer/AppsFlyerManager.h"
#include "services/framework/core/EnvironmentDebug.h"
#include "services/framework/core/EnvironmentInfo.h"
#include "services/framework/core/RuntimeEnvironment.h"
#include "services/framework/firebase/FirebaseManager.h"
#include "services/framework/firebase/GAManager.h"
#include "services/framework/firebase/RemoteConfigManager.h"
#include "services/framework/ump/ConsentFlow.h"
#include "services/framework/ump/RichTextLinkHandler.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "services/framework/utilities/ManagerStatus.h"
#include "services/framework/utilities/NotificationCenter.h"
#include "services/framework/utilities/ServiceManager.h"

void RegisterOrvikFrameworkTypes(engine::TypeRegistry& registry) {
    using namespace Orvik::Utilities;
    // The names are string literals, independent of namespaces and of the C++ identifiers:
    // renaming a class leaves its registered name as it was, and changing the literal changes the
    // name used for lookup.
    registry.Component<MainThreadDispatcher>("MainThreadDispatcher");
    registry.Component<NotificationCenter>("NotificationCenter");
    registry.Component<ServiceManager>("ServiceManager");
    // Enums are registered by type alone, without a name string.
    registry.Enum<ManagerStatus>();
    registry.Component<Orvik::Firebase::RemoteConfig::RemoteConfigManager>("RemoteConfigManager");
    registry.Component<Orvik::Core::EnvironmentDebug>("EnvironmentDebug");
    registry.Component<Orvik::Core::EnvironmentInfo>("EnvironmentInfo");
    registry.Enum<Orvik::Core::RuntimeEnvironment>();
    registry.Component<Orvik::UMP::ConsentFlow>("ConsentFlow");
    registry.Component<RichTextLinkHandler>("RichTextLinkHandler");
    registry.Component<Orvik::Firebase::FirebaseManager>("FirebaseManager");
    registry.Component<Orvik::Firebase::Analytics::GAManager>("GAManager");
    registry.Component<Orvik::AF::AppsFlyerManager>("AppsFlyerManager");
    // This component belongs to the platform's services layer, not to the Orvik namespaces, but is
    // registered along with them.
    registry.Component<engine::services::AttributionSettings>("AttributionSettings");
}
