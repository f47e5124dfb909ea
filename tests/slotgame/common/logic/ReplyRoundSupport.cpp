/*
 * Runs rounds on the slot game's actions and logics, with the game state logic swapped for a test
 * double. startRound() sets the round state directly, and presentationEnded() and answer() then
 * play the parts of the presentation and the server. All three use the game id G1, so their
 * messages belong to one round.
 */
#include "slotgame/common/logic/ReplyRoundSupport.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGamePresentationEndedModel.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneLogicCreator.h"

namespace common::logic::testing {

namespace {

class RoundLogicCreator : public BrivaneLogicCreator {
public:
    using BrivaneLogicCreator::BrivaneLogicCreator;
    void defineGameSpecificLogic() override {
        BrivaneLogicCreator::defineGameSpecificLogic();
        // Has to follow the base call, so that the base definitions cannot overwrite it.
        GAME_STATE_LOGIC = online::mvc::client::interfaces::logic::LogicClass::of<
            games::common::mvc::testing::RoundStateLogic>("RoundStateLogic");
    }
};

} // namespace

ReplyRound::ReplyRound()
    : CommonRound(nullptr, [](const std::shared_ptr<online::mvc::client::actions::ActionsFactory>& actions,
                              const std::shared_ptr<online::mvc::client::logic::LogicFactoryC>& logics) {
          actions::BrivaneActionCreator(actions).configureActions();
          RoundLogicCreator(logics).defineLogics();
      }) {}

ReplyRound::~ReplyRound() {
    // The slot changed in defineGameSpecificLogic() outlives the round, so without this a later
    // test could get RoundStateLogic as well.
    online::mvc::client::interfaces::ClassSlots::resetAll();
}

std::shared_ptr<client::interfaces::game::model::PrimaryWagerResponseModel> ReplyRound::startRound() {
    auto wager = std::make_shared<client::interfaces::game::model::PrimaryWagerResponseModel>();
    wager->gameId("G1");
    state().PrimaryWagerResponse(wager);
    state().GameState(games::common::mvc::models::CommonGameStateModel::PRIMARY_GAME_STARTED);
    return wager;
}

void ReplyRound::presentationEnded(const std::string& additionalInfo) {
    raise(
        games::common::mvc::actions::CommonActionsCreator::GAME_PRESENTATION_ENDED_ACTION,
        std::make_shared<games::common::mvc::models::CommonGamePresentationEndedModel>("G1", additionalInfo));
}

void ReplyRound::answer(const std::string& element, const std::string& attributes,
                        const std::string& children) {
    // The id of the last command ties the response to it, so a command must have been sent first.
    // Attributes and children go in as given, without escaping, and have to be well-formed XML.
    receive("<" + element + " CommandId=\"" + lastCommandId() + "\" CommandType=\"Response\" GameId=\"G1\" " +
            attributes + ">" + children + "</" + element + ">");
}

} // namespace common::logic::testing
