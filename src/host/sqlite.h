/// As much of SQLite as the preference store needs, with owners for its handles and exceptions for
/// its result codes.
#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "host/handle.h"

namespace bublina::sqlite {

struct Error : std::runtime_error {
    explicit Error(sqlite3* connection)
        : std::runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}

    int code;
};

class Statement {
public:
    Statement(sqlite3* connection, const char* sql);

    /// Rewinds the statement and binds its two parameters. `text` must outlive the steps.
    Statement& bind(const std::string& text, int number);
    /// Whether there is a row to read.
    bool step();

    std::string text(int column) const;
    int number(int column) const;

private:
    Handle<sqlite3_stmt, sqlite3_finalize> m_statement;
};

/// Closing it rolls an unfinished transaction back.
class Connection {
public:
    Connection(const std::string& name, int flags);

    void setPatience(int milliseconds);  ///< How long to wait for another process's lock.
    void execute(const char* sql);
    Statement prepare(const char* sql) { return {m_connection.get(), sql}; }

private:
    Handle<sqlite3, sqlite3_close> m_connection;
};

}  // namespace bublina::sqlite
