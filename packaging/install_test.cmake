# Installs the game into a fresh prefix and plays it from there, where it has to take the installed content.
# cmake -DBUILD=<build folder> -DPREFIX=<fresh prefix> -P install_test.cmake

file(REMOVE_RECURSE ${PREFIX})
foreach(component game playtest)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component ${component}
                    OUTPUT_QUIET RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "installing the ${component} failed: build the game, playtest and the baked data first")
    endif()
endforeach()

set(content ${PREFIX}/share/games/kelvrim)
foreach(file games/kelvrim share/games/kelvrim/assets/scenes/boot.yaml share/applications/kelvrim.desktop
             share/icons/hicolor/scalable/apps/kelvrim.svg)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "the installation has no ${file}")
    endif()
endforeach()
file(GLOB baked ${content}/baked/*)
if(NOT baked)
    message(FATAL_ERROR "the installation has no baked data")
endif()
file(STRINGS ${PREFIX}/share/applications/kelvrim.desktop program REGEX "^Exec=")
if(NOT program STREQUAL "Exec=${PREFIX}/games/kelvrim")
    message(FATAL_ERROR "the menu entry starts '${program}', not the installed game")
endif()

function(play result output errors)
    execute_process(COMMAND ${PREFIX}/games/playtest --zone 0 --level 0 --policy idle --seconds 2
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${result} ${code} PARENT_SCOPE)
    set(${output} "${out}" PARENT_SCOPE)
    set(${errors} "${err}" PARENT_SCOPE)
endfunction()

play(code out err)
if(NOT code EQUAL 0 OR NOT out MATCHES "\"result\"")
    message(FATAL_ERROR "the installed playtest failed (${code}): ${out}${err}")
endif()

# The prefix lies inside the build folder, whose content would do as well; a level broken only in the installed copy
# shows which one is played.
file(WRITE ${content}/assets/levels/rooftops.yaml "objects: [\n")
play(code out err)
string(FIND "${err}" "${content}/assets/levels/rooftops.yaml" named)
if(NOT code EQUAL 2 OR named EQUAL -1)
    message(FATAL_ERROR "the installed playtest did not play the installed level (${code}): ${out}${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
