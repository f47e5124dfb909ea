#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/ClipClass.h"
#include "platform/display/DisplayObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {

// The clips of one art library: <folder>/library.json describing each class, with the SVG
// pictures in <folder>/svg/. Instances are built from the description, each with its own named
// children, frames and labels; pictures are read once and shared.
class ClipLibrary {
public:
    // Null, with the reason in `error`, when the description is missing, is not valid JSON,
    // does not follow the format, names a picture that cannot be read, or a class that does not
    // exist or contains itself.
    static std::shared_ptr<ClipLibrary> load(const std::string& folder, std::string& error);

    const std::string& name() const { return _name; }
    bool hasClass(const std::string& className) const { return _classes.count(className) > 0; }
    std::vector<std::string> classNames() const;
    const ClipClass* description(const std::string& className) const;

    // A new instance with its named children; null for an unknown class.
    DisplayObjectPtr create(const std::string& className) const;
    // The pixels of a bitmap class at its size; null for an unknown class or one of another kind.
    BitmapDataPtr createBitmapData(const std::string& className) const;

private:
    DisplayObjectPtr build(const ClipClass& description) const;
    DisplayObjectPtr buildLayer(const ClipLayer& layer, Point shift) const;

    std::string _name;
    std::map<std::string, ClipClass> _classes;
};

using ClipLibraryPtr = std::shared_ptr<const ClipLibrary>;

} // namespace platform::display
