#include "shell/model/NativeDeviceProperties.h"

namespace model {

NativeDevicePropertiesData NativeDeviceProperties::OS_NAME{"net.bt.name", "OS_NAME"};
NativeDevicePropertiesData NativeDeviceProperties::OS_VERSION{"ro.build.version.release", "OS_VERSION"};
NativeDevicePropertiesData NativeDeviceProperties::OS_BUILD{"ro.build.display.id", "OS_BUILD"};
NativeDevicePropertiesData NativeDeviceProperties::OS_SDK_VERSION{"ro.build.version.sdk", "OS_SDK_VERSION"};
NativeDevicePropertiesData NativeDeviceProperties::OS_SDK_DESCRIPTION{"ro.build.description",
                                                                      "OS_SDK_DESCRIPTION"};
NativeDevicePropertiesData NativeDeviceProperties::PRODUCT_MODEL{"ro.product.model", "PRODUCT_MODEL"};
NativeDevicePropertiesData NativeDeviceProperties::PRODUCT_BRAND{"ro.product.brand", "PRODUCT_BRAND"};
NativeDevicePropertiesData NativeDeviceProperties::PRODUCT_NAME{"ro.product.name", "PRODUCT_NAME"};
NativeDevicePropertiesData NativeDeviceProperties::PRODUCT_VERSION{"ro.product.version", "PRODUCT_VERSION"};
NativeDevicePropertiesData NativeDeviceProperties::PRODUCT_BOARD{"ro.product.board", "PRODUCT_BOARD"};
NativeDevicePropertiesData NativeDeviceProperties::PRODUCT_CPU{"ro.product.cpu.abi", "PRODUCT_CPU"};
NativeDevicePropertiesData NativeDeviceProperties::PRODUCT_MANUFACTURER{"ro.product.manufacturer",
                                                                        "PRODUCT_MANUFACTURER"};
NativeDevicePropertiesData NativeDeviceProperties::OPENGLES_VERSION{"ro.opengles.version",
                                                                    "OPENGLES_VERSION"};
NativeDevicePropertiesData NativeDeviceProperties::LCD_DENSITY{"ro.sf.lcd_density", "LCD_DENSITY"};
NativeDevicePropertiesData NativeDeviceProperties::DALVIK_HEAPSIZE{"dalvik.vm.heapsize", "DALVIK_HEAPSIZE"};

const std::array<NativeDevicePropertiesData*, 15> NativeDeviceProperties::DEVICE_PROPERTIES = {
    &OS_NAME,       &OS_VERSION,           &OS_BUILD,         &OS_SDK_VERSION,  &OS_SDK_DESCRIPTION,
    &PRODUCT_MODEL, &PRODUCT_BRAND,        &PRODUCT_NAME,     &PRODUCT_VERSION, &PRODUCT_BOARD,
    &PRODUCT_CPU,   &PRODUCT_MANUFACTURER, &OPENGLES_VERSION, &LCD_DENSITY,     &DALVIK_HEAPSIZE,
};

std::string NativeDeviceProperties::osText() {
    return OS_NAME.value().value_or("null") + " " + OS_VERSION.value().value_or("null");
}

void NativeDeviceProperties::clear() {
    for (auto* property : DEVICE_PROPERTIES) {
        property->setValue(std::nullopt);
    }
}

} // namespace model
