/*
 * Loads the accounts from a JSON file into a map keyed by user name and opens login sessions on
 * them. A session maps its random id to a user name, not to an account, so accountOfSession finds
 * whatever account is stored under that name now. The pointers handed out lead into the map, so
 * changes made through them are changes to the store.
 */
#include "devserver/game/AccountStore.h"

#include "devserver/game/PasswordHash.h"

#include "platform/codec/Hex.h"
#include "platform/random/SecureRandom.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace devserver::game {

namespace {

std::string newSessionId() {
    const auto bytes = platform::random::SecureRandom::bytes(16);
    if (!bytes) {
        throw std::runtime_error("no secure random bytes for a session id");
    }
    return platform::codec::Hex::encode(*bytes);
}

Account readAccount(const nlohmann::json& entry) {
    Account account;
    account.userName = entry.at("userName").get<std::string>();
    account.nickname = entry.value("nickname", "");
    account.userId = entry.value("userId", account.userName);
    const auto& password = entry.at("password");
    account.salt = password.at("salt").get<std::string>();
    account.iterations = password.value("iterations", PasswordHash::DEFAULT_ITERATIONS);
    account.passwordHash = password.at("hash").get<std::string>();
    // The JSON number passes through text with six decimals, 12.5 as "12.500000", before
    // Money::parse reads it; a text that gives no amount leaves a balance of 0.
    const auto balance = Money::parse(std::to_string(entry.value("balance", 0.0)));
    account.wallet.balance = balance.value_or(0);
    account.wallet.currency = entry.value("currency", "EUR");
    if (account.userName.empty() || account.passwordHash.empty()) {
        throw AccountStoreError("an account needs a user name and a password hash");
    }
    return account;
}

} // namespace

AccountStore AccountStore::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw AccountStoreError("cannot read accounts file " + file.string());
    }
    AccountStore store;
    try {
        const auto document = nlohmann::json::parse(in);
        for (const auto& entry : document.at("accounts")) {
            store.add(readAccount(entry));
        }
    } catch (const nlohmann::json::exception& error) {
        // A missing or wrongly typed field in readAccount ends up here too, so callers see one
        // exception type with the file's name.
        throw AccountStoreError("accounts file " + file.string() + ": " + error.what());
    }
    return store;
}

Account* AccountStore::authenticate(const std::string& userName, const std::string& password) {
    Account* account = find(userName);
    // An unknown name and a wrong password give the same null, and the order of the test keeps
    // account from being read when it is null.
    if (account == nullptr ||
        !PasswordHash::verify(password, account->salt, account->iterations, account->passwordHash)) {
        return nullptr;
    }
    return account;
}

std::string AccountStore::openLoginSession(const Account& account) {
    std::string id = newSessionId();
    _sessions[id] = account.userName;
    return id;
}

Account* AccountStore::accountOfSession(const std::string& loginSessionId) {
    const auto session = _sessions.find(loginSessionId);
    return session == _sessions.end() ? nullptr : find(session->second);
}

Account* AccountStore::find(const std::string& userName) {
    const auto account = _accounts.find(userName);
    return account == _accounts.end() ? nullptr : &account->second;
}

void AccountStore::add(Account account) {
    // Copied first, because the move in the next statement may empty account.userName before it is
    // read as the key. A second account of the same name replaces the first.
    const std::string name = account.userName;
    _accounts.insert_or_assign(name, std::move(account));
}

} // namespace devserver::game
