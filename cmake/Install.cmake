# The programs look for their content beside themselves, so all of it goes into one folder and bin/ gets links.
set(GAME_HOME lib/trevalon)

install(TARGETS trevalon trevalon-server DESTINATION ${GAME_HOME})
install(DIRECTORY data ${BAKED_DIR} DESTINATION ${GAME_HOME})
foreach(program trevalon trevalon-server)
    set(link ${PROJECT_BINARY_DIR}/links/${program})
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
    file(CREATE_LINK ../${GAME_HOME}/${program} ${link} SYMBOLIC)
    install(FILES ${link} DESTINATION bin)
endforeach()
