/*
 * Holds one player's names, the salted password hash with its iteration count, and the wallet.
 */
#pragma once

#include "devserver/game/Wallet.h"

#include <string>

namespace devserver::game {

struct Account {
    std::string userName;
    std::string nickname;
    std::string userId;
    std::string salt;
    int iterations = 0;
    std::string passwordHash;
    Wallet wallet;
};

} // namespace devserver::game
