/*
 * Exercises the progress store against real files: ordinary use, two connections at once, damaged
 * files, and a disk that refuses writes. Each open() makes an independent connection, so reading
 * through a new one shows what has reached the file, while reading through an existing store also
 * shows its uncommitted changes. The trouble tests set up an obstacle and hand its removal to a
 * shared check.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "support/course.h"

namespace bublina {
namespace {

namespace fs = std::filesystem;

class Store : public testing::Test {
protected:
    // No commit() is needed here: a store that goes out of scope saves what was set, and many
    // tests rely on finding this value in the file.
    Store() { open().set("old", 1); }
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    SqlitePreferences open() { return {file, log}; }

    /// The store must say so once, work from memory, and catch up after `relieve`.
    void expectRidesOutTrouble(const std::function<void()>& relieve) {
        SqlitePreferences store = open();
        for (int value = 1; value <= 3; ++value) {
            store.set("new", value);
            store.commit();
        }
        // The values are read during the trouble but checked after `relieve`, so that a failing
        // check does not have to report under a lowered file limit or another user.
        const int oldValue = store.get("old"), newValue = store.get("new");
        relieve();
        EXPECT_EQ(oldValue, 1);
        EXPECT_EQ(newValue, 3);
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Cannot save progress")));

        // Nothing is set again, so this commit must write the 3 that the earlier commits could
        // not.
        store.commit();
        EXPECT_EQ(open().get("new"), 3);
        EXPECT_EQ(open().get("old"), 1);
    }

    TempFolder folder;
    // The folder does not exist yet, so the store must create it. In an SQLite URI, an unescaped
    // question mark would start the query and cut the path short.
    const fs::path file = folder.path() / "new folder?/progress.db";
    FakeLog log;
};

TEST_F(Store, KeepsAnyKeyUntilItIsCleared) {
    // Pasted into a statement, this key would end the string literal and drop the table.
    const std::string hostile = "'); DROP TABLE preferences; --";
    open().set(hostile, -5);
    SqlitePreferences store = open();
    EXPECT_EQ(store.get(hostile), -5);
    EXPECT_EQ(store.get("never set"), 0);

    store.clear();
    store.set("after", 2);
    EXPECT_EQ(store.get("old"), 0);
    EXPECT_EQ(open().get("old"), 1) << "nothing is stored before the commit";
    store.commit();
    EXPECT_EQ(open().get("old"), 0);
    EXPECT_EQ(open().get("after"), 2);
}

TEST_F(Store, TwoCopiesKeepEachOthersProgress) {
    SqlitePreferences one = open(), other = open();
    one.set("old", 2);
    other.set("new", 3);
    one.commit();
    // `other` did not change "old", so its later commit must leave the 2 that `one` has just
    // stored.
    other.commit();
    EXPECT_EQ(other.get("old"), 2);
    EXPECT_EQ(one.get("new"), 3);

    open().set("unseen", 4);
    // `one` has not read this key, so a 0 must be written even where it might look like no change.
    one.set("unseen", 0);
    one.commit();
    EXPECT_EQ(open().get("unseen"), 0) << "an erase also reaches what this copy has never read";
}

TEST_F(Store, MovesEachDamagedFileAsideAndStartsAfresh) {
    std::string badPage = readFile(file);
    // The first 4096 bytes stay intact, SQLite's header among them, so this file still begins like
    // a database. The second case is wrong from its first byte.
    badPage.replace(4096, 100, 100, '\xFF');
    for (int number = 1; const std::string& damaged : {badPage, std::string(5000, 'x')}) {
        writeFile(file, damaged);
        open().set("new", number);
        const std::string aside = file.string() + ".damaged-" + std::to_string(number);
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(aside)));
        EXPECT_EQ(readFile(aside), damaged);
        // The increment comes last, so the second round expects the suffix 2 beside the first
        // damaged file.
        EXPECT_EQ(open().get("new"), number++);
    }
}

TEST_F(Store, DamageInMidRunLosesNothingThatWasRead) {
    SqlitePreferences store = open();
    // Renaming the table under the open store makes its next commit fail, though the file is still
    // a valid database.
    sqlite::Connection(file, SQLITE_OPEN_READWRITE).execute("ALTER TABLE preferences RENAME TO x");
    store.set("new", 2);
    store.commit();
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("damaged")));
    EXPECT_EQ(open().get("old"), 1);
    EXPECT_EQ(open().get("new"), 2);
}

TEST_F(Store, RidesOutALockWithoutCallingItDamage) {
    std::optional<sqlite::Connection> holder(std::in_place, file, SQLITE_OPEN_READWRITE);
    holder->execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    // Closing the connection ends its transaction and releases the lock.
    expectRidesOutTrouble([&] { holder.reset(); });
}

TEST_F(Store, RidesOutAFullDisk) {
    // By default this signal kills a process that writes beyond its limit. Ignored, it lets the
    // write fail with an error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0. The hard limit stays, so the old value can be restored
    // without privileges.
    const rlimit noRoom{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &noRoom);
    expectRidesOutTrouble([&] { setrlimit(RLIMIT_FSIZE, &usual); });
}

TEST_F(Store, RidesOutAReadOnlyFolder) {
    constexpr uid_t kNobody = 65534;
    const uid_t self = geteuid();
    // Other users need to pass through the outer folder, or the switch to another user below would
    // block access to the file altogether.
    fs::permissions(folder.path(), fs::perms(0755));
    fs::permissions(file.parent_path(), fs::perms(0555));
    // Permissions do not bind root, so a root run takes on another effective user. Its real user
    // stays root, which allows the way back.
    if (self == 0 && seteuid(kNobody) != 0) GTEST_SKIP() << "root may write anywhere";
    expectRidesOutTrouble([&] {
        ASSERT_EQ(seteuid(self), 0);
        fs::permissions(file.parent_path(), fs::perms(0755));
    });
}

TEST_F(Store, LiesInTheDataHome) {
    setenv("HOME", "/home/eva", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultProgressFile(), "/data/bublina/progress.db");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(defaultProgressFile(), "/home/eva/.local/share/bublina/progress.db");
}

}  // namespace
}  // namespace bublina
