#pragma once

#include "slotgame/common/content/BrivaneCommonContentMovie.h"

#include <memory>

namespace cindral {

// The root of the Cindral game, as the host creates it by its class name.
class Cindral : public common::content::BrivaneCommonContentMovie {
public:
    static constexpr const char* CLASS_NAME = "Cindral";
    static constexpr const char* CONTENT_ID = "10";
    // Played turned, with the vertical panel: the framework's dialogs are turned with it.
    static constexpr int DIALOG_ROTATION = 90;

    // A new root with its content.
    static std::shared_ptr<Cindral> create();

    std::string className() const override { return CLASS_NAME; }

private:
    friend class common::content::BrivaneCommonContentMovie;
    Cindral();
};

} // namespace cindral
