#pragma once

#include <string>

namespace client::interfaces::skin {

// The keys under which the message box and its parts ask a skin for replacement graphics.
class WinFormReskinEnum {
public:
    static inline const std::string NORMAL_FRAME = "NormalFrame";
    static inline const std::string NORMAL_BANNER = "NormalBanner";
    static inline const std::string NORMAL_BUTTON = "NormalButton";
    static inline const std::string ERROR_FRAME = "ErrorFrame";
    static inline const std::string ERROR_BANNER = "ErrorBanner";
    static inline const std::string ERROR_BUTTON = "ErrorButton";
    static inline const std::string MENU_BUTTON = "MenuButton";
    static inline const std::string BANNER_TEXTFIELD = "BannerTextfield";
    static inline const std::string FRAME_TEXTFIELD = "FrameTextfield";
    static inline const std::string PROGRESS_BAR = "ProgressBar";
    // Used only together with the loader banner.
    static inline const std::string LOADER_NORMAL_FRAME = "Loader.NormalFrame";
    static inline const std::string LOADER_NORMAL_BANNER = "Loader.NormalBanner";
    static inline const std::string LOADER_BRAND_FOREGROUND = "LoaderBrand.Foreground";
    static inline const std::string LOADER_BRAND_BACKGROUND = "LoaderBrand.Background";
    static inline const std::string LOADER_MESSAGE_TEXTFIELD = "Loader.MessageTextField";
    static inline const std::string LOADER_TITLE_TEXTFIELD = "Loader.TitleTextField";
    static inline const std::string BRAND_FOREGROUND = "Brand.Foreground";
    static inline const std::string BRAND_BACKGROUND = "Brand.Background";
};

} // namespace client::interfaces::skin
