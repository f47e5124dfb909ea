#pragma once

#include "mvc/games/common/mvc/logic/CommonRoundSupport.h"

#include <memory>

namespace common::logic::testing {

// The common round on this layer's registries: its catalogue and logic creator, with the round
// stand-in of the common tests as state logic. The class slots go back at destruction.
class ReplyRound : public games::common::mvc::testing::CommonRound {
public:
    ReplyRound();
    ~ReplyRound();

    // An accepted wager without any win, and the primary game started.
    std::shared_ptr<client::interfaces::game::model::PrimaryWagerResponseModel> startRound();
    void presentationEnded(const std::string& additionalInfo);
    // The answer to the last command, of the given element with the given attributes.
    void answer(const std::string& element, const std::string& attributes, const std::string& children = "");
};

} // namespace common::logic::testing
