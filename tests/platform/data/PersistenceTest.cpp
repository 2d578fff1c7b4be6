/*
 * Drives a preference store and the file helpers beneath it against a real folder, then checks the
 * exact bytes, file names and log messages that result. Values pass from the setters into memory,
 * and reach Preferences.json when a save, a pause or a quit writes them; restarting the engine on
 * the same folder shows what survived. Failures are injected by operation and file name, so a save
 * that succeeds while writes are blocked proves that nothing was written. Injected failures stay
 * in force across steps, so the order of injecting, saving and clearing matters throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <utility>

#include "DataTest.h"

namespace engine::testing {
namespace {

// Tests share one data folder, engine and log from the base fixture. Helpers here look at the
// folder directly, so a check on the disk does not depend on the code under test.
class PersistenceTest : public DataTest {
  protected:
    std::filesystem::path PrefsFile() const { return dataDir_->Path() / "Preferences.json"; }
    // Reads through a plain stream rather than Files, so an injected read failure cannot affect
    // it. A file that cannot be opened gives empty text, not an error; comparing with non-empty
    // text therefore also proves that the file exists.
    std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void RestartEngine() {
        // The old engine must be gone before the new one is built. Assigning straight to engine_
        // would construct the second while the first was still alive.
        engine_.reset();
        EngineConfig config;
        // The same folder is passed again, so the new engine meets the files the old one left.
        config.persistentDataPath = dataDir_->Path();
        engine_ = std::make_unique<Engine>(config);
    }
};

TEST_F(PersistenceTest, PreferencesByTypeAndKey) {
    PreferenceStore::SetInt("coins", 5);
    PreferenceStore::SetFloat("volume", 0.3f);
    PreferenceStore::SetString("name", "Lan");
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 5);
    EXPECT_EQ(PreferenceStore::GetFloat("volume"), 0.3f);
    EXPECT_EQ(PreferenceStore::GetString("name"), "Lan");
    EXPECT_EQ(PreferenceStore::GetInt("name", -1), -1);  // another type reads as the default
    // The int 5 under "coins" is not converted: asking for a float gives the default 2, not 5.
    EXPECT_EQ(PreferenceStore::GetFloat("coins", 2), 2);
    EXPECT_EQ(PreferenceStore::GetString("missing", "d"), "d");
    EXPECT_TRUE(PreferenceStore::HasKey("coins"));
    PreferenceStore::DeleteKey("coins");
    EXPECT_FALSE(PreferenceStore::HasKey("coins"));
    PreferenceStore::DeleteAll();
    EXPECT_FALSE(PreferenceStore::HasKey("name"));
}

TEST_F(PersistenceTest, WrittenOnSavePauseAndQuitAndReadBack) {
    PreferenceStore::SetInt("a", 1);
    // Setting a value changes memory alone; the file appears with the first save.
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
    ASSERT_TRUE(PreferenceStore::Save());
    // The whole text is compared, which pins the four-space indent and the absence of a final
    // newline.
    EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"a\": 1\n}");
    PreferenceStore::SetFloat("b", 1.0f);
    // Pausing takes the place of Save here. The float is written as 1.0, not 1, so that its type
    // can be told from an int when the file is read back.
    engine_->Pause(true);
    EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"a\": 1,\n    \"b\": 1.0\n}");
    PreferenceStore::SetString("c", "xin chào");
    // No Save follows the setting of "c", so its text has to reach the file as the engine shuts
    // down.
    engine_->Quit();
    RestartEngine();
    EXPECT_EQ(PreferenceStore::GetInt("a"), 1);
    EXPECT_EQ(PreferenceStore::GetFloat("b"), 1.0f);
    EXPECT_EQ(PreferenceStore::GetString("c"), "xin chào");
    // The temporary name must not outlive a completed save.
    EXPECT_FALSE(std::filesystem::exists(dataDir_->Path() / "Preferences.json.tmp"));
}

TEST_F(PersistenceTest, AStoreUnderTheEarlierFileNameIsReadAndSavedUnderTheNewOne) {
    const auto legacy = dataDir_->Path() / "PlayerPrefs.json";
    // The value of UserData is a string that itself holds JSON, hence the two levels of escaping.
    // It must come back as the plain text {"gold": 7}, not as a parsed object.
    std::ofstream(legacy) << "{\"UserData\": \"{\\\"gold\\\": 7}\", \"coins\": 3}";
    RestartEngine();
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 3);
    EXPECT_EQ(PreferenceStore::GetString("UserData"), "{\"gold\": 7}");
    ASSERT_TRUE(PreferenceStore::Save());
    // Looks for one entry instead of comparing the whole file, since the point is that a value
    // from the earlier file is carried into the new one.
    EXPECT_NE(ReadFile(PrefsFile()).find("\"coins\": 3"), std::string::npos);

    // Once the new file exists the earlier one is no longer read.
    std::ofstream(legacy) << "{\"coins\": 99}";
    // The two files now disagree, 3 in the new one and 99 in the earlier one, so the value read
    // after the restart tells which was used.
    RestartEngine();
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 3);
}

TEST_F(PersistenceTest, UnreadableStoreIsKeptAsideAndTheStoreStartsEmpty) {
    // The engine is already running when this file is put in place, so the store has to read it on
    // first use and not at startup. The text is cut off after eight characters, which is why the
    // message below names column 9.
    std::ofstream(PrefsFile()) << "{\"a\": 1,";
    // This first access triggers the read, and with it the log message and the renaming checked
    // below.
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    const std::string path = PrefsFile().string();
    EXPECT_EQ(log_->Texts(),
              std::vector<std::string>{
                  "PreferenceStore: cannot read '" + path +
                  "' (parse error at line 1, column 9: syntax error while parsing object key - "
                  "unexpected end of input; expected string literal); it was kept as '" +
                  path + ".corrupt' and the store starts empty"});
    // The damaged text is preserved byte for byte, so its data can still be recovered by hand.
    EXPECT_EQ(ReadFile(path + ".corrupt"), "{\"a\": 1,");
    // The file was moved, not copied; the original name is free for the next save.
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
}

TEST_F(PersistenceTest, AFailedSaveKeepsTheOldFileAndTheValues) {
    PreferenceStore::SetInt("a", 1);
    ASSERT_TRUE(PreferenceStore::Save());
    // The failure is matched by operation and file name, and its text is what the log message must
    // end with.
    Files::InjectFailure(FileOperation::Write, "Preferences.json", "No space left on device");
    PreferenceStore::SetInt("a", 2);
    EXPECT_FALSE(PreferenceStore::Save());
    EXPECT_EQ(log_->Texts(),
              std::vector<std::string>{"PreferenceStore: cannot save '" + PrefsFile().string() +
                                       "': No space left on device"});
    // Memory and disk now differ on purpose: the store holds 2 while the file still holds 1.
    EXPECT_EQ(PreferenceStore::GetInt("a"), 2);
    EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"a\": 1\n}");
    Files::ClearInjectedFailures();
    // No setter runs between the failed save and this one. It writes 2 only because a failed save
    // leaves the store marked as changed.
    EXPECT_TRUE(PreferenceStore::Save());
    EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"a\": 2\n}");
}

TEST_F(PersistenceTest, AnUnchangedStoreIsNotWrittenAgainAndAChangedOneIs) {
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::SetFloat("f", 1.0f);
    PreferenceStore::SetString("s", "xin chào");
    ASSERT_TRUE(PreferenceStore::Save());
    // From here a write fails: a save that writes says so, one that writes nothing succeeds.
    const auto blockWrites = [] {
        Files::InjectFailure(FileOperation::Write, "Preferences.json", "No space left on device");
    };
    blockWrites();
    // Writing equal values again and deleting an absent key are not changes. If one of them
    // counted, the save below would try to write and return false.
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::SetFloat("f", 1.0f);
    PreferenceStore::SetString("s", "xin chào");
    PreferenceStore::DeleteKey("missing");
    EXPECT_TRUE(PreferenceStore::Save());
    // A pause also saves, but returns no result to check; a failed write would show up in the log.
    engine_->Pause(true);
    engine_->Pause(false);
    // This has to be checked before the loop, whose blocked saves fail on purpose and log
    // messages.
    EXPECT_TRUE(log_->Texts().empty());

    // Rows build on one another, so their order matters: the first makes "a" the int 2, and the
    // second stores the same number as a float, which must count as a change because the type
    // differs. Deleting "f" needs it to be still present, and deleting everything comes last
    // because it empties the store.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"an int", [] { PreferenceStore::SetInt("a", 2); }},
        {"the same number as a float", [] { PreferenceStore::SetFloat("a", 2.0f); }},
        {"a string", [] { PreferenceStore::SetString("s", ""); }},
        {"a deleted key", [] { PreferenceStore::DeleteKey("f"); }},
        {"a new key", [] { PreferenceStore::SetInt("n", 0); }},
        {"every key deleted", [] { PreferenceStore::DeleteAll(); }},
    };
    for (const auto& [what, change] : changes) {
        // Writes are blocked on entry to every round, at first by the call above the loop and
        // later by the end of the previous round.
        change();
        EXPECT_FALSE(PreferenceStore::Save()) << what;  // it tried to write
        Files::ClearInjectedFailures();
        EXPECT_TRUE(PreferenceStore::Save()) << what;
        blockWrites();
        // With writes blocked again, success means the save before it cleared the changed state.
        EXPECT_TRUE(PreferenceStore::Save()) << what << ": written once";
    }
    // Deleting every key leaves a file with an empty object rather than removing the file.
    EXPECT_EQ(ReadFile(PrefsFile()), "{}");

    // A file that went missing is written again, whatever the store holds.
    Files::ClearInjectedFailures();
    // The block left by the last round had to be lifted first, because this save really writes.
    std::filesystem::remove(PrefsFile());
    EXPECT_TRUE(PreferenceStore::Save());
    EXPECT_EQ(ReadFile(PrefsFile()), "{}");

    // A store read from its file holds what the file holds.
    PreferenceStore::SetInt("kept", 4);
    ASSERT_TRUE(PreferenceStore::Save());
    RestartEngine();
    blockWrites();
    // Reading the value makes the store load its file before the save below. If loading marked it
    // as changed, that save would hit the blocked write and fail.
    EXPECT_EQ(PreferenceStore::GetInt("kept"), 4);
    EXPECT_TRUE(PreferenceStore::Save());
}

TEST_F(PersistenceTest, WritesInAFolderSyncBatchAreInPlaceWhenTheyReturn) {
    ASSERT_TRUE(Files::WriteAllText("UserData.json", "old").ok);
    {
        FolderSyncBatch batch;
        ASSERT_TRUE(Files::WriteAllText("UserData.json", "new").ok);
        // The batch is still open here. Whatever it postpones, the new text must already be
        // visible under the final name.
        EXPECT_EQ(ReadFile(dataDir_->Path() / "UserData.json"), "new");
        {
            FolderSyncBatch inner;
            // A failure inside a nested batch must be returned by the save that met it, not held
            // back until a batch ends, so that the caller can retry at once.
            Files::InjectFailure(FileOperation::Write, "Preferences.json", "disk full");
            PreferenceStore::SetInt("a", 1);
            EXPECT_FALSE(PreferenceStore::Save());
            Files::ClearInjectedFailures();
            EXPECT_TRUE(PreferenceStore::Save());
        }
        // The inner batch has ended and the outer one has not; closing the inner one must leave
        // the file in place.
        EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"a\": 1\n}");
    }
    // Only the written files are there: no temporary file is left behind.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir_->Path()))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Preferences.json", "UserData.json"}));
}

// Lists one level only, with folders named beside files. The names are sorted because directory
// iteration gives no order; the sort is by character code, which puts "Folder.json" before "sub".
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PersistenceTest, FilesWrittenTogetherAreInPlaceOnReturnAndAFailedOneKeepsItsOldText) {
    const std::filesystem::path dir = dataDir_->Path();
    ASSERT_TRUE(Files::WriteAllText("A.json", "old a").ok);
    ASSERT_TRUE(Files::WriteAllText("B.json", "old b").ok);
    std::filesystem::create_directory(dir / "Folder.json");  // no file can replace a folder

    // Mixes a relative path, one whose folder does not exist yet, and an absolute one. Relative
    // paths are taken from the data folder.
    const FileText all[] = {{"A.json", "new a"}, {"sub/C.json", "c"}, {dir / "B.json", "new b"}};
    std::vector<FileResult> results = Files::WriteAllTexts(all);
    // The count is asserted because the lines below index into the results, which follow the order
    // of the inputs.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].ok && results[1].ok && results[2].ok);
    EXPECT_EQ(ReadFile(dir / "A.json"), "new a");
    EXPECT_EQ(ReadFile(dir / "sub/C.json"), "c");
    EXPECT_EQ(ReadFile(dir / "B.json"), "new b");

    // A write refused before it starts, and one whose rename fails after its text is flushed:
    // each is reported and keeps what was there; the files around them are still replaced.
    Files::InjectFailure(FileOperation::Write, "B.json", "disk full");
    const FileText mixed[] = {
        {"A.json", "third a"}, {"B.json", "third b"}, {"Folder.json", "x"}, {"A.json", "last a"}};
    results = Files::WriteAllTexts(mixed);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_TRUE(results[0].ok);
    EXPECT_EQ(results[1].error, "disk full");
    EXPECT_FALSE(results[2].ok);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The system's own reason after the path is left open.
    EXPECT_EQ(
        results[2].error.rfind("Could not replace file '" + (dir / "Folder.json").string(), 0), 0u)
        << results[2].error;
    EXPECT_TRUE(results[3].ok);
    EXPECT_EQ(ReadFile(dir / "A.json"), "last a");  // one path twice: the later text wins
    EXPECT_EQ(ReadFile(dir / "B.json"), "new b");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Folder.json"));
    EXPECT_TRUE(Files::WriteAllTexts({}).empty());
    // No temporary file is left behind, whatever failed.
    EXPECT_EQ(FileNames(dir), (std::vector<std::string>{"A.json", "B.json", "Folder.json", "sub"}));
    EXPECT_EQ(FileNames(dir / "sub"), std::vector<std::string>{"C.json"});
}

// Saving alongside has two outcomes: the returned result speaks for the other file, and storeSaved
// for the store. The steps make one fail at a time to show that neither hides or stops the other.
TEST_F(PersistenceTest, AFileSavedAlongsideTheStoreAndEachOfTheirFailures) {
    bool storeSaved = false;
    PreferenceStore::SetString("UserData", "{\"gold\": 1}");
    EXPECT_TRUE(PreferenceStore::SaveAlongside("UserData.json", "{\"gold\": 1}", storeSaved).ok);
    EXPECT_TRUE(storeSaved);
    EXPECT_EQ(ReadFile(dataDir_->Path() / "UserData.json"), "{\"gold\": 1}");
    // The same text appears escaped here and plain in UserData.json, because the store keeps it as
    // a JSON string.
    EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"UserData\": \"{\\\"gold\\\": 1}\"\n}");

    // The store's file fails: the other file is still written, the store keeps its values and
    // writes them on its next save.
    const std::string prefsBefore = ReadFile(PrefsFile());
    PreferenceStore::SetInt("gold", 2);
    Files::InjectFailure(FileOperation::Write, "Preferences.json", "disk full");
    EXPECT_TRUE(PreferenceStore::SaveAlongside("UserData.json", "two", storeSaved).ok);
    EXPECT_FALSE(storeSaved);
    EXPECT_EQ(ReadFile(dataDir_->Path() / "UserData.json"), "two");
    EXPECT_EQ(ReadFile(PrefsFile()), prefsBefore);
    Files::ClearInjectedFailures();
    // Nothing is set again before this save, so "gold" reaches the file only if the failed attempt
    // left it pending.
    EXPECT_TRUE(PreferenceStore::Save());
    EXPECT_NE(ReadFile(PrefsFile()).find("\"gold\": 2"), std::string::npos);

    // The other file fails: the store's file is still written.
    PreferenceStore::SetInt("gold", 3);
    Files::InjectFailure(FileOperation::Write, "UserData.json", "disk full");
    // The roles are swapped: the error now comes from the returned result while storeSaved is
    // true.
    EXPECT_EQ(PreferenceStore::SaveAlongside("UserData.json", "three", storeSaved).error,
              "disk full");
    EXPECT_TRUE(storeSaved);
    EXPECT_EQ(ReadFile(dataDir_->Path() / "UserData.json"), "two");
    EXPECT_NE(ReadFile(PrefsFile()).find("\"gold\": 3"), std::string::npos);
    Files::ClearInjectedFailures();

    // An unchanged store writes only the other file; its file is not touched.
    std::filesystem::remove(PrefsFile());
    // The missing file is written again, which leaves store and file in agreement before writes
    // are blocked.
    ASSERT_TRUE(PreferenceStore::Save());
    Files::InjectFailure(FileOperation::Write, "Preferences.json", "disk full");
    EXPECT_TRUE(PreferenceStore::SaveAlongside("UserData.json", "four", storeSaved).ok);
    // True here means that nothing was left to save, since a write would have failed.
    EXPECT_TRUE(storeSaved);
    EXPECT_EQ(ReadFile(dataDir_->Path() / "UserData.json"), "four");
}

TEST_F(PersistenceTest, FilesReportFailuresAsSuch) {
    EXPECT_FALSE(Files::Exists("UserData.json"));
    FileResult missing = Files::ReadAllText("UserData.json");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error,
              "Could not find file '" + (dataDir_->Path() / "UserData.json").string() + "'.");

    // The folder "sub" does not exist yet; writing creates it.
    ASSERT_TRUE(Files::WriteAllText("sub/UserData.json", "{}").ok);
    EXPECT_EQ(Files::ReadAllText("sub/UserData.json").text, "{}");
    ASSERT_TRUE(Files::WriteAllText("sub/UserData.json", "second").ok);
    // The absolute path reaches the same file as the relative one above.
    EXPECT_EQ(Files::ReadAllText(dataDir_->Path() / "sub/UserData.json").text, "second");

    // The name given has no folder, yet it matches the file inside "sub".
    Files::InjectFailure(FileOperation::Read, "UserData.json", "Sharing violation");
    EXPECT_EQ(Files::ReadAllText("sub/UserData.json").error, "Sharing violation");
    Files::InjectFailure(FileOperation::Write, "UserData.json", "Disk full");
    EXPECT_EQ(Files::WriteAllText("sub/UserData.json", "third").error, "Disk full");
    Files::ClearInjectedFailures();
    // Clearing comes first because the injected read failure would otherwise hide the text.
    // "second" shows that the refused write changed nothing.
    EXPECT_EQ(Files::ReadAllText("sub/UserData.json").text, "second");

    // A folder where the file should be cannot be written over.
    std::filesystem::create_directories(dataDir_->Path() / "blocked.json");
    FileResult blocked = Files::WriteAllText("blocked.json", "x");
    EXPECT_FALSE(blocked.ok);
    EXPECT_NE(blocked.error.find("Could not replace file"), std::string::npos) << blocked.error;
    EXPECT_FALSE(Files::ReadAllText("blocked.json").ok);
}

}  // namespace
}  // namespace engine::testing
