find_package(nlohmann_json 3 REQUIRED)

velbrook_library(foundation
    DIRS logging client/util client/interfaces/enums client/interfaces/framework client/settings client/version
         client/resource client/gui/components client/loading params events
         client/service client/event client/storage client/interfaces/service client/interfaces/event
         client/interfaces/storage client/interfaces/util/sound
         client/interfaces/restore client/interfaces/util/model
    DEPS platform nlohmann_json::nlohmann_json
    # The tests of the service factory and its creator make the services of the layers above
    # through it.
    TEST_DEPS session)
