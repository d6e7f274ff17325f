/*
 * Runs SettingsStore on real SQLite files in temporary folders and checks what callers get back,
 * what is left on disk and what is logged. Many tests close one store by leaving its scope and
 * open another on the same folder, so that values come from the file and not from memory. Damaged
 * or foreign files are made with raw bytes or with SQLite directly. A LogCapture usually starts
 * after the preparation, so that its counts cover the steps under test. The last test uses the
 * process-wide store, whose folder can be set only before its first use.
 */
#include "platform/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/ScopedVariable.h"
#include "tests/platform/storage/TempFolder.h"

namespace fig {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::LogCapture;
using test::TempFolder;

// ---- Helpers --------------------------------------------------------------------------------------

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool EndsWith(const std::string& text, std::string_view suffix) {
    // The length is compared first because the subtraction would wrap around for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The files a damaged store was moved to, without their -wal/-shm companions.
std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> copies;
    // The iterator promises no order, so a caller that compares several copies has to sort them.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (name.rfind("settings.db.damaged-", 0) == 0 && !EndsWith(name, "-wal") && !EndsWith(name, "-shm") &&
            !EndsWith(name, "-journal"))
            copies.push_back(entry.path());
    }
    return copies;
}

// Runs SQL on a file with SQLite directly, to make databases the store did not write.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper; the test that called it carries on.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Lowers the largest file this process may write, and ignores the signal that comes with exceeding it
// so that the write fails instead, as it would on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Ignored before the limit drops, because the default action of SIGXFSZ ends the process.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the saved limits keeps the hard limit as it was, and so the destructor may
        // raise the soft one again without privileges.
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        // Undone in reverse order: the limit rises before the old handler is back, so no write
        // meets the low limit with the signal active.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    // A copy would put the saved limit and handler back a second time, possibly in the middle of
    // another limit's life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

// ---- Values ---------------------------------------------------------------------------------------

TEST(SettingsStoreTest, AbsentKeyReadsAsDefault) {
    TempFolder folder;
    SettingsStore store(folder.Path());
    EXPECT_TRUE(store.IsPersistent());
    // Opening alone creates the file; nothing has been stored yet.
    EXPECT_TRUE(fs::exists(folder.Path() / "settings.db"));
    EXPECT_EQ(store.GetInt("ADButtonPanelShop"), 0);
    EXPECT_EQ(store.GetInt("ADButtonPanelShop", 7), 7);
    // Reading with a default of 7 must not have stored the key.
    EXPECT_FALSE(store.HasKey("ADButtonPanelShop"));
}

TEST(SettingsStoreTest, SetOverwriteDelete) {
    TempFolder folder;
    SettingsStore store(folder.Path());
    ASSERT_TRUE(store.SetInt("unlock", 1));
    EXPECT_TRUE(store.HasKey("unlock"));
    EXPECT_EQ(store.GetInt("unlock"), 1);

    ASSERT_TRUE(store.SetInt("unlock", 5));
    EXPECT_EQ(store.GetInt("unlock"), 5);

    ASSERT_TRUE(store.SetInt("zero", 0));
    EXPECT_TRUE(store.HasKey("zero")) << "a stored 0 is present, not absent";
    // A 9 here would mean that the stored 0 was taken for an absent key.
    EXPECT_EQ(store.GetInt("zero", 9), 0);

    ASSERT_TRUE(store.DeleteKey("unlock"));
    EXPECT_FALSE(store.HasKey("unlock"));
    EXPECT_EQ(store.GetInt("unlock", -1), -1);
    EXPECT_TRUE(store.DeleteKey("unlock")) << "deleting an absent key succeeds";
    EXPECT_TRUE(store.HasKey("zero")) << "deleting one key leaves the others";

    ASSERT_TRUE(store.SetInt("other", 3));
    ASSERT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("zero"));
    EXPECT_FALSE(store.HasKey("other"));
    ASSERT_TRUE(store.SetInt("after", 2)) << "the store works after DeleteAll";
    EXPECT_EQ(store.GetInt("after"), 2);
}

