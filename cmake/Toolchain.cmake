# The compiler, its warnings, the compiler cache and the precompiled headers.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Thornkeep needs clang 19 or later (g++ 12 miscompiles temporaries inside co_await). "
                      "Configure with a preset: cmake --preset dev")
endif()

set(LANGUAGE_FLAGS -std=c++20 -pthread -fPIE -ffp-contract=off)
add_compile_options(${LANGUAGE_FLAGS} -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
add_link_options(-pthread -fuse-ld=mold -Wl,--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(DEFINED ENV{XDG_CACHE_HOME})
  set(PCH_DIR $ENV{XDG_CACHE_HOME}/thornkeep/pch)
elseif(DEFINED ENV{HOME})
  set(PCH_DIR $ENV{HOME}/.cache/thornkeep/pch)
else()
  set(PCH_DIR ${PROJECT_BINARY_DIR}/pch)
endif()

# Precompiles the given headers and answers, in `result`, the options that use them. CMake's own precompiled header
# lies in the build folder and so gets no ccache hits between checkouts; this one lies outside, named by its content.
function(precompile result)
  set(text "")
  foreach(header ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    file(READ ${header} part)
    string(APPEND text "${part}")
  endforeach()
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  set(compile ${CMAKE_CXX_COMPILER} ${flags} ${LANGUAGE_FLAGS} -x c++-header)

  # Hashing the preprocessed text makes an update of a system header count as a change.
  file(WRITE ${PROJECT_BINARY_DIR}/${result}.h "${text}")
  execute_process(COMMAND ${compile} -E -P ${PROJECT_BINARY_DIR}/${result}.h OUTPUT_VARIABLE expanded
                  COMMAND_ERROR_IS_FATAL ANY)
  string(SHA1 hash "${CMAKE_CXX_COMPILER_VERSION} ${compile} ${text} ${expanded}")

  set(stem ${PCH_DIR}/${hash})
  file(LOCK ${stem}.lock GUARD FUNCTION)
  if(NOT EXISTS ${stem}.pch)
    file(WRITE ${stem}.h "${text}")
    execute_process(COMMAND ${compile} -Xclang -fno-pch-timestamp -fpch-instantiate-templates ${stem}.h -o ${stem}.pch
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${stem}.pch)
  set(${result} "SHELL:-Xclang -include-pch -Xclang ${stem}.pch" PARENT_SCOPE)
endfunction()
