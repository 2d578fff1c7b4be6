#pragma once
// Shared fixture of the tween tests: a fresh engine per test with frames of exact binary length.

#include <string>
#include <vector>

#include "platform/tween/Tween.h"
#include "support/EngineTest.h"

namespace engine::testing {

class TweenTest : public EngineTest {
  protected:
    /// Frames of 0.125 s (exact in binary, so times add up exactly).
    static constexpr float kDt = 0.125f;
    void Frames(int n) { Step(n, kDt); }
    Transform& MakeTransform(const std::string& name = "Box") { return Make(name)->GetTransform(); }
    TweenModule& Module() { return engine_->GetModule<TweenModule>(); }
    /// The object that owns the tests' tweens (made on first use).
    SceneObject& Self() {
        if (!self_)
            self_ = Make("Tests");
        return *self_;
    }
    SceneObject* self_ = nullptr;
    std::vector<std::string> events_;
    auto Record(std::string what) {
        return [this, what] { events_.push_back(what); };
    }
};

}  // namespace engine::testing
