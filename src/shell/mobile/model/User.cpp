/*
 * Resetting forgets the login, nickname and choices; the credit keeps its last value.
 */
#include "shell/mobile/model/User.h"

namespace mobile::model {

void User::reset() {
    userId.clear();
    pwd.clear();
    volumeControl = false;
    _userNick.clear();
    _rememberState = -1;
}

} // namespace mobile::model
