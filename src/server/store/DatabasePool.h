#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/store/Database.h"

namespace server {

/// The server's database, shared by the threads that answer requests. Each thread that asks gets a connection of its
/// own, so readers read beside one another and beside the writer. SQLite allows one writer at a time, so writers take
/// turns on a mutex of the process, which wakes the next at once, rather than on SQLite's own lock, which it polls.
/// A thread that waits for its turn therefore waits for the work of the writers before it, never for a reader.
class DatabasePool {
public:
    /// Checks the file and brings it up to date, as Database does.
    DatabasePool(const std::filesystem::path& file, Database::OnDamage onDamage);

    /// Runs `work` with a connection that no other thread uses meanwhile. Safe from any thread.
    void Use(const std::function<void(Database&)>& work);

private:
    std::unique_ptr<Database> Borrow();
    void Return(std::unique_ptr<Database> connection);

    const std::filesystem::path m_file;
    std::mutex m_writersTurn;
    std::mutex m_idleMutex;
    /// One for each thread that has asked at once, at most.
    std::vector<std::unique_ptr<Database>> m_idle;
};

} // namespace server
