#pragma once

#include "mvc/online/mvc/client/interfaces/actions/DataInjectionModel.h"
#include "mvc/online/mvc/client/interfaces/actions/ModelClass.h"

#include <map>
#include <string>

namespace online::mvc::client::interfaces::actions {

// The definition of one action id: its model class and its data injections.
class IAction {
public:
    virtual ~IAction() = default;
    virtual const std::string& Id() const = 0;
    // None: the action carries no model.
    virtual const ModelClassPtr& ModelClass() const = 0;
    virtual const std::map<std::string, DataInjectionModel>& DataInjections() const = 0;
    // Replaces an injection stored under the same data id.
    virtual void addDataInjectionModel(const std::string& dataId, const DataInjectionModel& injection) = 0;
    virtual void destroy() = 0;
};

} // namespace online::mvc::client::interfaces::actions
