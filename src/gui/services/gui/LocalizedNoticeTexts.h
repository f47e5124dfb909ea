#pragma once

#include <string>

namespace services::gui {

// Where the restore notices' texts come from: the current language's text of the id in the text
// class, from the running game's factory and then the init connection's, whose localization
// holds the host's texts. The schema-driven service is asked for the game framework's class,
// the trans-unit service for any other. A text found nowhere shows its id.
class LocalizedNoticeTexts {
public:
    static std::string lookUp(const std::string& textClass, const std::string& textId);
};

} // namespace services::gui
