#pragma once

#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"

#include <memory>

namespace online::mvc::client::interfaces::views {

// Base of every level's view registry.
class ViewsCreator {
public:
    explicit ViewsCreator(std::shared_ptr<IViewsFactory> viewsFactory);
    virtual ~ViewsCreator() = default;

protected:
    std::shared_ptr<IViewsFactory> _viewsFactory;
};

} // namespace online::mvc::client::interfaces::views
