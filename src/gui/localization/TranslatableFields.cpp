/*
 * Hands the text fields among a display's translatable children to the caller's function, in list
 * order and before returning; a null display or child list ends the walk without a warning.
 */
#include "gui/localization/TranslatableFields.h"

#include "foundation/logging/Logger.h"
#include "platform/display/TextField.h"

namespace localization {

void TranslatableFields::translate(
    logging::Logger& logger,
    const std::shared_ptr<client::interfaces::localization::ITranslatableDisplay>& gui,
    const std::optional<std::string>& language, const std::optional<std::string>& className,
    const FieldText& setText) {
    if (!language || !className) {
        logger.warning(NOT_LOADED);
        return;
    }
    if (!gui) {
        return;
    }
    const auto children = gui->getTranslatableChildren();
    if (!children) {
        return;
    }
    for (const auto& child : *children) {
        // Null children and other types fail the cast and are skipped; fields nested deeper are
        // not searched for.
        if (auto field = std::dynamic_pointer_cast<platform::display::TextField>(child)) {
            setText(*field);
        }
    }
}

} // namespace localization
