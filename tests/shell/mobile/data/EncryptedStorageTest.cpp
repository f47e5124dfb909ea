/*
 * Checks what the app's storage class keeps on the device, how it converts dates and how it
 * behaves when the store cannot write or does not exist. Values go in through the storage class
 * and are checked either by reading them back through it or by asking the encrypted store directly
 * for the raw text. Each test has its own temporary data home and a clock that stands still, so
 * dates and generated ids are exact. Two tests fork, one to show that values outlive a process and
 * one to confine a file size limit to a child.
 */
#include "shell/mobile/data/EncryptedStorage.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/random/CurrentRandom.h"
#include "platform/store/EncryptedLocalStore.h"
#include "platform/store/StoreSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using mobile::data::EncryptedStorage;
using platform::store::EncryptedLocalStore;

namespace {

// In milliseconds, the unit of the moments used here.
constexpr double HOUR = 60 * 60 * 1000.0;
// 2026-12-27 00:00 UTC.
constexpr double DEC_27 = 1798329600000;

// Gives the same number at every draw, which makes an id built from chance predictable.
class FixedRandom : public platform::random::RandomSource {
public:
    explicit FixedRandom(double value) : _value(value) {}
    double uniform() override { return _value; }

private:
    double _value;
};

// The device's clock stands at noon UTC of 27 December.
class EncryptedStorageTest : public ::testing::Test {
protected:
    // The zone takes whole minutes, so -5 hours becomes -300.
    void inZone(double offsetHours) {
        scheduler.setTimeZone(platform::loop::TimeZone::fixed(static_cast<int>(offsetHours * 60), ""));
    }
    // Goes round the storage class to the text the store holds; an item never written gives no
    // value, which differs from an empty text.
    static std::optional<std::string> stored(const char* item) { return EncryptedLocalStore().get(item); }

    // The data home comes first so that it is in place before the other members, and the scheduler
    // must precede the guard that installs it.
    platform::store::testsupport::TemporaryDataHome home;
    platform::loop::ManualScheduler scheduler{DEC_27 + 12 * HOUR};
    platform::loop::CurrentScheduler installed{scheduler};
};

// A device where the encrypted store cannot be kept: its folder is taken by a file.
class UnsupportedStoreTest : public EncryptedStorageTest {
protected:
    // Runs once the temporary home exists but before the test body, so the first use of the store
    // already meets the file.
    void SetUp() override { std::ofstream(home.storeDirectory()) << "not a folder"; }
};

// Joins the raw bytes of the files directly in the folder, so one search covers them all.
std::string everyFileIn(const std::filesystem::path& directory) {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        all += content.str();
    }
    return all;
}

} // namespace

TEST_F(EncryptedStorageTest, ItemsWrittenByOneProcessAreReadByTheNextAndNeverStandInTheClear) {
    // The child inherits the temporary home but shares no memory with the parent after the fork,
    // so whatever the parent reads must have come from disk.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        EncryptedStorage storage;
        mobile::model::User user;
        user.setUserName("anna@example.org");
        user.setPWD("Kq9-pass-word");
        user.setRememberState(1);
        storage.setUserData(user);
        storage.setVolumeControl(true);
        storage.setUpdateRemember(DEC_27 + 5 * HOUR);
        storage.setGlobalFreespin(DEC_27 + 6 * HOUR);
        // Leaves without running destructors or the test framework's exit code, so the child's
        // copy of the fixture cannot tear down the home the parent still needs. The exit code
        // tells whether an id was made.
        _exit(EncryptedStorage::getUniqueUserId().empty() ? 1 : 0);
    }
    int status = 0;
    // Waits for the child to finish, so that all its writes are done before the parent reads.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EncryptedStorage storage;
    const auto user = storage.UserData();
    EXPECT_EQ(user->UserName(), "anna@example.org");
    EXPECT_EQ(user->PWD(), "Kq9-pass-word");
    EXPECT_TRUE(user->VolumeControl());
    EXPECT_EQ(user->rememberState(), 1);
    // Written as 05:00 and read back as midnight: only the day survives.
    EXPECT_EQ(storage.UpdateRemember(), DEC_27);
    EXPECT_EQ(storage.GlobalFreespin(), DEC_27);
    const std::string id = EncryptedStorage::getUniqueUserId();
    EXPECT_EQ(stored(EncryptedStorage::UNIQUE_USER_ID), id);

    const std::string files = everyFileIn(home.storeDirectory());
    // The list holds an item name and the stored date besides the personal values, so names as
    // well as contents must be unreadable.
    for (const std::string& clear :
         std::vector<std::string>{"anna@example.org", "Kq9-pass-word", "USERPWD", id, "1798329600000"}) {
        EXPECT_EQ(files.find(clear), std::string::npos) << clear;
    }
}

