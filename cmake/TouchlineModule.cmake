# The .cpp files of the current folder, and of its subfolders too when recursive.
function(touchline_sources out recursive)
  if(recursive)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# One static library per folder of src/: every .cpp in the folder belongs to it, so adding a
# class never means editing a list. RECURSIVE takes the .cpp files of its subfolders too (the
# content kit has several).
function(touchline_module name)
  cmake_parse_arguments(ARG "RECURSIVE" "" "DEPS" ${ARGN})
  touchline_sources(sources ${ARG_RECURSIVE})
  if(NOT sources)
    message(STATUS "${name}: no sources yet, no library")
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# One test program per folder of tests/, linked with the libraries it tests. USES_GL marks
# programs that draw through Mesa: its drivers leak a few allocations that LeakSanitizer
# cannot even name (they are unloaded by the time it reports), so leak checks are off there.
function(touchline_tests name)
  cmake_parse_arguments(ARG "RECURSIVE;USES_GL" "" "DEPS" ${ARGN})
  touchline_sources(sources ${ARG_RECURSIVE})
  if(NOT sources)
    message(STATUS "${name}: no tests yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  if(ARG_USES_GL AND TOUCHLINE_SANITIZE)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
