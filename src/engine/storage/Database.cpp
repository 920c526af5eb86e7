/*
 * Runs SQL on one SQLite connection and keeps the prepared statements, by their text, for reuse.
 * `Execute` goes through `Query`, which borrows a statement from `Prepare`, binds the values,
 * steps through the rows and rewinds the statement, also when something throws. `Transact` wraps
 * work in a transaction and sets how firmly it is flushed. `Check` turns a failing status into a
 * `StorageError`.
 */
#include "engine/storage/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    // SQLITE_STATIC means that SQLite makes no copy: the caller's text must live until `Rewind`
    // has cleared the bindings.
    const auto text = std::get<std::string_view>(value);
    // A null pointer would be bound as NULL, not as the empty text.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// Serves as the deleter in `Query`, where it gives the statement back to the cache instead of
// finalizing it. Without the reset, a statement left halfway would keep its read open and refuse
// new values.
struct Rewind {
    void operator()(sqlite3_stmt* statement) const {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

std::int64_t Database::Row::Integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double Database::Row::Real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

std::string Database::Row::Text(int column) const {
    // Ask for the text before the length: this call may convert the value, and the length must be
    // that of the converted text. A NULL gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(m_statement, column)) : std::string();
}

void Database::Release::operator()(sqlite3* connection) const {
    // SQLite refuses to close while prepared statements remain, so the cached ones must be
    // finalized before this.
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file, const char* schema) : m_file(file) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. It is stored before the check
    // so that it gets closed, and so that `Check` can read its message.
    m_connection.reset(connection);
    Check(status);
    // The journal mode cannot change inside a transaction, so this comes before `Transact`. The
    // schema runs at each opening and must bear being repeated.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA cache_size = -512");
    // A schema that is lost is made again, so it is not worth a flush at start-up.
    Transact([&] { RunScript(schema); }, Durability::Buffered);
}

int Database::Execute(std::string_view sql, Values values) {
    Query(sql, values, [](const Row&) {});
    // Meaningful after an INSERT, UPDATE or DELETE; after other statements it is still the count
    // of the last one of those.
    return sqlite3_changes(m_connection.get());
}

// `visit` must not run the same SQL text again, as both would share one cached statement.
void Database::Query(std::string_view sql, Values values, const std::function<void(const Row&)>& visit) {
    const std::unique_ptr<sqlite3_stmt, Rewind> statement(Prepare(sql));
    int index = 0;
    // SQLite numbers its parameters from 1, hence the increment before use.
    for (const Value& value : values)
        Check(Bind(statement.get(), ++index, value));

    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW)
        visit(Row(statement.get()));
    Check(status);
}

// SQLite refuses to change `synchronous` inside a transaction, so it is set before BEGIN, and a
// nested call throws at once. The setting then stays for whatever runs next. In WAL mode FULL
// flushes the log at each commit, while NORMAL may lose the latest commits in a power cut.
void Database::Transact(const std::function<void()>& work, Durability durability) {
    RunScript(durability == Durability::Flushed ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    try {
        // IMMEDIATE takes the write lock now, so a busy database fails before `work` has run.
        Execute("BEGIN IMMEDIATE");
        work();
        Execute("COMMIT");
    } catch (...) {
        // After some failures SQLite has rolled back by itself, and this call is refused.
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Verify() {
    struct Tree {
        std::string type, name, table;
    };
    std::vector<Tree> trees;
    Query("SELECT type, name, tbl_name FROM sqlite_master WHERE type IN ('table', 'index')", {},
          [&](const Row& row) { trees.push_back({row.Text(0), row.Text(1), row.Text(2)}); });
    const auto quoted = [](std::string name) {
        // Doubles the quotes inside a name: a"b becomes "a""b". Going on at `at + 2` skips the
        // pair just made, or the loop would never end.
        for (std::size_t at = name.find('"'); at != std::string::npos; at = name.find('"', at + 2))
            name.insert(at, 1, '"');
        return '"' + name + '"';
    };
    // Read as the stores read, a page that cannot be read fails with what the database makes of it.
    for (const Tree& tree : trees) {
        // A table is read through all its columns. For an index, INDEXED BY makes SQLite use that
        // very index or refuse the statement.
        if (tree.type == "table")
            Query("SELECT * FROM " + quoted(tree.name), {}, [](const Row& row) {
                for (int column = 0; column < sqlite3_column_count(row.m_statement); ++column)
                    sqlite3_column_blob(row.m_statement, column);
            });
        else
            Query(fmt::format("SELECT count(*) FROM {} INDEXED BY {}", quoted(tree.table), quoted(tree.name)), {},
                  [](const Row&) {});
    }
}

// Normally the last connection to close writes the log back into the database file and deletes it.
// After this call the log stays beside the file and belongs to its data.
void Database::LeaveLogOnClose() {
    Check(sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
    if (const auto known = m_statements.find(sql); known != m_statements.end())
        return known->second.get();
    sqlite3_stmt* statement = nullptr;
    // Compiles only the first statement of the text; use `RunScript` for several. On failure this
    // throws before anything enters the cache, which owns the statements it holds.
    Check(sqlite3_prepare_v2(m_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    m_statements[std::string(sql)].reset(statement);
    return statement;
}

void Database::RunScript(const char* sql) {
    Check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE)
        return;
    // The low byte is the primary code, so an extended one counts as its kind:
    // SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
    const int kind = status & 0xff;
    throw StorageError(fmt::format("{}: {}", m_file.string(), sqlite3_errmsg(m_connection.get())),
                       kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB);
}
