/*
 * Decides whether a path named by content may serve as an asset address, and joins it to the base
 * if so. Both checks look at the path alone, before the joining, so the base is taken as given and
 * has to bring its own trailing separator. They are purely textual: no file is opened and nothing
 * is kept between calls.
 */
#include "gui/client/localization/LocalizedAssetAddress.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace client::localization {

namespace {

constexpr std::array<std::string_view, 2> SOUND_TYPES = {".wav", ".ogg"};
constexpr std::array<std::string_view, 2> GRAPHICS_TYPES = {".png", ".svg"};

// The suffix has to be lower case, since only the text's characters are lowered: "A.WAV" matches
// ".wav", but a table entry ".WAV" would match nothing.
bool endsWithCaseless(const std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size()) {
        return false;
    }
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace

bool LocalizedAssetAddress::isInsideContent(const std::string& path) {
    // ':' would start a scheme or a drive, '%' an escape that a file address decodes, '\\' a
    // second kind of separator; none is needed in a path of our own content.
    if (path.empty() || path.front() == '/' || path.find_first_of(":%\\") != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    // With <= the piece after the last '/' is compared too: for "a/.." the second round runs from
    // 2 to 4 and refuses it, while "a..b" is one segment and passes.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0) {
            return false;
        }
        start = end + 1;
    }
    return std::none_of(path.begin(), path.end(),
                        [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; });
}

bool LocalizedAssetAddress::hasFileType(const std::string& path, Kind kind) {
    const auto& types = kind == Kind::Sound ? SOUND_TYPES : GRAPHICS_TYPES;
    return std::any_of(types.begin(), types.end(),
                       [&](std::string_view type) { return endsWithCaseless(path, type); });
}

std::optional<std::string> LocalizedAssetAddress::resolve(const std::string& base,
                                                          const std::optional<std::string>& path, Kind kind) {
    if (!path || !isInsideContent(*path) || !hasFileType(*path, kind)) {
        return std::nullopt;
    }
    return base + *path;
}

} // namespace client::localization
