#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

using Json = nlohmann::json;

/// The server's SQLite file. Statements are literals and take their values as bound parameters (?1, ?2, ...); rows come
/// back as JSON objects keyed by column name. Failures throw std::runtime_error. Use it from one thread at a time.
class Database {
public:
    /// What to do with a file that SQLite cannot read, or whose check finds damage.
    enum class OnDamage {
        /// Throw, naming the file: the host decides, since the file holds everybody's accounts.
        Refuse,
        /// Rename it, with its log, to "<name>.damaged" (numbered when taken), and start a new one in its place.
        SetAside,
    };

    /// Creates the file or brings it up to the current schema, once it has checked the whole file. Refuses one that a
    /// newer server has written.
    explicit Database(const std::filesystem::path& file, OnDamage onDamage = OnDamage::Refuse);
    ~Database();

    /// All rows, as an array.
    template <class... Values>
    Json Query(const char* sql, const Values&... values) {
        return Run(sql, {Json(values)...});
    }

    /// The first row, or null.
    template <class... Values>
    Json Find(const char* sql, const Values&... values) {
        Json rows = Query(sql, values...);
        return rows.empty() ? Json() : std::move(rows[0]);
    }

    /// Returns whether any row changed.
    template <class... Values>
    bool Change(const char* sql, const Values&... values) {
        Query(sql, values...);
        return ChangedRows() > 0;
    }

    /// Keeps all that `work` wrote, or nothing when it throws.
    void InTransaction(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void Open(const std::filesystem::path& file);
    Json Run(const char* sql, std::initializer_list<Json> values);
    sqlite3_stmt* Prepare(const char* sql);
    void RunScript(const std::string& sql);
    void Migrate();
    int ChangedRows() const;
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, Closer> m_connection;
    /// By the address of their literal.
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> m_statements;
};

} // namespace server
