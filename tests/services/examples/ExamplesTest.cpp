// The framework's examples: the test panel's texts and privacy button, the asset-download
// example's lists, its rows' load handles and its download routine.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "AppTypes.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"
#include "services/ads/ScriptedAds.h"
#include "services/examples/ItemList.h"
#include "services/examples/TestAd.h"
#include "services/examples/UIItem.h"
#include "services/examples/UIManager.h"
#include "services/framework/core/GameSettings.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace {

using namespace ads_testing;
using Orvik::Examples::TestAd;
using Orvik::Examples::UIItem;
using Orvik::Examples::UIManager;

// Creates an object that carries only a text component. Without a parent it stands at the top of
// the scene.
engine::Text* AddText(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::SceneObject::Create(name, parent)->AddComponent<engine::Text>();
}

// --- The test panel ---

class TestAdTest : public engine::testing::EngineTest {
  protected:
    // The dispatcher is reached through static calls, so work queued by an earlier test could
    // otherwise run in this test's first frames.
    void SetUp() override {
        EngineTest::SetUp();
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
    }
    void TearDown() override {
        // Discarded before the engine is torn down, so no queued call is left that refers to
        // objects about to go.
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        EngineTest::TearDown();
    }
    // The rig, started with consent answered, then a panel with its texts and buttons.
    TestAd& Panel(engine::services::PrivacyOptionsRequirementStatus privacy =
                      engine::services::PrivacyOptionsRequirementStatus::NotRequired) {
        // The consent answer is scripted before the rig is made, because the rig's start asks for
        // consent and would otherwise use the earlier script.
        engine::services::ConsentScript script;
        script.privacyOptions = privacy;
        engine::services::ConsentClient::Instance().Reset(script);
        rig_ = AdsRig::Make(false);
        // Gives the consent flow time to answer before the panel exists, so the panel's first
        // frame already sees the final privacy status.
        StepSeconds(0.5);
        panel_ = Make("TestAd")->AddComponent<TestAd>();
        // The fields are filled before the next step, so the panel has its texts and buttons when
        // its first frame runs.
        panel_->time = AddText("time");
        panel_->AppOpenCountdown = AddText("AppOpenCountdown");
        panel_->AppOpenShowTime = AddText("AppOpenShowTime");
        panel_->AppOpenSkipStatus = AddText("AppOpenSkipStatus");
        panel_->InterCountdown = AddText("InterCountdown");
        panel_->InterShowTime = AddText("InterShowTime");
        panel_->adDebug = Make("adDebug")->AddComponent<engine::Button>();
        panel_->policiesUpdateButton = Make("policies")->AddComponent<engine::Button>();
        return *panel_;
    }
    // Returns the six texts in the order of the expected list below. It needs a panel made by
    // Panel(), since panel_ is null before that.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto* text : {panel_->time.Get(), panel_->AppOpenCountdown.Get(),
                           panel_->AppOpenShowTime.Get(), panel_->AppOpenSkipStatus.Get(),
                           panel_->InterCountdown.Get(), panel_->InterShowTime.Get()})
            out.push_back(text->GetText());
        return out;
    }
    AdsRig rig_;
    // Not owned: the component belongs to the scene, so the pointer is stale after TearDown until
    // Panel() sets it again.
    TestAd* panel_ = nullptr;
};

TEST_F(TestAdTest, TextsFollowTheUnlockTimesAndSkipFlagFrameByFrame) {
    Panel();
    Orvik::Core::GameSettings* settings = Orvik::Core::GameSettings::Instance();
    // One row is one frame: the values set before the step and the text forms expected for the two
    // unlock times.
    struct Frame {
        float appOpen, inter;
        bool skip;
        int appOpenCountdown, interCountdown;
        const char* appOpenText;
        const char* interText;
    };
    // The fractions 12.5 and 61.25 are exact in binary, so their texts show no rounding. The
    // countdowns change only in the last row, which shows that the settings are read again each
    // frame and not kept from the start.
    const std::vector<Frame> frames = {
        {0, 0, false, 20, 20, "0", "0"},
        {12.5f, 61.25f, true, 20, 20, "12.5", "61.25"},
        {3, 7, false, 15, 45, "3", "7"},
    };
    for (const Frame& f : frames) {
        AdsManager::SetTimeToUnlockAppOpenAd(f.appOpen);
        AdsManager::SetTimeToUnlockInterAd(f.inter);
        rig_.manager->skipAppOpenAdOnNextShowRequest = f.skip;
        settings->appopen_ad_countdown = f.appOpenCountdown;
        settings->inter_ad_countdown = f.interCountdown;
        Step();
        // Read after the step, because the panel wrote its text during that frame. The same
        // formatter is used, so the two strings can be compared exactly.
        const std::string fixed = engine::FormatFloating(engine::Time::FixedTime(), "", true);
        EXPECT_EQ(Texts(), (std::vector<std::string>{
                               "FixedTime: " + fixed,
                               "AppOpenCountdown: " + std::to_string(f.appOpenCountdown),
                               std::string("AppOpenShowTime: ") + f.appOpenText,
                               std::string("AppOpenSkipStatus: ") + (f.skip ? "True" : "False"),
                               "InterCountdown: " + std::to_string(f.interCountdown),
                               std::string("InterShowTime: ") + f.interText}));
    }
}

