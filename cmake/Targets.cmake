include(GoogleTest)

add_library(precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
  <stdexcept> <string> <string_view> <unordered_map> <utility> <vector> <fmt/format.h> <glm/vec2.hpp>)

function(brisquel_add_folders)
  foreach(folder ${ARGN})
    if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

function(brisquel_common_settings target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC fmt::fmt)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Every .cpp below the given folders, except a program's Main.cpp.
function(brisquel_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# brisquel_library(name [FOLDERS folder...] [LINK library...]): a library of this folder's sources.
function(brisquel_library name)
  cmake_parse_arguments(arg "" "" "FOLDERS;LINK" ${ARGN})
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  brisquel_sources(sources ${arg_FOLDERS})
  add_library(${name} STATIC ${sources})
  brisquel_common_settings(${name})
  target_link_libraries(${name} PUBLIC ${arg_LINK})
endfunction()

# brisquel_layer(name [FOLDERS folder...] [USES layer...] [LINK library...]): a library made of folders of src/.
# The build fails when one of its files includes a layer that it does not use, directly or through another.
function(brisquel_layer name)
  cmake_parse_arguments(arg "" "" "FOLDERS;USES;LINK" ${ARGN})
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${name})
  endif()
  list(TRANSFORM arg_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/src/ OUTPUT_VARIABLE paths)
  brisquel_library(${name} FOLDERS ${paths} LINK ${arg_USES})
  target_link_libraries(${name} PRIVATE ${arg_LINK})

  set(allowed ${arg_FOLDERS})
  foreach(layer ${arg_USES})
    get_target_property(inherited ${layer} VISIBLE_FOLDERS)
    list(APPEND allowed ${inherited})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${allowed}")
  foreach(folder ${arg_FOLDERS})
    add_custom_command(TARGET ${name} PRE_LINK COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers ${folder} ${allowed})
  endforeach()
endfunction()

# brisquel_program(name library...): a program made of this folder's Main.cpp.
function(brisquel_program name)
  add_executable(${name} Main.cpp)
  brisquel_common_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
endfunction()

# brisquel_tests(folder library...): the tests below tests/<folder>, under the CTest label <folder>.
function(brisquel_tests folder)
  brisquel_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_executable(${folder}-tests ${sources})
  brisquel_common_settings(${folder}-tests)
  target_include_directories(${folder}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${folder}-tests PRIVATE ${ARGN} GTest::gmock test-main)
  gtest_discover_tests(${folder}-tests TEST_PREFIX ${folder}. PROPERTIES LABELS ${folder} DISCOVERY_MODE PRE_TEST
                       NO_PRETTY_VALUES)
endfunction()

# The daily reset is at 07:00 UTC for game and server alike, whatever the device's zone. These run the tests that the
# filter picks again under zones far from UTC, on both sides of the date line, so that nothing reads local time.
function(brisquel_tests_far_from_utc folder filter)
  foreach(zone Pacific/Kiritimati America/Adak)
    string(REPLACE "/" "." name ${zone})
    add_test(NAME ${folder}.FarFromUtc.${name} COMMAND ${folder}-tests --gtest_filter=${filter})
    set_tests_properties(${folder}.FarFromUtc.${name} PROPERTIES ENVIRONMENT TZ=${zone} LABELS ${folder})
  endforeach()
endfunction()
