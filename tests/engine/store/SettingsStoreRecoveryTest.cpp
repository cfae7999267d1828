/*
 * Checks what the store does when its file or folder cannot be used. Tests plant bad content at
 * the path of the settings file, open a store there, and then look at the folder and the captured
 * log. Unusable content has to be renamed, not deleted, with a fresh store in its place, while an
 * empty file simply counts as a new store. If the folder itself cannot be made, values live in
 * memory. Stores opened as temporaries close at the end of their statement, so the next `open()`
 * starts from the files.
 */
#include "engine/store/SettingsStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace engine {
namespace {

using test::LogCapture;
using test::TempFolder;

// Binary mode, so the bytes compare exactly with what was written. A file that cannot be opened
// reads as an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// Members are public because the content functions in `damagedFiles` are not part of the class but
// call into the fixture.
class SettingsStoreRecoveryTest : public ::testing::Test {
public:
    std::unique_ptr<SettingsStore> open() { return SettingsStore::open(folder.path()); }
    std::filesystem::path file() const { return folder.path() / "settings.db"; }

    // Files of the folder whose names start with "settings.db.bad-".
    std::vector<std::filesystem::path> asideFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("settings.db.bad-")) {
                found.push_back(entry.path());
            }
        }
        // Directory order is unspecified. After sorting, "x" comes before "x-wal", so the bad
        // database precedes its companions.
        std::sort(found.begin(), found.end());
        return found;
    }

    // A real settings file spread over many pages.
    std::string wellFilledDatabase() {
        {
            // The inner scope closes the store before the file is read. While it is open, changes
            // may still sit in the log beside the file.
            const auto store = open();
            for (int item = 0; item < 300; ++item) {
                store->SetInt("shopObjectType3objectInUseWhichSpot" + std::to_string(item), item);
            }
        }
        return readFile(file());
    }

    TempFolder folder;
    LogCapture log;
};

struct DamagedFile {
    const char* name;
    // Builds the content on demand and takes the fixture because the truncated case needs a real
    // store to cut in half.
    std::string (*content)(SettingsStoreRecoveryTest&);
};

const DamagedFile damagedFiles[] = {
    {"garbage", [](SettingsStoreRecoveryTest&) { return std::string(5000, '\x5a') + "not a database"; }},
    {"garbled header",
     [](SettingsStoreRecoveryTest&) {
         // The length 16 is given so that the zero byte ending the signature is included. With the
         // 4080 bytes after it the file has 4096, a valid signature followed by nonsense.
         return std::string("SQLite format 3\0", 16) + std::string(4080, '\xff');
     }},
    {"truncated",
     [](SettingsStoreRecoveryTest& test) {
         const std::string whole = test.wellFilledDatabase();
         // The header survives and only the later pages are missing, so the damage does not show
         // in the signature.
         return whole.substr(0, whole.size() / 2);
     }},
};

class DamagedFileTest : public SettingsStoreRecoveryTest,
                        public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, IsMovedAsideAndAFreshStoreStartsWithDefaults) {
    // Must run first: the truncated case fills the very file that the next line overwrites.
    const std::string damaged = GetParam().content(*this);
    writeFile(file(), damaged);
    // A leftover log must move along with its database. Left in place, it would lie beside the
    // fresh file.
    writeFile(folder.path() / "settings.db-wal", "stale log");
    {
        const auto store = open();
        // In the truncated case this key was stored as 7, so -1 shows that nothing is carried over
        // from the damaged file.
        EXPECT_EQ(store->GetInt("shopObjectType3objectInUseWhichSpot7", -1), -1);
        EXPECT_EQ(store->GetInt("lastDay", -1), -1);
        store->SetInt("currentLevel", 3);
    }
    // Sorted, the bad file comes before its companions (SQLite may have added a -shm beside the -wal).
    const auto aside = asideFiles();
    ASSERT_FALSE(aside.empty());
    const std::filesystem::path moved = aside[0];
    EXPECT_EQ(readFile(moved), damaged);
    EXPECT_EQ(readFile(moved.string() + "-wal"), "stale log");
    EXPECT_FALSE(std::filesystem::exists(moved.string() + "-shm")) << "no stray index beside it";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().back().find("moved it to " + moved.string()), std::string::npos)
        << log.lines().back();

    // The fresh file is a sound store from now on.
    EXPECT_EQ(open()->GetInt("currentLevel", 0), 3);
    // Opening again moved nothing more and, as the next line checks, logged nothing more.
    EXPECT_EQ(asideFiles(), aside);
    EXPECT_EQ(log.lines().size(), 1u);
}

// GoogleTest allows no spaces in test names, so "garbled header" becomes "garbled_header".
INSTANTIATE_TEST_SUITE_P(Contents, DamagedFileTest, ::testing::ValuesIn(damagedFiles), [](const auto& entry) {
    std::string name = entry.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

// The two opens follow each other at once, so the second name must differ even when hardly any
// time has passed. Different content shows that neither file replaced the other.
TEST_F(SettingsStoreRecoveryTest, EveryBadFileIsKeptUnderItsOwnName) {
    writeFile(file(), "first garbage that is long enough to be no database at all......................");
    open();
    writeFile(file(), "second garbage that is long enough to be no database at all.....................");
    open();
    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(readFile(aside[0]), readFile(aside[1]));
}

// SQLite takes a file of zero bytes for a new database, so it is neither damage nor worth a log
// line.
TEST_F(SettingsStoreRecoveryTest, EmptyFileIsAnEmptyStore) {
    writeFile(file(), "");
    open()->SetInt("currentLevel", 2);
    EXPECT_EQ(open()->GetInt("currentLevel", 0), 2);
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_TRUE(log.lines().empty());
}

// A directory cannot be opened as a database but can be renamed like a file, so it takes the same
// path as damaged content.
TEST_F(SettingsStoreRecoveryTest, FolderInPlaceOfTheFileIsMovedAside) {
    std::filesystem::create_directory(file());
    open()->SetInt("currentLevel", 2);
    EXPECT_EQ(open()->GetInt("currentLevel", 0), 2);
    ASSERT_EQ(asideFiles().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(asideFiles()[0]));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SettingsStoreRecoveryTest, UncreatableDataFolderKeepsSettingsInMemory) {
    // A plain file stands where a parent folder would be needed, so creating "recess" below it
    // fails whatever the user's permissions are.
    writeFile(folder.path() / "plain-file", "a file, not a folder");
    const auto store = SettingsStore::open(folder.path() / "plain-file" / "recess");
    store->SetInt("currentLevel", 4);
    EXPECT_EQ(store->GetInt("currentLevel", 0), 4);
    // An empty path is how the store shows that nothing is saved.
    EXPECT_TRUE(store->file().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("in memory only"), std::string::npos) << log.lines()[0];
}

} // namespace
} // namespace engine
