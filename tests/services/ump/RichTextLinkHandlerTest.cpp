/*
 * Drives simulated taps and pointer moves over the link in the consent popup's title and checks
 * the click and hover events that follow. The flow writes the link text in the fixture's first
 * frame; a tap then goes through the handler's click event to the flow, which opens its configured
 * page through a recording opener. Test points are searched for in the laid-out text, so they need
 * that first frame but no knowledge of letter positions. Hovering is a separate path that works
 * only with an editor-bound listener.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"
#include "services/framework/ump/ConsentFlow.h"
#include "services/framework/ump/RichTextLinkHandler.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "support/EngineTest.h"
#include "support/UiScene.h"

namespace {

using Orvik::UMP::ConsentFlow;

// The popup title on an overlay canvas, its handler bound to the flow like the scene binds it.
class RichTextLinkHandlerTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        // A client that never answers keeps the flow waiting, so no consent form or completion
        // mixes with the pointer input.
        engine::services::ConsentScript never;
        never.update.mode = engine::services::AnswerMode::Never;
        engine::services::ConsentClient::Instance().Reset(never);
        engine::UiTransform* canvas = engine::testing::MakeOverlayCanvas();
        engine::UiTransform* rect = engine::testing::MakeRect(
            "Title", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 200});
        title_ = rect->GetSceneObject().AddComponent<engine::Text>();
        title_->SetFontSize(40);
        flow_ = engine::SceneObject::Create("ConsentFlow")->AddComponent<ConsentFlow>();
        flow_->privacyPolicyTitle = title_;
        flow_->privacyPolicyUrl = "https://example.test/policy";
        handler_ = rect->GetSceneObject().AddComponent<RichTextLinkHandler>();
        handler_->onLinkClick.AddListener(flow_, &ConsentFlow::OnPolicyLinkClick);
        engine::Application::SetUrlOpener(
            [this](const std::string& url) { opened_.push_back(url); });
        Step();  // the flow's start writes the title
    }
    void TearDown() override {
        // The opener captures this fixture, so it must not stay registered once the fixture is
        // gone.
        engine::Application::SetUrlOpener(nullptr);
        engine::services::ConsentClient::Instance().Reset();
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        EngineTest::TearDown();
    }
    // A screen point inside the title that is (or is not) on its link.
    std::optional<engine::Vector2> PointInTitle(bool onLink) const {
        // Centred on (960, 540), the 900 by 200 title covers x 510 to 1410 and y 440 to 640; the
        // search stays 12 inside each edge. A negative link index means no link, so one comparison
        // serves both searches.
        for (float y = 452; y <= 628; y += 8)
            for (float x = 522; x <= 1398; x += 8)
                if ((title_->FindIntersectingLink({x, y}, nullptr) >= 0) == onLink)
                    return engine::Vector2{x, y};
        // Callers assert on the result before using it, since a title without a link has no point
        // to offer.
        return std::nullopt;
    }

    engine::Text* title_ = nullptr;
    ConsentFlow* flow_ = nullptr;
    RichTextLinkHandler* handler_ = nullptr;
    std::vector<std::string> opened_;
};

TEST_F(RichTextLinkHandlerTest, TapOnLinkOpensPolicyAndBesideItDoesNothing) {
    const auto onLink = PointInTitle(true);
    const auto offLink = PointInTitle(false);
    ASSERT_TRUE(onLink && offLink) << title_->GetText();
    // The tap beside the link comes first, while opened_ is still empty, so an unwanted opening
    // cannot hide behind the wanted one.
    engine::UiTestDriver::TapAt(*offLink);
    EXPECT_TRUE(opened_.empty());
    engine::UiTestDriver::TapAt(*onLink);
    EXPECT_EQ(opened_, std::vector<std::string>{"https://example.test/policy"});
}

TEST_F(RichTextLinkHandlerTest, ClickReportsLinkIdTextAndIndex) {
    std::vector<std::string> clicks;
    // Added next to the flow's listener from SetUp, which still receives the click.
    handler_->onLinkClick.AddListener(handler_, [&](std::string id, std::string text, int index) {
        clicks.push_back(id + "|" + text + "|" + std::to_string(index));
    });
    const auto onLink = PointInTitle(true);
    ASSERT_TRUE(onLink);
    engine::UiTestDriver::TapAt(*onLink);
    EXPECT_EQ(clicks, std::vector<std::string>{"Policy|Privacy Policy|0"});
}

// Without an editor-bound selection listener the hover tracking stays off.
TEST_F(RichTextLinkHandlerTest, HoverNeedsAnEditorBoundListener) {
    const auto onLink = PointInTitle(true);
    ASSERT_TRUE(onLink);
    engine::UiTestDriver::Press(*onLink);
    engine::UiTestDriver::Release();
    EXPECT_EQ(handler_->SelectedLink(), -1);
}

// With an editor-bound listener: entering the link selects it once, staying keeps it, leaving
// the text clears it.
TEST_F(RichTextLinkHandlerTest, HoverSelectsEachLinkOnce) {
    int selections = 0;
    // Bound the way a scene binds a listener, by target and method name, but call is a counter, so
    // hovering does not open the page.
    RichTextLinkHandler::LinkEvent::Persistent bound;
    bound.target = flow_;
    bound.method = "OnPolicyLinkClick";
    bound.call = [&](engine::Component&, std::string, std::string, int) { ++selections; };
    handler_->onLinkSelection.SetPersistentListeners({bound});
    const auto onLink = PointInTitle(true);
    ASSERT_TRUE(onLink);
    engine::UiTestDriver::Press(*onLink);
    // One unit further is still on the link: a second pointer event arrives, yet the count stays
    // 1.
    engine::UiTestDriver::Move(*onLink + engine::Vector2{1, 0});
    EXPECT_EQ(handler_->SelectedLink(), 0);
    EXPECT_EQ(selections, 1);
    // Far outside the title, so the selection is cleared; coming back then counts as a new entry
    // and brings the total to 2.
    engine::UiTestDriver::Move({10, 10});
    EXPECT_EQ(handler_->SelectedLink(), -1);
    engine::UiTestDriver::Move(*onLink);
    engine::UiTestDriver::Release();
    EXPECT_EQ(selections, 2);
}

}  // namespace
