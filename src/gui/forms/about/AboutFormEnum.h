#pragma once

#include <string>

namespace forms::about {

// The names of the About form's parts, by which a skin container replaces them.
class AboutFormEnum {
public:
    static inline const std::string BACKGROUND = "_background";
    static inline const std::string TITLE = "_title";
    static inline const std::string CLIENT_TEXT = "_clientText";
    static inline const std::string CLIENT_VALUE = "_clientValue";
    static inline const std::string SERVER_TEXT = "_serverText";
    static inline const std::string SERVER_VALUE = "_serverValue";
    static inline const std::string DEVELOPER_TEXT = "_developerText";
    static inline const std::string DEVELOPER_VALUE = "_developerValue";
    static inline const std::string OK_BUTTON = "_OKButton";
};

} // namespace forms::about
