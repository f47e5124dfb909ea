#pragma once

#include "mvc/online/mvc/client/interfaces/actions/ModelClass.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"

#include <string>
#include <vector>

namespace common::actions {

// The action catalogue of the slot game layer: every id that its logics, the panel, the gamble
// view and the game views exchange, with the class of its model. A game's catalogue calls
// configureActions first and then defines its own ids (or redefines one that has no injected
// data).
class BrivaneActionCreator : public games::slot::common::actions::SlotCommonActionsCreator {
public:
    explicit BrivaneActionCreator(
        std::shared_ptr<online::mvc::client::interfaces::actions::IActionsFactory> actionsFactory)
        : SlotCommonActionsCreator(std::move(actionsFactory)) {}

    void configureActions() override;
    // The actions between the gamble logic and the gamble view.
    virtual void configureGambleActions();

    // Which part of the round an id belongs to; the gamble has its round and its view part.
    enum class Group {
        Stage,
        Panel,
        Spin,
        WinPresentation,
        RoundEnd,
        PortalFreeSpins,
        GambleRound,
        GambleView
    };

    struct Entry {
        const std::string* id;
        Group group;
        // None: the action carries no model.
        online::mvc::client::interfaces::actions::ModelClassPtr modelClass;
        // False for an id that this level declares and leaves to a library to define.
        bool definedHere = true;
    };

    // Every id of this level, in catalogue order; WIN_X2 is declared here but defined only by
    // the libraries that present a doubled win.
    static const std::vector<Entry>& catalogue();

    // One of a game's own actions, which its catalogue defines after this level's.
    struct GameAction {
        const std::string* id;
        // None: the action carries no model.
        online::mvc::client::interfaces::actions::ModelClassPtr modelClass;
    };

    // The data id under which the reel positions travel.
    static const std::string REEL_GAME_RESULT_PROPERTY_ID;

    // Sound, stage and application.
    static const std::string INIT_STAGE, CLOSE_APPLICATION, TOGGLE_FULL_SCREEN, TOGGLE_SOUND,
        ON_SOUND_CHANGED;
    // Player commands, panel state and set-up of the views.
    static const std::string START, AUTO_START, SWITCH_OFF_AUTO_START, ON_AUTOPLAY_CHANGED,
        SET_ONE_SHOT_START, ON_ONE_SHOT_START_CHANGED, DISABLE_ONE_SHOT_START, TOGGLE_WINPLAN_ACTION,
        SHOW_WINPLAN_ACTION, HIDE_WINPLAN_ACTION, SET_BET_ACTION, DENOMINATION_CHANGED, INIT_VIEWS,
        SET_PANEL_CONTROLLER, SET_GAMBLE_GUI;
    // The state logic plays an unfinished round of an earlier session from its stored wager
    // answer: the panel shows it as the round of a wager.
    static const std::string RESTORED_ROUND_STARTED;
    // The spin hand-shake between the state logic and the game view.
    static std::string INIT_SLOT_GAME, STOP_SPINNING;
    static const std::string START_SPINNING_DONE_ACTION, SPINNING_DONE_ACTION;
    // The win presentation.
    static const std::string SET_GAME_STATE_ACTION, RESET_WIN_PRESENTATION_ACTION,
        RESET_WIN_PRESENTATION_DONE, WINLINE_ANIMATION_ACTION, PRESENTATION_DONE, UPDATE_WIN_METER,
        ENABLE_SKIP_WIN, ALLOW_SKIP_WIN, ACTIVATE_SKIP_WIN, ABORT_CURRENT_WIN_PRESENTATION,
        START_BACKGROUND_WIN_PRESENTATION_ACTION, STOP_BACKGROUND_WIN_PRESENTATION_ACTION,
        PROHIBIT_BACKGROUND_WIN, START_FREE_GAMES_DONE_ACTION, END_FREE_GAMES_DONE_ACTION, START_STATE_UPDATE,
        END_STATE_UPDATE;
    static std::string WIN_X2;
    // End of the round and accounting.
    static const std::string PRIMARY_GAME_RESPONSE_ACTION, WIN_PRESENTATION_ENDED_ACTION_WITH_PARAMETERS,
        ACCOUNT_WIN_ACTION, ACCOUNT_WIN_PRESENTATION_DONE_ACTION, ANIMATE_GAME_OVER, ANIMATE_GAME_OVER_DONE;
    // Portal free spins.
    static const std::string SET_GLOBAL_FREE_SPIN_INFO, SHOW_GLOBAL_FREE_SPIN_RESULT,
        SHOW_GLOBAL_FREE_SPIN_RESULT_DONE;
    // Red/black gamble.
    static const std::string START_GAMBLE_ACTION, SHOW_GAMBLE_RESULT_ACTION, END_GAMBLE_ACTION,
        END_GAMBLE_DONE_ACTION, SECONDARY_GAME_ENDED_RESPONSE, SECONDARY_GAME_REJECTED_RESPONSE,
        ANIMATE_GAMBLE_OFFER, ON_GAMBLE_RED_BLACK_SELECTED, ANIMATE_GAMBLE_RESULT, HIDE_GAMBLE,
        END_GAMBLE_IN_VIEW, GAMBLE_PLAY_RED_BLACK, GAMBLE_COLLECT, GAMBLE_ANIMATION_DONE;

protected:
    // Defines each of a game's own actions, in the order given.
    void defineGameActions(const std::vector<GameAction>& actions);

private:
    void injectGameStateData();
    void defineGroups(bool gambleView);
};

} // namespace common::actions
