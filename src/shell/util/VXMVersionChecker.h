#pragma once

#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace util {

// Tells whether the kept copy of a downloadable game movie is out of date, by comparing the
// version number in a text file on the server with the one kept beside the copy, and replaces
// both with what was downloaded. The copy and its version live under fixed names in one
// directory of the app's data; nothing loads the copy as code.
class VXMVersionChecker : public platform::events::EventDispatcher {
public:
    static constexpr std::int32_t IDLE = -1;
    static constexpr std::int32_t WORKING = 0;
    static constexpr std::int32_t ERROR = 1;
    static constexpr std::int32_t OK = 3;
    static inline const std::string COMPLETE = "COMPLETE";
    static inline const std::string MOVIE_FILE = "game.vxm";
    static inline const std::string VERSION_FILE = "game.vxm.version";

    // Loads a text and answers later with it, or with none on a failure.
    using TextSource =
        std::function<void(const std::string& url, std::function<void(std::optional<std::string>)> done)>;

    // The server's version file must be an https address; the kept copy lives in `directory`.
    VXMVersionChecker(std::string serverPath, std::filesystem::path directory, TextSource source = {});

    void startCheck();
    std::int32_t getStatus() const { return _status; }
    bool updateVersionRequired() const { return _updateRequired; }
    // Writes the downloaded movie and the server's version, each replacing the old file whole,
    // after an OK check that found an update required; otherwise does nothing. Throws
    // std::filesystem::filesystem_error when a file cannot be written.
    void update(const std::string& serverData);

    // A version text as a number: blanks around it ignored, no number gives 0, cut toward zero.
    static std::int32_t versionOf(const std::string& text);

    std::string className() const override { return "VXMVersionChecker"; }

private:
    void serverLoaded(std::optional<std::string> text);
    void finish(std::int32_t status);

    std::string _serverPath;
    std::filesystem::path _directory;
    TextSource _source;
    std::int32_t _serverVersion = -1;
    std::int32_t _localVersion = -1;
    bool _updateRequired = false;
    std::int32_t _status = IDLE;
    unsigned _check = 0;
};

} // namespace util
