#pragma once
// UIMenu: a menu component without per-frame work; StartScene replaces every loaded scene by one.
// EmptyComponent, CsvImporter and Setting have no members and no behaviour.

#include <string>

#include "platform/core/Core.h"

/// The menu's scene switch.
class UIMenu : public engine::Component {
  public:
    /// Loads sceneName in single mode (every loaded scene is replaced).
    static void StartScene(const std::string& sceneName);
};

/// A component without behaviour.
class EmptyComponent : public engine::Component {};

/// A class without members.
class CsvImporter {};

/// A class without members.
class Setting {};
