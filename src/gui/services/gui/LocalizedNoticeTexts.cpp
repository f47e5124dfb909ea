/*
 * Asks up to two service factories in turn and takes the first real answer. lookUp sets the order
 * and the fallback, while lookUpIn asks one factory and turns each service's own sign for a
 * missing item into an empty optional, so the loop needs a single test. Nothing is cached here:
 * the language and both factories are read from the VariableHolder on every call.
 */
#include "gui/services/gui/LocalizedNoticeTexts.h"

#include "foundation/client/interfaces/restore/IRestoreNotices.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "gui/client/interfaces/localization/ILocalizationServices.h"
#include "gui/client/interfaces/localization/ILocalizationServices2.h"

#include <optional>

namespace services::gui {

namespace {

using client::interfaces::service::IServiceFactory;

std::optional<std::string> lookUpIn(IServiceFactory& factory, const std::string& language,
                                    const std::string& textClass, const std::string& textId) {
    if (textClass == client::interfaces::restore::IRestoreNotices::MVC_CONTENT_TEXT_CLASS) {
        const auto texts = factory.getLocalizationService2();
        const auto found = texts ? texts->getTranslation(language, textClass, textId, std::nullopt) : nullptr;
        // A missing service, a null result and the not-found marker all end in the same empty
        // optional, which sends lookUp on to the next factory.
        if (found && found->Text() != client::util::Constants::ITEM_NOT_FOUND) {
            return found->Text();
        }
        return std::nullopt;
    }
    const auto texts = factory.getLocalizationService();
    const auto found = texts ? texts->getTranslation(language, textClass, textId) : std::nullopt;
    // The trans-unit service answers a missing item with its id.
    if (found && *found != textId) {
        return found;
    }
    return std::nullopt;
}

} // namespace

std::string LocalizedNoticeTexts::lookUp(const std::string& textClass, const std::string& textId) {
    const auto& holder = client::settings::VariableHolder::getInstance();
    const auto current = holder.getServiceFactory();
    const auto initial = holder.DefaultServiceFactory();
    // When both are the same factory the second entry becomes null and is skipped, so a miss is
    // not looked up twice.
    for (const auto& factory : {current, initial == current ? nullptr : initial}) {
        if (!factory) {
            continue;
        }
        if (auto text = lookUpIn(*factory, holder.Language(), textClass, textId)) {
            return *text;
        }
    }
    return textId;
}

} // namespace services::gui
