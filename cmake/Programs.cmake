set(ALL_LAYERS game platform engine server protocol)

# Both programs answer --version with the build's version.
configure_file(cmake/Version.h.in ${PROJECT_BINARY_DIR}/generated/apps/Version.h @ONLY)

add_executable(trevalon-server src/apps/ServerMain.cpp)
target_link_libraries(trevalon-server PRIVATE server protocol)
target_include_directories(trevalon-server PRIVATE ${PROJECT_BINARY_DIR}/generated)
trevalon_use_precompiled(trevalon-server)

# What the game and its test driver share: the command line and the start.
add_library(launch OBJECT src/apps/GameOptions.cpp src/apps/Launch.cpp)
trevalon_use_precompiled(launch)

add_executable(trevalon src/apps/GameMain.cpp)
target_link_libraries(trevalon PRIVATE launch ${ALL_LAYERS})
target_include_directories(trevalon PRIVATE ${PROJECT_BINARY_DIR}/generated)
trevalon_use_precompiled(trevalon)
add_dependencies(trevalon bake)

add_executable(trevalon-level-picture tools/LevelPicture.cpp)
target_link_libraries(trevalon-level-picture PRIVATE ${ALL_LAYERS})
trevalon_use_precompiled(trevalon-level-picture)
add_dependencies(trevalon-level-picture bake)
