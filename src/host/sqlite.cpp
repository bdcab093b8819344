/*
 * Wraps SQLite's calls so that handles free themselves and the failures checked here become Error.
 * A Statement is used in the order bind(), step(), then text() or number() for the row that step()
 * found.
 */
#include "host/sqlite.h"

namespace bublina::sqlite {

Statement::Statement(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw Error(connection);
    }
    m_statement.reset(statement);
}

Statement& Statement::bind(const std::string& text, int number) {
    // SQLite refuses to bind to a statement that has been stepped and not reset. The reset lets
    // one statement serve many rows.
    sqlite3_reset(m_statement.get());
    sqlite3_bind_text(m_statement.get(), 1, text.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int(m_statement.get(), 2, number);
    return *this;
}

bool Statement::step() {
    const int result = sqlite3_step(m_statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        throw Error(sqlite3_db_handle(m_statement.get()));
    }
    return result == SQLITE_ROW;
}

std::string Statement::text(int column) const {
    // This call must come before the one for the length, since it may convert the value to UTF-8,
    // and the length is that of the converted text.
    const unsigned char* const bytes = sqlite3_column_text(m_statement.get(), column);
    return {bytes, bytes + sqlite3_column_bytes(m_statement.get(), column)};
}

int Statement::number(int column) const {
    return sqlite3_column_int(m_statement.get(), column);
}

Connection::Connection(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    // Stored before the check, so the handle is closed when the constructor throws, after Error
    // has read its message.
    m_connection.reset(connection);  // A failed open leaves a handle too.
    if (result != SQLITE_OK) throw Error(connection);
}

void Connection::setPatience(int milliseconds) {
    sqlite3_busy_timeout(m_connection.get(), milliseconds);
}

// May hold several statements separated by semicolons; the first that fails ends the run.
void Connection::execute(const char* sql) {
    if (sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw Error(m_connection.get());
    }
}

}  // namespace bublina::sqlite
