#pragma once

#include <optional>
#include <string>

namespace content::init {

// The host's own texts for a server message's key: the text keys of message and title in the
// class "baseContent", and the level when the key fixes it. A key outside the table has none, and
// the message shows the server's own title and text.
struct ServerMessageTexts {
    std::string messageKey;
    std::string titleKey;
    std::optional<int> level;

    static std::optional<ServerMessageTexts> forKey(const std::string& key);
};

} // namespace content::init
