# Sets TREVALON_VERSION from the releases in data/Versions/, one file for each phone platform that the game can believe
# it runs on. They are one build, so they must agree.
set(releases ${CMAKE_CURRENT_SOURCE_DIR}/data/Versions/ANDROID.txt ${CMAKE_CURRENT_SOURCE_DIR}/data/Versions/IOS.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${releases})
unset(TREVALON_VERSION)
foreach(release ${releases})
    file(READ ${release} text)
    string(JSON version GET "${text}" version)
    if(DEFINED TREVALON_VERSION AND NOT version STREQUAL TREVALON_VERSION)
        message(FATAL_ERROR "${release} names version ${version}, the other release ${TREVALON_VERSION}")
    endif()
    set(TREVALON_VERSION ${version})
endforeach()
