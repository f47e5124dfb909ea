/*
 * Describes the screen of a slot game to a views factory: which element classes stand in which
 * view, which mediator serves them and which actions reach that mediator. The material is a
 * registry of static slots with ids, classes and placements, each with a start value that can be
 * replaced without touching the wiring. configureViews runs the steps in a fixed order, and they
 * pass the current slot values to the factory through route, defineElement and defineElements.
 * Mediators, actions and elements are joined by id text alone, so a slot needs its final value
 * before configureViews runs.
 */
#include "slotcommon/games/slot/common/views/SlotCommonViewsCreator.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/view/impl/CommonMeterLabel.h"
#include "mvc/games/common/mvc/view/impl/CommonTextField.h"
#include "mvc/games/common/mvc/view/impl/CommonToggleMeterButton.h"
#include "mvc/games/common/mvc/view/mediators/CommonMeterLabelMediators.h"
#include "mvc/games/common/mvc/view/mediators/CommonMeterToggleMediator.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseSprite.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonButtons.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonDrawnElements.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonFreeGamesInfo.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonLineMark.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonReel.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonAutoplayMediator.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonBetMediator.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonChangeBetMediator.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonFreeGamesInfoMediator.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonGambleMediator.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonGameInfoMediator.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonInterfaceCreditsMediator.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonInterfaceForegroundMediator.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonLineMarkMediator.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonLinesMediator.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonMeterMediators.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonPanelMediators.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonReelForeMediator.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonReelMediator.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonUpDownMediator.h"

namespace games::slot::common::views {

using games::common::mvc::view::impl::CommonCreditMeterLabel;
using games::common::mvc::view::impl::CommonTextField;
using games::common::mvc::view::impl::CommonToggleMeterButton;
using games::common::mvc::view::impl::CommonWinMeterLabel;
using games::common::mvc::view::mediators::CommonCreditMeterLabelMediator;
using games::common::mvc::view::mediators::CommonMeterToggleMediator;
using games::common::mvc::view::mediators::CommonWinMeterLabelMediator;
using online::mvc::client::interfaces::views::GuiClass;
using online::mvc::client::interfaces::views::GuiConfigModel;
using online::mvc::client::interfaces::views::MediatorClass;

// Ids of the views that elements are placed in. The reels and their background and foreground do
// not use one of these: they go to GAME_VIEW, which configureViews sets. Static initialization
// gives these strings their text, so a static initializer in another source file must not count on
// reading them.
std::string SlotCommonViewsCreator::SLOT_INTERFACE_VIEW = "SlotCommon.SlotInterfaceView";
std::string SlotCommonViewsCreator::LINES_VIEW = "SlotCommon.LinesView";
std::string SlotCommonViewsCreator::LINE_MARKERS_VIEW = "SlotCommon.LineMarkersView";
std::string SlotCommonViewsCreator::POS_VIEW = "SlotCommon.PosView";
std::string SlotCommonViewsCreator::BONUSOS_VIEW = "SlotCommon.BonusOsView";
std::string SlotCommonViewsCreator::GAMBLE_VIEW = "SlotCommon.GambleView";
std::string SlotCommonViewsCreator::LOGOOS_VIEW = "SlotCommon.LogoOsView";
std::string SlotCommonViewsCreator::PROGRESSIVE_VIEW = "SlotCommon.ProgressiveView";

// From here on an id slot is paired with a class slot. defineMediator joins the two, while routes
// and elements name only the id, so another class can be put in the second slot without changing a
// route or an element. The text given to MediatorClass::of is written by hand beside the type, so
// change both together.
std::string SlotCommonViewsCreator::REELS_MEDIATOR_ID = "SlotCommon_SlotReelMediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::REELS_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonReelMediator>("SlotCommonReelMediator");
std::string SlotCommonViewsCreator::REEL_FORE_MEDIATOR_ID = "SlotCommon_SlotReelForeMediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::REEL_FORE_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonReelForeMediator>("SlotCommonReelForeMediator");
std::string SlotCommonViewsCreator::LINE_MARK_MEDIATOR_ID = "Slot_common_line_mark_mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::LINE_MARK_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonLineMarkMediator>("SlotCommonLineMarkMediator");
std::string SlotCommonViewsCreator::INTERFACE_FORE_MEDIATOR_Id = "SlotCommon_InterfaceForeMediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::INTERFACE_FORE_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonInterfaceForegroundMediator>(
        "SlotCommonInterfaceForegroundMediator");
// The two slots of this pair have different name stems, BUTTON_BET and BET; configureBetButton
// joins them. The autoplay pair below is named in the same uneven way.
std::string SlotCommonViewsCreator::BUTTON_BET_MEDIATOR_ID = "Bet_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::BET_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonBetMediator>("SlotCommonBetMediator");
std::string SlotCommonViewsCreator::AUTOPLAY_BUTTON_MEDIATOR_ID = "Autoplay_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::AUTOPLAY_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonAutoplayMediator>("SlotCommonAutoplayMediator");
// One mediator under this id serves both the lines button and the bet per line button. A class put
// in the slot below must therefore cope with two elements and with the actions routed for both.
std::string SlotCommonViewsCreator::UP_DOWN_MEDIATOR_ID = "Up_Down_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::UP_DOWN_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonUpDownMediator>("SlotCommonUpDownMediator");
// Shared by the increase and the decrease button, so a replacement class has to handle both
// directions.
std::string SlotCommonViewsCreator::CHANGE_BET_MEDIATOR_ID = "Change_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::CHANGE_BET_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonChangeBetMediator>("SlotCommonChangeBetMediator");
// Despite the name, the total payout field hangs on this mediator as well as the total bet field.
std::string SlotCommonViewsCreator::TOTAL_BET_MEDIATOR_ID = "Interface_total_bet_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::TOTAL_BET_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonInterfaceCreditsMediator>("SlotCommonInterfaceCreditsMediator");
// The title of a meter and its amount have separate mediators, here and for the win meter below,
// so the one can be replaced without the other. The title classes come from the common mediators
// and the amount classes from the slot ones.
std::string SlotCommonViewsCreator::CREDIT_METER_TITLE_MEDIATOR_ID = "Credit_Meter_Title_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::CREDIT_METER_TITLE_MEDIATOR_Class =
    MediatorClass::of<CommonCreditMeterLabelMediator>("CommonCreditMeterLabelMediator");
std::string SlotCommonViewsCreator::CREDIT_METER_MEDIATOR_ID = "Credits_Meter_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::CREDIT_METER_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonCreditMeterMediator>("SlotCommonCreditMeterMediator");
std::string SlotCommonViewsCreator::WIN_METER_TITLE_MEDIATOR_ID = "Win_Meter_Title_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::WIN_METER_TITLE_MEDIATOR_Class =
    MediatorClass::of<CommonWinMeterLabelMediator>("CommonWinMeterLabelMediator");
