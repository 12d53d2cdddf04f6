# How a folder becomes a target. Sources are found by themselves, so a new file needs no edit here.

# Precompiles a header of this folder, with any further flags, as <name>.pch. CMake's own support ties the result to
# the checkout's path, which defeats the compiler cache; here a checksum of what went in stands for the header instead.
function(bw_precompile name file)
  set(header ${CMAKE_SOURCE_DIR}/cmake/${file})
  set(output ${CMAKE_BINARY_DIR}/${name}.pch)
  get_directory_property(options COMPILE_OPTIONS)
  string(REPLACE "SHELL:" "" options "${options}")
  string(REPLACE ";" " " options "${options}")
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}} ${options} ${ARGN} -std=c++20")

  set(common ${CMAKE_SOURCE_DIR}/cmake/common.pch.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(SHA1 ${header} headerSum)
  file(SHA1 ${common} commonSum)
  file(CONFIGURE OUTPUT ${output}.sum CONTENT
       "${headerSum} ${commonSum} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${GTest_VERSION} ${flags}\n")

  add_custom_command(OUTPUT ${output} DEPENDS ${header} ${common} ${output}.sum VERBATIM
    COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -x c++-header ${header} -o ${output})
  add_custom_target(${name}_pch DEPENDS ${output})
endfunction()

function(bw_use_precompiled target name)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${name}.pch")
    add_dependencies(${target} ${name}_pch)
  endif()
endfunction()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  bw_precompile(common common.pch.h)
  bw_precompile(engine common.pch.h ${BW_ENGINE_OPTIONS})
  bw_precompile(tests tests.pch.h -DGTEST_HAS_PTHREAD=1)
endif()

function(bw_find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of everything under `folder` but a main.cpp; further arguments are what it links.
function(bw_library name folder)
  bw_find_sources(sources ${folder})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} ${ARGN})
  if(name STREQUAL "engine")
    target_compile_options(engine PRIVATE ${BW_ENGINE_OPTIONS})
    bw_use_precompiled(engine engine)
  else()
    bw_use_precompiled(${name} common)
  endif()
endfunction()

# A program that runs the game, and so needs the baked assets; further arguments are what it links.
function(bw_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  bw_use_precompiled(${name} common)
  add_dependencies(${name} assets)
endfunction()
