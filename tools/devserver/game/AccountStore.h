#pragma once

#include "devserver/game/Account.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace devserver::game {

class AccountStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The accounts of real play, read from a JSON file, and the login sessions opened on them.
class AccountStore {
public:
    AccountStore() = default;
    // Throws AccountStoreError for a missing file, text that is no JSON, or an account without
    // user name or password hash.
    static AccountStore load(const std::filesystem::path& file);

    // The account when user name and password match, else null.
    Account* authenticate(const std::string& userName, const std::string& password);
    // A new login session id for the account.
    std::string openLoginSession(const Account& account);
    Account* accountOfSession(const std::string& loginSessionId);
    Account* find(const std::string& userName);

    void add(Account account);
    std::size_t size() const { return _accounts.size(); }

private:
    std::map<std::string, Account> _accounts;
    std::map<std::string, std::string> _sessions;
};

} // namespace devserver::game