TEST_F(TestAdTest, PoliciesButtonIsInteractableExactlyWhenPrivacyOptionsAreRequired) {
    using P = engine::services::PrivacyOptionsRequirementStatus;
    // The debug button is pressed in both cases as well, since it has to work whatever the privacy
    // status is.
    for (P privacy : {P::Required, P::NotRequired}) {
        TestAd& panel = Panel(privacy);
        Step();
        EXPECT_EQ(panel.policiesUpdateButton->Interactable(), privacy == P::Required);
        // Clears the count, so that the 1 expected below belongs to this press alone.
        engine::services::MaxMediationDebugger::Reset();
        panel.adDebug->Press();
        EXPECT_EQ(engine::services::MaxMediationDebugger::TimesShown(), 1);
        // Ends the scene that panel refers to, so the reference must not be used after this. The
        // calls stay paired: for two cases SetUp runs 1 + 2 times and TearDown 2 + 1 times,
        // counting the framework's own.
        TearDown();  // a fresh engine for the next case
        SetUp();
    }
}

TEST_F(TestAdTest, ResetConsentFlowForgetsTheStoredConsent) {
    TestAd& panel = Panel(engine::services::PrivacyOptionsRequirementStatus::Required);
    auto& consent = engine::services::ConsentClient::Instance();
    // Checked first, so that the refusal expected below is a change made by the reset and not the
    // state from the start.
    ASSERT_TRUE(consent.CanRequestAds());
    panel.ResetConsentFlow();
    EXPECT_EQ(consent.GetConsentStatus(), engine::services::ConsentStatus::Unknown);
    // The privacy requirement was Required, so Unknown here shows that it is forgotten along with
    // the consent itself.
    EXPECT_EQ(consent.GetPrivacyOptionsRequirementStatus(),
              engine::services::PrivacyOptionsRequirementStatus::Unknown);
    EXPECT_FALSE(consent.CanRequestAds());
    EXPECT_EQ(consent.Calls().resets, 1);
}

// --- The asset-download example ---

// Tiny PNG files: the 8-byte signature and the header chunk with the size.
std::string Png(int width, int height) {
    // These eight bytes hold no zero, so the plain literal is copied whole.
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length is given because the text starts with zero bytes; without it the string would end
    // at once and be empty.
    png += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores sizes as four bytes, highest first: 16 becomes 00 00 00 10.
    for (int value : {width, height})
        for (int shift : {24, 16, 8, 0})
            png += static_cast<char>((value >> shift) & 0xff);
    // Eight zero bytes of filling bring a file to 8 + 8 + 8 + 8 = 32 bytes, which the download
    // test counts on. There is no pixel data, only a readable size.
    png += std::string(8, '\0');
    return png;
}

class AssetDownloadExampleTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The types are registered by hand because this fixture starts from the bare engine and
        // not from the game's own start.
        RegisterAllTypes(engine::TypeRegistry::Current(), engine::AssetStore::Current());
        assets_ = std::make_unique<engine::testing::TempDir>();
        engine::AssetStore::Current().SetRoot(assets_->Path());
        for (const char* name : {"Apple", "Milk", "Cake"})
            Write(std::string("remote/Items/") + name + ".png", Png(16, 16));
        // With the three 32-byte images this makes the remote content exactly 4096 bytes, the size
        // the download test expects in the log.
        Write("remote/Catalog.txt", std::string(4000, 'x'));
    }
    // The engine goes first, so the asset folder is still there for as long as anything may hold a
    // file from it.
    void TearDown() override {
        EngineTest::TearDown();
        assets_.reset();
    }
    void Write(const std::string& relative, const std::string& bytes) {
        auto path = assets_->Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode matters for the PNG signature, whose line-end bytes must not be translated.
        // The temporary stream closes at the end of the statement, so the file is complete when
        // Write returns.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Writes the list file by hand. {"Apple", "Milk"} and {} give {"itemList": [{"name":
    // "Apple"},{"name": "Milk"}], "onlyNameItemList": []}. Names go in unescaped, so they must not
    // contain quotes or backslashes. Call it before a screen loads its lists, as each call
    // replaces the file.
    void Items(const std::vector<std::string>& normal, const std::vector<std::string>& onlyName) {
        std::string text = R"({"itemList": [)";
        for (std::size_t i = 0; i < normal.size(); ++i)
            text += (i ? "," : "") + std::string(R"({"name": ")") + normal[i] + "\"}";
        text += R"(], "onlyNameItemList": [)";
        for (std::size_t i = 0; i < onlyName.size(); ++i)
            text += (i ? "," : "") + std::string(R"({"name": ")") + onlyName[i] + "\"}";
        Write("resources/ItemList.json", text + "]}");
    }
    // A screen with a row template (inactive) and the two list contents; its download routine
    // runs from the next frame when downloads is set.
    UIManager& Screen(bool downloads = false) {
        auto* root = engine::UiTransform::Create("Screen");
        manager_ = root->GetSceneObject().AddComponent<UIManager>();
        // Disabling the component only keeps its download routine from starting. The tests still
        // call its load methods directly.
        manager_->SetEnabled(downloads);
        auto* templateRect = engine::UiTransform::Create("Row", root);
        // The height of 40 is the distance between rows that the list test measures.
        templateRect->SetSizeDelta(engine::Vector2(300, 40));
        auto* row = templateRect->GetSceneObject().AddComponent<UIItem>();
        row->itemName = AddText("Name", templateRect);
        row->icon = engine::UiTransform::Create("Icon", templateRect)
                        ->GetSceneObject()
                        .AddComponent<engine::Image>();
        // The template stays hidden and out of the lists; the rows made from it have to be active,
        // as the first list test checks.
        templateRect->GetSceneObject().SetActive(false);
        manager_->itemPref = row;
        manager_->normalScrollContent = engine::UiTransform::Create("Normal", root);
        manager_->onlyNameScrollContent = engine::UiTransform::Create("OnlyName", root);
        return *manager_;
    }
    // Collects the rows in child order. Each child of a content must carry a UIItem, because
    // Names() uses the pointers without a check.
    std::vector<UIItem*> Rows(const engine::Ref<engine::Transform>& content) const {
        std::vector<UIItem*> rows;
        for (int i = 0; i < content->ChildCount(); ++i)
            rows.push_back(content->GetChild(i)->GetSceneObject().GetComponent<UIItem>().Get());
        return rows;
    }
    std::vector<std::string> Names(const engine::Ref<engine::Transform>& content) const {
        std::vector<std::string> names;
        for (UIItem* row : Rows(content))
            names.push_back(row->itemName->GetText());
        return names;
    }
    std::unique_ptr<engine::testing::TempDir> assets_;
    UIManager* manager_ = nullptr;
};

TEST_F(AssetDownloadExampleTest, NormalItemsShowTheListTenTimesOverInListOrder) {
    // The empty list is a case of its own: the loop for the expected names then runs 10 x 0 times,
    // so the remainder by list.size() is never taken with zero.
    const std::vector<std::vector<std::string>> lists = {{}, {"Apple"}, {"Apple", "Milk", "Cake"}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.size());
        Items(list, {});
        UIManager& screen = Screen();
        screen.LoadNormalItems();
        std::vector<std::string> expected;
        for (int i = 0; i < 10 * static_cast<int>(list.size()); ++i)
            expected.push_back(list[i % list.size()]);
        // Three names give thirty rows; index 4, for instance, is 4 % 3 = 1, so Milk comes again.
        EXPECT_EQ(Names(screen.normalScrollContent), expected);
        const auto rows = Rows(screen.normalScrollContent);
        // The empty list makes no rows, so there is no pair to compare in that case.
        if (rows.size() > 1) {  // one row per line, each below the one before
            auto& first = engine::UiTransform::Ensure(rows[0]->GetSceneObject());
            auto& second = engine::UiTransform::Ensure(rows[1]->GetSceneObject());
            // Positions grow upwards, so the next row lies lower by the template's height.
            EXPECT_EQ(second.AnchoredPosition().y, first.AnchoredPosition().y - 40);
            EXPECT_TRUE(rows[1]->GetSceneObject().ActiveInHierarchy());
        }
        TearDown();  // a fresh engine and assets folder for the next case
        SetUp();
    }
}

