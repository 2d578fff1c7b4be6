/*
 * Gives each test its own engine, log capture and temporary data folder. The engine is created
 * last and destroyed first, because it is configured with the folder's path.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace engine::testing {

TempDir::TempDir() {
    // mkdtemp replaces the X characters in place, so it needs a writable string, which afterwards
    // holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "townlet-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void EngineTest::SetUp() {
    Debug::SetStderrEnabled(false);
    dataDir_ = std::make_unique<TempDir>();
    log_ = std::make_unique<LogCapture>();
    EngineConfig config;
    config.persistentDataPath = dataDir_->Path();
    engine_ = std::make_unique<Engine>(config);
}

void EngineTest::TearDown() {
    engine_.reset();
    if (HasFailure()) {
        std::cerr << "--- captured log ---\n";
        for (const LogEntry& e : log_->Entries())
            std::cerr << static_cast<int>(e.level) << " " << e.text << "\n";
    }
    log_.reset();
    dataDir_.reset();
}

}  // namespace engine::testing