std::string SlotCommonViewsCreator::WIN_METER_MEDIATOR_ID = "Win_Meter_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::WIN_METER_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonWinMeterMediator>("SlotCommonWinMeterMediator");
std::string SlotCommonViewsCreator::TOGGLE_CREDITS_BUTTON_MEDIATOR_ID = "Toggle_Credits_Display_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::TOGGLE_CREDITS_BUTTON_MEDIATOR_Class =
    MediatorClass::of<CommonMeterToggleMediator>("CommonMeterToggleMediator");
std::string SlotCommonViewsCreator::GAME_INFO_MEDIATOR_ID = "Game_Info_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::GAME_INFO_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonGameInfoMediator>("SlotCommonGameInfoMediator");
std::string SlotCommonViewsCreator::FREE_GAMES_INFO_MEDIATOR_ID = "Free_Games_Info_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::FREE_GAMES_INFO_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonFreeGamesInfoMediator>("SlotCommonFreeGamesInfoMediator");
std::string SlotCommonViewsCreator::POS_BUTTON_MEDIATOR_ID = "Pos_button_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::POS_BUTTON_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonPosButtonMediator>("SlotCommonPosButtonMediator");
std::string SlotCommonViewsCreator::POS_MEDIATOR_ID = "Pos_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::POS_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonPosMediator>("SlotCommonPosMediator");
std::string SlotCommonViewsCreator::BONUS_BUTTON_MEDIATOR_ID = "Bonus_button_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::BONUS_BUTTON_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonBonusButtonMediator>("SlotCommonBonusButtonMediator");
std::string SlotCommonViewsCreator::BONUSOS_MEDIATOR_ID = "BonusOs_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::BONUSOS_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonBonusOsMediator>("SlotCommonBonusOsMediator");
std::string SlotCommonViewsCreator::LOGOOS_MEDIATOR_ID = "LogoOs_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::LOGOOS_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonLogoMediator>("SlotCommonLogoMediator");
std::string SlotCommonViewsCreator::GAMBLE_MEDIATOR_ID = "Gamble_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::GAMBLE_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonGambleMediator>("SlotCommonGambleMediator");
std::string SlotCommonViewsCreator::SLOT_LINE_MEDIATOR_ID = "SlotCommon.SlotLineMediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::SLOT_LINE_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonLinesMediator>("SlotCommonLinesMediator");
// Holds the same text as UP_DOWN_MEDIATOR_ID and the same type as its class slot, so at the start
// values both pairs name one mediator. They are still separate strings: changing one does not
// change the other.
std::string SlotCommonViewsCreator::BET_PER_LINE_MEDIATOR_ID = "Up_Down_Mediator";
SlotCommonViewsCreator::MediatorClassPtr SlotCommonViewsCreator::BET_PER_LINE_MEDIATOR_Class =
    MediatorClass::of<mediators::SlotCommonUpDownMediator>("SlotCommonUpDownMediator");

// Element classes for the factory. Reel backgrounds, reels and line marks have no single placement
// slot beside them, because they are repeated elements whose positions come from the lists at the
// end of the registry.
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::REEL_BACK_MAIN_class =
    GuiClass::of<impl::SlotCommonReelBackground>("SlotCommonReelBackground");
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::REEL_MAIN_Class =
    GuiClass::of<impl::SlotCommonReel>("SlotCommonReel");
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::REEL_FORE_MAIN_Class =
    GuiClass::of<impl::SlotCommonReelForeground>("SlotCommonReelForeground");
// A placement defined without a value, like the others of this type below, starts empty. Empty
// does not mean hidden: defineElement still defines the element, with zeros for position and size.
// A game that wants it elsewhere has to fill the slot first.
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::REEL_FORE_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::INTERFACE_BACKGROUND_Class =
    GuiClass::of<impl::SlotCommonInterfaceBackground>("SlotCommonInterfaceBackground");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::INTERFACE_BACKGROUND_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::BUTTON_BET_Class =
    GuiClass::of<impl::SlotCommonBetButton>("SlotCommonBetButton");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::BUTTON_BET_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::AUTOPLAY_BUTTON_Class =
    GuiClass::of<impl::SlotCommonAutoplayButton>("SlotCommonAutoplayButton");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::AUTOPLAY_BUTTON_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::INTERFACE_FORE_Class =
    GuiClass::of<impl::SlotCommonInterfaceForeground>("SlotCommonInterfaceForeground");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::INTERFACE_FORE_CONFIG;
// The lines button starts with the same class as the bet button, and so does the bet per line
// button. Each has its own slot, so replacing the class in one leaves the other two as they are.
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::LINES_BUTTON_Class =
    GuiClass::of<impl::SlotCommonBetButton>("SlotCommonBetButton");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::LINES_BUTTON_Config;
// The first of five slots that start with the plain CommonTextField; the others are total bet,
// credit meter, win meter and game info. What sets these fields apart is the mediator and the
// placement they are defined with, not their class.
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::TOTAL_PAYOUT_Class =
    GuiClass::of<CommonTextField>("CommonTextField");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::TOTAL_PAYOUT_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::TOTAL_BET_Class =
    GuiClass::of<CommonTextField>("CommonTextField");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::TOTAL_BET_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::BET_PER_LINE_Class =
    GuiClass::of<impl::SlotCommonBetButton>("SlotCommonBetButton");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::BET_PER_LINE_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::POS_BUTTON_Class =
    GuiClass::of<impl::SlotCommonPosButton>("SlotCommonPosButton");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::POS_BUTTON_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::CREDIT_METER_TITLE_Class =
    GuiClass::of<CommonCreditMeterLabel>("CommonCreditMeterLabel");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::CREDIT_METER_TITLE_CONFIG;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::CREDIT_METER_Class =
    GuiClass::of<CommonTextField>("CommonTextField");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::CREDIT_METER_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::WIN_METER_TITLE_Class =
    GuiClass::of<CommonWinMeterLabel>("CommonWinMeterLabel");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::WIN_METER_TITLE_CONFIG;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::WIN_METER_Class =
    GuiClass::of<CommonTextField>("CommonTextField");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::WIN_METER_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::BONUS_BUTTON_Class =
    GuiClass::of<impl::SlotCommonBonusButton>("SlotCommonBonusButton");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::BONUS_BUTTON_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::INCREASE_BET_BUTTON_Class =
    GuiClass::of<impl::SlotCommonIncreaseBetButton>("SlotCommonIncreaseBetButton");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::INCREASE_BET_BUTTON_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::DECREASE_BET_BUTTON_Class =
    GuiClass::of<impl::SlotCommonDecreaseBetButton>("SlotCommonDecreaseBetButton");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::DECREASE_BET_BUTTON_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::GAME_INFO_Class =
    GuiClass::of<CommonTextField>("CommonTextField");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::GAME_INFO_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::FREE_GAMES_INFO_Class =
    GuiClass::of<impl::SlotCommonFreeGamesInfo>("SlotCommonFreeGamesInfo");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::FREE_GAMES_INFO_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::TOGGLE_CREDITS_BUTTON_Class =
    GuiClass::of<CommonToggleMeterButton>("CommonToggleMeterButton");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::TOGGLE_CREDITS_BUTTON_CONFIG;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::LINE_MARK_Class =
    GuiClass::of<impl::SlotCommonLineMark>("SlotCommonLineMark");
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::POS_Class =
    GuiClass::of<impl::SlotCommonPos>("SlotCommonPos");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::POS_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::BONUSOS_Class =
    GuiClass::of<impl::SlotCommonBonusOs>("SlotCommonBonusOs");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::BONUSOS_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::GAMBLE_Class =
    GuiClass::of<impl::SlotCommonGamble>("SlotCommonGamble");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::GAMBLE_Config;
