#pragma once

#include "platform/reflect/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::localization::model {

// How a text is to be aligned. The file's text is kept as it stands, one of these or not.
class AlignTypes : public platform::reflect::TextEnumerationRecord {
public:
    static constexpr const char* Center = "Center";
    static constexpr const char* Justify = "Justify";
    static constexpr const char* Left = "Left";
    static constexpr const char* Right = "Right";

    std::string className() const override { return "AlignTypes"; }
};

// The style of a text's font. The file's text is kept as it stands, one of these or not.
class StyleTypes : public platform::reflect::TextEnumerationRecord {
public:
    static constexpr const char* Normal = "Normal";
    static constexpr const char* Bold = "Bold";
    static constexpr const char* Italic = "Italic";
    static constexpr const char* BoldItalic = "BoldItalic";
    static constexpr const char* Underline = "Underline";

    std::string className() const override { return "StyleTypes"; }
};

// The formatting a text file gives to one of its texts; carried to the callers of a look-up.
class TextConfig : public platform::reflect::Record {
public:
    std::optional<std::string> _FontName;
    std::uint32_t _ForegroundColor = 0;
    std::uint32_t _BackgroundColor = 0;
    std::shared_ptr<StyleTypes> _FontStyle;
    std::int32_t _FontSize = 0;
    std::shared_ptr<AlignTypes> _FontAlign;
    std::int32_t _MaxWidth = 0;

    std::string className() const override { return "TextConfig"; }
    const platform::reflect::FieldTable& fields() const override;
};

using TextConfigList = std::optional<std::vector<std::shared_ptr<TextConfig>>>;

} // namespace client::localization::model
