# Bullet and Recast: the installed libraries, or with KELVRIM_LIBRARY_SOURCES the same versions built here from their
# Debian sources.
#
# Debian compiles them to fuse multiplies and adds wherever the processor can, as arm64's can and amd64's cannot, so
# that on arm64 a physics step or a path rounds otherwise and a level plays out otherwise. Built here, they round as the
# game's own code does, which fuses nothing, and a level plays out the same on both.
set(KELVRIM_LIBRARY_SOURCES "" CACHE PATH
    "A folder to unpack the sources of Bullet and Recast into and build them from; empty to link the installed ones")

if(KELVRIM_LIBRARY_SOURCES)
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/library-sources ${KELVRIM_LIBRARY_SOURCES}
                    COMMAND_ERROR_IS_FATAL ANY)
    # Their code is not held to the game's warnings.
    set(options -w -ffp-contract=off)

    set(bullet ${KELVRIM_LIBRARY_SOURCES}/bullet/src)
    file(GLOB_RECURSE sources ${bullet}/LinearMath/*.cpp ${bullet}/BulletCollision/*.cpp ${bullet}/BulletDynamics/*.cpp)
    add_library(bullet STATIC ${sources})
    target_include_directories(bullet SYSTEM PUBLIC ${bullet})
    set_target_properties(bullet PROPERTIES COMPILE_OPTIONS "${options}")

    set(recast ${KELVRIM_LIBRARY_SOURCES}/recastnavigation)
    set(parts Recast Detour DetourCrowd DetourTileCache)
    list(TRANSFORM parts PREPEND ${recast}/ OUTPUT_VARIABLE folders)
    list(TRANSFORM folders APPEND /Source/*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB sources ${patterns})
    add_library(recast STATIC ${sources})
    list(TRANSFORM folders APPEND /Include)
    target_include_directories(recast SYSTEM PUBLIC ${folders})
    set_target_properties(recast PROPERTIES COMPILE_OPTIONS "${options}")
else()
    pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
    add_library(bullet INTERFACE)
    target_link_libraries(bullet INTERFACE PkgConfig::bullet)

    find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
    add_library(recast INTERFACE)
    target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE})
    foreach(part DetourCrowd DetourTileCache Detour Recast)
        find_library(${part}_LIBRARY ${part} REQUIRED)
        target_link_libraries(recast INTERFACE ${${part}_LIBRARY})
    endforeach()
endif()