SlotCommonViewsCreator::GuiClassPtr SlotCommonViewsCreator::LOGOOS_Class =
    GuiClass::of<impl::SlotCommonLogo>("SlotCommonLogo");
SlotCommonViewsCreator::Placement SlotCommonViewsCreator::LOGOOS_Config;
// The three lists start empty, and for a list that means no element at all, unlike a single
// placement. Until a game fills them, configureViews defines no reel background, no reel and no
// line mark, though the reel and line mark mediators are still defined.
SlotCommonViewsCreator::PlacementList SlotCommonViewsCreator::REELS_BACK_CONFIGURATION;
SlotCommonViewsCreator::PlacementList SlotCommonViewsCreator::REELS_CONFIGURATION;
SlotCommonViewsCreator::PlacementList SlotCommonViewsCreator::LINE_MARK_CONFIGURATION;

std::string SlotCommonViewsCreator::LINE_MARK_PREFIX = "marker_";
// These ids do not reach the factory from here: defineElement takes the id out of the placement. A
// placement for one of these buttons must therefore carry the same text if its element is to be
// found under it. With an empty placement the id is "undefined" instead.
std::string SlotCommonViewsCreator::INCREASE_BET_BUTTON_ID = "increase_bet_btn";
std::string SlotCommonViewsCreator::DECREASE_BET_BUTTON_ID = "decrease_bet_btn";
std::string SlotCommonViewsCreator::LINES_BUTTON_ID = "Lines_button_btn";
std::string SlotCommonViewsCreator::BET_PER_LINE_BUTTON_ID = "Bet_per_line_btn";
// Whoever reads this pointer shares one creator object. The call below must stay after the
// registry, because statics with run-time initialization in one source file are set from top to
// bottom, and a string defined after the call would be passed on before it has its text. A new
// slot needs an entry in that call too, or it would carry one game's value into the next.
std::shared_ptr<impl::SlotCommonSymbolsCreator> SlotCommonViewsCreator::SYMBOLS_CREATOR_INSTANCE =
    std::make_shared<impl::SlotCommonSymbolsCreator>();

