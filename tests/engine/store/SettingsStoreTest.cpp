/*
 * Checks the everyday contract of the settings store: defaults, reading back, number types and
 * what lands in the file. Values go in through one store and are checked through it, through a
 * second store opened later, or through a plain SQLite connection. `runSql` plants rows that the
 * store would not write itself, and `sqliteAnswer` reads rows while the store may still be open. A
 * planted row is seen only by a store opened afterwards in these tests, so the order is write,
 * close, plant, reopen.
 */
#include "engine/store/SettingsStore.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace engine {
namespace {

using test::LogCapture;
using test::TempFolder;

// Reads a settings file the way any other SQLite client would.
std::string sqliteAnswer(const std::filesystem::path& file, const char* sql, std::string_view key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // Returned when no row matches, and also when the file or the statement cannot be used, so a
    // failure shows up as a mismatch in the caller.
    std::string answer = "<no row>";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // Copied into the string now, because SQLite's text is valid only until the statement
            // is finalized.
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return answer;
}

// Needs the table to exist already, so callers write something through a store first. It returns
// void because ASSERT_EQ does not compile in a function that returns a value.
void runSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SettingsStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStore> open() { return SettingsStore::open(folder.path()); }
    std::filesystem::path file() const { return folder.path() / "settings.db"; }

    TempFolder folder;
    LogCapture log;
};

TEST_F(SettingsStoreTest, FreshStoreReadsEveryKeyAsTheDefaultItIsGiven) {
    const auto store = open();
    EXPECT_EQ(store->GetInt("newOrder12", 12), 12);
    EXPECT_EQ(store->GetInt("lastDay", -1), -1);
    EXPECT_EQ(store->GetInt("keysOn", 1), 1);
    EXPECT_EQ(store->GetInt("currentLevel", 0), 0);
    EXPECT_EQ(store->GetFloat("coins0", 0.0f), 0.0f);
    // The same key with another default: the read just before must not have stored its 0.
    EXPECT_EQ(store->GetFloat("coins0", 2.5f), 2.5f);
    EXPECT_EQ(store->file(), std::filesystem::absolute(file()));
    EXPECT_TRUE(log.lines().empty());
}

// The keys cover letter case, SQL quoting and the empty string, and the values cover both ends of
// int. "keys" and "Keys" hold different values, while "keyS" was never written and must give its
// default.
TEST_F(SettingsStoreTest, ValuesReadBackAtOnceAndAfterReopening) {
    struct IntCase {
        std::string key;
        int value;
    };
    // Keys are compared exactly and reach SQLite only as bound text, quotes and all.
    const std::vector<IntCase> ints = {{"currentLevel", 41},
                                       {"lastDay", -1},
                                       {"keys", INT_MAX},
                                       {"Keys", INT_MIN},
                                       {"kidStuff12room2", 1},
                                       {"it's\"; DROP TABLE settings;--", 7},
                                       {"", 3},
                                       {"newOrder3", 9}};
    // 1e-38 is below the smallest normal float, about 1.18e-38, so it also checks that the trip
    // through the file loses no precision there.
    const std::vector<std::pair<std::string, float>> floats = {
        {"coins0", 1234.5f}, {"tiny", 1e-38f}, {"neg", -0.25f}};
    {
        const auto store = open();
        // newOrder3 gets 4 here and 9 from the list, so both the open and the reopened store must
        // answer 9.
        store->SetInt("newOrder3", 4); // overwritten below: the last write wins
        for (const auto& [key, value] : ints) {
            store->SetInt(key, value);
            EXPECT_EQ(store->GetInt(key, 0), value) << key;
        }
        for (const auto& [key, value] : floats) {
            store->SetFloat(key, value);
            EXPECT_EQ(store->GetFloat(key, 0.0f), value) << key;
        }
    }
    const auto reopened = open();
    for (const auto& [key, value] : ints) {
        EXPECT_EQ(reopened->GetInt(key, 0), value) << key;
    }
    for (const auto& [key, value] : floats) {
        EXPECT_EQ(reopened->GetFloat(key, 0.0f), value) << key;
    }
    EXPECT_EQ(reopened->GetInt("keyS", -5), -5);
    EXPECT_TRUE(log.lines().empty());
}

