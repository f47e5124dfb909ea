#pragma once

#include "platform/app/PageBridge.h"

#include <map>
#include <string>
#include <vector>

namespace platform::app {

// A hosting page in the test: records the app's calls, answers them with set values, and calls
// the functions the app registered as the page would.
class FakePageBridge : public PageBridge {
public:
    struct Call {
        std::string name;
        PageArguments arguments;
    };

    bool available() const override { return true; }
    bool addCallback(const std::string& name, PageCallback callback) override {
        _callbacks[name] = std::move(callback);
        return true;
    }
    reflect::Value call(const std::string& name, const PageArguments& arguments) override {
        _calls.push_back({name, arguments});
        const auto answer = _answers.find(name);
        return answer == _answers.end() ? reflect::Value{} : answer->second;
    }

    PageParameters parameters() const override { return _parameters; }

    const std::vector<Call>& calls() const { return _calls; }
    void parameter(const std::string& name, std::optional<std::string> value) {
        _parameters[name] = std::move(value);
    }
    void answer(const std::string& name, reflect::Value value) { _answers[name] = std::move(value); }
    bool registered(const std::string& name) const { return _callbacks.contains(name); }
    // What the registered function answers; none when the app registered no such function.
    reflect::Value invoke(const std::string& name, const PageArguments& arguments = {}) {
        const auto callback = _callbacks.find(name);
        return callback == _callbacks.end() ? reflect::Value{} : callback->second(arguments);
    }

private:
    std::vector<Call> _calls;
    std::map<std::string, reflect::Value> _answers;
    std::map<std::string, PageCallback> _callbacks;
    PageParameters _parameters;
};

} // namespace platform::app
