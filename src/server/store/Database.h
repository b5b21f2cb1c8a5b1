#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

using Json = nlohmann::json;

/// One connection to the server's SQLite file. Statements are literals and take their values as bound parameters (?1,
/// ?2, ...); rows come back as JSON objects keyed by column name. Failures throw std::runtime_error. Use it from one
/// thread at a time; DatabasePool gives each thread a connection of its own.
class Database {
public:
    /// What to do with a file that SQLite cannot read, or whose check finds damage.
    enum class OnDamage {
        /// Throw, naming the file: the host decides, since the file holds everybody's accounts.
        Refuse,
        /// Rename it, with its log, to "<name>.damaged" (numbered when taken), and start a new one in its place.
        SetAside,
    };

    /// What the statements of every connection in the process have done so far. Neither depends on the machine's
    /// speed, so they show whether a request's work grows with the tables.
    struct Work {
        /// Steps of SQLite's virtual machine: about one for each row visited, and a few for each statement.
        uint64_t steps = 0;
        /// Bytes of the values bound to statements and of the columns read back.
        uint64_t bytes = 0;
    };

    /// Creates the file or brings it up to the current schema, once it has checked the whole file. Refuses one that a
    /// newer server has written.
    explicit Database(const std::filesystem::path& file, OnDamage onDamage = OnDamage::Refuse);
    ~Database();

    /// A further connection to a file that a first one has opened and checked. Writers take turns on `writersTurn`,
    /// which all connections to the file share.
    Database(const std::filesystem::path& file, std::mutex& writersTurn);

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

    /// Keeps all that `work` wrote, or nothing when it throws. It reads from one snapshot of the file, beside any
    /// writer; its first write waits for the writers' turn. When another writer has changed the file since the snapshot
    /// was taken, all is undone and `work` runs once more from the start, as the writer: so it must change nothing
    /// outside the database that it would be wrong to change twice.
    void InTransaction(const std::function<void()>& work);

    static Work WorkDone();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    /// Thrown when a reader's first write finds that its snapshot is no longer the newest.
    struct StaleSnapshot {};

    void Open(const std::filesystem::path& file);
    void Connect(const std::filesystem::path& file);
    void Attempt(const std::function<void()>& work, bool asWriter);
    Json Run(const char* sql, std::initializer_list<Json> values);
    sqlite3_stmt* Prepare(const char* sql);
    void RunScript(const std::string& sql);
    void Migrate();
    int ChangedRows() const;
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, Closer> m_connection;
    /// By the address of their literal.
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> m_statements;
    /// Null for a connection that has the file to itself.
    std::mutex* m_writersTurn = nullptr;
    std::unique_lock<std::mutex> m_writing;

    static std::atomic<uint64_t> s_steps;
    static std::atomic<uint64_t> s_bytes;
};

} // namespace server
