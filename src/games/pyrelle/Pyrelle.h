#pragma once

#include "slotgame/common/content/BrivaneCommonContentMovie.h"

#include <memory>

namespace pyrelle {

// The root of the Pyrelle game, as the host creates it by its class name. A landscape game: the
// framework's dialogs are turned by 90 degrees and the vertical panel is used.
class Pyrelle : public common::content::BrivaneCommonContentMovie {
public:
    static constexpr const char* CLASS_NAME = "Pyrelle";
    static constexpr const char* CONTENT_ID = "16";

    static std::shared_ptr<Pyrelle> create();

    std::string className() const override { return CLASS_NAME; }

private:
    friend class common::content::BrivaneCommonContentMovie;
    Pyrelle();
};

} // namespace pyrelle