namespace {
// Every slot of the registry goes back to its start value at each game start.
[[maybe_unused]] const bool startValuesKept = online::mvc::client::interfaces::ClassSlots::keepStartValues(
    SlotCommonViewsCreator::SLOT_INTERFACE_VIEW, SlotCommonViewsCreator::LINES_VIEW,
    SlotCommonViewsCreator::LINE_MARKERS_VIEW, SlotCommonViewsCreator::POS_VIEW,
    SlotCommonViewsCreator::BONUSOS_VIEW, SlotCommonViewsCreator::GAMBLE_VIEW,
    SlotCommonViewsCreator::LOGOOS_VIEW, SlotCommonViewsCreator::PROGRESSIVE_VIEW,
    SlotCommonViewsCreator::REELS_MEDIATOR_ID, SlotCommonViewsCreator::REELS_MEDIATOR_Class,
    SlotCommonViewsCreator::REEL_FORE_MEDIATOR_ID, SlotCommonViewsCreator::REEL_FORE_MEDIATOR_Class,
    SlotCommonViewsCreator::LINE_MARK_MEDIATOR_ID, SlotCommonViewsCreator::LINE_MARK_MEDIATOR_Class,
    SlotCommonViewsCreator::INTERFACE_FORE_MEDIATOR_Id, SlotCommonViewsCreator::INTERFACE_FORE_MEDIATOR_Class,
    SlotCommonViewsCreator::BUTTON_BET_MEDIATOR_ID, SlotCommonViewsCreator::BET_MEDIATOR_Class,
    SlotCommonViewsCreator::AUTOPLAY_BUTTON_MEDIATOR_ID, SlotCommonViewsCreator::AUTOPLAY_MEDIATOR_Class,
    SlotCommonViewsCreator::UP_DOWN_MEDIATOR_ID, SlotCommonViewsCreator::UP_DOWN_MEDIATOR_Class,
    SlotCommonViewsCreator::CHANGE_BET_MEDIATOR_ID, SlotCommonViewsCreator::CHANGE_BET_MEDIATOR_Class,
    SlotCommonViewsCreator::TOTAL_BET_MEDIATOR_ID, SlotCommonViewsCreator::TOTAL_BET_MEDIATOR_Class,
    SlotCommonViewsCreator::CREDIT_METER_TITLE_MEDIATOR_ID,
    SlotCommonViewsCreator::CREDIT_METER_TITLE_MEDIATOR_Class,
    SlotCommonViewsCreator::CREDIT_METER_MEDIATOR_ID, SlotCommonViewsCreator::CREDIT_METER_MEDIATOR_Class,
    SlotCommonViewsCreator::WIN_METER_TITLE_MEDIATOR_ID,
    SlotCommonViewsCreator::WIN_METER_TITLE_MEDIATOR_Class, SlotCommonViewsCreator::WIN_METER_MEDIATOR_ID,
    SlotCommonViewsCreator::WIN_METER_MEDIATOR_Class,
    SlotCommonViewsCreator::TOGGLE_CREDITS_BUTTON_MEDIATOR_ID,
    SlotCommonViewsCreator::TOGGLE_CREDITS_BUTTON_MEDIATOR_Class,
    SlotCommonViewsCreator::GAME_INFO_MEDIATOR_ID, SlotCommonViewsCreator::GAME_INFO_MEDIATOR_Class,
    SlotCommonViewsCreator::FREE_GAMES_INFO_MEDIATOR_ID,
    SlotCommonViewsCreator::FREE_GAMES_INFO_MEDIATOR_Class, SlotCommonViewsCreator::POS_BUTTON_MEDIATOR_ID,
    SlotCommonViewsCreator::POS_BUTTON_MEDIATOR_Class, SlotCommonViewsCreator::POS_MEDIATOR_ID,
    SlotCommonViewsCreator::POS_MEDIATOR_Class, SlotCommonViewsCreator::BONUS_BUTTON_MEDIATOR_ID,
    SlotCommonViewsCreator::BONUS_BUTTON_MEDIATOR_Class, SlotCommonViewsCreator::BONUSOS_MEDIATOR_ID,
    SlotCommonViewsCreator::BONUSOS_MEDIATOR_Class, SlotCommonViewsCreator::LOGOOS_MEDIATOR_ID,
    SlotCommonViewsCreator::LOGOOS_MEDIATOR_Class, SlotCommonViewsCreator::GAMBLE_MEDIATOR_ID,
    SlotCommonViewsCreator::GAMBLE_MEDIATOR_Class, SlotCommonViewsCreator::SLOT_LINE_MEDIATOR_ID,
    SlotCommonViewsCreator::SLOT_LINE_MEDIATOR_Class, SlotCommonViewsCreator::BET_PER_LINE_MEDIATOR_ID,
    SlotCommonViewsCreator::BET_PER_LINE_MEDIATOR_Class, SlotCommonViewsCreator::REEL_BACK_MAIN_class,
    SlotCommonViewsCreator::REEL_MAIN_Class, SlotCommonViewsCreator::REEL_FORE_MAIN_Class,
    SlotCommonViewsCreator::REEL_FORE_Config, SlotCommonViewsCreator::INTERFACE_BACKGROUND_Class,
    SlotCommonViewsCreator::INTERFACE_BACKGROUND_Config, SlotCommonViewsCreator::BUTTON_BET_Class,
    SlotCommonViewsCreator::BUTTON_BET_Config, SlotCommonViewsCreator::AUTOPLAY_BUTTON_Class,
    SlotCommonViewsCreator::AUTOPLAY_BUTTON_Config, SlotCommonViewsCreator::INTERFACE_FORE_Class,
    SlotCommonViewsCreator::INTERFACE_FORE_CONFIG, SlotCommonViewsCreator::LINES_BUTTON_Class,
    SlotCommonViewsCreator::LINES_BUTTON_Config, SlotCommonViewsCreator::TOTAL_PAYOUT_Class,
    SlotCommonViewsCreator::TOTAL_PAYOUT_Config, SlotCommonViewsCreator::TOTAL_BET_Class,
    SlotCommonViewsCreator::TOTAL_BET_Config, SlotCommonViewsCreator::BET_PER_LINE_Class,
    SlotCommonViewsCreator::BET_PER_LINE_Config, SlotCommonViewsCreator::POS_BUTTON_Class,
    SlotCommonViewsCreator::POS_BUTTON_Config, SlotCommonViewsCreator::CREDIT_METER_TITLE_Class,
    SlotCommonViewsCreator::CREDIT_METER_TITLE_CONFIG, SlotCommonViewsCreator::CREDIT_METER_Class,
    SlotCommonViewsCreator::CREDIT_METER_Config, SlotCommonViewsCreator::WIN_METER_TITLE_Class,
    SlotCommonViewsCreator::WIN_METER_TITLE_CONFIG, SlotCommonViewsCreator::WIN_METER_Class,
    SlotCommonViewsCreator::WIN_METER_Config, SlotCommonViewsCreator::BONUS_BUTTON_Class,
    SlotCommonViewsCreator::BONUS_BUTTON_Config, SlotCommonViewsCreator::INCREASE_BET_BUTTON_Class,
    SlotCommonViewsCreator::INCREASE_BET_BUTTON_Config, SlotCommonViewsCreator::DECREASE_BET_BUTTON_Class,
    SlotCommonViewsCreator::DECREASE_BET_BUTTON_Config, SlotCommonViewsCreator::GAME_INFO_Class,
    SlotCommonViewsCreator::GAME_INFO_Config, SlotCommonViewsCreator::FREE_GAMES_INFO_Class,
    SlotCommonViewsCreator::FREE_GAMES_INFO_Config, SlotCommonViewsCreator::TOGGLE_CREDITS_BUTTON_Class,
    SlotCommonViewsCreator::TOGGLE_CREDITS_BUTTON_CONFIG, SlotCommonViewsCreator::LINE_MARK_Class,
    SlotCommonViewsCreator::POS_Class, SlotCommonViewsCreator::POS_Config,
    SlotCommonViewsCreator::BONUSOS_Class, SlotCommonViewsCreator::BONUSOS_Config,
    SlotCommonViewsCreator::GAMBLE_Class, SlotCommonViewsCreator::GAMBLE_Config,
    SlotCommonViewsCreator::LOGOOS_Class, SlotCommonViewsCreator::LOGOOS_Config,
    SlotCommonViewsCreator::REELS_BACK_CONFIGURATION, SlotCommonViewsCreator::REELS_CONFIGURATION,
    SlotCommonViewsCreator::LINE_MARK_CONFIGURATION, SlotCommonViewsCreator::LINE_MARK_PREFIX,
    SlotCommonViewsCreator::INCREASE_BET_BUTTON_ID, SlotCommonViewsCreator::DECREASE_BET_BUTTON_ID,
    SlotCommonViewsCreator::LINES_BUTTON_ID, SlotCommonViewsCreator::BET_PER_LINE_BUTTON_ID,
    SlotCommonViewsCreator::SYMBOLS_CREATOR_INSTANCE);
} // namespace

namespace {
using actions::SlotCommonActionsCreator;
using games::common::mvc::actions::CommonActionsCreator;

// Short names for the common actions that several mediators share. They are references: where the
// action id is itself a std::string, binding one reads nothing during static initialization, when
// the other source file may not have set its text yet, and each later use sees the current text.
// Copies made here could stay empty.
const std::string& DISABLE_INTERFACE = CommonActionsCreator::DISABLE_INTERFACE_ACTION;
const std::string& ENABLE_INTERFACE = CommonActionsCreator::ENABLE_INTERFACE_ACTION;
const std::string& ENOUGH_MONEY = CommonActionsCreator::ENOUGH_MONEY_ACTION;
const std::string& NOT_ENOUGH_MONEY = CommonActionsCreator::NOT_ENOUGH_MONEY_ACTION;
const std::string& USE_CREDITS = CommonActionsCreator::USE_CREDITS_ACTION;
const std::string& USE_CURRENCY = CommonActionsCreator::USE_CURRENCY_ACTION;
const std::string& SET_DENOMINATION = CommonActionsCreator::SET_DENOMINATION_ACTION;
const std::string& TOGGLE_METER = CommonActionsCreator::TOGGLE_METER_ACTION;
} // namespace

// The factory pointer is moved into the base class, so the parameter is empty afterwards and the
// steps below work through _viewsFactory. They use it without a null check, so a real factory is a
// precondition for configureViews.
SlotCommonViewsCreator::SlotCommonViewsCreator(
    std::shared_ptr<online::mvc::client::interfaces::views::IViewsFactory> factory)
    : CommonViewsCreator(std::move(factory)),
      _logger(
          logging::Logger::getLogger("net.Lumora.online.games.slot.common.views.SlotCommonViewsCreator")) {}

// Adds no slot definitions of its own. A change to a registry slot after configureViews is
// therefore not passed to the factory by anything written in this override point; only the base
// class's work is done.
void SlotCommonViewsCreator::reconfigureInjectionRelatedViews() {
    CommonViewsCreator::reconfigureInjectionRelatedViews();
}

