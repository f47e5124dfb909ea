velbrook_library(host
    DIRS client/interfaces/content client/interfaces/util/popup content/init preloader
         client/menutoolbar/components client/userToolbar forms/loginForm forms/deposit forms/registerForm
    DEPS games slotgame mvc session gui comm foundation platform)

# The desktop toolbars and forms are compared with golden pictures.
if(TARGET host_tests)
    target_sources(host_tests PRIVATE ${VELBROOK_TEST_ROOT}/platform/display/GoldenImageSupport.cpp)
endif()
