#pragma once
// One SQLite connection holding the settings table, either on a file opened for durable writes
// (write-ahead log, synchronous=FULL: a committed write survives a crash of the process or the
// machine) or in memory. Opening checks a file before anything is written to it and says whether
// it is damaged (not ours, or broken) or merely unavailable (permissions, locks, I/O).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace fig {

class SettingsDatabase {
public:
    enum class OpenStatus { Ok, Damaged, Unavailable };
    struct OpenResult {
        OpenStatus status = OpenStatus::Ok;
        std::string reason; // why the file was refused
    };

    OpenResult OpenFile(const std::filesystem::path& file);
    OpenResult OpenInMemory();
    void Close();

    // Each returns false on failure, and LastError() then says why. Nothing is bound into SQL text.
    bool Read(std::string_view key, std::optional<std::int64_t>& value);
    bool Write(std::string_view key, std::int64_t value);
    bool Erase(std::string_view key);
    bool EraseAll();
    const std::string& LastError() const { return m_lastError; }

private:
    struct ConnectionCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    enum class SchemaState { Empty, Ours, Foreign };

    void CloseUntouched();
    OpenResult Connect(const std::string& name, int flags);
    OpenResult CheckIntegrity();
    OpenResult ReadSchemaState(SchemaState& state);
    OpenResult RefuseForeignSchema();
    OpenResult UseDurableJournal();
    OpenResult CreateSchemaIfEmpty();
    OpenResult ProbeWrite();
    OpenResult PrepareStatements();
    OpenResult Prepare(std::string_view sql, Statement& statement);
    OpenResult Execute(const char* sql);
    OpenResult ReadableOnly();
    OpenResult Failure(int code);
    bool Fail(int code);
    bool Fail(std::string_view message);

    // Statements are declared after the connection so that they are finalized before it closes.
    Connection m_db;
    Statement m_select;
    Statement m_upsert;
    Statement m_delete;
    Statement m_deleteAll;
    std::string m_lastError;
};

} // namespace fig