void SlotCommonViewsCreator::configureViews() {
    // Must come before both the base call and configureSlotView. The reel steps read GAME_VIEW
    // when they run, so a later assignment would define the reels and their background and
    // foreground under whatever id it held before.
    GAME_VIEW = SLOT_VIEW;
    // The common definitions are made first and the slot ones follow, so the factory receives a
    // slot definition after a common one for the same id.
    CommonViewsCreator::configureViews();
    configureSlotView();
    configureInterfaceView();
    configureLinesView();
    configureLineMarks();
    configurePosView();
    configureBonusOsView();
    configureGamble();
    configureLogoOsView();
}

// Sends several actions to one mediator. It can be called more than once for the same id: the up
// and down mediator gets three actions in configureUpDownMediator and two more in
// configureBetPerLine. This counts on the factory adding a route to those it has, not replacing
// them.
void SlotCommonViewsCreator::route(const std::string& mediatorId,
                                   std::initializer_list<std::string> actionIds) {
    // The braces at the call sites build copies of the action ids that live only until route
    // returns. Changing an action id afterwards has no effect on what was passed here, and a
    // reference to actionId must not be kept beyond the call.
    for (const auto& actionId : actionIds) {
        // The action comes first and the mediator second, the reverse of route's own parameters.
        // Both are strings, so the compiler would accept them swapped.
        _viewsFactory->defineMediatorAction(actionId, mediatorId);
    }
}

// An element without placement stands at (0, 0) in its own size under the id "undefined".
void SlotCommonViewsCreator::defineElement(const std::string& viewId, const GuiClassPtr& elementClass,
                                           const std::string& mediatorId, const Placement& placement) {
    // The view is defined in either case; only the model differs. Two elements without placement
    // both get the id "undefined" and the same spot, so neither id nor position tells them apart.
    // A placement's values pass through as they are, without a range check.
    _viewsFactory->defineView(viewId, elementClass, mediatorId,
                              placement ? *placement : GuiConfigModel("undefined", 0, 0, 0, 0));
}

// For elements that occur several times: class and mediator are the same for the whole list and
// only the placement changes. A list of five reel placements gives five defineView calls with one
// mediator id between them.
void SlotCommonViewsCreator::defineElements(const std::string& viewId, const GuiClassPtr& elementClass,
                                            const std::string& mediatorId, const PlacementList& placements) {
    // The list must be tested before it is dereferenced in the loop. A list that is present but
    // has no entries ends the same way, with no element defined, so a caller cannot tell the two
    // cases apart.
    if (!placements) {
        return;
    }
    // The factory receives the elements in list order, so reordering a list changes the order of
    // definition as well as the order of the placements.
    for (const auto& placement : *placements) {
        _viewsFactory->defineView(viewId, elementClass, mediatorId, placement);
    }
}

void SlotCommonViewsCreator::configureSlotView() {
    _logger->fine("configureSlotView invoked.");
    // The order runs from back to front: background, reels, foreground. Keep it, since the
    // elements of GAME_VIEW reach the factory in this order and any layering by order of
    // definition rests on it. The reel mediator comes before the reels that name it.
    configureReelsBackground();
    configureReelMediator();
    configureReels();
    configureReelsForeground();
    configureFreeGamesInfo();
}

void SlotCommonViewsCreator::configureReelsBackground() {
    _logger->fine("configureReelsBackground invoked.");
    // The backgrounds are static decoration as far as this step goes: no mediator is defined and
    // no action is routed for them.
    defineElements(GAME_VIEW, REEL_BACK_MAIN_class, "", REELS_BACK_CONFIGURATION);
}

// Kept apart from configureReels because there is one mediator for the whole set of reels, however
// many placements the list has. It is defined even when the list is empty.
void SlotCommonViewsCreator::configureReelMediator() {
    _logger->fine("configureReelMediator invoked.");
    _viewsFactory->defineMediator(REELS_MEDIATOR_ID, REELS_MEDIATOR_Class);
    // These are the six actions that drive the reels: filling, configuring, starting and stopping
    // the spin, and starting and stopping the symbol animation. They reach the mediator and not a
    // single reel, so sharing them out among the reels is the mediator's task.
    route(REELS_MEDIATOR_ID,
          {SlotCommonActionsCreator::FILL_REELS_ACTION, SlotCommonActionsCreator::CONFIGURE_SPINNING_ACTION,
           SlotCommonActionsCreator::START_SPINNING_ACTION, SlotCommonActionsCreator::STOP_SPINNING,
           SlotCommonActionsCreator::SYMBOLS_ANIMATION_START_ACTION,
           SlotCommonActionsCreator::SYMBOLS_ANIMATION_STOP_ACTION});
}

void SlotCommonViewsCreator::configureReels() {
    _logger->fine("configureReels invoked.");
    // Needs configureReelMediator to have run in the same pass, as the reels only name the
    // mediator by id and nothing here defines it.
    defineElements(GAME_VIEW, REEL_MAIN_Class, REELS_MEDIATOR_ID, REELS_CONFIGURATION);
}

void SlotCommonViewsCreator::configureReelsForeground() {
    _logger->fine("configureReelsForeground invoked.");
    _viewsFactory->defineMediator(REEL_FORE_MEDIATOR_ID, REEL_FORE_MEDIATOR_Class);
    // The start and end of free games also go to the free games info mediator. An action may have
    // routes to several mediators, so adding one here takes nothing away from the other.
    route(REEL_FORE_MEDIATOR_ID, {SlotCommonActionsCreator::START_FREE_GAMES_ACTION,
                                  SlotCommonActionsCreator::END_FREE_GAMES_ACTION});
    defineElement(GAME_VIEW, REEL_FORE_MAIN_Class, REEL_FORE_MEDIATOR_ID, REEL_FORE_Config);
}

// Each of these steps places its elements in SLOT_INTERFACE_VIEW. Where mediator and element are
// set up in separate steps, the mediator step stands first: foreground mediator before foreground,
// up and down mediator before the lines and bet per line buttons, credits mediator before total
// payout and total bet. Keep these pairs in order when moving a line.
void SlotCommonViewsCreator::configureInterfaceView() {
    _logger->fine("configureInterfaceView invoked.");
    configureInterfaceBackground();
    configureBetButton();
    configureAutoplayButton();
    configureInterfaceForegroundMediator();
    configureInterfaceForeground();
    configureUpDownMediator();
    configureLinesButton();
    configureCreditsMediator();
    configureTotalPayout();
    configureTotalBetAmount();
    configureBetPerLine();
    configurePosButton();
    configureCreditMeterLabelMediator();
    configureCreditMeterMediator();
    configureWinMeterLabelMediator();
    configureWinMeterMediator();
    configureBonusButton();
    configureChangeBetButton();
    configureGameInfoMediator();
    configureFreeGamesInfoMediator();
    configureToggleCreditsMediator();
}