TEST_F(EncryptedStorageTest, ADateIsKeptAsMidnightUtcOfItsLocalCalendarDay) {
    struct Case {
        const char* name;
        double zoneHours;
        double utcMoment;
    };
    // Every moment below is on 27 December in its zone's local time.
    const std::vector<Case> cases = {
        {"east, 00:30 local", 1, DEC_27 - 0.5 * HOUR},
        {"east, 23:30 local", 1, DEC_27 + 22.5 * HOUR},
        {"west, 00:30 local", -5, DEC_27 + 5.5 * HOUR},
        {"west, 23:30 local", -5, DEC_27 + 28.5 * HOUR},
        {"UTC, 00:00", 0, DEC_27},
        {"far east, 00:30 local", 14, DEC_27 - 13.5 * HOUR},
    };
    for (const auto& c : cases) {
        inZone(c.zoneHours);
        EncryptedStorage storage;
        storage.setUpdateRemember(c.utcMoment);
        storage.setGlobalFreespin(c.utcMoment);
        EXPECT_EQ(stored(EncryptedStorage::ITEM_UPDATE_REMEMBER), "1798329600000") << c.name;
        EXPECT_EQ(stored(EncryptedStorage::ITEM_GLOBAL_FREESPIN_CURRENT_DATE), "1798329600000") << c.name;
        EXPECT_EQ(storage.UpdateRemember(), DEC_27) << c.name;
    }
}

// Keeps two cases apart: an item that is absent gives no value, while text that is no date gives a
// value that is NaN.
TEST_F(EncryptedStorageTest, AMissingDateIsNoneAndAnUnreadableOneIsNotANumber) {
    EncryptedStorage storage;
    EXPECT_EQ(storage.UpdateRemember(), std::nullopt);
    EXPECT_EQ(storage.GlobalFreespin(), std::nullopt);
    EncryptedLocalStore().set(EncryptedStorage::ITEM_UPDATE_REMEMBER, "next week");
    ASSERT_TRUE(storage.UpdateRemember());
    // NaN is unequal even to itself, so an equality check could not show it.
    EXPECT_TRUE(std::isnan(*storage.UpdateRemember()));
}

TEST_F(EncryptedStorageTest, EveryUserDataReadRefillsTheOneRecordAndDropsChangesMadeToIt) {
    EncryptedLocalStore().set(EncryptedStorage::USERNAME, "anna");
    EncryptedStorage storage;
    const auto first = storage.UserData();
    first->setUserName("changed");
    first->setUserNick("Anna");
    first->setCredit(12.5);
    const auto second = storage.UserData();
    // Compares the pointers: a second read hands out the same record, filled again, so a caller
    // holding the first one sees its changes vanish.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->UserName(), "anna");
    EXPECT_EQ(second->userNick(), "");
    // The credit is the start menu's, not the store's: a read leaves it.
    EXPECT_EQ(second->Credit(), 12.5);
    // Another storage object has its own record. As the first is still held here, its address
    // cannot have been reused.
    EXPECT_NE(EncryptedStorage().UserData(), first);
}

TEST_F(EncryptedStorageTest, TheSoundChoiceReadsBackAsSet) {
    EncryptedStorage storage;
    // Goes off, on and off again, so that the second "false" must replace a stored "true".
    for (bool on : {false, true, false}) {
        storage.setVolumeControl(on);
        EXPECT_EQ(stored(EncryptedStorage::USERSOUND), on ? "true" : "false");
        EXPECT_EQ(storage.UserData()->VolumeControl(), on);
    }
}

