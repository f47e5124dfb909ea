#pragma once

#include <optional>
#include <string>

namespace client::localization {

// Where a localized sound or picture that a text file names is loaded from. Text files are
// content, so what they name is only ever data inside the content location: a relative path
// (no scheme, no leading "/", no ".." segment, no escapes that could hide one) to a sound file
// (WAV or OGG) or a picture file (PNG or SVG).
class LocalizedAssetAddress {
public:
    enum class Kind { Sound, Graphics };

    // The base followed by the path; none when the path is not such a path for the kind.
    static std::optional<std::string> resolve(const std::string& base, const std::optional<std::string>& path,
                                              Kind kind);
    static bool isInsideContent(const std::string& path);
    static bool hasFileType(const std::string& path, Kind kind);
};

} // namespace client::localization
