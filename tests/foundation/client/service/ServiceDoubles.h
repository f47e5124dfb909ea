#pragma once

#include "comm/client/RecordingTransport.h"
#include "comm/client/interfaces/transport/event/TransportConnectionEvent.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/BaseService.h"
#include "foundation/client/service/ServiceCreators.h"
#include "session/client/interfaces/money/IMoneyServices.h"

#include <memory>
#include <string>
#include <vector>

namespace client::testing {

// A protocol service as the services of the libraries above are made: with its factory, and
// registered with the factory's transport at construction.
template <typename Interface> class ProtocolServiceDouble : public service::BaseService, public Interface {
public:
    ProtocolServiceDouble(const std::shared_ptr<interfaces::service::IServiceFactory>& factory,
                          std::string id)
        : BaseService(factory), _id(std::move(id)) {
        if (auto transport = factory->getTransportService()) {
            transport->registerMessageHandler(_id, nullptr);
        }
    }
    std::string getServiceId() const override { return _id; }

private:
    std::string _id;
};

// A money service that sends nothing: the factories only need one to hand out.
class MoneyServiceDouble : public ProtocolServiceDouble<interfaces::money::IMoneyServices> {
public:
    using ProtocolServiceDouble::ProtocolServiceDouble;
    void getCurrentCreditsAsync(const platform::ObjectPtr&) override {}
    void addDepositAsync(const platform::ObjectPtr&,
                         const std::shared_ptr<interfaces::money::model::AddDepositModel>&) override {}
    void cashInAsync(const platform::ObjectPtr&,
                     const std::shared_ptr<interfaces::money::model::CashInOutModel>&) override {}
    void cashOutAsync(const platform::ObjectPtr&,
                      const std::shared_ptr<interfaces::money::model::CashInOutModel>&) override {}
    void getExternalCreditsAsync(const platform::ObjectPtr&) override {}
};

// A transport that reports itself connected as soon as it is started.
class ConnectingTransport : public RecordingTransport {
public:
    void start() override {
        RecordingTransport::start();
        ++starts;
        dispatchEvent(std::make_shared<interfaces::transport::event::TransportConnectionEvent>());
    }
    int starts = 0;
};

// Installs creators for the time of a test and restores the empty set afterwards; records the
// transport types asked for.
class InstalledCreators {
public:
    InstalledCreators() {
        auto& creators = service::ServiceCreators::instance();
        creators.transport = [this](const std::string& type) {
            transportTypes.push_back(type);
            auto made = std::make_shared<ConnectingTransport>();
            transports.push_back(made);
            return made;
        };
        creators.money = [](const auto& factory) {
            return std::make_shared<MoneyServiceDouble>(factory, "MoneyServices");
        };
    }
    ~InstalledCreators() { service::ServiceCreators::instance() = service::ServiceCreators(); }
    InstalledCreators(const InstalledCreators&) = delete;
    InstalledCreators& operator=(const InstalledCreators&) = delete;

    std::vector<std::string> transportTypes;
    std::vector<std::shared_ptr<ConnectingTransport>> transports;
};

} // namespace client::testing
