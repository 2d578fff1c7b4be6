#pragma once
// The per-test engine fixture: a fresh Engine, a temporary persistent data folder and a log
// capture. The stderr sink is off; when a test fails, the captured log is printed.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/core/Core.h"

namespace engine::testing {

/// A temporary folder removed with its contents when this goes out of scope.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

/// Base fixture: fresh engine per test (fixed seed, temp data folder), log captured.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs n frames of kFrame seconds each.
    void Step(int n = 1, float dt = kFrame) { engine_->StepFrames(n, dt); }
    /// Runs frames of kFrame until seconds have passed.
    void StepSeconds(double seconds, float dt = kFrame) { engine_->StepSeconds(seconds, dt); }
    /// Makes a root object in the active scene.
    SceneObject* Make(const std::string& name, Transform* parent = nullptr) {
        return SceneObject::Create(name, parent);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    std::unique_ptr<TempDir> dataDir_;
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
