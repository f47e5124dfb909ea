#pragma once

#include "mvc/games/common/mvc/view/CommonViewsCreator.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonSymbolsCreator.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace games::slot::common::views {

// The view registry of a generic slot game: the slot view with its reels, the interface with its
// buttons, meters and fields, the lines layer and markers, the Pos, bonus, gamble and logo views,
// with their mediators and routes. Every class, placement and id is a process-wide slot that a
// game fills before the registry runs; each game start begins from the start values again.
class SlotCommonViewsCreator : public games::common::mvc::view::CommonViewsCreator {
public:
    using PlacementList = std::optional<std::vector<online::mvc::client::interfaces::views::GuiConfigModel>>;

    // The common registry's game view while this registry's views are in use.
    static constexpr const char* SLOT_VIEW = "SlotCommon.Slot_view";

    explicit SlotCommonViewsCreator(
        std::shared_ptr<online::mvc::client::interfaces::views::IViewsFactory> factory);

    void configureViews() override;
    void reconfigureInjectionRelatedViews() override;

    // View ids; the slot view is the common registry's GAME_VIEW, set when the registry runs.
    static std::string SLOT_INTERFACE_VIEW, LINES_VIEW, LINE_MARKERS_VIEW, POS_VIEW, BONUSOS_VIEW,
        GAMBLE_VIEW, LOGOOS_VIEW, PROGRESSIVE_VIEW;

    // Mediator ids and their classes.
    static std::string REELS_MEDIATOR_ID;
    static MediatorClassPtr REELS_MEDIATOR_Class;
    static std::string REEL_FORE_MEDIATOR_ID;
    static MediatorClassPtr REEL_FORE_MEDIATOR_Class;
    static std::string LINE_MARK_MEDIATOR_ID;
    static MediatorClassPtr LINE_MARK_MEDIATOR_Class;
    static std::string INTERFACE_FORE_MEDIATOR_Id;
    static MediatorClassPtr INTERFACE_FORE_MEDIATOR_Class;
    static std::string BUTTON_BET_MEDIATOR_ID;
    static MediatorClassPtr BET_MEDIATOR_Class;
    static std::string AUTOPLAY_BUTTON_MEDIATOR_ID;
    static MediatorClassPtr AUTOPLAY_MEDIATOR_Class;
    static std::string UP_DOWN_MEDIATOR_ID;
    static MediatorClassPtr UP_DOWN_MEDIATOR_Class;
    static std::string CHANGE_BET_MEDIATOR_ID;
    static MediatorClassPtr CHANGE_BET_MEDIATOR_Class;
    static std::string TOTAL_BET_MEDIATOR_ID;
    static MediatorClassPtr TOTAL_BET_MEDIATOR_Class;
    static std::string CREDIT_METER_TITLE_MEDIATOR_ID;
    static MediatorClassPtr CREDIT_METER_TITLE_MEDIATOR_Class;
    static std::string CREDIT_METER_MEDIATOR_ID;
    static MediatorClassPtr CREDIT_METER_MEDIATOR_Class;
    static std::string WIN_METER_TITLE_MEDIATOR_ID;
    static MediatorClassPtr WIN_METER_TITLE_MEDIATOR_Class;
    static std::string WIN_METER_MEDIATOR_ID;
    static MediatorClassPtr WIN_METER_MEDIATOR_Class;
    static std::string TOGGLE_CREDITS_BUTTON_MEDIATOR_ID;
    static MediatorClassPtr TOGGLE_CREDITS_BUTTON_MEDIATOR_Class;
    static std::string GAME_INFO_MEDIATOR_ID;
    static MediatorClassPtr GAME_INFO_MEDIATOR_Class;
    static std::string FREE_GAMES_INFO_MEDIATOR_ID;
    static MediatorClassPtr FREE_GAMES_INFO_MEDIATOR_Class;
    static std::string POS_BUTTON_MEDIATOR_ID;
    static MediatorClassPtr POS_BUTTON_MEDIATOR_Class;
    static std::string POS_MEDIATOR_ID;
    static MediatorClassPtr POS_MEDIATOR_Class;
    static std::string BONUS_BUTTON_MEDIATOR_ID;
    static MediatorClassPtr BONUS_BUTTON_MEDIATOR_Class;
    static std::string BONUSOS_MEDIATOR_ID;
    static MediatorClassPtr BONUSOS_MEDIATOR_Class;
    static std::string LOGOOS_MEDIATOR_ID;
    static MediatorClassPtr LOGOOS_MEDIATOR_Class;
    static std::string GAMBLE_MEDIATOR_ID;
    static MediatorClassPtr GAMBLE_MEDIATOR_Class;
    static std::string SLOT_LINE_MEDIATOR_ID;
    static MediatorClassPtr SLOT_LINE_MEDIATOR_Class;
    // The bet-per-line button is served by the up/down mediator; this id and class are not used.
    static std::string BET_PER_LINE_MEDIATOR_ID;
    static MediatorClassPtr BET_PER_LINE_MEDIATOR_Class;