void SlotCommonViewsCreator::configureInterfaceBackground() {
    _logger->fine("configureInterfaceBackground invoked.");
    // Defined as the first element of the interface view, ahead of the buttons and meters that
    // share the area. Moving the step down would have the factory receive the background after
    // them.
    defineElement(SLOT_INTERFACE_VIEW, INTERFACE_BACKGROUND_Class, "", INTERFACE_BACKGROUND_Config);
}

void SlotCommonViewsCreator::configureBetButton() {
    _logger->fine("configureBetButton invoked.");
    _viewsFactory->defineMediator(BUTTON_BET_MEDIATOR_ID, BET_MEDIATOR_Class);
    // The button hears about two separate conditions: whether the interface is enabled and whether
    // there is enough money. They arrive as independent actions, so an ENABLE_INTERFACE does not
    // by itself say that the money suffices; combining the two is left to the mediator.
    route(BUTTON_BET_MEDIATOR_ID, {DISABLE_INTERFACE, ENABLE_INTERFACE, ENOUGH_MONEY, NOT_ENOUGH_MONEY});
    defineElement(SLOT_INTERFACE_VIEW, BUTTON_BET_Class, BUTTON_BET_MEDIATOR_ID, BUTTON_BET_Config);
}

void SlotCommonViewsCreator::configureAutoplayButton() {
    _logger->fine("configureAutoplayButton invoked.");
    _viewsFactory->defineMediator(AUTOPLAY_BUTTON_MEDIATOR_ID, AUTOPLAY_MEDIATOR_Class);
    // Takes the same four actions as the bet button, and three more: the game going idle, autoplay
    // being set and autoplay being disabled. Autoplay can thus be switched off by an action of its
    // own while the rest of the interface stays enabled.
    route(AUTOPLAY_BUTTON_MEDIATOR_ID,
          {DISABLE_INTERFACE, ENABLE_INTERFACE, CommonActionsCreator::GAME_IDLE_ACTION,
           CommonActionsCreator::SET_AUTOPLAY_ACTION, ENOUGH_MONEY, NOT_ENOUGH_MONEY,
           SlotCommonActionsCreator::DISABLE_AUTOPLAY});
    defineElement(SLOT_INTERFACE_VIEW, AUTOPLAY_BUTTON_Class, AUTOPLAY_BUTTON_MEDIATOR_ID,
                  AUTOPLAY_BUTTON_Config);
}

void SlotCommonViewsCreator::configureInterfaceForegroundMediator() {
    _logger->fine("configureInterfaceForegroundMediator invoked.");
    _viewsFactory->defineMediator(INTERFACE_FORE_MEDIATOR_Id, INTERFACE_FORE_MEDIATOR_Class);
    // The pair of disable and enable goes to eight mediators of this view: bet, autoplay,
    // foreground, up and down, pos button, bonus button, change bet and toggle credits. A new
    // control that must be locked with the rest needs this pair in its own route.
    route(INTERFACE_FORE_MEDIATOR_Id, {DISABLE_INTERFACE, ENABLE_INTERFACE});
}

void SlotCommonViewsCreator::configureInterfaceForeground() {
    _logger->fine("configureInterfaceForeground invoked.");
    // Relies on the step before it for the mediator; this one only places the element.
    defineElement(SLOT_INTERFACE_VIEW, INTERFACE_FORE_Class, INTERFACE_FORE_MEDIATOR_Id,
                  INTERFACE_FORE_CONFIG);
}

void SlotCommonViewsCreator::configureUpDownMediator() {
    _logger->fine("configureUpDownMediator invoked.");
    // Defined once for two buttons. configureLinesButton and configureBetPerLine refer to the same
    // id and must not define the mediator again for themselves.
    _viewsFactory->defineMediator(UP_DOWN_MEDIATOR_ID, UP_DOWN_MEDIATOR_Class);
    // The total bet action also goes to the credits mediator, which serves the total bet field.
    // The remaining two actions of this mediator are added in configureBetPerLine, so its full set
    // is five.
    route(UP_DOWN_MEDIATOR_ID,
          {DISABLE_INTERFACE, ENABLE_INTERFACE, SlotCommonActionsCreator::SET_TOTAL_BET_ACTION});
}

void SlotCommonViewsCreator::configureLinesButton() {
    _logger->fine("configureLinesButton invoked.");
    // No route is added for this button: what it needs to hear reaches the shared up and down
    // mediator, including the SET_BET_LINES_ACTION routed in configureBetPerLine.
    defineElement(SLOT_INTERFACE_VIEW, LINES_BUTTON_Class, UP_DOWN_MEDIATOR_ID, LINES_BUTTON_Config);
}

void SlotCommonViewsCreator::configureCreditsMediator() {
    _logger->fine("configureCreditsMediator invoked.");
    // The routes are passed before the mediator is defined, while the other steps that do both
    // define it first. The factory thus has to take actions for an id whose class it does not know
    // yet.
    route(TOTAL_BET_MEDIATOR_ID,
          {SlotCommonActionsCreator::SET_TOTAL_BET_ACTION, SlotCommonActionsCreator::SET_TOTAL_PAYOUT_ACTION,
           SET_DENOMINATION, USE_CREDITS, USE_CURRENCY});
    _viewsFactory->defineMediator(TOTAL_BET_MEDIATOR_ID, TOTAL_BET_MEDIATOR_Class);
}

void SlotCommonViewsCreator::configureTotalPayout() {
    _logger->fine("configureTotalPayout invoked.");
    // Total payout and total bet share one mediator, so an action such as USE_CURRENCY is routed
    // once and covers both fields.
    defineElement(SLOT_INTERFACE_VIEW, TOTAL_PAYOUT_Class, TOTAL_BET_MEDIATOR_ID, TOTAL_PAYOUT_Config);
}

void SlotCommonViewsCreator::configureTotalBetAmount() {
    _logger->fine("configureTotalBetAmount invoked.");
    // With TOTAL_PAYOUT_Config and TOTAL_BET_Config both empty, the two fields would be defined at
    // (0, 0) under the same id, with the same class and mediator. Giving each its own placement is
    // what keeps them distinct.
    defineElement(SLOT_INTERFACE_VIEW, TOTAL_BET_Class, TOTAL_BET_MEDIATOR_ID, TOTAL_BET_Config);
}

void SlotCommonViewsCreator::configureBetPerLine() {
    _logger->fine("configureBetPerLine invoked.");
    defineElement(SLOT_INTERFACE_VIEW, BET_PER_LINE_Class, UP_DOWN_MEDIATOR_ID, BET_PER_LINE_Config);
    // Extends the routes from configureUpDownMediator; both calls must use the same id. Without
    // this one the shared mediator would still hear the total bet, but not the bet per line or the
    // number of lines.
    route(UP_DOWN_MEDIATOR_ID, {SlotCommonActionsCreator::SET_BET_PER_LINE_ACTION,
                                SlotCommonActionsCreator::SET_BET_LINES_ACTION});
}

