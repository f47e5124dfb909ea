#pragma once

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"

#include <string>

namespace games::slot::common::actions {

// The action vocabulary of the slot layer: the slot actions with their model classes on top of
// the common ones, the slot data injected into four common actions, and the slot configuration
// model as the one the common configuration request fills. A higher level calls
// configureActions first and adds its own definitions after it.
class SlotCommonActionsCreator : public games::common::mvc::actions::CommonActionsCreator {
public:
    explicit SlotCommonActionsCreator(
        std::shared_ptr<online::mvc::client::interfaces::actions::IActionsFactory> actionsFactory)
        : CommonActionsCreator(std::move(actionsFactory)) {}

    void configureActions() override;

    static std::string LINES_UP_ACTION;
    static std::string LINES_DOWN_ACTION;
    static std::string SET_TOTAL_BET_ACTION;
    static std::string SET_TOTAL_PAYOUT_ACTION;
    static std::string SET_BET_PER_LINE_ACTION;
    static std::string SET_BET_LINES_ACTION;
    static std::string BET_UP_ACTION;
    static std::string BET_DOWN_ACTION;
    static std::string SHOW_LINES_ACTION;
    static std::string HIDE_ALL_PAYLINES_ACTION;
    static std::string SYMBOLS_ANIMATION_START_ACTION;
    static std::string SYMBOLS_ANIMATION_STOP_ACTION;
    static std::string FILL_REELS_ACTION;
    static std::string CONFIGURE_SPINNING_ACTION;
    static std::string START_SPINNING_ACTION;
    static std::string STOP_SPINNING;
    static std::string DISABLE_AUTOPLAY;
    static std::string SET_SLOT_CONFIGURATION;
    static std::string START_FREE_GAMES_ACTION;
    static std::string END_FREE_GAMES_ACTION;
    static std::string NEXT_FREE_GAME_ACTION;
    static std::string FREE_GAMES_WON_ACTION;
    static std::string INCREMENT_FG_WIN_METER_ACTION;
    static std::string FG_INTRO_START_ACTION;
    static std::string FG_INTRO_END_ACTION;
    static std::string FG_OUTRO_START_ACTION;
    static std::string FG_OUTRO_END_ACTION;
    static std::string END_BONUS_GAME_ACTION;

    static std::string SHOW_LINES_ACTION_GRAPHIC_SOURCE_ID;
    static std::string EXTERNAL_LINE_GRAPHIC_SOURCE_ID;
    static std::string EXTERNAL_GRAPHIC_PROPERTY_ID;
    static std::string PRIMARY_WAGER_SERIALIZATION_UTIL_ID_DATA;

protected:
    void configureSetGameConfigAction() override;
    void configureBetActions() override;
    void configureGameCycleActions() override;
    // Run last; a level can define the two ids with another model class.
    virtual void configureStartSpinningAction();
    virtual void configureStopSpinningAction();

private:
    void defineSlotActions();
    void inject(const std::string& actionId, const std::string& dataId, const std::string& sourceId,
                const std::string& propertyName);
};

} // namespace games::slot::common::actions
