/*
 * Cuts a secret request's address just before its first "?".
 */
#include "foundation/params/LobbyRequest.h"

namespace params {

std::string LobbyRequest::addressForLog() const {
    return _secret ? _url.substr(0, _url.find('?')) : _url;
}

} // namespace params
