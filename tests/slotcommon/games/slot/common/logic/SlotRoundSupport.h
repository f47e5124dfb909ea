#pragma once

#include "mvc/games/common/mvc/logic/CommonRoundSupport.h"
#include "slotcommon/games/slot/common/logic/imp/SlotCommonGameStateLogic.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include <memory>
#include <string>
#include <vector>

namespace games::slot::common::testing {

// A base variation of three reels and three rows: symbol ids 0 to 8 named A to I, reel r's
// strip starting with the ids 3r, 3r + 1, 3r + 2 and holding `stripLength` entries in all,
// three paylines with the ids 1, 2 and 3, chips of 0.5, 1 and 2.
std::shared_ptr<logic::imp::models::SlotCommonConfigModel>
baseConfig(const std::string& gameId = "1", std::int32_t reels = 3, std::size_t stripLength = 3);

// A slot outcome document with the given stop positions, total win and inner elements.
std::string outcomeDocument(const std::string& gameId, const std::string& stops, double totalWin = 0,
                            const std::string& children = "", const std::string& attributes = "");

// The common round with the slot layer's action and logic registries over the real game-round
// service; every class slot and flag goes back to its start value at the end.
class SlotRound {
public:
    // The slot layer's creators fill the registries unless a test passes its own.
    explicit SlotRound(games::common::mvc::testing::CommonRound::Registries registries = {});
    ~SlotRound();

    logic::imp::SlotCommonGameStateLogic& state() const;
    void raise(const std::string& actionId, const platform::ObjectPtr& model = nullptr) {
        round.raise(actionId, model);
    }
    void configure(const std::shared_ptr<logic::imp::models::SlotCommonConfigModel>& config);
    void credit(double value);
    // Answers the wager just sent, accepted, with the given parameter children.
    void answerWager(const std::string& parameters, double finalCredits = 99,
                     const std::string& gameId = "G1");
    // A parameter child carrying the text, escaped for an attribute.
    static std::string parameter(const std::string& name, const std::string& value);
    std::vector<std::string> raisedSince(std::size_t from) const { return round.raisedSince(from); }
    std::size_t mark() const { return round.raised->ids.size(); }
    // The models raised under the id, in order.
    template <typename T> std::vector<std::shared_ptr<T>> models(const std::string& actionId) const {
        std::vector<std::shared_ptr<T>> found;
        for (std::size_t i = 0; i < round.raised->ids.size(); ++i) {
            if (round.raised->ids[i].rfind(actionId, 0) == 0) {
                if (auto model = std::dynamic_pointer_cast<T>(round.raised->models[i])) {
                    found.push_back(model);
                }
            }
        }
        return found;
    }
    std::size_t count(const std::string& entry) const;

    games::common::mvc::testing::CommonRound round;
};

} // namespace games::slot::common::testing
