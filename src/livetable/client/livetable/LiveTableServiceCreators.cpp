#include "client/livetable/LiveTableServiceCreators.h"

#include "client/betting/BettingServices.h"
#include "client/card/CardServices.h"
#include "client/chat/ChatServices.h"
#include "client/chatGUI/ChatGUIServices.h"
#include "client/communication/CommunicationServices.h"
#include "client/decision/DecisionServices.h"
#include "client/service/ServiceCreators.h"

namespace client::livetable {

void LiveTableServiceCreators::provideToServiceFactories() {
    auto& creators = service::ServiceCreators::instance();
    creators.betting = [](const auto& factory) { return betting::BettingServices::create(factory); };
    creators.card = [](const auto& factory) { return card::CardServices::create(factory); };
    creators.decision = [](const auto& factory) { return decision::DecisionServices::create(factory); };
    creators.communication = [](const auto& factory) {
        return communication::CommunicationServices::create(factory);
    };
    creators.chat = [](const auto& factory) { return chat::ChatServices::create(factory); };
    creators.chatGUI = [](const auto& factory) { return chatGUI::ChatGUIServices::create(factory); };
}

} // namespace client::livetable
