set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(CARDMERE_SANITIZERS "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")

# The rules compute in float and a recorded run must replay exactly, hence no contraction.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wshadow=local)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Only the fuzzers are built with clang, which warns of what g++ 12's std::stable_sort uses inside.
  add_compile_options(-Wno-deprecated-declarations)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # g++ 12 reports these inside its own std::string, std::optional and std::vector.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
endif()

option(CARDMERE_FUZZ "Build the coverage-guided fuzzers (with clang)" OFF)
if(CARDMERE_FUZZ)
  # The game is instrumented for coverage; only the fuzzers themselves link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(CARDMERE_SANITIZERS)
  add_compile_options(-fsanitize=${CARDMERE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${CARDMERE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # A precompiled header holds the absolute paths of what it includes, so one checkout must never be handed
  # another's: each checkout keeps its own part of the cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_NAMESPACE=${CMAKE_SOURCE_DIR} CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to the C++ sources below the given folders.
function(cardmere_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
