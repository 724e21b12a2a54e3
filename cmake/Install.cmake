# An installed tree that runs from anywhere: bin/, lib/ and share/lumora/.
install(TARGETS lumora RUNTIME DESTINATION bin)
install(TARGETS Lumora LIBRARY DESTINATION bin)
install(TARGETS lumora_display LIBRARY DESTINATION lib)
install(DIRECTORY ${LUMORA_DATA_DIR}/ DESTINATION share/lumora)
