#pragma once
// The persistent settings store: integers under string keys, kept in "settings.db" in a folder.
//
// Every successful SetInt, DeleteKey and DeleteAll is on disk before it returns. A damaged file (not
// a database, another schema, a failed integrity check) is moved aside as
// "settings.db.damaged-<time>" together with its -wal/-shm/-journal files, a warning names both
// files and a fresh store starts. A folder that cannot be used is logged as an error and the store
// keeps its values in memory for the session (IsPersistent() is then false). A failed operation
// logs an error naming the key and the file and reports failure; it never reports success.
//
// Default() is the process-wide store, opened on first use in the folder chosen by
// ResolveSettingsFolder (SettingsFolder.h), whose app folder is the one given to SetFolder, else
// Application::PersistentDataPath. All methods may be called from any thread.
#include <filesystem>
#include <mutex>
#include <string_view>

#include "platform/storage/SettingsDatabase.h"

namespace fig {

class SettingsStore {
public:
    static constexpr std::string_view FileName = "settings.db";

    explicit SettingsStore(const std::filesystem::path& folder);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored value, or defaultValue when the key is absent or cannot be read.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    // Deleting an absent key succeeds.
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // False when the store lives in memory because its file could not be used.
    bool IsPersistent() const { return m_persistent; }
    // The file the store uses, or would have used when it lives in memory.
    const std::filesystem::path& File() const { return m_file; }

    static SettingsStore& Default();
    // Gives the app's preference folder for Default(). Returns false, and changes nothing, once the
    // default store is open.
    static bool SetFolder(std::filesystem::path folder);

private:
    bool OpenOnDisk();
    bool ReplaceDamaged(const std::string& reason);
    void OpenInMemory(std::string_view why);
    // Logs "Settings: <what> <file> failed: <reason>".
    void LogFailure(std::string_view what) const;

    std::filesystem::path m_file;
    bool m_persistent = false;
    mutable std::mutex m_mutex;
    mutable SettingsDatabase m_database;
};

} // namespace fig
