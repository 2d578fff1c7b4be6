// Durable saves on several threads at once hand their replaced files to one closer: every
// descriptor is closed once, whether the closer is idle, busy or going away. Run under
// ThreadSanitizer by the tsan preset (label "threads").

#include <fcntl.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/data/Files.h"
#include "platform/data/detail/ReplacedFileCloser.h"
#include "support/Descriptors.h"
#include "support/EngineTest.h"

namespace {

using engine::detail::ReplacedFileCloser;
using engine::testing::IsOpenDescriptor;
using engine::testing::OpenDescriptorCount;

TEST(ReplacedFileCloserThreadTest, HandOversFromManyThreadsAreAllClosedByTheEnd) {
    constexpr int kThreads = 4, kBatches = 50;
    std::vector<std::vector<int>> opened(kThreads);
    {
        ReplacedFileCloser closer;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&closer, &mine = opened[t]] {
                for (int i = 0; i < kBatches; ++i) {
                    std::vector<int> fds{::open("/dev/null", O_RDONLY | O_CLOEXEC),
                                         ::open("/dev/null", O_RDONLY | O_CLOEXEC)};
                    mine.insert(mine.end(), fds.begin(), fds.end());
                    closer.Close(std::move(fds));
                }
            });
        closer.WaitIdle();  // while the others still hand over
        for (auto& thread : threads)
            thread.join();
    }
    for (const auto& fds : opened)
        for (int fd : fds)
            EXPECT_FALSE(IsOpenDescriptor(fd)) << fd;
}

TEST(ReplacedFileCloserThreadTest, SavesOnSeveralThreadsReplaceTheirFilesAndHoldNothing) {
    engine::testing::TempDir dir;
    const std::size_t before = OpenDescriptorCount();
    constexpr int kThreads = 4, kSaves = 20;
    std::vector<std::thread> threads;
    std::vector<char> ok(kThreads, 1);  // one byte each: no two threads share a word
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&dir, t, &ok] {
            const auto file = dir.Path() / ("Save" + std::to_string(t) + ".json");
            for (int i = 0; i < kSaves; ++i) {
                engine::FolderSyncBatch batch;
                if (!engine::Files::WriteAllText(file, std::to_string(i)).ok)
                    ok[t] = 0;
            }
        });
    for (auto& thread : threads)
        thread.join();
    ReplacedFileCloser::Shared().WaitIdle();
    EXPECT_EQ(OpenDescriptorCount(), before);
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_TRUE(ok[t]) << t;
        const auto file = dir.Path() / ("Save" + std::to_string(t) + ".json");
        EXPECT_EQ(engine::Files::ReadAllText(file).text, std::to_string(kSaves - 1));
    }
}

}  // namespace