// An integer in a float key or a real in an integer key (the sqlite3 shell, an older build) is read
// as the type asked for and said once; it is never dropped for the next write to overwrite.
TEST_F(SettingsStoreTest, AValueOfTheOtherTypeIsConvertedAndSaidOnce) {
    open()->SetInt("currentLevel", 1);
    // currentLevel already exists as the integer 1, and the conflict clause turns it into the real
    // 12.0. The other three rows are new.
    runSql(file(), "INSERT INTO settings VALUES('coins0', 250), ('currentLevel', 12.0), ('lastDay', 1e20),"
                   " ('half', 2.5) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    const auto store = open();
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
    };
    // As an int, 1e20 is clamped to the largest int and 2.5 loses its fraction to become 2. The
    // integer 250 reads as 250.0f.
    for (const Case c : {Case{"coins0", 250, 250.0f}, Case{"currentLevel", 12, 12.0f},
                         Case{"lastDay", std::numeric_limits<int>::max(), 1e20f}, Case{"half", 2, 2.5f}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store->GetFloat(c.key, -1.0f), c.asFloat);
    }
    // A second read of coins0 as the wrong type. The count stays at four, one line per key and not
    // per read.
    store->GetFloat("coins0", 0.0f);
    EXPECT_EQ(log.lines().size(), 4u) << "one line for each key read as the other type";
    store->SetInt("switched", 3);
    store->SetFloat("switched", 0.5f); // a key takes the type of its last write
    EXPECT_EQ(open()->GetFloat("switched", 0.0f), 0.5f);
}

// NaN is unequal even to itself, so only `isnan` can check it. SQLite turns a NaN bound as a real
// into NULL, so getting NaN back depends on how the store treats such a row.
TEST_F(SettingsStoreTest, NotANumberBalanceIsKeptForItsOwnerToRepair) {
    open()->SetFloat("coins0", std::nanf(""));
    EXPECT_TRUE(std::isnan(open()->GetFloat("coins0", 0.0f)));
}

TEST_F(SettingsStoreTest, OtherClientsSeeCommittedIntegersAndReals) {
    const auto store = open();
    store->SetInt("lastDay", 300);
    store->SetFloat("coins0", 42.0f); // a whole number, still a float key
    store->SetFloat("ratio", 0.75f);
    const char* typeOf = "SELECT typeof(value) FROM settings WHERE key = ?1";
    const char* valueOf = "SELECT value FROM settings WHERE key = ?1";
    // Asked while the store is still open: each change is committed the moment it is made.
    EXPECT_EQ(sqliteAnswer(file(), typeOf, "lastDay"), "integer");
    EXPECT_EQ(sqliteAnswer(file(), valueOf, "lastDay"), "300");
    EXPECT_EQ(sqliteAnswer(file(), typeOf, "coins0"), "real");
    // The ".0" is how SQLite prints a real. Had the store written 42.0f as an integer, the answer
    // would be "42".
    EXPECT_EQ(sqliteAnswer(file(), valueOf, "coins0"), "42.0");
    EXPECT_EQ(sqliteAnswer(file(), typeOf, "ratio"), "real");
    EXPECT_EQ(sqliteAnswer(file(), "PRAGMA journal_mode", ""), "wal");
}

// Text and a blob are not numbers, 9000000000 is above the largest int, 2147483647, and 1e300 is
// above the largest float, about 3.4e38. All four read as the default and share a single log line.
TEST_F(SettingsStoreTest, RowsOfOtherTypesAreSkippedAndLeftInTheFile) {
    open()->SetInt("currentLevel", 8);
    runSql(file(), "INSERT INTO settings VALUES('name', 'text'), ('huge', 9000000000), ('blob', x'00ff'),"
                   " ('farAway', 1e300)");
    const auto store = open();
    EXPECT_EQ(store->GetInt("currentLevel", 0), 8);
    EXPECT_EQ(store->GetInt("name", -1), -1);
    EXPECT_EQ(store->GetInt("huge", -1), -1);
    EXPECT_EQ(store->GetInt("blob", -1), -1);
    EXPECT_EQ(store->GetFloat("farAway", -1.0f), -1.0f);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("ignored 4 stored values"), std::string::npos) << log.lines()[0];
    // Opening the store must not have deleted or rewritten the row it could not use.
    EXPECT_EQ(sqliteAnswer(file(), "SELECT value FROM settings WHERE key = ?1", "huge"), "9000000000");
}

TEST_F(SettingsStoreTest, InMemoryStoreKeepsValuesWithoutAnyFile) {
    const auto store = SettingsStore::inMemory();
    store->SetInt("currentLevel", 2);
    store->SetFloat("coins0", 30.0f);
    EXPECT_EQ(store->GetInt("currentLevel", 0), 2);
    EXPECT_EQ(store->GetFloat("coins0", 0.0f), 30.0f);
    EXPECT_TRUE(store->file().empty());
    // A second in-memory store starts empty, so the two share no values.
    EXPECT_EQ(SettingsStore::inMemory()->GetInt("currentLevel", 0), 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace
} // namespace engine
