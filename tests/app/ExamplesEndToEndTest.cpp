// The framework's examples as the real binary runs them: the boot scene opens the ad test scene,
// whose panel asks for each format once (the examples script), with the analytics read back from
// "analytics.jsonl"; and the asset-download scene, which downloads its content and fills both
// lists, the second with its downloaded icons.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppRun.h"
#include "platform/services/Services.h"

namespace {

using engine::services::AnalyticsRecord;

std::filesystem::path Assets() {
    const char* assets = std::getenv("TOWNLET_ASSETS");
    return assets ? assets : "assets";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ExamplesEndToEndTest : public AppEndToEndTest {
  protected:
    // "name", with " ad_platform=<text>" and " placement=<text>" when the record has them.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        std::vector<std::string> errors;
        for (const AnalyticsRecord& r :
             engine::services::ReadAnalyticsJournal(DataFolder() / "analytics.jsonl", &errors)) {
            if (r.service != "Analytics")
                continue;
            std::string line = r.name;
            for (const char* key : {"ad_platform", "placement"})
                for (const auto& p : r.parameters)
                    if (const auto* text = std::get_if<std::string>(&p.value);
                        text && p.name == key)
                        line += std::string(" ") + key + "=" + *text;
            out.push_back(line);
        }
        EXPECT_TRUE(errors.empty());
        return out;
    }
};

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The records from the one starting with prefix up to the next format impression or the end.
std::vector<std::string> ImpressionSet(const std::vector<std::string>& sent,
                                       const std::string& prefix) {
    std::vector<std::string> set;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (sent[i].rfind(prefix, 0) != 0)
            continue;
        set.push_back(sent[i]);
        for (std::size_t j = i + 1; j < sent.size(); ++j) {
            if (sent[j].rfind("ad_impression", 0) != 0)
                break;
            set.push_back(sent[j]);
        }
        break;
    }
    return set;
}

TEST_F(ExamplesEndToEndTest, TheBootSceneOpensTheAdPanelWhichAsksForEachFormat) {
    UseShippedServices();
    const std::string script = Quote((Assets() / "scripts/examples.txt").string());
    RunResult run = Run("--scene Bootstrap --size 640x360 --script " + script +
                        " --screenshot-dir " + Quote(Shots().string()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Change scene"), std::string::npos);
    EXPECT_NE(run.output.find("Rewarded ad claimed"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Native ad loaded: ca-app-pub-4817263059184736/5938172046"),
              std::string::npos)
        << run.output;

    const std::vector<std::string> sent = Sent();
    EXPECT_TRUE(Has(sent, "ad_inter_call placement=Test inter button"));
    EXPECT_TRUE(Has(sent, "ad_rewarded_call placement=Test reward button"));
    EXPECT_TRUE(Has(sent, "ad_native_load_success"));
    // The interstitial comes from AdMob: no "ad_impression"; the rewarded ad from MAX: with it.
    EXPECT_EQ(ImpressionSet(sent, "ad_inter_impression"),
              (std::vector<std::string>{"ad_inter_impression ad_platform=admob",
                                        "ad_impression_quendo_max ad_platform=admob placement="}));
    EXPECT_EQ(
        ImpressionSet(sent, "ad_rewarded_impression"),
        (std::vector<std::string>{
            "ad_rewarded_impression ad_platform=AppLovin", "ad_impression ad_platform=AppLovin",
            "ad_impression_quendo_max ad_platform=AppLovin placement=Test reward button"}));

    // The native view shows an ad once loaded and is gone once destroyed.
    std::string error;
    auto panel = engine::ReadPngFile(Shots() / "AdPanel.png", error);
    auto filled = engine::ReadPngFile(Shots() / "NativeFilled.png", error);
    auto destroyed = engine::ReadPngFile(Shots() / "NativeDestroyed.png", error);
    ASSERT_TRUE(panel && filled && destroyed) << error;
    EXPECT_GT(ChangedNear(*panel, *filled, 460, 210, 60), 200);  // the native view's middle
    EXPECT_GT(ChangedNear(*filled, *destroyed, 460, 210, 60), 200);
    EXPECT_TRUE(std::filesystem::exists(Shots() / "InterOverlay.png"));
    EXPECT_TRUE(std::filesystem::exists(Shots() / "BannerAndMRec.png"));
}

TEST_F(ExamplesEndToEndTest, TheAssetDownloadSceneLogsTheDownloadAndFillsBothLists) {
    RunResult run = Run("--scene AssetDownload --size 640x360 --script " +
                        Script("wait 1\nscreenshot Before\nwait 12\nscreenshot After\nquit\n") +
                        " --screenshot-dir " + Quote(Shots().string()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t size = run.output.find("Downloading size: 32869");
    const std::size_t first = run.output.find("Downloading Scene: 0");
    const std::size_t later = run.output.find("Downloading Scene: ", first + 1);
    ASSERT_NE(size, std::string::npos) << run.output;
    EXPECT_LT(size, first);
    EXPECT_NE(later, std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "AddressedCache/remote/Items/Apple.png"));
    EXPECT_EQ(ReadFile(DataFolder() / "AddressedCache/remote/Items/Apple.png"),
              ReadFile(Assets() / "remote/Items/Apple.png"));

    std::string error;
    auto before = engine::ReadPngFile(Shots() / "Before.png", error);
    auto after = engine::ReadPngFile(Shots() / "After.png", error);
    ASSERT_TRUE(before && after) << error;
    // Rows appear in both lists: the left one and the right one.
    EXPECT_GT(ChangedNear(*before, *after, 160, 150, 60), 500);
    EXPECT_GT(ChangedNear(*before, *after, 480, 150, 60), 500);
    // The first name-only row shows its downloaded icon: the red apple.
    const std::uint32_t apple = after->At(361, 64);
    EXPECT_GT(apple >> 24, 180u) << std::hex << apple;
    EXPECT_LT((apple >> 16) & 0xff, 120u) << std::hex << apple;
}

}  // namespace
