/*
 * Runs one scenario against each fault that `FaultyVfs` can inject. Progress is saved on the
 * normal file system, the store is reopened with the fault on, and values are read and changed.
 * The fault is then cleared, one more write is made, and a final store on the normal file system
 * must find everything. The file must not be renamed as damaged at any point.
 */
#include "engine/store/SettingsStore.h"
#include "tests/engine/store/FaultyVfs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_support::FaultyVfs;

struct Fault {
    const char* name;
    // A pointer to the member, so that each case can name the switch it turns on.
    bool FaultyVfs::Faults::*flag;
};

const Fault faults[] = {
    {"disk_full", &FaultyVfs::Faults::diskFull},
    {"foreign_shared_memory", &FaultyVfs::Faults::foreignSharedMemory},
    {"read_only_folder", &FaultyVfs::Faults::readOnlyFolder},
};

class SettingsStoreFaultTest : public ::testing::TestWithParam<Fault> {
public:
    // The interval is shared by all stores. At zero, the first write after the fault clears can
    // save at once instead of waiting.
    SettingsStoreFaultTest() { SettingsStore::setRetryInterval(std::chrono::milliseconds(0)); }
    ~SettingsStoreFaultTest() override { SettingsStore::setRetryInterval(std::chrono::milliseconds(5000)); }

    std::unique_ptr<SettingsStore> open() { return SettingsStore::open(folder.path()); }

    // Looks for the ".bad-" mark that the store puts in the name of a file it gives up on.
    bool anythingMovedAside() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().string().find(".bad-") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    test::TempFolder folder;
    test::LogCapture log;
};

// A fault that leaves the file intact never costs the progress in it: the store reads it, plays on in
// memory and saves there again once the fault is gone.
TEST_P(SettingsStoreFaultTest, ProgressIsKeptAndSavedOnceTheFaultIsGone) {
    // The temporary store closes at the end of this statement, before the faulty file system takes
    // over.
    open()->SetInt("currentLevel", 7);
    {
        // Declared before `store`, so it is destroyed after it and outlives the store's open
        // files.
        FaultyVfs vfs;
        FaultyVfs::faults.*GetParam().flag = true;
        const auto store = open();
        EXPECT_EQ(store->GetInt("currentLevel", 0), 7);
        store->SetInt("currentLevel", 8);
        EXPECT_EQ(store->GetInt("currentLevel", 0), 8);
        EXPECT_FALSE(anythingMovedAside());
        FaultyVfs::faults = {};
        // Writes a different key, so the 8 found later shows that the earlier change was saved
        // along with it.
        store->SetInt("coins0", 1);
    }
    const auto reopened = open();
    EXPECT_EQ(reopened->GetInt("currentLevel", 0), 8);
    EXPECT_EQ(reopened->GetInt("coins0", 0), 1);
    EXPECT_FALSE(anythingMovedAside());
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsStoreFaultTest, ::testing::ValuesIn(faults),
                         [](const auto& entry) { return std::string(entry.param.name); });

} // namespace
} // namespace engine