TEST(SettingsStoreTest, AnyKeyAndValueSurviveReopen) {
    struct Case {
        std::string key;
        int value;
    };
    // Keys that quoting, a zero byte, trimming, case folding or text conversion could mangle, with
    // values that reach both ends of int.
    const std::vector<Case> cases = {
        {"ADButton", 1},
        {"CanvasShopButton_Hat", 1}, // a ParentName key: grandparent and parent names run together
        {"it's", 2},
        {"say \"hi\"", 3},
        {"'); DROP TABLE settings; --", 4},
        {"观看视频解锁", 5},
        {"", 6},
        {"a\0b"s, 7}, // must stay apart from "a"
        {"a", 8},
        {" padded ", 9},
        {"Padded", 10}, // keys are case-sensitive
        {"padded", 11},
        {"\xff\xfe not UTF-8", 12},
        {std::string(10000, 'k'), 13},
        {"min", INT_MIN},
        {"max", INT_MAX},
        {"negative", -1},
    };
    TempFolder folder;
    {
        SettingsStore store(folder.Path());
        for (const Case& c : cases) ASSERT_TRUE(store.SetInt(c.key, c.value)) << c.key;
    }
    SettingsStore reopened(folder.Path());
    for (const Case& c : cases) {
        EXPECT_TRUE(reopened.HasKey(c.key)) << c.key;
        // No case stores -12345, so a value that went missing cannot pass for a stored one.
        EXPECT_EQ(reopened.GetInt(c.key, -12345), c.value) << c.key;
    }
    EXPECT_EQ(reopened.GetInt(std::string_view()), 6) << "an empty view is the empty key, not NULL";
    // This key is two bytes, "a" and a zero. It lies between the stored "a" and the three-byte key
    // with "b" at the end, so cutting at the zero or matching by prefix would wrongly find it.
    EXPECT_FALSE(reopened.HasKey("a\0"s));
}

TEST(SettingsStoreTest, DeletionsSurviveReopen) {
    // The store is opened three times: the second checks the single deletion and then deletes
    // everything, and the third checks that this lasted too.
    TempFolder folder;
    {
        SettingsStore store(folder.Path());
        ASSERT_TRUE(store.SetInt("kept", 1));
        ASSERT_TRUE(store.SetInt("deleted", 1));
        ASSERT_TRUE(store.DeleteKey("deleted"));
    }
    {
        SettingsStore store(folder.Path());
        EXPECT_EQ(store.GetInt("kept"), 1);
        EXPECT_FALSE(store.HasKey("deleted"));
        ASSERT_TRUE(store.DeleteAll());
    }
    SettingsStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("kept"));
}

TEST(SettingsStoreTest, OpenCreatesMissingFolders) {
    TempFolder folder;
    // Neither "a" nor "b" exists, so more than one level has to be created.
    const fs::path nested = folder.Path() / "a" / "b";
    {
        SettingsStore store(nested);
        EXPECT_TRUE(store.IsPersistent());
        ASSERT_TRUE(store.SetInt("k", 4));
    }
    // A temporary store, opened after the first one closed, so the 4 comes from the file.
    EXPECT_EQ(SettingsStore(nested).GetInt("k"), 4);
}

// ---- Damaged files --------------------------------------------------------------------------------

// A store file with enough keys to span many pages, for cutting short.
std::string LargeStoreBytes() {
    TempFolder folder;
    {
        SettingsStore store(folder.Path());
        // Each key is at least 105 bytes long, so 400 of them take over 42,000 bytes, well beyond
        // the 3 * 4096 = 12,288 that one case below keeps.
        for (int i = 0; i < 400; ++i) store.SetInt("key-" + std::to_string(i) + std::string(100, 'x'), i);
    }
    // Read only once the store has closed; before that, keys may still be in the write-ahead log
    // and not in this file.
    return test::ReadBytes(folder.Path() / "settings.db");
}

