/*
 * Ties the kind of service a logic asks for to the typed pointer it receives. A logic names its
 * kind with a ServiceClass value, and the service comes back as an InjectedService, whose
 * alternatives are one pointer type for each kind except IService. The empty first alternative
 * means that nothing is injected.
 */
#pragma once

#include <memory>
#include <variant>

namespace client::interfaces {
namespace betting {
// Declared by name only: a shared_ptr can be stored and copied without the full class, which keeps
// the service headers out of every logic.
class IBettingServices;
}
namespace card {
class ICardServices;
}
namespace chatGUI {
class IChatGUIServices;
}
namespace communication {
class ICommunicationServices;
}
namespace decision {
class IDecisionService;
}
namespace game {
class IGameServices;
}
namespace general {
class IGeneralServices;
}
namespace gui {
class IGuiServices;
}
namespace localization {
class ILocalizationServices;
// A separate type from ILocalizationServices, so the variant can tell the two apart when it is
// read by type.
class ILocalizationServices2;
} // namespace localization
namespace money {
class IMoneyServices;
}
namespace storage {
class IStorageServices;
}
namespace transport {
class ITransportServices;
}
namespace user {
class IUserServices;
}
} // namespace client::interfaces

namespace online::mvc::client::interfaces::logic {

namespace services = ::client::interfaces;

// The service interface a logic asks for. IService, the base of every service, is not served.
enum class ServiceClass {
    // Has no pointer type in InjectedService; its value 0 lines up with the empty alternative.
    IService,
    IGeneralServices,
    IBettingServices,
    IGameServices,
    IMoneyServices,
    ILocalizationServices,
    ILocalizationServices2,
    IGuiServices,
    IChatGUIServices,
    ICardServices,
    IDecisionService,
    ICommunicationServices,
    ITransportServices,
    IUserServices,
    // A new service needs an enumerator, a pointer type in InjectedService and a case in
    // serviceClassName. Both lists now run in the same order, for example IStorageServices is 14
    // in each.
    IStorageServices,
};

// The service injected into a logic, under the interface it asked for.
using InjectedService = std::variant<
    std::monostate, std::shared_ptr<services::general::IGeneralServices>,
    std::shared_ptr<services::betting::IBettingServices>, std::shared_ptr<services::game::IGameServices>,
    std::shared_ptr<services::money::IMoneyServices>,
    std::shared_ptr<services::localization::ILocalizationServices>,
    std::shared_ptr<services::localization::ILocalizationServices2>,
    std::shared_ptr<services::gui::IGuiServices>, std::shared_ptr<services::chatGUI::IChatGUIServices>,
    std::shared_ptr<services::card::ICardServices>, std::shared_ptr<services::decision::IDecisionService>,
    std::shared_ptr<services::communication::ICommunicationServices>,
    std::shared_ptr<services::transport::ITransportServices>, std::shared_ptr<services::user::IUserServices>,
    std::shared_ptr<services::storage::IStorageServices>>;

// Never returns null, even for a value outside the enumerators.
const char* serviceClassName(ServiceClass serviceClass);

} // namespace online::mvc::client::interfaces::logic
