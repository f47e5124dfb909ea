/*
 * Registers the background view and defines the game view's id.
 */
#include "common/view/BrivaneViewCreator.h"

namespace common::view {

const std::string BrivaneViewCreator::GAME_VIEW = "GameView";

void BrivaneViewCreator::configureViews() {
    configureBackground();
}

} // namespace common::view
