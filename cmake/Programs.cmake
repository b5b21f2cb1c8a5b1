set(ALL_LAYERS game platform engine server protocol)

add_executable(trevalon-server src/apps/ServerMain.cpp)
target_link_libraries(trevalon-server PRIVATE server protocol)
trevalon_use_precompiled(trevalon-server)