void SlotCommonViewsCreator::configurePosButton() {
    _logger->fine("configurePosButton invoked.");
    _viewsFactory->defineMediator(POS_BUTTON_MEDIATOR_ID, POS_BUTTON_MEDIATOR_Class);
    // Belongs to the button in the interface view. The element in POS_VIEW has a mediator of its
    // own, set up in configurePosMediator, and does not get these two actions from here.
    route(POS_BUTTON_MEDIATOR_ID, {DISABLE_INTERFACE, ENABLE_INTERFACE});
    defineElement(SLOT_INTERFACE_VIEW, POS_BUTTON_Class, POS_BUTTON_MEDIATOR_ID, POS_BUTTON_Config);
}

// Despite its name, this step places the title element too, as do the other meter steps below. A
// game that replaces the step has to define mediator, routes and element, not the mediator alone.
void SlotCommonViewsCreator::configureCreditMeterLabelMediator() {
    _logger->fine("configureCreditMeterLabelMediator invoked.");
    _viewsFactory->defineMediator(CREDIT_METER_TITLE_MEDIATOR_ID, CREDIT_METER_TITLE_MEDIATOR_Class);
    // The title needs to hear only what changes the kind of display, credits or currency. Actions
    // that change the amount go to the meter itself. TOGGLE_METER reaches four mediators in total:
    // both titles and both meters.
    route(CREDIT_METER_TITLE_MEDIATOR_ID, {USE_CREDITS, USE_CURRENCY, TOGGLE_METER});
    defineElement(SLOT_INTERFACE_VIEW, CREDIT_METER_TITLE_Class, CREDIT_METER_TITLE_MEDIATOR_ID,
                  CREDIT_METER_TITLE_CONFIG);
}

void SlotCommonViewsCreator::configureCreditMeterMediator() {
    _logger->fine("configureCreditMeterMediator invoked.");
    _viewsFactory->defineMediator(CREDIT_METER_MEDIATOR_ID, CREDIT_METER_MEDIATOR_Class);
    // The win meter receives the same eight actions. Routing does not separate the two meters: one
    // SET_METER_ACTION goes to both mediators, and picking out the meter that is meant is left to
    // them.
    route(CREDIT_METER_MEDIATOR_ID,
          {CommonActionsCreator::SET_METER_ACTION, CommonActionsCreator::ANIMATE_METER_ACTION,
           SET_DENOMINATION, USE_CREDITS, USE_CURRENCY, TOGGLE_METER,
           CommonActionsCreator::INCREMENT_METER_ACTION, CommonActionsCreator::SET_CURRENCY_ID_ACTION});
    defineElement(SLOT_INTERFACE_VIEW, CREDIT_METER_Class, CREDIT_METER_MEDIATOR_ID, CREDIT_METER_Config);
}

void SlotCommonViewsCreator::configureWinMeterLabelMediator() {
    _logger->fine("configureWinMeterLabelMediator invoked.");
    _viewsFactory->defineMediator(WIN_METER_TITLE_MEDIATOR_ID, WIN_METER_TITLE_MEDIATOR_Class);
    // Must match the routes of the win meter's display actions. If a title missed USE_CREDITS or
    // TOGGLE_METER while its meter got it, label and amount could show different units.
    route(WIN_METER_TITLE_MEDIATOR_ID, {USE_CREDITS, USE_CURRENCY, TOGGLE_METER});
    defineElement(SLOT_INTERFACE_VIEW, WIN_METER_TITLE_Class, WIN_METER_TITLE_MEDIATOR_ID,
                  WIN_METER_TITLE_CONFIG);
}

void SlotCommonViewsCreator::configureWinMeterMediator() {
    _logger->fine("configureWinMeterMediator invoked.");
    _viewsFactory->defineMediator(WIN_METER_MEDIATOR_ID, WIN_METER_MEDIATOR_Class);
    // Same set as for the credit meter, with the last two entries in the other order. An action
    // added for one meter's display, for example a further currency setting, usually has to be
    // added in both lists.
    route(WIN_METER_MEDIATOR_ID,
          {CommonActionsCreator::SET_METER_ACTION, CommonActionsCreator::ANIMATE_METER_ACTION,
           SET_DENOMINATION, USE_CREDITS, USE_CURRENCY, TOGGLE_METER,
           CommonActionsCreator::SET_CURRENCY_ID_ACTION, CommonActionsCreator::INCREMENT_METER_ACTION});
    defineElement(SLOT_INTERFACE_VIEW, WIN_METER_Class, WIN_METER_MEDIATOR_ID, WIN_METER_Config);
}

void SlotCommonViewsCreator::configureBonusButton() {
    _logger->fine("configureBonusButton invoked.");
    _viewsFactory->defineMediator(BONUS_BUTTON_MEDIATOR_ID, BONUS_BUTTON_MEDIATOR_Class);
    // Concerns only the button. The element in BONUSOS_VIEW is wired in configureBonusOsView with
    // a different mediator.
    route(BONUS_BUTTON_MEDIATOR_ID, {DISABLE_INTERFACE, ENABLE_INTERFACE});
    defineElement(SLOT_INTERFACE_VIEW, BONUS_BUTTON_Class, BONUS_BUTTON_MEDIATOR_ID, BONUS_BUTTON_Config);
}

// Defines one mediator and then two elements on it, in contrast to the other button steps with one
// element each. Both buttons are locked and released together, because the disable and enable
// actions are routed to the mediator they share.
void SlotCommonViewsCreator::configureChangeBetButton() {
    _logger->fine("configureChangeBetButton invoked.");
    _viewsFactory->defineMediator(CHANGE_BET_MEDIATOR_ID, CHANGE_BET_MEDIATOR_Class);
    route(CHANGE_BET_MEDIATOR_ID, {DISABLE_INTERFACE, ENABLE_INTERFACE});
    // The two buttons differ in class and placement only. If both placements stay empty they are
    // defined at the same spot under the same id, which leaves the class as the only difference.
    defineElement(SLOT_INTERFACE_VIEW, INCREASE_BET_BUTTON_Class, CHANGE_BET_MEDIATOR_ID,
                  INCREASE_BET_BUTTON_Config);
    defineElement(SLOT_INTERFACE_VIEW, DECREASE_BET_BUTTON_Class, CHANGE_BET_MEDIATOR_ID,
                  DECREASE_BET_BUTTON_Config);
}

void SlotCommonViewsCreator::configureGameInfoMediator() {
    _logger->fine("configureGameInfoMediator invoked.");
    _viewsFactory->defineMediator(GAME_INFO_MEDIATOR_ID, GAME_INFO_MEDIATOR_Class);
    defineElement(SLOT_INTERFACE_VIEW, GAME_INFO_Class, GAME_INFO_MEDIATOR_ID, GAME_INFO_Config);
    // Besides showing and hiding the info text, this mediator hears the two money actions, which
    // otherwise go to the bet and autoplay buttons. The information field can thus react to a lack
    // of money at the same moment as the buttons do.
    route(GAME_INFO_MEDIATOR_ID,
          {CommonActionsCreator::SHOW_GAME_INFO_ACTION, CommonActionsCreator::HIDE_GAME_INFO_ACTION,
           NOT_ENOUGH_MONEY, ENOUGH_MONEY});
}