TEST_F(AssetDownloadExampleTest, OnlyNameItemsLoadEachIconAndReleaseTheirHandlesWhenInactive) {
    Items({}, {"Apple", "Milk"});
    UIManager& screen = Screen();
    // The icons are among the remote files, so the content is brought in first and the rows can
    // then load from it.
    auto download = engine::AddressedAssets::DownloadDependenciesAsync("remote");
    StepSeconds(5);
    // Fatal checks, so that a failed download is reported as such and not as twenty missing icons.
    ASSERT_TRUE(download.IsDone());
    ASSERT_FALSE(download.Failed()) << download.Error();

    screen.LoadOnlyNameItems();
    // The icons load asynchronously, and their sprites are there after this frame.
    Step();
    const auto rows = Rows(screen.onlyNameScrollContent);
    // Two names repeated ten times, so even rows are Apple and odd rows Milk.
    ASSERT_EQ(rows.size(), 20u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string name = i % 2 ? "Milk" : "Apple";
        EXPECT_EQ(rows[i]->itemName->GetText(), name);
        ASSERT_TRUE(rows[i]->icon->GetSprite()) << i;
        // The sprite is named by its address inside the remote folder, without "remote/" in front.
        EXPECT_EQ(rows[i]->icon->GetSprite()->Name(), "Items/" + name + ".png");
        EXPECT_EQ(rows[i]->icon->GetSprite()->Size(), engine::Vector2(16, 16));
        // An active row keeps its handle after the load is done; it is given back only when the
        // row is deactivated.
        EXPECT_TRUE(rows[i]->onlyNameIconLoadHandle.IsValid());
    }

    log_->Clear();
    // No step follows, so the release has to happen inside the deactivation itself.
    rows[3]->GetSceneObject().SetActive(false);
    EXPECT_FALSE(rows[3]->onlyNameIconLoadHandle.IsValid());
    EXPECT_FALSE(rows[3]->iconLoadHandle.IsValid());
    // Each row holds its own handle: releasing row 3 leaves its neighbour's icon loaded.
    EXPECT_TRUE(rows[2]->onlyNameIconLoadHandle.IsValid());
    EXPECT_EQ(log_->Texts(),
              (std::vector<std::string>{"UIItem:OnDeactivate: releasing the load handles",
                                        "UIItem: Name (Milk)"}));
}

TEST_F(AssetDownloadExampleTest, TheDownloadLogsItsSizeThenItsPercentEveryTwoSecondsThenFills) {
    Items({"Apple", "Milk"}, {"Cake"});
    // Set before the screen exists, so the routine downloads at this rate from its first frame.
    engine::AddressedAssets::SetContentDownloadRate(1000);  // about 4.1 s for 4000 + 3 x 32 bytes
    UIManager& screen = Screen(true);
    StepSeconds(4);
    // At 4 s about 4000 of 4096 bytes are in, so the lists must still be empty: they are filled
    // only after the download is complete.
    EXPECT_TRUE(Rows(screen.normalScrollContent).empty());  // still downloading
    StepSeconds(3);
    std::vector<std::string> lines;
    // Other parts log too, so only lines that begin with one of the two prefixes are kept. rfind
    // with position 0 tests the beginning of the text alone.
    for (const auto& text : log_->Texts())
        if (text.rfind("UIManager", 0) == 0 || text.rfind("Downloading", 0) == 0)
            lines.push_back(text);
    // The percent is cut, not rounded: about 2000 / 4096 is 48.8 and gives 48, about 4000 / 4096
    // is 97.6 and gives 97. The download ends before the next report at 6 s, so no line with 100
    // appears.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "UIManager: GetDownloadSizeAsync remote",
                         "Downloading size: 4096",
                         "Downloading Scene: 0",
                         "Downloading Scene: 48",
                         "Downloading Scene: 97",
                     }));
    // Both lists are repeated ten times: two normal items give 20 rows, the one name-only item
    // gives 10.
    EXPECT_EQ(Rows(screen.normalScrollContent).size(), 20u);
    EXPECT_EQ(Rows(screen.onlyNameScrollContent).size(), 10u);
}

}  // namespace
