/*
 * Extends the content interface with a start call that takes the logic, views and actions
 * factories. IContent is a virtual base, so a class that reaches it by several paths still has a
 * single one.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/content/IContent.h"
#include "session/client/interfaces/general/IContentHolder.h"

#include <optional>
#include <string>

namespace online::mvc::client::interfaces {
namespace actions {
// A declaration is enough, since the factories appear here only inside shared_ptr references.
class IActionsFactory;
}
namespace logic {
class ILogicFactory;
}
namespace views {
class IViewsFactory;
}
} // namespace online::mvc::client::interfaces

namespace online::mvc::client::interfaces::content {

// A content of the action/logic/view framework: the host hands it the three framework factories.
class IMvcContent : public virtual IContent, public ::client::interfaces::general::IFrameworkContent {
public:
    virtual void startMVC(const std::shared_ptr<logic::ILogicFactory>& logicFactory,
                          const std::shared_ptr<views::IViewsFactory>& viewsFactory,
                          const std::shared_ptr<actions::IActionsFactory>& actionsFactory) = 0;
    // The optional tells having no name apart from an empty name.
    virtual std::optional<std::string> getContentName() const = 0;
};

} // namespace online::mvc::client::interfaces::content