void SlotCommonViewsCreator::configureFreeGamesInfoMediator() {
    _logger->fine("configureFreeGamesInfoMediator invoked.");
    _viewsFactory->defineMediator(FREE_GAMES_INFO_MEDIATOR_ID, FREE_GAMES_INFO_MEDIATOR_Class);
    defineElement(SLOT_INTERFACE_VIEW, FREE_GAMES_INFO_Class, FREE_GAMES_INFO_MEDIATOR_ID,
                  FREE_GAMES_INFO_Config);
    // Covers the whole course of free games: winning them, the start, each next game and the end.
    // The reel foreground gets only the start and the end, so a count of games can be followed
    // here but not there.
    route(FREE_GAMES_INFO_MEDIATOR_ID,
          {SlotCommonActionsCreator::START_FREE_GAMES_ACTION, SlotCommonActionsCreator::END_FREE_GAMES_ACTION,
           SlotCommonActionsCreator::NEXT_FREE_GAME_ACTION, SlotCommonActionsCreator::FREE_GAMES_WON_ACTION});
}

void SlotCommonViewsCreator::configureToggleCreditsMediator() {
    _logger->fine("configureToggleCreditsMediator invoked.");
    _viewsFactory->defineMediator(TOGGLE_CREDITS_BUTTON_MEDIATOR_ID, TOGGLE_CREDITS_BUTTON_MEDIATOR_Class);
    // The button is only locked and released from here. TOGGLE_METER is not routed to it, but to
    // the titles and meters whose display it changes.
    route(TOGGLE_CREDITS_BUTTON_MEDIATOR_ID, {ENABLE_INTERFACE, DISABLE_INTERFACE});
    defineElement(SLOT_INTERFACE_VIEW, TOGGLE_CREDITS_BUTTON_Class, TOGGLE_CREDITS_BUTTON_MEDIATOR_ID,
                  TOGGLE_CREDITS_BUTTON_CONFIG);
}

void SlotCommonViewsCreator::configureLinesView() {
    _logger->fine("configureLinesView invoked.");
    configureSlotLinesMediator();
}

// The lines layer is always a plain sprite: the lines mediator paints into a picture it adds.
void SlotCommonViewsCreator::configureSlotLinesMediator() {
    // Class and placement of this element do not come from the registry, only the mediator does.
    // To change how lines are drawn, a game has to put another class in SLOT_LINE_MEDIATOR_Class.
    _logger->fine("configureSlotLinesMediator invoked.");
    _viewsFactory->defineMediator(SLOT_LINE_MEDIATOR_ID, SLOT_LINE_MEDIATOR_Class);
    defineElement(LINES_VIEW,
                  GuiClass::of<online::mvc::client::interfaces::views::ViewBaseSprite>("ViewBaseSprite"),
                  SLOT_LINE_MEDIATOR_ID, std::nullopt);
    // Hiding is the only action routed here. Any other drawing of lines has to reach the mediator
    // in some other way than through this route.
    route(SLOT_LINE_MEDIATOR_ID, {SlotCommonActionsCreator::HIDE_ALL_PAYLINES_ACTION});
}

void SlotCommonViewsCreator::configureLineMarks() {
    _logger->fine("configureLineMarks invoked.");
    // Defined even if LINE_MARK_CONFIGURATION is empty; then there is a mediator but no mark for
    // it. No action is routed to it in this step.
    _viewsFactory->defineMediator(LINE_MARK_MEDIATOR_ID, LINE_MARK_MEDIATOR_Class);
    // The marks share one class and one mediator, so the id inside each placement is what sets one
    // mark apart from the next. Ids in the list should therefore be distinct.
    defineElements(LINE_MARKERS_VIEW, LINE_MARK_Class, LINE_MARK_MEDIATOR_ID, LINE_MARK_CONFIGURATION);
}

void SlotCommonViewsCreator::configurePosView() {
    _logger->fine("configurePosView invoked.");
    // Defines the mediator before the element that names it. Both steps read POS_MEDIATOR_ID at
    // the time of the call, so the slot must not change between them.
    configurePosMediator();
    defineElement(POS_VIEW, POS_Class, POS_MEDIATOR_ID, POS_Config);
}

// Defines the mediator without routes, so a game that wants it to hear an action must add a route
// for POS_MEDIATOR_ID.
void SlotCommonViewsCreator::configurePosMediator() {
    _logger->fine("configurePosMediator invoked.");
    _viewsFactory->defineMediator(POS_MEDIATOR_ID, POS_MEDIATOR_Class);
}

void SlotCommonViewsCreator::configureBonusOsView() {
    _logger->fine("configureBonusOsView invoked.");
    // Follows the same pattern as configurePosView: mediator first, element second, no routes. The
    // two steps are separate, so the mediator setup can change without repeating the element
    // definition.
    configureBonusOsMediator();
    defineElement(BONUSOS_VIEW, BONUSOS_Class, BONUSOS_MEDIATOR_ID, BONUSOS_Config);
}

void SlotCommonViewsCreator::configureBonusOsMediator() {
    _logger->fine("configureBonusOsMediator invoked.");
    _viewsFactory->defineMediator(BONUSOS_MEDIATOR_ID, BONUSOS_MEDIATOR_Class);
}

void SlotCommonViewsCreator::configureGamble() {
    _logger->fine("configureGamble invoked.");
    _viewsFactory->defineMediator(GAMBLE_MEDIATOR_ID, GAMBLE_MEDIATOR_Class);
    defineElement(GAMBLE_VIEW, GAMBLE_Class, GAMBLE_MEDIATOR_ID, GAMBLE_Config);
    // Three actions follow the course of the secondary game: the choice, the response to the wager
    // and the end. The other three are the display actions that the meters also get, so amounts
    // shown here can follow the same denomination and the same choice of credits or currency.
    route(GAMBLE_MEDIATOR_ID,
          {CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION,
           CommonActionsCreator::SECONDARY_GAME_WAGER_RESPONSE_ACTION,
           CommonActionsCreator::SECONDARY_GAME_ENDED_ACTION, SET_DENOMINATION, USE_CREDITS, USE_CURRENCY});
}

void SlotCommonViewsCreator::configureLogoOsView() {
    _logger->fine("configureLogoOsView invoked.");
    configureLogo();
}

void SlotCommonViewsCreator::configureLogo() {
    _logger->fine("configureLogo invoked.");
    _viewsFactory->defineMediator(LOGOOS_MEDIATOR_ID, LOGOOS_MEDIATOR_Class);
    // The logo has a mediator but no routed actions. As with the other single elements, an empty
    // LOGOOS_Config still defines it, at (0, 0) with zero width and height in the model.
    defineElement(LOGOOS_VIEW, LOGOOS_Class, LOGOOS_MEDIATOR_ID, LOGOOS_Config);
}

} // namespace games::slot::common::views
