#pragma once

#include "platform/display/GradientBevelFilter.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace halvanelib::winlines {

// The colours of the bevelled win lines and cell frames, and their bevel.
class Constants {
public:
    static constexpr std::uint32_t COLOR_BLUE = 0x2ABBD4;
    static constexpr std::uint32_t COLOR_BLUE_LIGHT = 0xA6FAFD;
    static constexpr std::uint32_t COLOR_RED = 0xE3572F;
    static constexpr std::uint32_t COLOR_RED_LIGHT = 0xFFD1BE;
    static constexpr std::uint32_t COLOR_GREEN = 0x1FA236;
    static constexpr std::uint32_t COLOR_GREEN_LIGHT = 0xB6FEB3;
    static constexpr std::uint32_t COLOR_YELLOW = 0xDFDE38;
    static constexpr std::uint32_t COLOR_YELLOW_LIGHT = 0xFFFFFF;
    static constexpr std::uint32_t COLOR_LILAC = 0x4E18BB;
    static constexpr std::uint32_t COLOR_LILAC_LIGHT = 0xA77DF6;
    static constexpr std::uint32_t COLOR_BLACK = 0x000000;

    struct ColorPair {
        std::uint32_t main;
        std::uint32_t light;
    };
    // By line index, or by a colour the caller picks (1 red, 3 yellow).
    static constexpr std::array<ColorPair, 5> COLOR_PAIRS = {{{COLOR_BLUE, COLOR_BLUE_LIGHT},
                                                              {COLOR_RED, COLOR_RED_LIGHT},
                                                              {COLOR_GREEN, COLOR_GREEN_LIGHT},
                                                              {COLOR_YELLOW, COLOR_YELLOW_LIGHT},
                                                              {COLOR_LILAC, COLOR_LILAC_LIGHT}}};

    static constexpr const char* LOGGER = "net.lumora.games.halvanelib.winlines.Constants";
    static constexpr const char* NO_COLOR = " has no colour and is not drawn";

    // Empty for an index without a colour, which is logged at SEVERE: the table serves five lines.
    static std::optional<ColorPair> colorPair(std::int32_t index);
    // A new inner bevel: white at the lit edge, clear `light` over flat parts, black in the shade.
    static std::shared_ptr<platform::display::GradientBevelFilter> getBevelGradient(std::uint32_t light);
};

} // namespace halvanelib::winlines
