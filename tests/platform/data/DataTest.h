#pragma once
// Fixture for data-layer tests: the test types registered and an empty assets folder in a temp
// directory that tests fill with scene, prefab and resource files.

#include <fstream>
#include <string>

#include "TestRecords.h"
#include "support/EngineTest.h"

namespace engine::testing {

class DataTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestTypes(TypeRegistry::Current());
        assets_ = std::make_unique<TempDir>();
        AssetStore::Current().SetRoot(assets_->Path());
    }
    void TearDown() override {
        EngineTest::TearDown();
        assets_.reset();
    }
    /// Writes an asset file (path relative to the assets folder).
    void WriteAsset(const std::string& relative, const std::string& text) {
        auto path = assets_->Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::unique_ptr<TempDir> assets_;
};

}  // namespace engine::testing
