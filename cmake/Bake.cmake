# Turns the pictures and sounds of data/ into what the game loads. Each script redoes only what changed.
# Debian's own interpreter comes first because it is the one that sees python3-pil.
find_program(BAKE_PYTHON python3 HINTS /usr/bin REQUIRED)
set(BAKED_DIR ${PROJECT_BINARY_DIR}/baked)

add_custom_target(bake ALL)
file(GLOB bake_scripts CONFIGURE_DEPENDS tools/bake_*.py)
foreach(script ${bake_scripts})
    get_filename_component(step ${script} NAME_WE)
    add_custom_target(${step} COMMAND ${BAKE_PYTHON} ${script} ${PROJECT_SOURCE_DIR}/data ${BAKED_DIR})
    add_dependencies(bake ${step})
endforeach()

# The programs look for data/ and baked/ beside themselves.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)
