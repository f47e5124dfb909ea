#pragma once

namespace client::interfaces::chatGUI {

// The contract of an outside chat component; the game only recognises and places it.
class IChat {
public:
    virtual ~IChat() = default;
};

} // namespace client::interfaces::chatGUI
