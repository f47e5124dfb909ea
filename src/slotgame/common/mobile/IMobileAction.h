#pragma once

#include <optional>
#include <string>

namespace common::mobile {

// What the app shell does when a game hands control back to it: show the screen named by type.
class IMobileAction {
public:
    virtual ~IMobileAction() = default;
    virtual void doAction(const std::optional<std::string>& type) = 0;
};

} // namespace common::mobile
