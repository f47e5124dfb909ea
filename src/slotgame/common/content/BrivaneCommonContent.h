#pragma once

#include "slotcommon/games/slot/common/SlotCommonContent.h"

#include <string>

namespace common::content {

// The base of every game's content: the design size, the maker's text table and the start-up
// that shows the game view, the gamble view and the panel. Every log record, from the first
// base constructor's on, carries the game's title.
class BrivaneCommonContent : public games::slot::common::SlotCommonContent {
public:
    static constexpr const char* GAMBLE_VIEW = "GAMBLE_VIEW";
    static constexpr const char* PANEL_VIEW = "PANEL_VIEW";

    BrivaneCommonContent(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie,
                         const std::string& loggerId);

    std::int32_t getContentWidth() const override { return 640; }
    std::int32_t getContentHeight() const override { return 1136; }
    std::string className() const override { return "BrivaneCommonContent"; }

protected:
    void startLoadingGame(const LogicFactoryPtr& logicFactory, const ViewsFactoryPtr& viewsFactory,
                          const ActionsFactoryPtr& actionsFactory) override;
    void addLocalizationFiles() override;
    // The view the start shows first: the GAME_VIEW of the game's own view creator.
    virtual std::string gameViewId() const = 0;
};

} // namespace common::content
