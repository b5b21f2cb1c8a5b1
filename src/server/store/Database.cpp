#include "server/store/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/store/Schema.h"

namespace server {
namespace {

/// How long to wait for someone else who has the file open, such as a host reading feedback.
constexpr int kBusyTimeoutMs = 2000;
/// SQLite keeps these beside the file while it is open, and they belong to it.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

/// Thrown where SQLite finds the file unreadable or damaged.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Not a file that cannot be opened: a full disk, a folder without rights or too many open files do that to a sound
/// one.
bool IsDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

/// The file keeps its name with ".damaged" added, and its log goes with it, so that nothing of it is lost.
void SetAside(const std::filesystem::path& file) {
    std::error_code error;
    std::string aside = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++number)
        aside = fmt::format("{}.damaged{}", file.string(), number);
    for (const char* companion : kCompanions)
        std::filesystem::rename(file.string() + companion, aside + companion, error);
    std::filesystem::rename(file, aside, error);
    if (error)
        throw std::runtime_error(fmt::format("Cannot set the damaged {} aside: {}", file.string(), error.message()));
    fmt::print(stderr, "The database {} was damaged. It is kept as {}, and a new one takes its place.\n", file.string(),
               aside);
}

/// A number counts as the eight bytes that SQLite keeps of it.
constexpr uint64_t kNumberBytes = 8;

int Bind(sqlite3_stmt* statement, int index, const Json& value, uint64_t& bytes) {
    if (value.is_null()) return sqlite3_bind_null(statement, index);
    bytes += value.is_primitive() && !value.is_string() ? kNumberBytes : 0;
    if (value.is_boolean()) return sqlite3_bind_int(statement, index, value.get<bool>());
    if (value.is_number_integer()) return sqlite3_bind_int64(statement, index, value.get<int64_t>());
    if (value.is_number()) return sqlite3_bind_double(statement, index, value.get<double>());
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    bytes += text.size();
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

/// Columns declared BOOLEAN or JSON come back as what they say.
Json ReadColumn(sqlite3_stmt* statement, int column) {
    const char* declaration = sqlite3_column_decltype(statement, column);
    const std::string_view declared = declaration ? declaration : "";
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return nullptr;
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_INTEGER: {
            const int64_t number = sqlite3_column_int64(statement, column);
            return declared == "BOOLEAN" ? Json(number != 0) : Json(number);
        }
        default: {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            const std::string_view text(bytes, sqlite3_column_bytes(statement, column));
            return declared == "JSON" ? Json::parse(text) : Json(text);
        }
    }
}

Json ReadRow(sqlite3_stmt* statement, uint64_t& bytes) {
    Json row = Json::object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row[sqlite3_column_name(statement, column)] = ReadColumn(statement, column);
        bytes += sqlite3_column_type(statement, column) == SQLITE_NULL ? 0
                 : sqlite3_column_type(statement, column) == SQLITE_TEXT
                     ? static_cast<uint64_t>(sqlite3_column_bytes(statement, column))
                     : kNumberBytes;
    }
    return row;
}

/// SQLite says so when a reader's snapshot is older than the last commit, or another process holds the writer's lock.
bool IsBusy(int result) { return (result & 0xff) == SQLITE_BUSY; }

} // namespace

std::atomic<uint64_t> Database::s_steps = 0;
std::atomic<uint64_t> Database::s_bytes = 0;

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& file, OnDamage onDamage) {
    try {
        Open(file);
    } catch (const Damage& damage) {
        m_statements.clear();
        m_connection.reset();
        if (onDamage == OnDamage::Refuse)
            throw std::runtime_error(fmt::format("The database {} is damaged ({}). Move it away to start a new one.",
                                                 file.string(), damage.what()));
        SetAside(file);
        Open(file);
    }
}

Database::Database(const std::filesystem::path& file, std::mutex& writersTurn) : m_writersTurn(&writersTurn) {
    Connect(file);
}

void Database::Connect(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    m_connection.reset(connection);
    if (result != SQLITE_OK) Fail();
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    // A commit is in the log file before its request is answered, so it outlives the process however that ends. The
    // log also lets each connection read beside the one that writes.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::Open(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error))
        throw Damage("it is not a file");
    Connect(file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // SQLite finds most damage only where a statement reads it, which could be in the middle of a player's request.
    const Json problems = Query("PRAGMA integrity_check");
    if (problems.size() != 1 || problems[0].begin().value() != "ok")
        throw Damage(problems.empty() ? "the check found nothing" : problems[0].begin().value().dump());
    InTransaction([this] { Migrate(); });
    for (const char* query : UnreadableRows())
        if (const Json row = Find(query); !row.is_null()) throw Damage("unreadable: " + row.dump());
}

Database::~Database() = default;

void Database::InTransaction(const std::function<void()>& work) {
    try {
        Attempt(work, /*asWriter=*/false);
    } catch (const StaleSnapshot&) {
        Attempt(work, /*asWriter=*/true);
    }
}

void Database::Attempt(const std::function<void()>& work, bool asWriter) {
    if (asWriter && m_writersTurn) m_writing = std::unique_lock(*m_writersTurn);
    try {
        Query(asWriter ? "BEGIN IMMEDIATE" : "BEGIN");
        work();
        Query("COMMIT");
    } catch (...) {
        if (!sqlite3_get_autocommit(m_connection.get())) Query("ROLLBACK");
        if (m_writing) m_writing.unlock();
        throw;
    }
    if (m_writing) m_writing.unlock();
}

Database::Work Database::WorkDone() { return {s_steps.load(), s_bytes.load()}; }

Json Database::Run(const char* sql, std::initializer_list<Json> values) {
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(Prepare(sql), sqlite3_reset);
    uint64_t bytes = 0;
    int index = 0;
    for (const Json& value : values)
        if (Bind(statement.get(), ++index, value, bytes) != SQLITE_OK) Fail();

    // A reader becomes the writer at its first write, and waits here for its turn.
    const bool inTransaction = !sqlite3_get_autocommit(m_connection.get());
    const bool becomesWriter = m_writersTurn && inTransaction && !m_writing && !sqlite3_stmt_readonly(statement.get());
    if (becomesWriter) m_writing = std::unique_lock(*m_writersTurn);

    Json rows = Json::array();
    int result;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(ReadRow(statement.get(), bytes));
    s_steps += sqlite3_stmt_status(statement.get(), SQLITE_STMTSTATUS_VM_STEP, /*reset=*/1);
    s_bytes += bytes;
    if (becomesWriter && IsBusy(result)) throw StaleSnapshot{};
    if (result != SQLITE_DONE) Fail();
    return rows;
}

sqlite3_stmt* Database::Prepare(const char* sql) {
    auto& cached = m_statements[sql];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
        cached.reset(statement);
    }
    return cached.get();
}

void Database::RunScript(const std::string& sql) {
    if (sqlite3_exec(m_connection.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

void Database::Migrate() {
    const auto steps = SchemaSteps();
    const auto version = Find("PRAGMA user_version").at("user_version").get<size_t>();
    if (version > steps.size()) throw std::runtime_error("The database was written by a newer server");
    if (version == steps.size()) return;

    for (const char* step : steps.subspan(version)) RunScript(step);
    RunScript(fmt::format("PRAGMA user_version = {}", steps.size()));
}

int Database::ChangedRows() const { return sqlite3_changes(m_connection.get()); }

void Database::Fail() const {
    const std::string message = fmt::format("Database: {}", sqlite3_errmsg(m_connection.get()));
    if (IsDamage(sqlite3_extended_errcode(m_connection.get()))) throw Damage(message);
    throw std::runtime_error(message);
}

} // namespace server
