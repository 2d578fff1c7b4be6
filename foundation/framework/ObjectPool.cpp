/*
 * Looks the pool service up through the hub on each call and caches nothing; a missing hub or
 * service gives null and a logged error.
 */
#include "foundation/framework/ObjectPool.h"

namespace Tessik {

ObjectPoolingManager* ObjectPool::Ready() {
    TessikOmnipotent* hub = TessikOmnipotent::Instance();
    ObjectPoolingManager* manager = hub ? hub->objectPoolingManager().Get() : nullptr;
    if (!manager)
        engine::Debug::LogError(
            "ObjectPoolingManager chưa được khởi tạo trong scene. Hãy bật tính năng này trong "
            "TessikOmnipotent.");
    return manager;
}

}  // namespace Tessik
