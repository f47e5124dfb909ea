#pragma once

#include "platform/app/PageBridge.h"

namespace platform::app {

// A desktop app has no hosting page: the bridge is unavailable, and its calls do nothing.
class DesktopPageBridge : public PageBridge {
public:
    bool available() const override { return false; }
    bool addCallback(const std::string& name, PageCallback callback) override;
    reflect::Value call(const std::string& name, const PageArguments& arguments) override;
};

} // namespace platform::app
