/*
 * Fills the process-wide ServiceCreators with one function per live-table service. Each function
 * only calls the create method of its service with the factory it is given, so nothing is
 * constructed while the table is being filled.
 */
#include "livetable/client/livetable/LiveTableServiceCreators.h"

#include "foundation/client/service/ServiceCreators.h"
#include "livetable/client/betting/BettingServices.h"
#include "livetable/client/card/CardServices.h"
#include "livetable/client/chat/ChatServices.h"
#include "livetable/client/chatGUI/ChatGUIServices.h"
#include "livetable/client/communication/CommunicationServices.h"
#include "livetable/client/decision/DecisionServices.h"

namespace client::livetable {

void LiveTableServiceCreators::provideToServiceFactories() {
    // The reference matters: a copy would take the assignments and be lost. Running this again
    // just replaces the functions with equal ones. It has to run before a factory needs one of
    // them.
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
