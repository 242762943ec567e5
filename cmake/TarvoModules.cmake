# Each folder of the layout becomes one static library. Sources are picked up
# by glob so that adding a file needs no edit here; a file called main.cpp is
# never part of a library.
set(TARVO_PCH_HEADER ${CMAKE_SOURCE_DIR}/cmake/pch.h)

# One precompiled header for the whole tree. Libraries and test programs all
# compile with the same flags (Qt asks -fPIC of executables too), so they share
# one copy: compiling a copy per target cost more than most small targets saved.
function(tarvo_use_shared_pch name)
  if(NOT TARGET tarvo_pch)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tarvo_pch.cpp
         CONTENT "// Holds the precompiled header the targets share.\n")
    add_library(tarvo_pch OBJECT ${CMAKE_BINARY_DIR}/tarvo_pch.cpp)
    target_link_libraries(tarvo_pch PRIVATE Qt6::Core)
    set_target_properties(tarvo_pch PROPERTIES AUTOMOC OFF)
    target_precompile_headers(tarvo_pch PRIVATE ${TARVO_PCH_HEADER})
  endif()
  target_precompile_headers(${name} REUSE_FROM tarvo_pch)
endfunction()

# Opens a layer: the top-level folder whose libraries follow in Layout.cmake.
macro(tarvo_layer folder)
  set(TARVO_LAYER ${folder})
endmacro()

function(tarvo_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  if(NOT dir STREQUAL TARVO_LAYER AND NOT dir MATCHES "^${TARVO_LAYER}/")
    message(FATAL_ERROR "${name}: ${dir} is not in the layer ${TARVO_LAYER} it is declared under")
  endif()
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.qrc)
  list(FILTER _srcs EXCLUDE REGEX "/main\\.cpp$")
  # Subfolders that form a library of their own.
  foreach(_sub ${ARG_EXCLUDE})
    list(FILTER _srcs EXCLUDE REGEX "/${_sub}/")
  endforeach()
  if(NOT _srcs)
    # Folder not started yet: an empty library keeps the dependency graph whole.
    set(_stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${_stub} "// ${name} has no sources yet\n")
    set(_srcs ${_stub})
  endif()
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tarvo_use_shared_pch(${name})
  # A folder may add resources or extra settings in its own module.cmake.
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/module.cmake)
    set(TARVO_TARGET ${name})
    include(${CMAKE_CURRENT_SOURCE_DIR}/${dir}/module.cmake)
  endif()
endfunction()

# Test executable of one folder under tests/. GUI selects a QApplication main
# (offscreen unless QT_QPA_PLATFORM says otherwise); EXTRA names shared test
# sources of other folders (relative to the tree).
function(tarvo_tests name dir)
  if(NOT TARVO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI" "" "DEPS;EXCLUDE;EXTRA" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.qrc)
  foreach(_sub ${ARG_EXCLUDE})
    list(FILTER _srcs EXCLUDE REGEX "/${_sub}/")
  endforeach()
  if(NOT _srcs)
    return()
  endif()
  list(TRANSFORM ARG_EXTRA PREPEND ${CMAKE_SOURCE_DIR}/)
  add_executable(${name} ${_srcs} ${ARG_EXTRA})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE tarvo_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE tarvo_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  tarvo_use_shared_pch(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

function(tarvo_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
