#pragma once

#include "shell/mobile/model/User.h"

#include <memory>
#include <optional>
#include <string>

namespace mobile::data {

// The shell's items in the device's encrypted store: the remembered login, the sound choice, the
// update reminder and its date, the day the deposit free-spin offer was last closed, and the
// unique user id. Every instance reads and writes the one device store. Where the device has no
// usable encrypted store every setter does nothing and every getter gives its empty value.
class EncryptedStorage {
public:
    static constexpr const char* UNIQUE_USER_ID = "UNIQUE_USER_ID";
    static constexpr const char* USERNAME = "USERNAME";
    static constexpr const char* USERPWD = "USERPWD";
    static constexpr const char* ITEM_REMEMBER_STATE = "ITEM_REMEMBER_STATE";
    static constexpr const char* USERSOUND = "USERSOUND";
    static constexpr const char* ITEM_UPDATE_REMEMBER = "ITEM_UPDATE_REMEMBER";
    static constexpr const char* ITEM_GLOBAL_FREESPIN_CURRENT_DATE = "ITEM_GLOBAL_FREESPIN_CURRENT_DATE";

    EncryptedStorage();

    // Made and stored on the first call of an installation; "" where the store is not supported.
    static std::string getUniqueUserId();

    // Resets this storage's own record, refills it from the store and hands out that same record.
    const std::shared_ptr<model::User>& UserData();
    // Writes the user name, the password and the remember state; not the sound choice.
    void setUserData(const model::User& user);
    void setVolumeControl(bool on);

    // Dates are kept as 00:00 UTC of the local calendar date of the moment given (milliseconds
    // since 1970-01-01 UTC); a getter gives none for a missing item and NaN for an unreadable one.
    std::optional<double> UpdateRemember() const;
    void setUpdateRemember(double moment);
    std::optional<double> GlobalFreespin() const;
    void setGlobalFreespin(double moment);

private:
    std::shared_ptr<model::User> _user;
};

} // namespace mobile::data
