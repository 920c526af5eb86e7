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
    using std::runtime_error::runtime_error;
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
