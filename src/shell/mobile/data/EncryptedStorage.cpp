/*
 * Keeps the user's id, login data, sound setting and two dates as text items in the device's
 * encrypted store. Reads and writes go through openStore, which yields nothing where the store is
 * unsupported, so readers then return empty results and writers only log. Dates are reduced to
 * whole days before they are written. The User object is shared with callers and refilled on each
 * UserData call.
 */
#include "shell/mobile/data/EncryptedStorage.h"

#include "foundation/logging/Logger.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/number/NumberText.h"
#include "platform/random/CurrentRandom.h"
#include "platform/store/EncryptedLocalStore.h"
#include "platform/store/StoreError.h"

#include <cmath>
#include <utility>
#include <vector>

namespace mobile::data {

namespace {

constexpr std::size_t UNIQUE_USER_ID_LENGTH = 16;
constexpr double DAY_MS = 24 * 60 * 60 * 1000.0;

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.lumora.mobile.data.EncryptedStorage");
    return instance;
}

// The device store, opened afresh for every operation so that all instances see one store; none
// where the device cannot keep it.
std::optional<platform::store::EncryptedLocalStore> openStore() {
    platform::store::EncryptedLocalStore store;
    if (!store.isSupported()) {
        logger()->warning(store.loadProblem().value_or("The encrypted store is not supported"));
        return std::nullopt;
    }
    // A supported store can still report a load problem; it is logged and the store is used all
    // the same.
    if (store.loadProblem()) {
        logger()->warning(*store.loadProblem());
    }
    return store;
}

std::optional<std::string> read(const char* item) {
    auto store = openStore();
    // A missing store and a missing item look the same to the caller: both give nullopt.
    return store ? store->get(item) : std::nullopt;
}

// Logs only the item's name, since a value may be a password. False when not all were kept.
bool write(const std::vector<std::pair<const char*, std::string>>& items) {
    auto store = openStore();
    if (!store) {
        return false;
    }
    // Items are written in list order and the first failure ends the loop, so those written before
    // it stay in the store.
    for (const auto& [item, value] : items) {
        try {
            store->set(item, value);
        } catch (const platform::store::StoreError& error) {
            logger()->severe(std::string("Cannot keep ") + item + ": " + error.what());
            return false;
        }
    }
    return true;
}

// The id made while the store could not keep it, so that the process goes on with one id.
std::optional<std::string>& unstoredUniqueUserId() {
    static std::optional<std::string> id;
    return id;
}

std::optional<double> readDate(const char* item) {
    auto text = read(item);
    return text ? std::optional(platform::number::toNumber(*text)) : std::nullopt;
}

// 00:00 UTC of the calendar date that the moment has in the device's time zone.
double dateOf(double moment) {
    const double offsetMs =
        platform::loop::CurrentScheduler::get().timeZone().utcOffsetMinutes(moment) * 60 * 1000.0;
    // Shifting by the offset before rounding down picks the local date. At 84600000 (23:30 UTC)
    // with an offset of 120 minutes the sum is 91800000, or 1.0625 days, which gives 86400000, the
    // start of the next day.
    return std::floor((moment + offsetMs) / DAY_MS) * DAY_MS;
}

void writeDate(const char* item, double moment) {
    write({{item, platform::number::toString(dateOf(moment))}});
}

} // namespace

EncryptedStorage::EncryptedStorage() : _user(std::make_shared<model::User>()) {}

// Looks for the id in the store, then in the process-wide slot, and makes a new one only when both
// are empty. Without a supported store it returns "" and makes no id.
std::string EncryptedStorage::getUniqueUserId() {
    auto store = openStore();
    if (!store) {
        return "";
    }
    if (auto stored = store->get(UNIQUE_USER_ID)) {
        return *stored;
    }
    auto& unstored = unstoredUniqueUserId();
    if (unstored) {
        // Each call tries again to store the waiting id; on success the slot is emptied and later
        // calls find the id in the store.
        if (write({{UNIQUE_USER_ID, *unstored}})) {
            return *std::exchange(unstored, std::nullopt);
        }
        return *unstored;
    }
    // The id is time multiplied by a random number and 10000, cut to 16 characters: 1700000000000
    // * 0.25 * 10000 gives "4250000000000000". A shorter text is kept whole.
    const double product = platform::loop::CurrentScheduler::get().epochMs() *
                           platform::random::CurrentRandom::get().uniform() * 10000;
    const std::string id = platform::number::toString(product).substr(0, UNIQUE_USER_ID_LENGTH);
    if (!write({{UNIQUE_USER_ID, id}})) {
        unstored = id;
    }
    return id;
}

// Returns the same object every time, so a caller that kept it sees it reset and refilled. Items
// absent from the store keep the values that reset() gave them.
const std::shared_ptr<model::User>& EncryptedStorage::UserData() {
    _user->reset();
    auto store = openStore();
    if (!store) {
        return _user;
    }
    if (auto name = store->get(USERNAME)) {
        _user->setUserName(*name);
    }
    if (auto password = store->get(USERPWD)) {
        _user->setPWD(*password);
    }
    if (auto sound = store->get(USERSOUND)) {
        // Any stored text other than "true" counts as off, matching the two texts that
        // setVolumeControl writes.
        _user->setVolumeControl(*sound == "true");
    }
    if (auto state = store->get(ITEM_REMEMBER_STATE)) {
        _user->setRememberState(platform::number::toNumber(*state));
    }
    return _user;
}

// The sound setting is not written here; it has its own setter, so saving the login data leaves it
// alone.
void EncryptedStorage::setUserData(const model::User& user) {
    write({{USERNAME, user.UserName()},
           {USERPWD, user.PWD()},
           {ITEM_REMEMBER_STATE, platform::number::toString(user.rememberState())}});
}

void EncryptedStorage::setVolumeControl(bool on) {
    write({{USERSOUND, on ? "true" : "false"}});
}

std::optional<double> EncryptedStorage::UpdateRemember() const {
    return readDate(ITEM_UPDATE_REMEMBER);
}

// What is read back later is the start of the day and not the moment passed in.
void EncryptedStorage::setUpdateRemember(double moment) {
    writeDate(ITEM_UPDATE_REMEMBER, moment);
}

std::optional<double> EncryptedStorage::GlobalFreespin() const {
    return readDate(ITEM_GLOBAL_FREESPIN_CURRENT_DATE);
}

void EncryptedStorage::setGlobalFreespin(double moment) {
    writeDate(ITEM_GLOBAL_FREESPIN_CURRENT_DATE, moment);
}

} // namespace mobile::data
