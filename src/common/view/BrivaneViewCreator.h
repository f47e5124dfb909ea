#pragma once

#include "games/common/mvc/view/CommonViewsCreator.h"

#include <string>

namespace common::view {

// The base of every game's view registry: of the common layer's views only the background is
// registered. A game's creator adds the panel with its gamble view, then its game view.
class BrivaneViewCreator : public games::common::mvc::view::CommonViewsCreator {
public:
    explicit BrivaneViewCreator(
        std::shared_ptr<online::mvc::client::interfaces::views::IViewsFactory> factory)
        : CommonViewsCreator(std::move(factory)) {}

    void configureViews() override;

    // The id of the game view that the content shows first.
    virtual std::string gameView() const { return GAME_VIEW; }

    static const std::string GAME_VIEW;
};

} // namespace common::view