    // Element classes and placements; no placement is set until a game sets it.
    static GuiClassPtr REEL_BACK_MAIN_class;
    static GuiClassPtr REEL_MAIN_Class;
    static GuiClassPtr REEL_FORE_MAIN_Class;
    static Placement REEL_FORE_Config;
    static GuiClassPtr INTERFACE_BACKGROUND_Class;
    static Placement INTERFACE_BACKGROUND_Config;
    static GuiClassPtr BUTTON_BET_Class;
    static Placement BUTTON_BET_Config;
    static GuiClassPtr AUTOPLAY_BUTTON_Class;
    static Placement AUTOPLAY_BUTTON_Config;
    static GuiClassPtr INTERFACE_FORE_Class;
    static Placement INTERFACE_FORE_CONFIG;
    static GuiClassPtr LINES_BUTTON_Class;
    static Placement LINES_BUTTON_Config;
    static GuiClassPtr TOTAL_PAYOUT_Class;
    static Placement TOTAL_PAYOUT_Config;
    static GuiClassPtr TOTAL_BET_Class;
    static Placement TOTAL_BET_Config;
    static GuiClassPtr BET_PER_LINE_Class;
    static Placement BET_PER_LINE_Config;
    static GuiClassPtr POS_BUTTON_Class;
    static Placement POS_BUTTON_Config;
    static GuiClassPtr CREDIT_METER_TITLE_Class;
    static Placement CREDIT_METER_TITLE_CONFIG;
    static GuiClassPtr CREDIT_METER_Class;
    static Placement CREDIT_METER_Config;
    static GuiClassPtr WIN_METER_TITLE_Class;
    static Placement WIN_METER_TITLE_CONFIG;
    static GuiClassPtr WIN_METER_Class;
    static Placement WIN_METER_Config;
    static GuiClassPtr BONUS_BUTTON_Class;
    static Placement BONUS_BUTTON_Config;
    static GuiClassPtr INCREASE_BET_BUTTON_Class;
    static Placement INCREASE_BET_BUTTON_Config;
    static GuiClassPtr DECREASE_BET_BUTTON_Class;
    static Placement DECREASE_BET_BUTTON_Config;
    static GuiClassPtr GAME_INFO_Class;
    static Placement GAME_INFO_Config;
    static GuiClassPtr FREE_GAMES_INFO_Class;
    static Placement FREE_GAMES_INFO_Config;
    static GuiClassPtr TOGGLE_CREDITS_BUTTON_Class;
    static Placement TOGGLE_CREDITS_BUTTON_CONFIG;
    static GuiClassPtr LINE_MARK_Class;
    static GuiClassPtr POS_Class;
    static Placement POS_Config;
    static GuiClassPtr BONUSOS_Class;
    static Placement BONUSOS_Config;
    static GuiClassPtr GAMBLE_Class;
    static Placement GAMBLE_Config;
    static GuiClassPtr LOGOOS_Class;
    static Placement LOGOOS_Config;
    static PlacementList REELS_BACK_CONFIGURATION, REELS_CONFIGURATION, LINE_MARK_CONFIGURATION;

    // The start of every line marker's placement id; the number behind it is the line's.
    static std::string LINE_MARK_PREFIX;
    // The placement ids by which the bet and line mediators tell their elements apart.
    static std::string INCREASE_BET_BUTTON_ID, DECREASE_BET_BUTTON_ID, LINES_BUTTON_ID,
        BET_PER_LINE_BUTTON_ID;
    static std::shared_ptr<impl::SlotCommonSymbolsCreator> SYMBOLS_CREATOR_INSTANCE;

protected:
    virtual void configureSlotView();
    virtual void configureInterfaceView();
    virtual void configureLinesView();
    virtual void configureLineMarks();
    virtual void configurePosView();
    virtual void configureBonusOsView();
    virtual void configureGamble();
    virtual void configureLogoOsView();
    virtual void configureReelsBackground();
    virtual void configureReelMediator();
    virtual void configureReels();
    virtual void configureReelsForeground();
    virtual void configureInterfaceBackground();
    virtual void configureBetButton();
    virtual void configureAutoplayButton();
    virtual void configureInterfaceForegroundMediator();
    virtual void configureInterfaceForeground();
    virtual void configureUpDownMediator();
    virtual void configureLinesButton();
    virtual void configureCreditsMediator();
    virtual void configureTotalPayout();
    virtual void configureTotalBetAmount();
    virtual void configureBetPerLine();
    virtual void configurePosButton();
    virtual void configureCreditMeterLabelMediator();
    virtual void configureCreditMeterMediator();
    virtual void configureWinMeterLabelMediator();
    virtual void configureWinMeterMediator();
    virtual void configureBonusButton();
    virtual void configureChangeBetButton();
    virtual void configureGameInfoMediator();
    virtual void configureFreeGamesInfoMediator();
    virtual void configureToggleCreditsMediator();
    virtual void configureSlotLinesMediator();
    virtual void configurePosMediator();
    virtual void configureBonusOsMediator();
    virtual void configureLogo();
    // Empty here; a game's free-games panel on the slot view goes in this step.
    virtual void configureFreeGamesInfo() {}

private:
    void route(const std::string& mediatorId, std::initializer_list<std::string> actionIds);
    void defineElement(const std::string& viewId, const GuiClassPtr& elementClass,
                       const std::string& mediatorId, const Placement& placement);
    void defineElements(const std::string& viewId, const GuiClassPtr& elementClass,
                        const std::string& mediatorId, const PlacementList& placements);

    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::slot::common::views
