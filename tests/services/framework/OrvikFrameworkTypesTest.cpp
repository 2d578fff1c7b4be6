/*
 * Checks that a single registration call makes the framework's components and the ManagerStatus
 * values findable by name, and that a dispatcher added through the registry is the one Instance
 * returns.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "services/framework/OrvikFrameworkTypes.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "services/framework/utilities/ManagerStatus.h"
#include "support/EngineTest.h"

namespace {

using OrvikFrameworkTypesTest = engine::testing::EngineTest;

TEST_F(OrvikFrameworkTypesTest, SceneFilesCanNameTheFrameworkTypes) {
    auto& registry = engine::TypeRegistry::Current();
    RegisterOrvikFrameworkTypes(registry);
    for (const char* name : {"MainThreadDispatcher", "NotificationCenter", "ServiceManager"})
        EXPECT_NE(registry.FindComponent(name), nullptr) << name;
    // Starts at -1 so that a lookup which wrote nothing could not be taken for the expected 2.
    std::int64_t value = -1;
    EXPECT_TRUE(registry.EnumValue(typeid(Orvik::Utilities::ManagerStatus), "Finished", value));
    EXPECT_EQ(value, 2);

    // A dispatcher that a scene holds is the registered one.
    engine::Component* added = registry.FindComponent("MainThreadDispatcher")->add(*Make("Scene"));
    EXPECT_EQ(Orvik::Utilities::MainThreadDispatcher::Instance(), added);
}

}  // namespace
