#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

/// A file could not be opened, read or written. The message names it.
class StorageError : public std::runtime_error {
public:
    /// `damaged` when what the file holds cannot be read as what it should be, rather than the disk failing.
    explicit StorageError(const std::string& message, bool damaged = false)
        : std::runtime_error(message), m_damaged(damaged) {}

    bool damaged() const { return m_damaged; }

private:
    bool m_damaged;
};

/// One SQLite file whose transactions reach the disk whole or not at all. Every failure is a `StorageError`.
class Database {
public:
    using Value = std::variant<std::int64_t, double, std::string_view>;
    /// The values of a statement's `?` placeholders, in order.
    using Values = std::initializer_list<Value>;

    /// The current row of a query; valid only inside its visitor.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}

        std::int64_t Integer(int column) const;
        double Real(int column) const;
        std::string Text(int column) const;

    private:
        friend class Database;
        sqlite3_stmt* m_statement;
    };

    enum class Durability {
        Flushed,  ///< Survives a power cut once the transaction has returned.
        Buffered, ///< Survives the end of the process, and costs no flush.
    };

    /// Opens or creates the file and runs `schema`, which must be safe to run again.
    Database(const std::filesystem::path& file, const char* schema);

    /// Runs one statement and gives the number of rows it changed.
    int Execute(std::string_view sql, Values values = {});
    /// `visit` must not run the same statement again.
    void Query(std::string_view sql, Values values, const std::function<void(const Row&)>& visit);
    /// Commits what `work` wrote, or rolls it back when `work` or the commit throws.
    void Transact(const std::function<void()>& work, Durability durability = Durability::Flushed);
    /// Reads every table and index whole, so that a page that cannot be read throws now, as a damaged `StorageError`
    /// when the file holds something else than a database there.
    void Verify();
    /// Leaves the write-ahead log to the connections that open the file after this one has closed, rather than
    /// folding it into the file and deleting it at the close, which costs three flushes: they carry it on as it is.
    void LeaveLogOnClose();

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(std::string_view sql);
    void RunScript(const char* sql);
    void Check(int status) const;

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, Release> m_connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>, std::less<>> m_statements;
};
