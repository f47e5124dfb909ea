#pragma once

#include "slotgame/common/content/BrivaneCommonContentMovie.h"

#include <memory>

namespace velkara {

// The root of the Velkara game, as the host creates it by its class name.
class Velkara : public common::content::BrivaneCommonContentMovie {
public:
    static constexpr const char* CLASS_NAME = "Velkara";
    static constexpr const char* CONTENT_ID = "29";
    // Played upright, with the horizontal panel: the framework's dialogs are not turned.
    static constexpr int DIALOG_ROTATION = 0;

    // A new root with its content.
    static std::shared_ptr<Velkara> create();

    std::string className() const override { return CLASS_NAME; }

private:
    friend class common::content::BrivaneCommonContentMovie;
    Velkara();
};

} // namespace velkara
