/*
 * Tests downloading labelled content into a local cache at a limited rate and loading assets from
 * that cache. The fixture writes the content below the temporary assets folder, registers a loader
 * that turns a file into a Note, and sets a rate low enough to spread the copy over several
 * frames. Requests return handles at once, and a test has to step the engine before they finish.
 * Status, progress and errors are then read from the handles and the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DataTest.h"

namespace engine::testing {
namespace {

// Smallest asset that keeps its file's content, so a test can tell from text which file was
// loaded.
class Note : public Asset {
  public:
    std::string text;
    template <class V>
    void VisitFields(V& v) {
        v("text", text);
    }
};

// A label "remote" of three files (1000 bytes in all) and a file loader for notes.
class ContentDownloadTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // Each file has its own letter and length, so a mixed-up or cut file shows in either the
        // text or the size.
        WriteAsset("remote/Notes/a.txt", std::string(600, 'a'));
        WriteAsset("remote/Notes/b.txt", std::string(300, 'b'));
        WriteAsset("remote/c.txt", std::string(100, 'c'));
        AssetStore::Current().RegisterFileLoader<Note>(
            [](const std::filesystem::path& file, const std::string& name) {
                AssetLoadResult result;
                // Binary mode keeps the text byte for byte what WriteAsset wrote, with no line-end
                // translation.
                std::ifstream in(file, std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                auto note = std::make_unique<Note>();
                note->SetName(name);
                note->text = text.str();
                result.asset = std::move(note);
                return result;
            });
        AddressedAssets::SetContentDownloadRate(6000);  // 100 bytes a frame at 60 frames a second
    }
    // Gives the bytes still to be fetched, not the size of the label: 1000 before the download and
    // 0 after it. It runs one frame, so other pending work advances too.
    std::int64_t SizeNow(const std::string& label) {
        DownloadSizeHandle size = AddressedAssets::GetDownloadSizeAsync(label);
        EXPECT_FALSE(size.IsDone());  // answered on a later frame
        Step();
        EXPECT_TRUE(size.IsDone());
        return size.Result();
    }
};

TEST_F(ContentDownloadTest, ALabelDownloadsIntoTheCacheOverFramesAndLoadsFromThere) {
    auto before = AddressedAssets::LoadAssetAsync<Note>("Notes/a.txt");
    Step();
    EXPECT_EQ(before.Status(), AsyncOperationStatus::Failed);  // not downloaded yet
    // The failed load above has logged its error. Clearing it lets the check for an empty log
    // further down cover the download and the second load.
    log_->Clear();

    EXPECT_EQ(SizeNow("remote"), 1000);
    DownloadHandle download = AddressedAssets::DownloadDependenciesAsync("remote");
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, 1000);
    EXPECT_EQ(download.GetDownloadStatus().Percent(), 0);  // nothing copied yet
    std::vector<float> percents;
    // The bound of 100 frames keeps a stalled download from hanging the test; the assertion after
    // the loop then reports it.
    while (!download.IsDone() && percents.size() < 100) {
        Step();
        percents.push_back(download.GetDownloadStatus().Percent());
    }
    ASSERT_TRUE(download.IsDone());
    EXPECT_FALSE(download.Failed()) << download.Error();
    EXPECT_GE(percents.size(), 10u);  // 100 bytes a frame: at least ten frames
    // The first frame copies 100 of 1000 bytes, which is 0.1.
    EXPECT_FLOAT_EQ(percents[0], 0.1f);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_FLOAT_EQ(percents.back(), 1.0f);
    EXPECT_EQ(download.GetDownloadStatus().downloadedBytes, 1000);

    const auto cache = AddressedAssets::ContentCacheFolder("remote");
    EXPECT_EQ(Files::ReadAllText(cache / "Notes/b.txt").text, std::string(300, 'b'));
    EXPECT_FALSE(std::filesystem::exists(cache / "Notes/b.txt.part"));
    EXPECT_EQ(SizeNow("remote"), 0);

    auto after = AddressedAssets::LoadAssetAsync<Note>("Notes/b.txt");
    Step();
    ASSERT_EQ(after.Status(), AsyncOperationStatus::Succeeded) << after.Error();
    EXPECT_EQ(after.Result()->text, std::string(300, 'b'));
    EXPECT_TRUE(log_->Texts().empty());

    // A changed file is all that a later download needs.
    WriteAsset("remote/c.txt", std::string(250, 'C'));
    // c.txt grew from 100 to 250 bytes. The 900 bytes of the other two files are still cached and
    // add nothing.
    EXPECT_EQ(SizeNow("remote"), 250);
}

// Both requests still return a handle for a bad label; the failure is read from it after a frame.
TEST_F(ContentDownloadTest, UnknownLabelsFailWithTheReason) {
    for (const std::string label : {"nothing", "../remote", ""}) {
        log_->Clear();
        DownloadSizeHandle size = AddressedAssets::GetDownloadSizeAsync(label);
        DownloadHandle download = AddressedAssets::DownloadDependenciesAsync(label);
        Step();
        EXPECT_TRUE(size.Failed()) << label;
        EXPECT_TRUE(download.Failed()) << label;
        EXPECT_EQ(download.Error(),
                  "AddressedAssets: DownloadDependencies: no content is labelled '" + label + "'");
        // The size was asked for first, so its error comes first in the log.
        EXPECT_EQ(log_->Texts(),
                  (std::vector<std::string>{
                      "AddressedAssets: GetDownloadSize: no content is labelled '" + label + "'",
                      download.Error()}));
    }
}

TEST_F(ContentDownloadTest, ReleasedHandlesReadAsInvalidAndTheDownloadGoesOn) {
    DownloadHandle download = AddressedAssets::DownloadDependenciesAsync("remote");
    // Release invalidates only the handle it is given. The copy is made before that and is the
    // test's way to watch the download finish.
    DownloadHandle copy = download;
    AddressedAssets::Release(download);
    EXPECT_FALSE(download.IsValid());
    EXPECT_FALSE(download.IsDone());
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, 0);
    AddressedAssets::Release(download);  // releasing again does nothing

    // Released before any frame has run, so the load never gets to deliver a result to this
    // handle.
    auto load = AddressedAssets::LoadAssetAsync<Note>("Notes/a.txt");
    AddressedAssets::Release(load);
    EXPECT_FALSE(load.IsValid());
    EXPECT_FALSE(load.Result());

    // One second allows 6000 bytes at the fixture's rate, well over the 1000 needed.
    StepSeconds(1);
    EXPECT_TRUE(copy.IsDone());
    EXPECT_TRUE(Files::Exists(AddressedAssets::ContentCacheFolder("remote") / "c.txt"));
}

}  // namespace
}  // namespace engine::testing
