// Every file of the kept corpus (tests/fuzz/corpus/<target>/: the inputs that once found faults and
// a few dozen that cover each loader) is fed again to its loader's entry, under the sanitizers of
// the build: a regression fails here in seconds, without libFuzzer.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzEntries.h"

namespace {

class FuzzReplayTest : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzReplayTest, EveryCorpusInputLoadsWithoutAFault) {
    const fuzzing::FuzzTarget* target = fuzzing::FindTarget(GetParam());
    ASSERT_NE(target, nullptr);
    const std::filesystem::path folder = std::filesystem::path(TOWNLET_FUZZ_CORPUS) / GetParam();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    EXPECT_FALSE(files.empty()) << "no corpus in " << folder;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        target->entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

std::vector<std::string> TargetNames() {
    std::size_t count = 0;
    const fuzzing::FuzzTarget* targets = fuzzing::Targets(count);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i)
        names.emplace_back(targets[i].name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Loaders, FuzzReplayTest, ::testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
