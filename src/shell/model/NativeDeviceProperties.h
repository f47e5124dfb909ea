#pragma once

#include "shell/model/NativeDevicePropertiesData.h"

#include <array>
#include <string>

namespace model {

// The fifteen device properties of the property file, shared by the whole process: a parse
// writes into them and their values stay until the next parse.
class NativeDeviceProperties {
public:
    static NativeDevicePropertiesData OS_NAME;
    static NativeDevicePropertiesData OS_VERSION;
    static NativeDevicePropertiesData OS_BUILD;
    static NativeDevicePropertiesData OS_SDK_VERSION;
    static NativeDevicePropertiesData OS_SDK_DESCRIPTION;
    static NativeDevicePropertiesData PRODUCT_MODEL;
    static NativeDevicePropertiesData PRODUCT_BRAND;
    static NativeDevicePropertiesData PRODUCT_NAME;
    static NativeDevicePropertiesData PRODUCT_VERSION;
    static NativeDevicePropertiesData PRODUCT_BOARD;
    static NativeDevicePropertiesData PRODUCT_CPU;
    static NativeDevicePropertiesData PRODUCT_MANUFACTURER;
    static NativeDevicePropertiesData OPENGLES_VERSION;
    static NativeDevicePropertiesData LCD_DENSITY;
    static NativeDevicePropertiesData DALVIK_HEAPSIZE;

    // In the order a parse tries them.
    static const std::array<NativeDevicePropertiesData*, 15> DEVICE_PROPERTIES;

    // The OS name, a blank and the release; a part without a value reads "null".
    static std::string osText();
    // Every property without a value again.
    static void clear();
};

} // namespace model
