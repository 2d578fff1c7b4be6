// The interface tweens: each form's end value, its kill by target and its death with the
// component, per-axis forms sharing a rect, and the tween options working on them (eases, loops,
// relative, sequences, unscaled time).

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/uitween/UiTween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// One panel object with every component a form animates, at known start values.
struct Panel {
    // These pointers do not own their components, which share one scene object. They dangle once
    // that object is destroyed, so a test that outlives the panel must use a Ref instead.
    UiTransform* rect = nullptr;
    Image* image = nullptr;
    UiGroup* group = nullptr;
};

using Values = std::vector<float>;

// One row of the table the form tests loop over: start launches the tween, read samples the
// animated value as plain floats, and target names the component the tween is bound to.
struct FormCase {
    const char* name;
    std::function<TweenHandle(Panel&, float duration)> start;
    std::function<Values(const Panel&)> read;
    std::function<Object*(const Panel&)> target;
    // Both lists need as many floats as read returns. The from values must match what MakePanel
    // sets or what the components default to, as the white image colour does.
    Values from, to;
};

// The overloads flatten vectors and colours into floats, so one comparison serves every form.
Values Of(Vector2 v) {
    return {v.x, v.y};
}
Values Of(Vector3 v) {
    return {v.x, v.y, v.z};
}
Values Of(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Returning the base type Object* lets these serve both as the target column and as the list of
// components in the kill test.
Object* RectOf(const Panel& p) {
    return p.rect;
}
Object* ImageOf(const Panel& p) {
    return p.image;
}
Object* GroupOf(const Panel& p) {
    return p.group;
}

// A new form needs only a row here to be run through the end-value, kill and destroy tests. Each
// row's end value also pins what must stay untouched: MoveAnchoredX ends at {50, 20} with y as it
// started, and fading the image changes alpha alone.
const FormCase kForms[] = {
    {"MoveAnchored",
     [](Panel& p, float d) {
         return UiTween::MoveAnchored(*p.rect, {50, -20}, d);
     },
     [](const Panel& p) { return Of(p.rect->AnchoredPosition()); },
     RectOf,
     {10, 20},
     {50, -20}},
    {"MoveAnchoredX",
     [](Panel& p, float d) { return UiTween::MoveAnchoredX(*p.rect, 50, d); },
     [](const Panel& p) { return Of(p.rect->AnchoredPosition()); },
     RectOf,
     {10, 20},
     {50, 20}},
    {"MoveAnchoredY",
     [](Panel& p, float d) { return UiTween::MoveAnchoredY(*p.rect, -20, d); },
     [](const Panel& p) { return Of(p.rect->AnchoredPosition()); },
     RectOf,
     {10, 20},
     {10, -20}},
    {"SizeDelta",
     [](Panel& p, float d) {
         return UiTween::SizeDelta(*p.rect, {300, 10}, d);
     },
     [](const Panel& p) { return Of(p.rect->SizeDelta()); },
     RectOf,
     {100, 50},
     {300, 10}},
    {"Scale",
     [](Panel& p, float d) {
         return UiTween::Scale(*p.rect, {2, 0, 3}, d);
     },
     [](const Panel& p) { return Of(p.rect->LocalScale()); },
     RectOf,
     {1, 1, 1},
     {2, 0, 3}},
    {"UniformScale",
     [](Panel& p, float d) { return UiTween::Scale(*p.rect, 0, d); },
     [](const Panel& p) { return Of(p.rect->LocalScale()); },
     RectOf,
     {1, 1, 1},
     {0, 0, 0}},
    {"Tint",
     [](Panel& p, float d) { return UiTween::Tint(*p.image, Color(0, 0.5f, 1, 0.25f), d); },
     [](const Panel& p) { return Of(p.image->GetColor()); },
     ImageOf,
     {1, 1, 1, 1},
     {0, 0.5f, 1, 0.25f}},
    {"FadeGraphic",
     [](Panel& p, float d) { return UiTween::Fade(*p.image, 0, d); },
     [](const Panel& p) { return Of(p.image->GetColor()); },
     ImageOf,
     {1, 1, 1, 1},
     {1, 1, 1, 0}},
    {"FadeGroup",
     [](Panel& p, float d) { return UiTween::Fade(*p.group, 0.2f, d); },
     [](const Panel& p) { return Values{p.group->Alpha()}; },
     GroupOf,
     {1},
     {0.2f}},
    {"FillAmount",
     [](Panel& p, float d) { return UiTween::FillAmount(*p.image, 1, d); },
     [](const Panel& p) { return Values{p.image->FillAmount()}; },
     ImageOf,
     {0},
     {1}},
};

// Straight-line interpolation, so it predicts a tween only under Ease::Linear. For 10 to 50 at t =
// 0.25 it gives 20. The length is taken from a, and b must be at least as long.
Values Between(const Values& a, const Values& b, float t) {
    Values out;
    for (std::size_t i = 0; i < a.size(); ++i)
        out.push_back(a[i] + (b[i] - a[i]) * t);
    return out;
}

class UiTweenTest : public testing::EngineTest {
  protected:
    /// Frames of 0.125 s (exact in binary, so times add up exactly).
    static constexpr float kDt = 0.125f;
    // Eight frames make one second, the duration most tests use.
    void Frames(int n) { Step(n, kDt); }

    // Makes a fresh object on each call, so one form's result cannot leak into the next row. The
    // fill starts at 0 to leave the FillAmount form room to rise.
    Panel MakePanel() {
        Panel p;
        p.rect = UiTransform::Create("Panel");
        p.rect->SetAnchoredPosition({10, 20});
        p.rect->SetSizeDelta({100, 50});
        p.image = p.rect->GetSceneObject().AddComponent<Image>();
        p.image->SetFillAmount(0);
        p.group = p.rect->GetSceneObject().AddComponent<UiGroup>();
        return p;
    }
    static void ExpectValues(const Values& got, const Values& want, const char* name,
                             const char* when) {
        // Stops before the loop on a length mismatch, which would otherwise index past the end of
        // want.
        ASSERT_EQ(got.size(), want.size()) << name;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-4f) << name << " " << when << " [" << i << "]";
    }
};

