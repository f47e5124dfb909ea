#pragma once

#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace common::view {

// A game view's clip drawn from one class of a game's art library. The art stays one child of
// the view, so that a turned class keeps its turn; a part the art lacks stands in empty, so that
// the game runs on, showing less.
class ArtGameClip : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    // The named container, clip or text field of the art; a new empty stand-in where it is not.
    std::shared_ptr<platform::display::DisplayObjectContainer> holder(const std::string& name) const;
    platform::display::MovieClipPtr clip(const std::string& name) const;
    std::shared_ptr<platform::display::TextField> text(const std::string& name) const;
    // For a per-reel list of names, the reel's holder by index from 0; null outside the list.
    template <std::size_t N>
    std::shared_ptr<platform::display::DisplayObjectContainer> holder(const std::array<const char*, N>& names,
                                                                      int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= N) {
            return nullptr;
        }
        return holder(names[static_cast<std::size_t>(index)]);
    }

    // The named container, clip or text field among the parent's children; a new empty stand-in
    // where it is not.
    static std::shared_ptr<platform::display::DisplayObjectContainer>
    holderIn(const platform::display::DisplayObjectContainer& parent, const std::string& name);
    static platform::display::MovieClipPtr clipIn(const platform::display::DisplayObjectContainer& parent,
                                                  const std::string& name);
    static std::shared_ptr<platform::display::TextField>
    textIn(const platform::display::DisplayObjectContainer& parent, const std::string& name);

protected:
    // Adds a new instance of the class as the one child; an empty clip where the art has none.
    void drawArt(const std::string& library, const std::string& className);
    const std::shared_ptr<platform::display::DisplayObjectContainer>& art() const { return _art; }

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _art =
        std::make_shared<platform::display::MovieClip>();
};

} // namespace common::view
