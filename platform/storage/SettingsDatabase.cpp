#include "platform/storage/SettingsDatabase.h"

#include <sqlite3.h>

#include <initializer_list>

#include "platform/core/Format.h"

namespace fig {

namespace {

// ---- Schema ---------------------------------------------------------------------------------------

// Marks a file as a Figurine settings store ("FIGS"), so another program's database is never taken
// for ours.
constexpr std::int64_t kApplicationId = 0x46494753;
constexpr std::int64_t kSchemaVersion = 1;
constexpr std::string_view kCreateTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) STRICT, WITHOUT ROWID";
constexpr int kBusyTimeoutMs = 2000;

// One query describing the file: application id, schema version, number of schema objects, and
// whether the one object is exactly our table.
constexpr std::string_view kDescribeSchema =
    "SELECT (SELECT application_id FROM pragma_application_id()),"
    " (SELECT user_version FROM pragma_user_version()),"
    " (SELECT count(*) FROM sqlite_schema),"
    " (SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'settings' AND sql = ?1)";

// ---- Statements -----------------------------------------------------------------------------------

// Resets a kept statement when an operation ends, so it holds no lock and no bound key afterwards.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : m_statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* m_statement;
};

// Binds a key as text of its exact length. An empty view may carry a null pointer, which SQLite
// would take for NULL rather than for the empty key.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    static const char empty = '\0';
    const char* bytes = text.empty() ? &empty : text.data();
    return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Errors of the surroundings (permissions, locks, I/O, memory) leave the file alone; any other error
// while reading a file SQLite agreed to open means the file itself cannot be trusted.
SettingsDatabase::OpenStatus StatusFor(int code) {
    switch (code & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_PROTOCOL:
        return SettingsDatabase::OpenStatus::Unavailable;
    default:
        return SettingsDatabase::OpenStatus::Damaged;
    }
}

} // namespace

// ---- Handles --------------------------------------------------------------------------------------

void SettingsDatabase::ConnectionCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

void SettingsDatabase::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// ---- Opening --------------------------------------------------------------------------------------

