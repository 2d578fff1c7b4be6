#pragma once
// FirebaseManager: the analytics service's start. At its first frame it asks the analytics
// client to check and fix its dependencies; the answer (on the main thread) succeeds the service
// when they are available and fails it otherwise. Its success is the gate of every analytics
// send (GAManager). Designers bind onInitSucceed to the remote settings' OnFirebaseAvailable and
// onInitFailed to their OnFirebaseUnavailable.

#include "platform/core/Core.h"
#include "services/framework/utilities/SingletonServiceManager.h"

namespace Orvik::Firebase {

/// The analytics service's start.
class FirebaseManager : public Orvik::Utilities::SingletonServiceManager<FirebaseManager> {
  public:
    /// The live service when there is one (none is made), else null.
    static FirebaseManager* Existing();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        SingletonServiceManager<FirebaseManager>::VisitFields(v);
    }

  protected:
    /// Base start, then the dependency check.
    engine::Routine StartService() override;
};

}  // namespace Orvik::Firebase
