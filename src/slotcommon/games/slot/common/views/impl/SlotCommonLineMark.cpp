/*
 * Takes a payline's number out of the marker's own placement id and writes it into the text field
 * of the marker's drawing at start.
 */
#include "slotcommon/games/slot/common/views/impl/SlotCommonLineMark.h"

#include "platform/display/TextField.h"
#include "platform/number/NumberText.h"
#include "slotcommon/games/slot/common/views/SlotCommonViewsCreator.h"

#include <cmath>

namespace games::slot::common::views::impl {

std::int32_t SlotCommonLineMark::getLineId() const {
    const std::string& prefix = SlotCommonViewsCreator::LINE_MARK_PREFIX;
    const auto& id = Id();
    // An empty prefix would match at position 0 of every id, so it counts as not found.
    const auto start = prefix.empty() ? std::string::npos : id.find(prefix);
    if (start == std::string::npos) {
        return 0;
    }
    // Only the piece up to a further prefix counts.
    const auto from = start + prefix.size();
    // With a prefix "m_", the id "m_12m_3" gives from 2 and next 4, so the piece is "12".
    const auto next = id.find(prefix, from);
    const auto piece = id.substr(from, next == std::string::npos ? std::string::npos : next - from);
    const double value = piece.empty() ? NAN : platform::number::toNumber(piece);
    // Casting NaN or infinity to an integer is undefined, so both become 0; a fraction is cut
    // towards zero.
    return std::isfinite(value) ? static_cast<std::int32_t>(value) : 0;
}

void SlotCommonLineMark::startMVC(online::mvc::client::interfaces::views::IViewsFactory* viewsFactory) {
    ViewBaseVexel::startMVC(viewsFactory);
    setLabel(std::to_string(getLineId()));
}

void SlotCommonLineMark::setLabel(const std::string& caption) {
    // A missing child or one of another type casts to null, and the caption is then dropped
    // silently.
    auto holder =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(getChildByName("text_txt"));
    if (!holder) {
        return;
    }
    if (auto field = std::dynamic_pointer_cast<platform::display::TextField>(holder->getChildByName("txt"))) {
        field->setText(caption);
    }
}

} // namespace games::slot::common::views::impl