SettingsDatabase::OpenResult SettingsDatabase::OpenFile(const std::filesystem::path& file) {
    Close();
    OpenResult result = Connect(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The file is checked before the journal mode is switched: a foreign file is moved aside untouched.
    for (auto step : {&SettingsDatabase::CheckIntegrity, &SettingsDatabase::RefuseForeignSchema,
                      &SettingsDatabase::UseDurableJournal, &SettingsDatabase::CreateSchemaIfEmpty,
                      &SettingsDatabase::ProbeWrite, &SettingsDatabase::PrepareStatements}) {
        if (result.status != OpenStatus::Ok) break;
        result = (this->*step)();
    }
    if (result.status != OpenStatus::Ok) CloseUntouched();
    return result;
}

SettingsDatabase::OpenResult SettingsDatabase::OpenInMemory() {
    Close();
    OpenResult result = Connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (result.status == OpenStatus::Ok) result = CreateSchemaIfEmpty();
    if (result.status == OpenStatus::Ok) result = PrepareStatements();
    if (result.status != OpenStatus::Ok) Close();
    return result;
}

// A refused file keeps its write-ahead log: checkpointing it on close would write into the file.
void SettingsDatabase::CloseUntouched() {
    if (m_db) sqlite3_db_config(m_db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();
}

void SettingsDatabase::Close() {
    m_select.reset();
    m_upsert.reset();
    m_delete.reset();
    m_deleteAll.reset();
    m_db.reset();
}

SettingsDatabase::OpenResult SettingsDatabase::Connect(const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_EXRESCODE, nullptr);
    m_db.reset(raw); // SQLite hands out a handle even when opening fails
    if (code != SQLITE_OK) return Failure(code);
    if (sqlite3_db_readonly(raw, "main") == 1) return {OpenStatus::Unavailable, "the file is read-only"};
    // A file from outside must not run schema-defined code or corrupt itself through us.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return {};
}

SettingsDatabase::OpenResult SettingsDatabase::CheckIntegrity() {
    Statement check;
    if (OpenResult r = Prepare("PRAGMA integrity_check(1)", check); r.status != OpenStatus::Ok) return r;
    const int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return Failure(code);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    const std::string verdict = text ? text : "";
    if (verdict != "ok") return {OpenStatus::Damaged, "integrity check failed: " + verdict};
    return {};
}

SettingsDatabase::OpenResult SettingsDatabase::ReadSchemaState(SchemaState& state) {
    Statement describe;
    if (OpenResult r = Prepare(kDescribeSchema, describe); r.status != OpenStatus::Ok) return r;
    int code = BindText(describe.get(), 1, kCreateTable);
    if (code == SQLITE_OK) code = sqlite3_step(describe.get());
    if (code != SQLITE_ROW) return Failure(code);
    const std::int64_t applicationId = sqlite3_column_int64(describe.get(), 0);
    const std::int64_t version = sqlite3_column_int64(describe.get(), 1);
    const std::int64_t objects = sqlite3_column_int64(describe.get(), 2);
    const std::int64_t ourTable = sqlite3_column_int64(describe.get(), 3);
    if (applicationId == 0 && version == 0 && objects == 0) state = SchemaState::Empty;
    else if (applicationId == kApplicationId && version == kSchemaVersion && objects == 1 && ourTable == 1)
        state = SchemaState::Ours;
    else state = SchemaState::Foreign;
    return {};
}

SettingsDatabase::OpenResult SettingsDatabase::RefuseForeignSchema() {
    SchemaState state{};
    if (OpenResult r = ReadSchemaState(state); r.status != OpenStatus::Ok) return r;
    if (state == SchemaState::Foreign) return {OpenStatus::Damaged, "it holds something other than settings"};
    return {};
}

SettingsDatabase::OpenResult SettingsDatabase::UseDurableJournal() {
    Statement mode;
    if (OpenResult r = Prepare("PRAGMA journal_mode = WAL", mode); r.status != OpenStatus::Ok) return r;
    const int code = sqlite3_step(mode.get());
    if (code == SQLITE_READONLY) return ReadableOnly();
    if (code != SQLITE_ROW) return Failure(code);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    const std::string journal = text ? text : "";
    if (journal != "wal") return {OpenStatus::Unavailable, "the write-ahead log cannot be used (" + journal + ")"};
    // Per connection, so it is set on every open.
    return Execute("PRAGMA synchronous = FULL");
}

// Runs inside a write transaction so that two processes starting on a new file create the table once.
SettingsDatabase::OpenResult SettingsDatabase::CreateSchemaIfEmpty() {
    if (OpenResult r = Execute("BEGIN IMMEDIATE"); r.status != OpenStatus::Ok) return r;
    SchemaState state{};
    OpenResult result = ReadSchemaState(state);
    if (result.status == OpenStatus::Ok && state == SchemaState::Empty) {
        const std::string create = Format("{0}; PRAGMA application_id = {1}; PRAGMA user_version = {2};",
                                          kCreateTable, kApplicationId, kSchemaVersion);
        result = Execute(create.c_str());
    } else if (result.status == OpenStatus::Ok && state == SchemaState::Foreign) {
        result = {OpenStatus::Damaged, "it holds something other than settings"};
    }
    if (result.status == OpenStatus::Ok) result = Execute("COMMIT");
    if (result.status != OpenStatus::Ok) sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
}

// SQLite reads some files it will not change (an unknown format version in the header, say), which
// would turn every later write into a failure: a change that is rolled back finds them at open (or
// the switch to the write-ahead log already did).
SettingsDatabase::OpenResult SettingsDatabase::ProbeWrite() {
    if (OpenResult r = Execute("BEGIN IMMEDIATE"); r.status != OpenStatus::Ok) return r;
    const int code = sqlite3_exec(m_db.get(), "INSERT OR REPLACE INTO settings (key, value) VALUES ('', 0)", nullptr,
                                  nullptr, nullptr);
    OpenResult result;
    if (code == SQLITE_READONLY) result = ReadableOnly();
    else if (code != SQLITE_OK) result = Failure(code);
    sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
}

SettingsDatabase::OpenResult SettingsDatabase::PrepareStatements() {
    const std::pair<std::string_view, Statement*> statements[] = {
        {"SELECT value FROM settings WHERE key = ?1", &m_select},
        {"INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
         &m_upsert},
        {"DELETE FROM settings WHERE key = ?1", &m_delete},
        {"DELETE FROM settings", &m_deleteAll},
    };
    for (const auto& [sql, statement] : statements) {
        if (OpenResult r = Prepare(sql, *statement); r.status != OpenStatus::Ok) return r;
    }
    return {};
}

SettingsDatabase::OpenResult SettingsDatabase::Prepare(std::string_view sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(m_db.get(), sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    if (code != SQLITE_OK) return Failure(code);
    return {};
}

SettingsDatabase::OpenResult SettingsDatabase::Execute(const char* sql) {
    const int code = sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Failure(code);
    return {};
}

// Plain SQLITE_READONLY on a connection opened for writing: the file's own header forbids changes.
SettingsDatabase::OpenResult SettingsDatabase::ReadableOnly() {
    return {OpenStatus::Damaged, "SQLite can read the file but not change it"};
}

SettingsDatabase::OpenResult SettingsDatabase::Failure(int code) {
    const char* message = m_db ? sqlite3_errmsg(m_db.get()) : sqlite3_errstr(code);
    return {StatusFor(code), message};
}

// ---- Reading and writing --------------------------------------------------------------------------

bool SettingsDatabase::Read(std::string_view key, std::optional<std::int64_t>& value) {
    if (!m_select) return Fail("the store is not open");
    StatementUse use(m_select.get());
    int code = BindText(m_select.get(), 1, key);
    if (code == SQLITE_OK) code = sqlite3_step(m_select.get());
    if (code == SQLITE_ROW) value = sqlite3_column_int64(m_select.get(), 0);
    else if (code == SQLITE_DONE) value.reset();
    else return Fail(code);
    return true;
}

bool SettingsDatabase::Write(std::string_view key, std::int64_t value) {
    if (!m_upsert) return Fail("the store is not open");
    StatementUse use(m_upsert.get());
    int code = BindText(m_upsert.get(), 1, key);
    if (code == SQLITE_OK) code = sqlite3_bind_int64(m_upsert.get(), 2, value);
    if (code == SQLITE_OK) code = sqlite3_step(m_upsert.get());
    return code == SQLITE_DONE || Fail(code);
}

bool SettingsDatabase::Erase(std::string_view key) {
    if (!m_delete) return Fail("the store is not open");
    StatementUse use(m_delete.get());
    int code = BindText(m_delete.get(), 1, key);
    if (code == SQLITE_OK) code = sqlite3_step(m_delete.get());
    return code == SQLITE_DONE || Fail(code);
}

bool SettingsDatabase::EraseAll() {
    if (!m_deleteAll) return Fail("the store is not open");
    StatementUse use(m_deleteAll.get());
    const int code = sqlite3_step(m_deleteAll.get());
    return code == SQLITE_DONE || Fail(code);
}

bool SettingsDatabase::Fail(int code) { return Fail(m_db ? sqlite3_errmsg(m_db.get()) : sqlite3_errstr(code)); }

bool SettingsDatabase::Fail(std::string_view message) {
    m_lastError = message;
    return false;
}

} // namespace fig
