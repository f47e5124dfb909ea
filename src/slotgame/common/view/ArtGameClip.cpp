/*
 * Draws a piece of library art and looks up its named parts by type. Lookups give a new, empty
 * object when the part is missing, so callers can use the result without a null check. drawArt
 * comes first, as the lookups by name alone search the art it sets.
 */
#include "slotgame/common/view/ArtGameClip.h"

#include "platform/display/Sprite.h"
#include "slotgame/common/view/GameArt.h"

namespace common::view {

namespace {

// StandIn is the type created when nothing fits; it differs from T where another class has to be
// built in its place, as with Sprite for a container.
template <typename T, typename StandIn = T>
std::shared_ptr<T> namedOr(const platform::display::DisplayObjectContainer& parent, const std::string& name) {
    // The cast also fails for a child that has the name but another type, which is then treated as
    // missing.
    if (auto found = std::dynamic_pointer_cast<T>(parent.getChildByName(name))) {
        return found;
    }
    auto standIn = std::make_shared<StandIn>();
    // The substitute carries the name but is not added to the parent: it is not displayed through
    // it, and a second lookup makes another one.
    standIn->setName(name);
    return standIn;
}

} // namespace

void ArtGameClip::drawArt(const std::string& library, const std::string& className) {
    // When the created art is no container, _art stays as it was and is the one added below.
    if (auto drawn = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            GameArt::create(library, className))) {
        _art = drawn;
    }
    addChild(_art);
}

std::shared_ptr<platform::display::DisplayObjectContainer>
ArtGameClip::holder(const std::string& name) const {
    return holderIn(*_art, name);
}

platform::display::MovieClipPtr ArtGameClip::clip(const std::string& name) const {
    return clipIn(*_art, name);
}

std::shared_ptr<platform::display::TextField> ArtGameClip::text(const std::string& name) const {
    return textIn(*_art, name);
}

std::shared_ptr<platform::display::DisplayObjectContainer>
ArtGameClip::holderIn(const platform::display::DisplayObjectContainer& parent, const std::string& name) {
    return namedOr<platform::display::DisplayObjectContainer, platform::display::Sprite>(parent, name);
}

platform::display::MovieClipPtr ArtGameClip::clipIn(const platform::display::DisplayObjectContainer& parent,
                                                    const std::string& name) {
    return namedOr<platform::display::MovieClip>(parent, name);
}

std::shared_ptr<platform::display::TextField>
ArtGameClip::textIn(const platform::display::DisplayObjectContainer& parent, const std::string& name) {
    return namedOr<platform::display::TextField>(parent, name);
}

} // namespace common::view
