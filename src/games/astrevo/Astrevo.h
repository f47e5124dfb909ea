#pragma once

#include "slotgame/common/content/BrivaneCommonContentMovie.h"

#include <memory>

namespace astrevo {

// The root of the Astrevo game, as the host creates it for the game class value "AVO27". Played
// upright, with the horizontal panel.
class Astrevo : public common::content::BrivaneCommonContentMovie {
public:
    static constexpr const char* CLASS_NAME = "Astrevo";
    // The value by which the start menu and the host name the game.
    static constexpr const char* GAME_CLASS = "AVO27";
    static constexpr const char* CONTENT_ID = "17";

    // A new root with its content.
    static std::shared_ptr<Astrevo> create();

    std::string className() const override { return CLASS_NAME; }

private:
    friend class common::content::BrivaneCommonContentMovie;
    Astrevo();
};

} // namespace astrevo
