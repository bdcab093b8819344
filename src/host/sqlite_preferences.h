/// The learner's progress on disk: table `preferences(key, value)` of an SQLite file in WAL mode.
///
/// A commit is one transaction and writes only the keys that changed, so two running copies keep
/// each other's progress. While the file is full, read-only or busy, the store says so once, works
/// from memory and tries again at every commit. A damaged file is moved aside, never deleted.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>

#include "host/sqlite.h"
#include "platform/ports.h"

namespace bublina {

/// $XDG_DATA_HOME/bublina/progress.db, by default under ~/.local/share.
std::filesystem::path defaultProgressFile();

class SqlitePreferences final : public Preferences {
public:
    SqlitePreferences(std::filesystem::path file, Log& log);
    ~SqlitePreferences() override;

    int get(const std::string& key) override;
    void set(const std::string& key, int value) override;
    void clear() override;
    void commit() override;

private:
    /// Runs `work` on an open connection. Returns whether it succeeded.
    bool attempt(void (SqlitePreferences::*work)(), int patienceMs);
    int storedValue(const std::string& key) const;
    int usualPatienceMs() const;
    void open(int patienceMs);
    void readChanges();
    void readAll(sqlite::Connection& connection);
    void readWithoutLocks();
    void writePending();
    bool moveAside(const sqlite::Error& damage);
    bool hasPending() const { return m_clearPending || !m_pending.empty(); }

    std::filesystem::path m_file;
    Log& m_log;
    std::optional<sqlite::Connection> m_connection;

    std::unordered_map<std::string, int> m_stored;  ///< What the file held when last seen.
    std::optional<int> m_storedVersion;             ///< Changes when another process commits.
    bool m_readThisFrame = false;

    std::map<std::string, int> m_pending;  ///< Sorted, as the table is: that writes fastest.
    bool m_clearPending = false;
    bool m_troubleReported = false;
};

}  // namespace bublina
