#pragma once

#include "slotgame/common/content/BrivaneCommonContentMovie.h"

#include <memory>

namespace halvane {

// The root of the Halvane game, as the host creates it by its class name.
class Halvane : public common::content::BrivaneCommonContentMovie {
public:
    static constexpr const char* CLASS_NAME = "Halvane";
    static constexpr const char* CONTENT_ID = "6";
    // Played turned, with the vertical panel: the framework's dialogs turn with the game.
    static constexpr int DIALOG_ROTATION = 90;

    // A new root with its content.
    static std::shared_ptr<Halvane> create();

    std::string className() const override { return CLASS_NAME; }

private:
    friend class common::content::BrivaneCommonContentMovie;
    Halvane();
};

} // namespace halvane