TEST_F(EncryptedStorageTest, WithoutAStoredLoginTheUserIsNotValidAlsoAfterAReminderWasSaved) {
    EncryptedStorage storage;
    EXPECT_FALSE(storage.UserData()->valid());
    EXPECT_EQ(storage.UserData()->rememberState(), -1);

    // What the update check does with the reminder choice.
    const auto user = storage.UserData();
    user->setRememberState(2);
    storage.setUserData(*user);

    // Saving the user writes the name and password even when they are empty, yet leaves the sound
    // item unwritten. The user must therefore be judged by the name's content, not by whether the
    // item exists.
    EXPECT_EQ(stored(EncryptedStorage::USERNAME), "");
    EXPECT_EQ(stored(EncryptedStorage::USERPWD), "");
    EXPECT_EQ(stored(EncryptedStorage::ITEM_REMEMBER_STATE), "2");
    EXPECT_EQ(stored(EncryptedStorage::USERSOUND), std::nullopt);
    // New storage objects show that the result comes from the store and not from the record
    // changed above.
    EXPECT_FALSE(EncryptedStorage().UserData()->valid());
    EXPECT_EQ(EncryptedStorage().UserData()->rememberState(), 2);
}

TEST_F(EncryptedStorageTest, TheUniqueUserIdIsMadeOnceFromTimeAndChance) {
    struct Case {
        const char* name;
        double chance;
        std::string id;
    };
    // The clock reads 1798372800000 and half of that is 899186400000; the id is those digits with
    // four more places. With the small factor the product is 22202133131.29392, and sixteen
    // characters end just at the point, which stays in the id.
    const std::vector<Case> cases = {
        {"sixteen digits", 0.5, "8991864000000000"},
        {"fifteen digits and the point", 0.0123456789, "222021331312939."},
    };
    for (const auto& c : cases) {
        // A new home for each row, or the second would find the first row's id.
        platform::store::testsupport::TemporaryDataHome fresh;
        FixedRandom chance(c.chance);
        platform::random::CurrentRandom installed(chance);
        EXPECT_EQ(EncryptedStorage::getUniqueUserId(), c.id) << c.name;
        EXPECT_EQ(stored(EncryptedStorage::UNIQUE_USER_ID), c.id) << c.name;
        // A different chance would give an id beginning 4495932, so getting the first one again
        // shows that it was not made anew.
        FixedRandom other(0.25);
        platform::random::CurrentRandom later(other);
        EXPECT_EQ(EncryptedStorage::getUniqueUserId(), c.id) << c.name;
    }
}

TEST_F(EncryptedStorageTest, AUniqueUserIdThatCannotBeStoredStaysTheSameForTheProcess) {
    // Asked before the limit is set, while files can still be written.
    EXPECT_TRUE(EncryptedLocalStore().isSupported());
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // No file may grow beyond a byte: the store keeps its key but cannot write its values.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{1, 1};
        setrlimit(RLIMIT_FSIZE, &tiny);
        FixedRandom first(0.5);
        platform::random::CurrentRandom installed(first);
        const std::string id = EncryptedStorage::getUniqueUserId();
        FixedRandom other(0.25);
        platform::random::CurrentRandom later(other);
        // Also requires that the store holds no id, since otherwise the match could come from disk
        // rather than from memory.
        const bool same = !id.empty() && EncryptedStorage::getUniqueUserId() == id &&
                          !EncryptedLocalStore().get(EncryptedStorage::UNIQUE_USER_ID);
        _exit(same ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a fresh id at a later call";
}

TEST_F(UnsupportedStoreTest, NothingIsKeptAndEveryReadGivesItsEmptyValue) {
    // The second round acts as another start of the app and must find nothing left by the first.
    for (int start = 0; start < 2; ++start) {
        EncryptedStorage storage;
        const auto user = storage.UserData();
        EXPECT_EQ(user->rememberState(), -1);
        EXPECT_FALSE(user->valid());
        // Here the id is empty, unlike the case where a supported store merely fails to write.
        EXPECT_EQ(EncryptedStorage::getUniqueUserId(), "");
        user->setUserName("anna");
        user->setRememberState(0);
        storage.setUserData(*user);
        storage.setVolumeControl(true);
        storage.setUpdateRemember(DEC_27);
        storage.setGlobalFreespin(DEC_27);
        EXPECT_EQ(storage.UpdateRemember(), std::nullopt);
        EXPECT_EQ(storage.GlobalFreespin(), std::nullopt);
        EXPECT_FALSE(storage.UserData()->VolumeControl());
    }
    // The blocking file must not be replaced by a folder, and as the only entry in the home it
    // shows that nothing was written beside it.
    EXPECT_TRUE(std::filesystem::is_regular_file(home.storeDirectory()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
}
