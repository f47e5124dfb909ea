#pragma once

#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/BaseService.h"
#include "session/client/game/RestoredAnswers.h"
#include "session/client/interfaces/game/IGameServices.h"

#include <functional>
#include <memory>
#include <string>

namespace client::game {

// The client side of the service element "GameServices": it sends the commands of a game round
// and turns every command the server sends under that element into one typed event, whose
// Timestamp is the command's CommandId. Between commands it keeps only the stored answers of an
// unfinished round that wait for their requests.
class GameServices : public service::BaseService,
                     public interfaces::game::IGameServices,
                     public interfaces::transport::msg::IMessageHandler {
    struct Passkey {};

public:
    static constexpr const char* GAME_SERVICE_ID = "GameServices";

    // The service of that factory, registered with the factory's transport as the handler of
    // its service element.
    static std::shared_ptr<GameServices>
    create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    void primaryWager(const std::vector<interfaces::betting::model::BetModelPtr>& bets,
                      const std::optional<std::string>& currency,
                      const interfaces::general::model::GenericParamsModelPtr& params) override;
    void primaryWagerAsync(const std::shared_ptr<interfaces::betting::model::MakeBetModel>& makeBet,
                           const interfaces::general::model::GenericParamsModelPtr& genericParams,
                           bool freeSpin = false) override;
    void
    primaryGameEnded(const std::shared_ptr<interfaces::game::model::PrimaryGameEndedModel>& model) override;
    void secondaryWager(const std::shared_ptr<interfaces::game::model::SecondaryWagerModel>& model) override;
    void secondaryGameRejected(
        const std::shared_ptr<interfaces::game::model::SecondaryGameRejectedModel>& model) override;
    void secondaryGameEnded(
        const std::shared_ptr<interfaces::game::model::SecondaryGameEndedModel>& model) override;
    bool isTournament() const override;
    client::event::BaseEventPtr nextRestoredAnswer() override { return _restoredAnswers.next(); }
    void endRestoredRound() override { _restoredAnswers.end(); }

    std::string getServiceId() const override { return GAME_SERVICE_ID; }

    interfaces::transport::msg::MessageHandlerInfoPtr
    handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& record,
                  const platform::ObjectPtr& request) override;

    // A stored answer of the restore replay is kept until its request is sent.
    bool dispatchEvent(const platform::events::EventPtr& event) override;

    std::string className() const override { return "GameServices"; }

    GameServices(Passkey, const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

private:
    // Builds one command and hands it to the transport; a command that cannot be built is
    // logged and not sent, so no failure reaches the caller.
    void send(const std::string& operation,
              const std::function<interfaces::util::protocol::IMessagePtr()>& build) const;
    // Sends the request unless a stored answer of that event type stands in for it.
    void sendUnlessRestored(const std::string& answerType, const std::string& operation,
                            const std::function<interfaces::util::protocol::IMessagePtr()>& build);
    // The event of a parsed message, with the request it answers when there is one; none when it
    // has no event or its reader failed.
    static client::event::BaseEventPtr eventFor(const interfaces::util::protocol::IMessagePtr& message);
    bool connectionOpen() const;

    RestoredAnswers _restoredAnswers{[this] { return connectionOpen(); }};
};

} // namespace client::game
