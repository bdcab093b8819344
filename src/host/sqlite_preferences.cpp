/*
 * Stores integers by key in a SQLite file, behind two layers in memory: m_stored mirrors the
 * table, and m_pending with m_clearPending holds what is not yet written. set() and clear() touch
 * memory only, and commit() writes the pending part in one transaction. Work on the file goes
 * through attempt(), which opens it, handles damage and reports trouble; only the read-only
 * snapshot goes round it. What cannot be written stays pending for the next commit().
 */
#include "host/sqlite_preferences.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace bublina {
namespace {

namespace fs = std::filesystem;

/// Long enough to sit out another copy's commit, short enough not to look like a hang.
constexpr int kPatienceMs = 200;
constexpr int kLastChancePatienceMs = 2000;

/// SQLITE_ERROR means that our own statements do not fit the file's table.
bool meansDamage(const sqlite::Error& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB ||
           error.code == SQLITE_ERROR;
}

fs::path homeFolder() {
    // An empty HOME is passed over. Next comes the user's entry in the password database, and last
    // the working directory.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* const user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

fs::path unusedNameForDamaged(const fs::path& file) {
    for (int number = 1;; ++number) {
        const fs::path name = file.string() + ".damaged-" + std::to_string(number);
        std::error_code ignored;
        if (!fs::exists(name, ignored)) return name;
    }
}

std::string uriOf(const fs::path& file) {
    String path = fromUtf8(file.string());
    // The percent sign must go first. Otherwise "a?b" would become "a%3Fb" and then "a%253Fb",
    // which names another file.
    path = replaceAll(replaceAll(replaceAll(path, u"%", u"%25"), u"?", u"%3F"), u"#", u"%23");
    return "file:" + toUtf8(path);
}

}  // namespace

fs::path defaultProgressFile() {
    const char* const variable = std::getenv("XDG_DATA_HOME");
    // Only an absolute path from the variable is used; otherwise the folder is .local/share in the
    // home folder.
    const fs::path dataHome = variable ? variable : "";
    return (dataHome.is_absolute() ? dataHome : homeFolder() / ".local/share") /
           "bublina/progress.db";
}

SqlitePreferences::SqlitePreferences(fs::path file, Log& log)
    : m_file(std::move(file)), m_log(log) {
    if (!attempt(&SqlitePreferences::readChanges, kPatienceMs)) readWithoutLocks();
}

SqlitePreferences::~SqlitePreferences() {
    if (hasPending() && !attempt(&SqlitePreferences::writePending, kLastChancePatienceMs)) {
        m_log.error("The latest progress is lost: " + m_file.string() + " could not be written.");
    }
}

int SqlitePreferences::get(const std::string& key) {
    if (const auto pending = m_pending.find(key); pending != m_pending.end()) {
        return pending->second;
    }
    // However many keys are asked for, the file is checked at most once between two calls of
    // commit(), which clears the flag even when it has nothing to write.
    if (!std::exchange(m_readThisFrame, true)) {
        attempt(&SqlitePreferences::readChanges, usualPatienceMs());
    }
    return storedValue(key);
}

int SqlitePreferences::storedValue(const std::string& key) const {
    const auto stored = m_stored.find(key);
    // After clear() the old rows count as gone although they are still in the file and in
    // m_stored. A key without a row reads as 0.
    return m_clearPending || stored == m_stored.end() ? 0 : stored->second;
}

void SqlitePreferences::set(const std::string& key, int value) {
    m_pending[key] = value;
}

void SqlitePreferences::clear() {
    // Earlier changes are dropped, later ones survive: after set a, clear, set b, the table is
    // emptied and then b is written.
    m_pending.clear();
    m_clearPending = true;
}

void SqlitePreferences::commit() {
    m_readThisFrame = false;
    if (hasPending() && attempt(&SqlitePreferences::writePending, usualPatienceMs())) {
        // Only a successful write ends the trouble, so the next failure is logged again and the
        // normal patience returns.
        m_troubleReported = false;
    }
}

/// Trouble that lasts must not slow every frame down.
int SqlitePreferences::usualPatienceMs() const {
    return m_troubleReported ? 0 : kPatienceMs;
}

// Runs `work` on an open connection, and a second time only if the first failure meant damage and
// the file could be moved away. Other failures give false, and are logged once until a write
// succeeds.
bool SqlitePreferences::attempt(void (SqlitePreferences::*work)(), int patienceMs) {
    for (bool mayStartAfresh = true;; mayStartAfresh = false) {
        try {
            open(patienceMs);
            (this->*work)();
            return true;
        } catch (const sqlite::Error& error) {
            const bool moved = mayStartAfresh && meansDamage(error) && moveAside(error);
            // Closing rolls back a half-done transaction and makes the next open() start from
            // nothing.
            m_connection.reset();
            if (moved) continue;
            if (!std::exchange(m_troubleReported, true)) {
                m_log.error("Cannot save progress to " + m_file.string() + ": " + error.what() +
                            ". It is kept in memory and will be saved as soon as possible.");
            }
            return false;
        }
    }
}

void SqlitePreferences::open(int patienceMs) {
    if (m_connection) return m_connection->setPatience(patienceMs);

    std::error_code reportedByTheOpen;
    // A failure here is not checked, because the open that follows then fails and throws.
    fs::create_directories(m_file.parent_path(), reportedByTheOpen);
    // The version number can be compared only within one connection, so a new one must read the
    // whole table.
    m_storedVersion.reset();
    m_connection.emplace(m_file.string(),
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    // Set before the statements below, which may themselves need a lock.
    m_connection->setPatience(patienceMs);
    m_connection->execute(
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value INTEGER NOT NULL)"
        " WITHOUT ROWID");
}

void SqlitePreferences::readChanges() {
    auto version = m_connection->prepare("PRAGMA data_version");
    version.step();
    // The number changes when another connection commits, not after our own writes. That is why
    // writePending() updates m_stored itself.
    if (m_storedVersion == version.number(0)) return;
    readAll(*m_connection);
    m_storedVersion = version.number(0);
}

void SqlitePreferences::readAll(sqlite::Connection& connection) {
    decltype(m_stored) values;
    auto rows = connection.prepare("SELECT key, value FROM preferences");
    while (rows.step()) values[rows.text(0)] = rows.number(1);
    // Replaced only after the last row, so an error halfway keeps the earlier values.
    m_stored = std::move(values);
}

/// In WAL mode even a reader writes a side file, which a full or read-only disk refuses. The
/// learner should still see their progress.
void SqlitePreferences::readWithoutLocks() {
    try {
        // "immutable" tells SQLite that the file does not change, so it takes no locks and needs
        // no side files.
        sqlite::Connection snapshot(uriOf(m_file) + "?immutable=1",
                                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        readAll(snapshot);
    } catch (const sqlite::Error&) {
        // The trouble is reported already.
    }
}

void SqlitePreferences::writePending() {
    // Takes the write lock at once, so no other process can commit between the read and the
    // writes.
    m_connection->execute("BEGIN IMMEDIATE");
    readChanges();  // Under the lock, so what counts as unchanged below really is.
    if (m_clearPending) m_connection->execute("DELETE FROM preferences");
    auto write = m_connection->prepare("REPLACE INTO preferences(key, value) VALUES(?1, ?2)");
    for (const auto& [key, value] : m_pending) {
        // A stored 5 set to 5 again is skipped, and so is a 0 for a key without a row, since that
        // reads as 0 anyway.
        if (value != storedValue(key)) write.bind(key, value).step();
    }
    m_connection->execute("COMMIT");

    // Memory changes only after the commit has succeeded; an exception before this point leaves
    // all of it pending.
    if (std::exchange(m_clearPending, false)) m_stored.clear();
    for (const auto& [key, value] : m_pending) m_stored[key] = value;
    m_pending.clear();
}

bool SqlitePreferences::moveAside(const sqlite::Error& damage) {
    const fs::path aside = unusedNameForDamaged(m_file);
    std::error_code error;
    fs::rename(m_file, aside, error);
    if (error) return false;
    // SQLite finds these by the database's name, so they must not stay behind for the new file.
    // Either may be absent, so errors are ignored.
    for (const char* side : {"-wal", "-shm"}) {
        fs::rename(m_file.string() + side, aside.string() + side, error);
    }
    m_log.error("The progress file was damaged (" + std::string(damage.what()) +
                ") and has been moved to " + aside.string() + ".");

    // Whatever was read before the damage goes into the new file.
    if (!m_clearPending) m_pending.insert(m_stored.begin(), m_stored.end());
    return true;
}

}  // namespace bublina
