find_package(Boost REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET GLOBAL pugixml)

velbrook_library(platform
    DIRS platform
    DEPS Boost::headers OpenSSL::Crypto OpenSSL::SSL ZLIB::ZLIB PkgConfig::pugixml Threads::Threads
         nlohmann_json::nlohmann_json
    PACKAGES cairo pangocairo librsvg-2.0 gdk-pixbuf-2.0 sdl2 SDL2_mixer)
