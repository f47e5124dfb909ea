# The installed layout: the app and the local game server in bin/, the content that ships with the
# app (start-up files, texts, art and sounds) in share/velbrook/, where the app looks for its art
# beside bin/ (platform/app/AssetFolder).
install(TARGETS velbrook RUNTIME DESTINATION bin)
if(TARGET devserver)
    install(TARGETS devserver RUNTIME DESTINATION bin)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/velbrook)
