# Everything that the game loads by name ends up in this folder, beside the program.
set(CARDMERE_RESOURCES ${CMAKE_BINARY_DIR}/resources)
set(CARDMERE_ASSETS ${CMAKE_SOURCE_DIR}/assets)

add_custom_target(resources ALL)

# Makes `target` part of the resources; it builds the given files.
function(cardmere_resource_target target)
  add_custom_target(${target} DEPENDS ${ARGN})
  add_dependencies(resources ${target})
endfunction()

# Copies the files that match the patterns from the folder `from` to the resource folder `to`.
function(cardmere_copy_resources target from to)
  list(TRANSFORM ARGN PREPEND "${from}/" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${from} ${patterns})
  foreach(file IN LISTS files)
    cmake_path(SET copy NORMALIZE ${CARDMERE_RESOURCES}/${to}/${file})
    add_custom_command(OUTPUT ${copy} DEPENDS ${from}/${file} COMMENT "Copying ${file}"
                       COMMAND ${CMAKE_COMMAND} -E copy ${from}/${file} ${copy})
    list(APPEND copies ${copy})
  endforeach()
  cardmere_resource_target(${target} ${copies})
endfunction()

cardmere_copy_resources(tables ${CARDMERE_ASSETS}/tables . *)
cardmere_copy_resources(sound ${CARDMERE_ASSETS}/sound sound *.ogg)
cardmere_copy_resources(pages ${CARDMERE_ASSETS}/pages pages *)

foreach(font CherryBomb-Regular.otf Dosis-ExtraBold.otf NanumSquareRoundB.ttf)
  file(GLOB_RECURSE installed /usr/share/fonts/${font} /usr/local/share/fonts/${font})
  if(NOT installed)
    message(FATAL_ERROR "The font ${font} is not installed; scripts/setup installs it.")
  endif()
  list(GET installed 0 installed)
  configure_file(${installed} ${CARDMERE_RESOURCES}/fonts/${font} COPYONLY)
endforeach()
