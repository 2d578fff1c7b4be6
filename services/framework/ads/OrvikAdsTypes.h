#pragma once
// Registration of the advertising folder's component types by class name.

namespace engine {
class TypeRegistry;
}

/// Registers the ad controller and the other advertising components.
void RegisterOrvikAdsTypes(engine::TypeRegistry& registry);
