#pragma once

#include "devserver/protocol/Frame.h"
#include "devserver/protocol/PayloadCodec.h"

#include <string>

namespace devserver::protocol {

// Message text to frame and back: compressed when long, then encrypted while a key is given.
class SocketPayload {
public:
    static Frame encode(const std::string& text, const SecretKey* key);
    // A key is given once agreed; a payload that is still plain XML (a late key-agreement message)
    // is read as it is. Undecodable payloads throw CodecError.
    static std::string decode(const Frame& frame, const SecretKey* key);
};

} // namespace devserver::protocol
