/*
 * Checks that file descriptors handed to a closer with a worker are really closed, by comparing
 * the number of open descriptors before and after and probing individual ones. Callers hand over
 * batches with Close and carry on; WaitIdle or destruction is the point after which the
 * descriptors must be gone. The last test repeats the count around real file saves, which use the
 * shared closer.
 */
#include <fcntl.h>

#include <gtest/gtest.h>

#include <vector>

#include "DataTest.h"
#include "platform/data/detail/ReplacedFileCloser.h"
#include "support/Descriptors.h"

namespace engine::testing {
namespace {

using detail::ReplacedFileCloser;

// The null device can be opened many times without creating files. The caller owns the descriptors
// returned.
std::vector<int> OpenNullFiles(int count) {
    std::vector<int> fds;
    for (int i = 0; i < count; ++i)
        fds.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    return fds;
}

TEST(ReplacedFileCloserTest, ClosesEveryDescriptorHandedOverOnceIdle) {
    const std::size_t before = OpenDescriptorCount();
    ReplacedFileCloser closer;
    std::vector<int> all;
    // Sizes include 0, which hands over a list holding nothing but the -1 added below.
    for (int batch : {1, 5, 0, 20}) {
        std::vector<int> fds = OpenNullFiles(batch);
        // Copied before the move, since fds must not be read afterwards. Numbers can repeat across
        // batches when a closed one is reused, so they are checked only after the last batch.
        all.insert(all.end(), fds.begin(), fds.end());
        fds.push_back(-1);  // a file that could not be held is skipped
        closer.Close(std::move(fds));
    }
    // Without this wait the checks would race with the closing.
    closer.WaitIdle();
    EXPECT_TRUE(closer.HasWorker());
    for (int fd : all)
        EXPECT_FALSE(IsOpenDescriptor(fd)) << fd;
    EXPECT_EQ(OpenDescriptorCount(), before);
}

TEST(ReplacedFileCloserTest, GoingAwayClosesWhatIsStillQueuedAndJoins) {
    const std::size_t before = OpenDescriptorCount();
    std::vector<int> all;
    {
        ReplacedFileCloser closer;
        // Queues 200 descriptors in quick succession, to make it likely that some are still
        // waiting when the scope ends.
        for (int i = 0; i < 50; ++i) {
            std::vector<int> fds = OpenNullFiles(4);
            all.insert(all.end(), fds.begin(), fds.end());
            closer.Close(std::move(fds));
        }
    }  // no WaitIdle: the destructor must finish the queue
    for (int fd : all)
        EXPECT_FALSE(IsOpenDescriptor(fd)) << fd;
    EXPECT_EQ(OpenDescriptorCount(), before);
}

class ReplacedFilesTest : public DataTest {};

TEST_F(ReplacedFilesTest, SavesThatReplaceFilesLeaveNoDescriptorOpen) {
    ASSERT_TRUE(Files::WriteAllText("UserData.json", "first").ok);
    // Both files exist from here on, so each write in the loop replaces one.
    ASSERT_TRUE(Files::WriteAllText("Preferences.json", "first").ok);
    // Descriptors still waiting to be closed would raise the starting count and could hide a leak.
    ReplacedFileCloser::Shared().WaitIdle();
    const std::size_t before = OpenDescriptorCount();
    // Each round replaces four files by three routes: one single write, two written together and
    // one inside a batch. A descriptor leaked per replacement would add 40 to the count.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(Files::WriteAllText("UserData.json", "single " + std::to_string(i)).ok);
        const std::string a = "batch a " + std::to_string(i), b = "batch b " + std::to_string(i);
        const FileText both[] = {{"UserData.json", a}, {"Preferences.json", b}};
        for (const FileResult& r : Files::WriteAllTexts(both))
            ASSERT_TRUE(r.ok) << r.error;
        FolderSyncBatch batch;
        ASSERT_TRUE(Files::WriteAllText("Preferences.json", "in a batch").ok);
    }
    ReplacedFileCloser::Shared().WaitIdle();
    // Shows that the saves did use the shared closer, so the count below says something about it.
    EXPECT_TRUE(ReplacedFileCloser::Shared().HasWorker());
    EXPECT_EQ(OpenDescriptorCount(), before);
    EXPECT_EQ(Files::ReadAllText("Preferences.json").text, "in a batch");
}

}  // namespace
}  // namespace engine::testing
