#pragma once

#include "slotgame/common/content/BrivaneCommonContentMovie.h"

#include <memory>

namespace vorrick {

// The root of the Vorrick game, as the host creates it by its class name. Played turned, with
// the vertical panel.
class Vorrick : public common::content::BrivaneCommonContentMovie {
public:
    static constexpr const char* CLASS_NAME = "Vorrick";
    static constexpr const char* CONTENT_ID = "12";

    // A new root with its content.
    static std::shared_ptr<Vorrick> create();

    std::string className() const override { return CLASS_NAME; }

private:
    friend class common::content::BrivaneCommonContentMovie;
    Vorrick();
};

} // namespace vorrick
