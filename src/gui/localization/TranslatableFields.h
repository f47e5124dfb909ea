#pragma once

#include "gui/client/interfaces/localization/ITranslatableDisplay.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace logging {
class Logger;
}
namespace platform::display {
class TextField;
}

namespace localization {

// The walk of translateGUI that both localization services share: every text field among the
// children that a display offers for translation, each given to the caller with its name.
class TranslatableFields {
public:
    using FieldText = std::function<void(platform::display::TextField& field)>;

    static constexpr const char* NOT_LOADED =
        "translation file was not correctly loaded. Cannot proceed with translation";

    // Nothing, with the warning NOT_LOADED, when the language or the class name is absent.
    static void translate(logging::Logger& logger,
                          const std::shared_ptr<client::interfaces::localization::ITranslatableDisplay>& gui,
                          const std::optional<std::string>& language,
                          const std::optional<std::string>& className, const FieldText& setText);
};

} // namespace localization
