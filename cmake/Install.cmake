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

# A desktop's menus offer the game by its entry, which names the programs where they were installed, and its icon.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ICON ${PROJECT_SOURCE_DIR}/data/desktop/trevalon.svg)
foreach(size 48 128 256)
    set(picture ${PROJECT_BINARY_DIR}/icons/${size}/trevalon.png)
    add_custom_command(OUTPUT ${picture} DEPENDS ${ICON}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${ICON} -o ${picture})
    list(APPEND icon_pictures ${picture})
    install(FILES ${picture} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_pictures})
install(FILES ${ICON} DESTINATION share/icons/hicolor/scalable/apps)
install(CODE "
    set(BIN \${CMAKE_INSTALL_PREFIX}/bin)
    configure_file(${PROJECT_SOURCE_DIR}/data/desktop/trevalon.desktop.in
        \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/trevalon.desktop @ONLY)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/trevalon.desktop\")
")
