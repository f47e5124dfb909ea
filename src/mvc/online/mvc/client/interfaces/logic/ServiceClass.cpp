/*
 * Maps each service kind to the name of its interface, as constant text that the caller must not
 * free.
 */
#include "mvc/online/mvc/client/interfaces/logic/ServiceClass.h"

namespace online::mvc::client::interfaces::logic {

const char* serviceClassName(ServiceClass serviceClass) {
    // There is no default label, so a compiler that checks enum switches can warn when a new kind
    // has no case.
    switch (serviceClass) {
    case ServiceClass::IService:
        return "IService";
    case ServiceClass::IGeneralServices:
        return "IGeneralServices";
    case ServiceClass::IBettingServices:
        return "IBettingServices";
    case ServiceClass::IGameServices:
        return "IGameServices";
    case ServiceClass::IMoneyServices:
        return "IMoneyServices";
    case ServiceClass::ILocalizationServices:
        return "ILocalizationServices";
    case ServiceClass::ILocalizationServices2:
        return "ILocalizationServices2";
    case ServiceClass::IGuiServices:
        return "IGuiServices";
    case ServiceClass::IChatGUIServices:
        return "IChatGUIServices";
    case ServiceClass::ICardServices:
        return "ICardServices";
    case ServiceClass::IDecisionService:
        return "IDecisionService";
    case ServiceClass::ICommunicationServices:
        return "ICommunicationServices";
    case ServiceClass::ITransportServices:
        return "ITransportServices";
    case ServiceClass::IUserServices:
        return "IUserServices";
    case ServiceClass::IStorageServices:
        return "IStorageServices";
    }
    // Reached only by a value that matches no enumerator, such as 99 made by a cast; it then reads
    // the same as IService, so the text alone does not prove the kind.
    return "IService";
}

} // namespace online::mvc::client::interfaces::logic
