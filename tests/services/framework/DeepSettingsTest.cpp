// Settings and remote values nested past the JSON depth limit: the saved settings copy is refused
// with an error naming the file and the values are kept; a remote values file that deep is a
// failed fetch that changes no value.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/services/Services.h"
#include "services/framework/firebase/RemoteConfigLocalClient.h"
#include "services/framework/utilities/JsonUtils.h"
#include "support/EngineTest.h"

namespace {

struct Tuning {
    int capping = 30;
    template <class V>
    void VisitFields(V& v) {
        v("capping", capping);
    }
};

std::string Deep(int depth) {
    return "{\"capping\": 5, \"extra\": " + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
}

class DeepSettingsTest : public engine::testing::EngineTest {};

TEST_F(DeepSettingsTest, ASettingsCopyJustUnderTheLimitLoadsAndOneOverIsRefusedNamingTheFile) {
    const std::filesystem::path file = dataDir_->Path() / "Tuning.json";
    std::ofstream(file) << Deep(engine::kMaxJsonDepth - 1);
    Tuning fits;
    Orvik::Utilities::JsonUtils::LoadFromPersistentData(fits, "Tuning.json");
    EXPECT_EQ(fits.capping, 5);

    std::ofstream(file) << Deep(engine::kMaxJsonDepth);
    Tuning deep;
    Orvik::Utilities::JsonUtils::LoadFromPersistentData(deep, "Tuning.json");
    EXPECT_EQ(deep.capping, 30);
    EXPECT_TRUE(log_->Contains("LoadFromPersistentData: Invalid JSON in \"" + file.string() +
                               "\": nested deeper than 128 levels at byte 152; values kept"));
}

TEST_F(DeepSettingsTest, ARemoteValuesFileOverTheLimitIsAFailedFetch) {
    const std::filesystem::path file = dataDir_->Path() / "RemoteConfig.json";
    std::ofstream(file) << Deep(5000);
    Orvik::Firebase::RemoteConfig::RemoteConfigLocalClient client(file);
    bool fetched = true;
    client.FetchAsync(engine::TimeSpan(),
                      [&](auto task) { fetched = !task.IsFaulted() && !task.IsCanceled(); });
    bool activated = true;
    client.ActivateAsync([&](bool changed) { activated = changed; });
    engine::services::ServiceHub::Current().Deliver();  // answers reach callbacks on delivery
    EXPECT_FALSE(fetched);
    EXPECT_FALSE(activated);
    EXPECT_EQ(client.GetValue("capping").StringValue(), "");
}

}  // namespace
