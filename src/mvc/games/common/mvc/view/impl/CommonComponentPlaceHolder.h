#pragma once

#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"

#include <string>

namespace games::common::mvc::view::impl {

// An empty 50 x 50 place in a view that a loaded component goes into. A game's element can add
// art in createMovie or a caption in updateText.
class CommonComponentPlaceHolder : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    static constexpr double SIZE = 50;

    CommonComponentPlaceHolder();
    virtual void createMovie() {}
    virtual void updateText(const std::string&) {}
    std::string className() const override { return "CommonComponentPlaceHolder"; }
};

} // namespace games::common::mvc::view::impl
