/*
 * Stores the shared views factory for derived registries to use and logs at fine level that a
 * creator was constructed.
 */
#include "mvc/online/mvc/client/interfaces/views/ViewsCreator.h"

#include "foundation/logging/Logger.h"

namespace online::mvc::client::interfaces::views {

ViewsCreator::ViewsCreator(std::shared_ptr<IViewsFactory> viewsFactory)
    : _viewsFactory(std::move(viewsFactory)) {
    logging::Logger::getLogger("net.lumora.online.client.interfaces.views.ViewsCreator")
        ->fine("ViewsCreator invoked.");
}

} // namespace online::mvc::client::interfaces::views
