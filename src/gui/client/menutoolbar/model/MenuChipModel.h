#pragma once

#include "platform/Object.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::menutoolbar::model {

// One entry of a split of an amount into chips: how many chips of a value.
class ChipListModel : public platform::Object {
public:
    double Value = 0;
    double ChipNumber = 0;

    // "[ChipListModel]: ChipNumber=3, Value=2".
    std::string toString() const;
    std::string className() const override { return "ChipListModel"; }
};

using ChipList = std::vector<std::shared_ptr<ChipListModel>>;

// One betting chip of the menu toolbar: its colour, id, value and the clip that draws it; with
// the copy of a chip with a fresh clip and the split of an amount into chip counts.
class MenuChipModel : public platform::Object {
public:
    // Makes a new clip of a chip; what it makes need not be a clip.
    using ClipClass = std::function<platform::ObjectPtr()>;

    // The colour names, each that of the toolbar's chip clip class.
    static constexpr const char* RedColor = "RedChip";
    static constexpr const char* BlueColor = "BlueChip";
    static constexpr const char* GreenColor = "GreenChip";
    static constexpr const char* VioletColor = "VioletChip";
    static constexpr const char* YellowColor = "YellowChip";

    platform::events::Listener Listener;
    double Value = std::numeric_limits<double>::quiet_NaN();
    std::string Color;
    std::string Id;
    std::string Text;
    std::shared_ptr<platform::display::MovieClip> MC;
    ClipClass ChipClass;

    // A copy without a listener, whose clip is a new one of the source's class with the source
    // clip's transform, filters, caching and background.
    static std::shared_ptr<MenuChipModel> getDuplicateChip(const MenuChipModel& source);
    // The split of the amount into counts of the chip values, or none when no split exists.
    static std::optional<ChipList> getChipList(double amount, const std::vector<double>& chips);
    // A depth-first search that fills the last chip first: one entry per chip, from the last chip
    // to the first, whose counts read in that order are the greatest of all exact splits.
    static std::optional<ChipList> solveCoinChange(const std::vector<double>& chips, double amount);

    std::string className() const override { return "MenuChipModel"; }
};

} // namespace client::menutoolbar::model
