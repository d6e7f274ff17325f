/*
 * Opens the settings database in a folder and serves integers from it, turning to an in-memory
 * database when the file cannot be used. The constructor runs OpenOnDisk, which moves a damaged
 * file aside and tries once more; its failing paths end in OpenInMemory, so the value methods need
 * not know where the data lives. Those methods hold the store's mutex, because they share one
 * connection, its prepared statements and its last error. The process-wide store is built by the
 * first Default call under a separate mutex, so SetFolder has an effect only before that.
 */
#include "platform/storage/SettingsStore.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <system_error>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/SettingsFolder.h"

namespace fig {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kKeyShownInLog = 80;

// A key as log lines show it: quoted, control characters replaced, a long key cut at a character
// boundary.
std::string DescribeKey(std::string_view key) {
    // Steps back while the first byte left out is a UTF-8 continuation byte. If a three-byte
    // character fills bytes 79 to 81, the cut moves from 80 to 79 and the character is dropped
    // whole.
    std::size_t cut = std::min(key.size(), kKeyShownInLog);
    while (cut > 0 && cut < key.size() && (static_cast<unsigned char>(key[cut]) & 0xC0) == 0x80) --cut;
    std::string text = "'";
    for (const char c : key.substr(0, cut)) {
        // Where char is signed, bytes from 0x80 up would be negative without the cast, count as
        // below 0x20 and turn into '?'.
        const auto byte = static_cast<unsigned char>(c);
        text += byte < 0x20 || byte == 0x7f ? '?' : c;
    }
    text += "'";
    if (cut < key.size()) text += Format(" (first {0} of {1} bytes)", cut, key.size());
    return text;
}

// The mutex guards both other fields. The store is null until Default opens it, and appFolder is
// read just at that moment.
struct DefaultStore {
    std::mutex mutex;
    fs::path appFolder;
    std::unique_ptr<SettingsStore> store;
};

// A local static is built on first use, exactly once even with several threads calling.
DefaultStore& Defaults() {
    static DefaultStore defaults;
    return defaults;
}

} // namespace

// ---- Opening --------------------------------------------------------------------------------------

SettingsStore::SettingsStore(const fs::path& folder) : m_file(folder.empty() ? fs::path() : folder / FileName) {
    m_persistent = OpenOnDisk();
}

bool SettingsStore::OpenOnDisk() {
    if (m_file.empty()) {
        OpenInMemory("no settings folder is known");
        return false;
    }
    std::error_code failure;
    // The error code is tested rather than the return value, which is also false when the folder
    // already exists.
    fs::create_directories(m_file.parent_path(), failure);
    if (failure) {
        OpenInMemory(Format("cannot create the folder {0}: {1}", m_file.parent_path().string(), failure.message()));
        return false;
    }
    SettingsDatabase::OpenResult opened = m_database.OpenFile(m_file);
    if (opened.status == SettingsDatabase::OpenStatus::Damaged) {
        // On false, ReplaceDamaged has already opened the in-memory database.
        if (!ReplaceDamaged(opened.reason)) return false;
        // Tried once more only: if this also fails, even as damaged, the check below goes to
        // memory instead of looping.
        opened = m_database.OpenFile(m_file);
    }
    if (opened.status != SettingsDatabase::OpenStatus::Ok) {
        OpenInMemory(Format("cannot use {0}: {1}", m_file.string(), opened.reason));
        return false;
    }
    return true;
}

bool SettingsStore::ReplaceDamaged(const std::string& reason) {
    std::string error;
    const std::optional<fs::path> aside = MoveDamagedFileAside(m_file, error);
    if (!aside) {
        OpenInMemory(Format("{0} is damaged ({1}) and could not be moved aside: {2}", m_file.string(), reason, error));
        return false;
    }
    Log::Warning("Settings file {0} is damaged ({1}); it was moved to {2} and a fresh store was started.",
                 m_file.string(), reason, aside->string());
    return true;
}

// If this fails too, the database stays closed: reads then return the caller's default and writes
// return false, each with a logged error.
void SettingsStore::OpenInMemory(std::string_view why) {
    Log::Error("Settings are kept in memory for this session and will not be saved: {0}", why);
    const SettingsDatabase::OpenResult opened = m_database.OpenInMemory();
    if (opened.status != SettingsDatabase::OpenStatus::Ok)
        Log::Error("Settings cannot be kept in memory either: {0}", opened.reason);
}

// ---- Values ---------------------------------------------------------------------------------------

void SettingsStore::LogFailure(std::string_view what) const {
    // Call this with the lock still held, or another thread's failure could replace LastError
    // first.
    Log::Error("Settings: {0} {1} failed: {2}", what, m_file.string(), m_database.LastError());
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(m_mutex);
    std::optional<std::int64_t> value;
    if (!m_database.Read(key, value)) {
        LogFailure("reading " + DescribeKey(key) + " from");
        return defaultValue;
    }
    if (!value) return defaultValue;
    // The column holds 64 bits. With a 32-bit int, 2147483648 is one above INT_MAX, so it is
    // refused rather than narrowed; the stored value stays as it is.
    if (*value < INT_MIN || *value > INT_MAX) {
        Log::Warning("Settings: the value {0} under {1} is out of range and was ignored", *value, DescribeKey(key));
        return defaultValue;
    }
    return static_cast<int>(*value);
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(m_mutex);
    if (m_database.Write(key, value)) return true;
    LogFailure("storing " + DescribeKey(key) + " in");
    return false;
}

// Tells presence only: a value outside the int range counts as present, though GetInt returns the
// default for it. False can also mean that the read failed.
bool SettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    std::optional<std::int64_t> value;
    if (m_database.Read(key, value)) return value.has_value();
    LogFailure("reading " + DescribeKey(key) + " from");
    return false;
}

bool SettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_mutex);
    if (m_database.Erase(key)) return true;
    LogFailure("deleting " + DescribeKey(key) + " from");
    return false;
}

bool SettingsStore::DeleteAll() {
    std::lock_guard lock(m_mutex);
    if (m_database.EraseAll()) return true;
    LogFailure("deleting all keys from");
    return false;
}

// ---- Process-wide store ---------------------------------------------------------------------------

SettingsStore& SettingsStore::Default() {
    DefaultStore& defaults = Defaults();
    // Held while the store opens, so threads racing on the first call wait and get the same one.
    std::lock_guard lock(defaults.mutex);
    if (!defaults.store)
        defaults.store = std::make_unique<SettingsStore>(
            ResolveSettingsFolder(SettingsFolderSourcesFromEnvironment(
                defaults.appFolder.empty() ? Application::PersistentDataPath() : defaults.appFolder)));
    return *defaults.store;
}

bool SettingsStore::SetFolder(fs::path folder) {
    DefaultStore& defaults = Defaults();
    std::lock_guard lock(defaults.mutex);
    if (defaults.store) {
        Log::Warning("Settings: the store is already open at {0}; the folder {1} was not used.",
                     defaults.store->File().string(), folder.string());
        return false;
    }
    // Until the store opens, a later call replaces an earlier folder, and an empty one makes
    // Default use Application::PersistentDataPath.
    defaults.appFolder = std::move(folder);
    return true;
}

} // namespace fig
