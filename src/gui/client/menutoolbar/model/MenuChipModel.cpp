/*
 * Copies toolbar chips and splits an amount into counts of chip values. The split first turns the
 * chip values and the amount into whole hundredths, then a recursive search works on integers, so
 * that a remainder can reach exactly zero; the original double values only label the result
 * entries. An amount without a split gives no list, whereas an amount of zero gives a list of zero
 * counts.
 */
#include "gui/client/menutoolbar/model/MenuChipModel.h"

#include "foundation/logging/Logger.h"
#include "platform/number/NumberText.h"

#include <cmath>
#include <cstdint>

namespace client::menutoolbar::model {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.client.gui.model.MenuChipModel");
    return *instance;
}

// Amounts are searched in whole hundredths, rounded to the nearest: 4.1 is 410 hundredths,
// where cutting 4.1 × 100 toward zero would give 409.
std::int64_t hundredths(double value) {
    return std::llround(value * 100);
}

// Uses only the first count chips, takes them from the back and gives up a count whose remainder
// cannot be split. For chips {2, 5} and an amount of 6, one 5 leaves 100 hundredths, which the 2
// cannot make; with no 5, 600 / 200 gives three 2s. The result is 5 × 0, then 2 × 3.
std::optional<ChipList> search(const std::vector<double>& chips, const std::vector<std::int64_t>& cents,
                               std::size_t count, std::int64_t amount) {
    // The amount is used up, but the chips not yet reached still get an entry with count 0, which
    // keeps one entry per chip in the result.
    if (amount == 0) {
        ChipList none;
        for (std::size_t index = count; index-- > 0;) {
            auto entry = std::make_shared<ChipListModel>();
            entry->Value = chips[index];
            none.push_back(entry);
        }
        return none;
    }
    for (std::size_t index = count; index-- > 0;) {
        // A chip value that rounds to zero hundredths would cause a division by zero, so it is
        // taken zero times.
        const std::int64_t most = cents[index] == 0 ? 0 : amount / cents[index];
        for (std::int64_t taken = most; taken >= 0; --taken) {
            auto rest = search(chips, cents, index, amount - taken * cents[index]);
            if (rest) {
                auto entry = std::make_shared<ChipListModel>();
                entry->Value = chips[index];
                entry->ChipNumber = static_cast<double>(taken);
                rest->insert(rest->begin(), entry);
                return rest;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::string ChipListModel::toString() const {
    return "[ChipListModel]: ChipNumber=" + platform::number::toString(ChipNumber) +
           ", Value=" + platform::number::toString(Value);
}

std::shared_ptr<MenuChipModel> MenuChipModel::getDuplicateChip(const MenuChipModel& source) {
    auto copy = std::make_shared<MenuChipModel>();
    copy->Value = source.Value;
    copy->Color = source.Color;
    copy->Id = source.Id;
    copy->Text = source.Text;
    copy->ChipClass = source.ChipClass;
    if (source.ChipClass) {
        // If the factory returns something other than a movie clip, the cast gives null and the
        // copy goes back without a clip.
        copy->MC = std::dynamic_pointer_cast<platform::display::MovieClip>(source.ChipClass());
    }
    if (!copy->MC) {
        logger().fine("original MC null.");
        return copy;
    }
    logger().fine("Original Mc not null. Copying parameters");
    if (source.MC) {
        copy->MC->setMatrix(source.MC->matrix());
        copy->MC->setColorTransform(source.MC->colorTransform());
        copy->MC->setFilters(source.MC->filters());
        copy->MC->setCacheAsBitmap(source.MC->cacheAsBitmap());
        copy->MC->setOpaqueBackground(source.MC->opaqueBackground());
        if (source.MC->scale9Grid()) {
            copy->MC->setScale9Grid(source.MC->scale9Grid());
        }
    }
    logger().fine("done copying parameters");
    return copy;
}

std::optional<ChipList> MenuChipModel::getChipList(double amount, const std::vector<double>& chips) {
    if (logger().isFineEnabled()) {
        logger().fine("getChipList invoked. Properties: amount = " + platform::number::toString(amount) +
                      ", chips = " + std::to_string(chips.size()));
    }
    return solveCoinChange(chips, amount);
}

std::optional<ChipList> MenuChipModel::solveCoinChange(const std::vector<double>& chips, double amount) {
    std::vector<std::int64_t> cents;
    for (const double chip : chips) {
        cents.push_back(hundredths(chip));
    }
    const auto target = hundredths(amount);
    if (target < 0) {
        return std::nullopt;
    }
    return search(chips, cents, chips.size(), target);
}

} // namespace client::menutoolbar::model
