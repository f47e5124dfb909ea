#pragma once

#include "platform/reflect/Value.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::app {

using PageArguments = std::vector<reflect::Value>;
using PageCallback = std::function<reflect::Value(const PageArguments& arguments)>;
// The parameters a page gives the app's movie, by name; none for a value the page gives as null.
using PageParameters = std::map<std::string, std::optional<std::string>>;

// The script bridge to a page hosting the app, through which the page and the app call each
// other's functions by name. One bridge is current in the process.
class PageBridge {
public:
    virtual ~PageBridge() = default;

    virtual bool available() const = 0;
    // Lets the page call the function by name; false when there is no page to call it.
    virtual bool addCallback(const std::string& name, PageCallback callback) = 0;
    // Calls the page's function; none when there is no page or the function answers nothing.
    virtual reflect::Value call(const std::string& name, const PageArguments& arguments) = 0;
    // None unless a hosting page gives them.
    virtual PageParameters parameters() const { return {}; }

    // The desktop bridge until another is installed.
    static PageBridge& current();
    // The bridge stays owned by the caller and must outlive its use; none restores the desktop one.
    static void install(PageBridge* bridge);
};

} // namespace platform::app
