/*
 * Lends each caller a connection of its own, reusing an idle one with its prepared statements
 * before opening another, and takes it back when the work ends or throws.
 */
#include "server/store/DatabasePool.h"

namespace server {

DatabasePool::DatabasePool(const std::filesystem::path& file, Database::OnDamage onDamage) : m_file(file) {
    // The first connection checks and migrates the file; the others can then take it as it is.
    const Database checked(file, onDamage);
}

void DatabasePool::Use(const std::function<void(Database&)>& work) {
    std::unique_ptr<Database> connection = Borrow();
    try {
        work(*connection);
    } catch (...) {
        // InTransaction rolls back before its exception gets here, so the connection can serve the
        // next caller.
        Return(std::move(connection));
        throw;
    }
    Return(std::move(connection));
}

std::unique_ptr<Database> DatabasePool::Borrow() {
    {
        const std::lock_guard lock(m_idleMutex);
        if (!m_idle.empty()) {
            std::unique_ptr<Database> connection = std::move(m_idle.back());
            m_idle.pop_back();
            return connection;
        }
    }
    // The lock is released by now, so opening the file holds up no other borrower.
    return std::make_unique<Database>(m_file, m_writersTurn);
}

void DatabasePool::Return(std::unique_ptr<Database> connection) {
    const std::lock_guard lock(m_idleMutex);
    m_idle.push_back(std::move(connection));
}

} // namespace server