TEST(SettingsStoreTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Case.
    const Case cases[] = {
        {"text", [](const fs::path& f) { test::WriteBytes(f, "these are not the settings you are looking for"); }},
        {"SQLite header then garbage",
         [](const fs::path& f) { test::WriteBytes(f, "SQLite format 3\0"s + std::string(4000, '\x7f')); }},
        {"another program's database",
         [](const fs::path& f) { RunSql(f, "CREATE TABLE scores (name TEXT, points REAL); INSERT INTO scores VALUES ('a', 1.5);"); }},
        {"a settings table of another shape",
         [](const fs::path& f) { RunSql(f, "CREATE TABLE settings (key TEXT, value TEXT); INSERT INTO settings VALUES ('k', 'v');"); }},
        {"our table with an extra trigger",
         [](const fs::path& f) {
             RunSql(f, "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) STRICT, WITHOUT ROWID;"
                       "CREATE TRIGGER t AFTER INSERT ON settings BEGIN DELETE FROM settings; END;"
                       "PRAGMA application_id = 1179207507; PRAGMA user_version = 1;");
         }},
        {"a store cut short", [](const fs::path& f) { test::WriteBytes(f, LargeStoreBytes().substr(0, 3 * 4096)); }},
        {"a store SQLite may read but not change",
         [](const fs::path& f) {
             // Apart from the one byte changed below, this is a file the store wrote itself.
             std::string bytes = LargeStoreBytes();
             bytes[18] = 3; // an unknown write version makes the file read-only to SQLite
             test::WriteBytes(f, bytes);
         }},
        {"a store without a write-ahead log that SQLite may read but not change",
         [](const fs::path& f) {
             // Plain SQLite creates files with a rollback journal, so this one is not in
             // write-ahead log mode when the store meets it.
             RunSql(f, "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) STRICT, WITHOUT ROWID;"
                       "PRAGMA application_id = 1179207507; PRAGMA user_version = 1;");
             std::string bytes = test::ReadBytes(f);
             bytes[18] = 3; // switching it to the write-ahead log is then refused (found by fuzzing)
             test::WriteBytes(f, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.Path() / "settings.db";
        c.make(file);
        // Taken before the store sees the file, to compare with the moved copy byte for byte.
        const std::string original = test::ReadBytes(file);
        test::WriteBytes(folder.Path() / "unrelated.txt", "keep me");

        // Covers the reopening further down as well, so the single warning expected at the end
        // also shows that the fresh store opens quietly.
        LogCapture log;
        {
            SettingsStore store(folder.Path());
            EXPECT_TRUE(store.IsPersistent());
            // The table of another shape holds a "k" of its own; none of it may be carried over.
            EXPECT_FALSE(store.HasKey("k"));
            EXPECT_TRUE(store.SetInt("k", 1));
        }
        EXPECT_EQ(SettingsStore(folder.Path()).GetInt("k"), 1) << "the fresh store persists";

        const std::vector<fs::path> copies = DamagedCopies(folder.Path());
        // Stops the case here on any other count, because copies[0] is used below.
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(test::ReadBytes(copies[0]), original) << "the damaged file is kept as it was";
        EXPECT_EQ(test::ReadBytes(folder.Path() / "unrelated.txt"), "keep me");

        // The one warning has to name both the original path and the path of the copy.
        const std::vector<std::string> warnings = log.Of(LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(Contains(warnings[0], file.string())) << warnings[0];
        EXPECT_TRUE(Contains(warnings[0], copies[0].string())) << warnings[0];
        EXPECT_TRUE(log.Of(LogType::Error).empty());
    }
}

TEST(SettingsStoreTest, RefusedDatabaseKeepsItsLogUntouched) {
    TempFolder folder;
    const fs::path file = folder.Path() / "settings.db";
    // Another program's database whose newest rows are still only in its write-ahead log.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    // Closing the last connection would otherwise move the log into the file and delete it,
    // leaving no log for the store to meet.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL; CREATE TABLE scores (points INTEGER);"
                               "INSERT INTO scores VALUES (42);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string originalFile = test::ReadBytes(file);
    const std::string originalLog = test::ReadBytes(folder.Path() / "settings.db-wal");
    // Guards the preparation: with an empty log the comparisons below would prove nothing.
    ASSERT_FALSE(originalLog.empty());

    LogCapture log;
    {
        SettingsStore store(folder.Path());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.SetInt("k", 2));
    }
    const std::vector<fs::path> copies = DamagedCopies(folder.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(test::ReadBytes(copies[0]), originalFile);
    // SQLite finds a log by the database's name plus "-wal", so the log has to be renamed along
    // with the file. Left behind, it would lie next to the fresh settings.db.
    EXPECT_EQ(test::ReadBytes(copies[0].string() + "-wal"), originalLog);
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("k"), 2) << "the old log was not replayed into the fresh file";

    // Opened only after the byte comparisons, since SQLite may move the log into the copy when
    // this connection closes.
    ASSERT_EQ(sqlite3_open(copies[0].string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT points FROM scores", -1, &select, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(select, 0), 42) << "the moved copy still holds its rows";
    sqlite3_finalize(select);
    sqlite3_close(db);
}

TEST(SettingsStoreTest, RepeatedDamageKeepsEveryCopy) {
    TempFolder folder;
    LogCapture log;
    for (const char* garbage : {"first", "second", "third"}) {
        // The store of the previous pass is already closed, so this overwrites the fresh file it
        // left. Three damaged files in quick succession still need three different names.
        test::WriteBytes(folder.Path() / "settings.db", garbage);
        SettingsStore store(folder.Path());
        EXPECT_TRUE(store.IsPersistent());
    }
    std::vector<std::string> contents;
    for (const fs::path& copy : DamagedCopies(folder.Path())) contents.push_back(test::ReadBytes(copy));
    // Directory order is arbitrary; sorted, the contents line up with the list below, which is in
    // alphabetical order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(SettingsStoreTest, EmptyFileIsANewStore) {
    TempFolder folder;
    // SQLite treats a file of zero length as an empty database, so there is nothing to move aside
    // or to warn about.
    test::WriteBytes(folder.Path() / "settings.db", "");
    LogCapture log;
    SettingsStore store(folder.Path());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(store.SetInt("k", 1));
    EXPECT_TRUE(DamagedCopies(folder.Path()).empty());
    EXPECT_EQ(log.Count(), 0u);
}

TEST(SettingsStoreTest, OutOfRangeValueInFileReadsAsDefault) {
    TempFolder folder;
    { SettingsStore store(folder.Path()); }
    // The value is 2 to the power of 40, which fits SQLite's 64-bit integers but not an int. Its
    // low 32 bits are all zero, so plain truncation would give 0, and the 5 expected below shows
    // that the default was used instead.
    RunSql(folder.Path() / "settings.db", "INSERT INTO settings VALUES ('huge', 1099511627776);");
    LogCapture log;
    SettingsStore store(folder.Path());
    EXPECT_EQ(store.GetInt("huge", 5), 5);
    EXPECT_EQ(log.Of(LogType::Warning).size(), 1u);
}

TEST(SettingsStoreTest, FileStaysInWriteAheadLogMode) {
    TempFolder folder;
    { SettingsStore store(folder.Path()); }
    const std::string header = test::ReadBytes(folder.Path() / "settings.db").substr(0, 20);
    // substr returns less for a shorter file, so this guards the two lookups below.
    ASSERT_EQ(header.size(), 20u);
    EXPECT_EQ(header[18], 2) << "write version 2 is WAL";
    EXPECT_EQ(header[19], 2) << "read version 2 is WAL";
}

// ---- Failures -------------------------------------------------------------------------------------

TEST(SettingsStoreTest, UnusableFolderKeepsValuesInMemory) {
    struct Case {
        const char* name;
        fs::path (*make)(const fs::path& root); // returns the folder to give the store
    };
    // In the first case the folder cannot be created because its parent is a regular file. In the
    // second the folder is fine, but SQLite cannot open a directory as its database.
    const Case cases[] = {
        {"a folder inside a file",
         [](const fs::path& root) {
             test::WriteBytes(root / "a-file", "");
             return root / "a-file" / "prefs";
         }},
        {"settings.db is a folder",
         [](const fs::path& root) {
             // The inner folder keeps settings.db from being an empty directory, which a plain
             // remove could clear away.
             fs::create_directories(root / "settings.db" / "inside");
             return root;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path unusable = c.make(folder.Path());

        LogCapture log;
        SettingsStore store(unusable);
        EXPECT_FALSE(store.IsPersistent());
        const std::vector<std::string> errors = log.Of(LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(Contains(errors[0], "memory")) << errors[0];
        EXPECT_TRUE(Contains(errors[0], unusable.string())) << errors[0];
        EXPECT_TRUE(DamagedCopies(folder.Path()).empty()) << "nothing is moved when the file is only unreachable";

        EXPECT_TRUE(store.SetInt("k", 3));
        EXPECT_EQ(store.GetInt("k"), 3);
        EXPECT_TRUE(store.DeleteKey("k"));
        EXPECT_FALSE(store.HasKey("k"));
        EXPECT_TRUE(store.SetInt("k", 4));
        // Values in memory belong to one store object, so a second store on the same folder does
        // not see the 4. It may log again, but errors was read before this.
        EXPECT_FALSE(SettingsStore(unusable).HasKey("k"));
    }
}

TEST(SettingsStoreTest, NoFolderKeepsValuesInMemory) {
    LogCapture log;
    // With parentheses in place of the braces this line would declare a function instead of a
    // store.
    SettingsStore store{fs::path()};
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.Of(LogType::Error).size(), 1u);
    EXPECT_TRUE(store.SetInt("k", 3));
    EXPECT_EQ(store.GetInt("k"), 3);
}

TEST(SettingsStoreTest, FailedWriteIsReportedAndLeavesNothingBehind) {
    TempFolder folder;
    SettingsStore store(folder.Path());
    ASSERT_TRUE(store.SetInt("before", 1));
    // 4 << 20 is 4,194,304 bytes, four times the limit of 1 << 20 = 1,048,576 set below, so the
    // key cannot fit however little the files hold already.
    const std::string bigKey = "big-" + std::string(4 << 20, 'x');

    LogCapture log;
    {
        // Lives for this one write; leaving the scope gives the files room again for the writes
        // that follow.
        FileSizeLimit limit(1 << 20);
        EXPECT_FALSE(store.SetInt(bigKey, 1));
    }
    const std::vector<std::string> errors = log.Of(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Contains(errors[0], "'big-xxx")) << "the error names the key";
    EXPECT_LT(errors[0].size(), 1000u) << "but does not print all of it";

    EXPECT_FALSE(store.HasKey(bigKey));
    EXPECT_TRUE(store.SetInt("after", 2)) << "the store works once there is room again";
    // Opened while the first store is still open, so both look at the same files, and neither may
    // show a trace of the failed write.
    SettingsStore reopened(folder.Path());
    EXPECT_FALSE(reopened.HasKey(bigKey));
    EXPECT_EQ(reopened.GetInt("before"), 1);
    EXPECT_EQ(reopened.GetInt("after"), 2);
}

TEST(SettingsStoreTest, FileLockedByAnotherWriterDoesNotReportSuccess) {
    TempFolder folder;
    SettingsStore store(folder.Path());
    ASSERT_TRUE(store.SetInt("k", 1));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "settings.db").string().c_str(), &other), SQLITE_OK);
    // Takes the write lock at once, without changing anything, and holds it until the ROLLBACK
    // below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    EXPECT_FALSE(store.SetInt("k", 2)) << "gives up after the busy timeout";
    EXPECT_EQ(log.Of(LogType::Error).size(), 1u);
    EXPECT_EQ(store.GetInt("k"), 1) << "readers are not blocked by the writer";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The failed attempt must not leave the store stuck: once the lock is free, the same object
    // writes again.
    EXPECT_TRUE(store.SetInt("k", 3));
}

// ---- Process-wide store ---------------------------------------------------------------------------

TEST(SettingsStoreTest, DefaultOpensLazilyInTheGivenFolder) {
    TempFolder folder, home;
    // Nothing that outranks the given folder: no variable, no folder of an earlier version.
    const test::ScopedVariable prefs("FIGURINE_PREFS", nullptr), xdg("XDG_DATA_HOME", nullptr),
        homeVariable("HOME", home.Path().c_str());
    // Succeeds only while the process-wide store is unopened, so no test that runs earlier in the
    // same process may use Default.
    ASSERT_TRUE(SettingsStore::SetFolder(folder.Path()));
    EXPECT_FALSE(fs::exists(folder.Path() / "settings.db")) << "nothing is opened before first use";

    ASSERT_TRUE(SettingsStore::Default().SetInt("ADButton", 1));
    EXPECT_EQ(&SettingsStore::Default(), &SettingsStore::Default());
    EXPECT_EQ(SettingsStore::Default().File(), folder.Path() / "settings.db");
    // A second store on the same folder finds the value, so it was written to the file and is not
    // just held by the default store.
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("ADButton"), 1);

    LogCapture log;
    // The default store is open by now, so a new folder is turned down with a warning instead of
    // being ignored silently.
    EXPECT_FALSE(SettingsStore::SetFolder(folder.Path() / "elsewhere"));
    EXPECT_EQ(log.Of(LogType::Warning).size(), 1u);
    // Leaves no keys in the process-wide store for tests that run later in this process.
    EXPECT_TRUE(SettingsStore::Default().DeleteAll());
}

} // namespace
} // namespace fig
