#pragma once

#include "mvc/online/mvc/client/interfaces/views/IMediator.h"

#include <functional>
#include <memory>
#include <string>

namespace online::mvc::client::interfaces::views {

// A mediator class: its name and how a mediator is made.
struct MediatorClass {
    std::string name;
    std::function<std::shared_ptr<IMediator>()> create;

    template <typename T> static std::shared_ptr<const MediatorClass> of(std::string name) {
        return std::make_shared<const MediatorClass>(
            MediatorClass{std::move(name), [] { return std::make_shared<T>(); }});
    }
};
using MediatorClassPtr = std::shared_ptr<const MediatorClass>;

} // namespace online::mvc::client::interfaces::views
