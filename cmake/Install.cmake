# An installed tree that runs from anywhere: bin/, lib/ and share/lumora/, with a desktop entry
# and its icon where desktops look for them under share/.
install(TARGETS lumora RUNTIME DESTINATION bin)
install(TARGETS Lumora LIBRARY DESTINATION bin)
install(TARGETS lumora_display LIBRARY DESTINATION lib)
install(DIRECTORY ${LUMORA_DATA_DIR}/ DESTINATION share/lumora)
install(FILES ${PROJECT_SOURCE_DIR}/data/lumora.desktop DESTINATION share/applications)
install(FILES ${LUMORA_ICON} DESTINATION share/icons/hicolor/256x256/apps)