TEST_F(UiTweenTest, EachFormReachesItsEndValue) {
    for (const FormCase& form : kForms) {
        Panel panel = MakePanel();
        ExpectValues(form.read(panel), form.from, form.name, "before");
        // The linear ease replaces the default out-quad, which would be three quarters of the way
        // at half time and miss the halfway check.
        TweenHandle tween = form.start(panel, 1.0f).SetEase(Ease::Linear);
        // 4 x 0.125 s is half of the duration: MoveAnchored goes from (10, 20) to (30, 0).
        Frames(4);
        ExpectValues(form.read(panel), Between(form.from, form.to, 0.5f), form.name, "halfway");
        EXPECT_TRUE(tween.IsActive()) << form.name;
        EXPECT_TRUE(Tween::IsTweening(form.target(panel))) << form.name;
        Frames(4);
        ExpectValues(form.read(panel), form.to, form.name, "at the end");
        EXPECT_FALSE(tween.IsActive()) << form.name;
        // One more frame shows that a finished tween leaves the value at its end.
        Frames(1);
        ExpectValues(form.read(panel), form.to, form.name, "after the end");
    }
}

TEST_F(UiTweenTest, KillByTargetStopsEachFormWhereItIs) {
    for (const FormCase& form : kForms) {
        Panel panel = MakePanel();
        bool completed = false;
        TweenHandle tween =
            form.start(panel, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
        // 0.25 s of 1 s, hence the 0.25 in the final comparison.
        Frames(2);
        // The tween is bound to its own component: the panel's other components do not find it
        // (its object would: killing by object reaches the tweens of its components).
        for (Object* other : {RectOf(panel), ImageOf(panel), GroupOf(panel)}) {
            if (other != form.target(panel)) {
                // Kill returns how many tweens it stopped.
                EXPECT_EQ(Tween::Kill(other), 0) << form.name;
            }
        }
        EXPECT_EQ(Tween::Kill(form.target(panel)), 1) << form.name;
        EXPECT_FALSE(tween.IsActive()) << form.name;
        // Long enough for a surviving tween to reach its end and complete, so the quarter-way
        // value proves that it stopped.
        Frames(8);
        ExpectValues(form.read(panel), Between(form.from, form.to, 0.25f), form.name, "killed");
        EXPECT_FALSE(completed) << form.name;
    }
}

TEST_F(UiTweenTest, EachFormDiesSilentlyWithItsComponent) {
    for (const FormCase& form : kForms) {
        Panel panel = MakePanel();
        bool called = false;
        TweenHandle tween =
            form.start(panel, 1.0f).OnUpdate([&] { called = true; }).OnKill([&] { called = true; });
        Destroy(&panel.rect->GetSceneObject());  // takes effect at the end of this frame
        called = false;
        Frames(1);  // the frame the destroy took effect in still ran the tween
        // Updates up to this point are allowed. From here on neither OnUpdate nor OnKill may fire.
        called = false;
        Frames(3);
        EXPECT_FALSE(tween.IsActive()) << form.name;
        EXPECT_FALSE(called) << form.name;
    }
    // Checked after the loop, so an error or warning logged by any form's teardown fails the test.
    EXPECT_EQ(log_->Count(LogLevel::Error) + log_->Count(LogLevel::Warning), 0);
}

TEST_F(UiTweenTest, KillThroughAHandleAndAfterTheTargetDied) {
    Panel panel = MakePanel();
    // The Ref turns false when the image is destroyed, so it can still be tested and passed to
    // Tween afterwards, unlike the raw pointer.
    Ref<Image> image(panel.image);
    UiTween::FillAmount(*panel.image, 1, 1);
    UiTween::Fade(*panel.image, 0, 1);
    EXPECT_TRUE(Tween::IsTweening(image));
    // Fill and fade are both bound to the image, so one call stops two tweens.
    EXPECT_EQ(Tween::Kill(image), 2);
    EXPECT_FALSE(Tween::IsTweening(image));
    // A tween whose component died before the next tween step is not killed again: its
    // callbacks belong to the dead and never run.
    bool called = false;
    UiTween::FillAmount(*panel.image, 1, 1).OnKill([&] { called = true; });
    // Bound to the group rather than the image, so destroying the object has to end tweens on two
    // different components.
    UiTween::Fade(*panel.group, 0, 1).OnComplete([&] { called = true; });
    Destroy(&panel.rect->GetSceneObject());
    Frames(1);
    EXPECT_FALSE(image);
    EXPECT_FALSE(Tween::IsTweening(image));
    EXPECT_EQ(Tween::Kill(image), 0);
    // Zero here means the dead tweens are not counted even when everything is killed.
    EXPECT_EQ(Tween::KillAll(true), 0);
    EXPECT_FALSE(called);
}

TEST_F(UiTweenTest, PerAxisFormsShareARect) {
    Panel panel = MakePanel();
    UiTween::MoveAnchoredX(*panel.rect, 50, 1).SetEase(Ease::Linear);
    UiTween::MoveAnchoredY(*panel.rect, 0, 0.5f).SetEase(Ease::Linear);
    // At 0.5 s x is halfway from 10 to 50, while y has finished its shorter way from 20 to 0.
    Frames(4);
    EXPECT_NEAR(panel.rect->AnchoredPosition().x, 30, 1e-4f);
    EXPECT_NEAR(panel.rect->AnchoredPosition().y, 0, 1e-4f);
    // The x tween runs on alone. If it wrote the whole position back from its start, y would
    // return to 20.
    Frames(4);
    EXPECT_NEAR(panel.rect->AnchoredPosition().x, 50, 1e-4f);
    EXPECT_NEAR(panel.rect->AnchoredPosition().y, 0, 1e-4f);
}

TEST_F(UiTweenTest, OptionsWorkAsOnEveryTween) {
    Panel panel = MakePanel();
    // The default ease (out-quad): three quarters of the way at half time.
    UiTween::SizeDelta(*panel.rect, {200, 50}, 1);
    // Relative end values are offsets from the start.
    UiTween::MoveAnchoredY(*panel.rect, 30, 1).SetRelative().SetEase(Ease::Linear);
    // Yoyo loops go there and back.
    UiTween::Fade(*panel.group, 0, 0.5f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
    // A delay holds the start; an overshooting ease stays inside the image's 0..1.
    float highest = 0;
    // The highest fill is sampled on every update, because an overshoot happens on the way and the
    // end value would not show it.
    UiTween::FillAmount(*panel.image, 1, 0.5f).SetDelay(0.5f).SetEase(Ease::OutBack).OnUpdate([&] {
        highest = std::max(highest, panel.image->FillAmount());
    });
    Frames(4);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, so the width is 100 + 100 * 0.75 = 175.
    EXPECT_NEAR(panel.rect->SizeDelta().x, 175, 1e-3f);
    // The relative 30 is added to the start of 20, giving an end of 50 and 35 at half time.
    EXPECT_NEAR(panel.rect->AnchoredPosition().y, 35, 1e-4f);
    // The duration counts per loop: the first leg ends here at 0, and the second is back at 1
    // after another 0.5 s.
    EXPECT_NEAR(panel.group->Alpha(), 0, 1e-4f);
    EXPECT_FLOAT_EQ(panel.image->FillAmount(), 0);
    Frames(4);
    EXPECT_NEAR(panel.rect->AnchoredPosition().y, 50, 1e-4f);
    EXPECT_NEAR(panel.group->Alpha(), 1, 1e-4f);
    EXPECT_FLOAT_EQ(panel.image->FillAmount(), 1);
    EXPECT_LE(highest, 1.0f);
}

TEST_F(UiTweenTest, SequencesInUnscaledTimeRunWhileTheGameIsPaused) {
    Panel panel = MakePanel();
    Time::SetTimeScale(0);
    std::vector<std::string> events;
    // The move fills 0 to 0.5 s, the fade and the joined scale share 0.5 to 0.75 s, and the
    // callback follows. SetUpdate(true) on the sequence is enough to run its inner tweens in
    // unscaled time.
    Tween::Sequence(*panel.rect)
        .Append(UiTween::MoveAnchoredX(*panel.rect, 50, 0.5f).SetEase(Ease::Linear))
        .Append(UiTween::Fade(*panel.image, 0, 0.25f).SetEase(Ease::Linear))
        .Join(UiTween::Scale(*panel.rect, 0.5f, 0.25f))
        .AppendCallback([&] { events.push_back("done"); })
        .SetUpdate(true);
    UiTween::FillAmount(*panel.image, 1, 0.5f);  // game time: stands still
    // 0.5 s: the move is done and the fade is only about to start, so alpha is still 1.
    Frames(4);
    EXPECT_NEAR(panel.rect->AnchoredPosition().x, 50, 1e-4f);
    EXPECT_NEAR(panel.image->GetColor().a, 1, 1e-4f);
    // 0.625 s, the middle of the 0.25 s fade.
    Frames(1);
    EXPECT_NEAR(panel.image->GetColor().a, 0.5f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(panel.image->GetColor().a, 0, 1e-4f);
    EXPECT_NEAR(panel.rect->LocalScale().x, 0.5f, 1e-4f);
    // Exact equality also catches a callback that ran twice.
    EXPECT_EQ(events, std::vector<std::string>{"done"});
    // This tween has no SetUpdate(true), so a time scale of 0 holds it at its start.
    EXPECT_FLOAT_EQ(panel.image->FillAmount(), 0);
}

}  // namespace
}  // namespace engine
