#pragma once

#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "comm/client/keyexchange/IKeyExchange.h"
#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/restore/IRestoreService.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/BaseService.h"
#include "session/client/general/RestorePopups.h"
#include "session/client/general/RestoreReplay.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/general/model/SetGameConfigurationModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::models {
class KeyExchangeData;
}

namespace client::general {

// The client side of the service element "GeneralServices" on one connection: it runs the
// key agreement, opens the session with Init, asks for the game configuration and turns every
// command the server sends under that element into one typed event, whose Timestamp is the
// command's CommandId.
class GeneralServices : public service::BaseService,
                        public interfaces::general::IGeneralServices,
                        public interfaces::restore::IRestoreService,
                        public interfaces::transport::msg::IMessageHandler {
    struct Passkey {};

public:
    static constexpr const char* GENERAL_SERVICE_ID = "GeneralServices";
    static constexpr int RESTORE_PER_FRAME = RestoreReplay::RESTORE_PER_FRAME;

    // The service of that factory, registered with the factory's transport as the handler of
    // its service element.
    static std::shared_ptr<GeneralServices>
    create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    void sendInitAsync(const std::optional<std::string>& contentSessionId,
                       const std::optional<std::string>& loginSessionId, double contentId,
                       double contentGroupId, double configuredContentId, double egmId, double tournamentId,
                       const std::optional<std::string>& positionId,
                       const std::optional<std::string>& externalGameId, bool isRestore = false) override;
    void sendKeyExchangeStartAsync(const std::string& correlation) override;
    void sendKeyExchangePublicKeyAsync(const std::string& correlation, const std::string& publicKey) override;
    void getGameConfiguration(
        const interfaces::general::model::GenericParamsModelPtr& parameters = nullptr) override;
    void getGameState() override;
    void selectPosition(const std::vector<std::string>& positionIds) override;
    void unselectPosition(const std::vector<std::string>& positionIds) override;
    bool isPlayForFun() const override;
    std::shared_ptr<interfaces::framework::FrameworkConfigurationModel>
    FrameworkConfiguration() const override;

    void startRestoreMode() override;
    // Drops the configuration being restored (a replay already under way goes on with its own
    // copy of the exchanges) and raises "RestoreCompleted". With showMessage the player is asked
    // first whether to go on: "no" asks the hosting page to close its window and shows that
    // the game is disconnected; any other answer raises "RestoreCompleted".
    void stopRestoreMode(bool showMessage = false) override;

    std::string getServiceId() const override { return GENERAL_SERVICE_ID; }

    interfaces::transport::msg::MessageHandlerInfoPtr
    handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& record,
                  const platform::ObjectPtr& request) override;

    std::string className() const override { return "GeneralServices"; }

    GeneralServices(Passkey, const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

private:
    // Builds one command and hands it to the transport; a command that cannot be built is
    // logged and not sent, so no failure reaches the caller.
    void send(const std::string& operation,
              const std::function<interfaces::util::protocol::IMessagePtr()>& build) const;
    void sendKeyExchange(const std::string& status, const std::string& publicKey) const;
    void handleKeyExchange(const interfaces::models::KeyExchangeData& data);
    // Draws the secret, keeps the shared key and answers with the client's public value.
    void answerKey(const std::string& p, const std::string& g, const std::string& serverPublicKey);
    // The event of a parsed message; none when no event comes of it.
    client::event::BaseEventPtr eventFor(const interfaces::util::protocol::IMessagePtr& message);
    // The events of the live-table pushes and answers, raised with whatever their reader gives.
    static client::event::BaseEventPtr liveTableEvent(const interfaces::util::protocol::IMessagePtr& message);
    static client::event::BaseEventPtr liveGameEvent(const interfaces::util::protocol::IMessagePtr& message);
    client::event::BaseEventPtr initDataEvent(const interfaces::util::protocol::IMessagePtr& message);

    // Shows the restore notice; the replay starts when the player closes it.
    void offerRestore(std::vector<interfaces::general::model::RestoreRequestResponseModelPtr> exchanges);
    void beginReplay(std::vector<interfaces::general::model::RestoreRequestResponseModelPtr> exchanges);
    void finishReplay();
    void completeRestore();
    // The question whether to go on after the restore, and its answer.
    void askToGoOn();
    void answerGoOn(const std::string& button);
    std::weak_ptr<GeneralServices> weakSelf();

    keyexchange::IKeyExchangePtr _keyExchange;
    interfaces::general::model::SetGameConfigurationModelPtr _restoringConfiguration;
    std::unique_ptr<RestoreReplay> _replay;
    RestorePopups _popups;
    std::optional<std::vector<std::uint8_t>> _secretKey;
};

} // namespace client::general
