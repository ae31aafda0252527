include(GoogleTest)

# The layer rule of the folders (ZZ_FOLDERS, ZZ_BUSINESS_FOLDERS): a folder's target links only folders
# before it, and a business folder no other business folder. Stops the configuration when <target>
# of <tree> (src or tests), which builds on the folder <folder>, breaks it through one of <deps>.
function(zz_check_layers tree target folder deps)
  list(TRANSFORM ZZ_FOLDERS REPLACE "/" "_" OUTPUT_VARIABLE folders)
  list(FIND folders ${folder} at)
  if(at EQUAL -1)
    return()
  endif()
  list(GET ZZ_FOLDERS ${at} path)
  list(FIND ZZ_BUSINESS_FOLDERS ${folder} business)
  foreach(dep IN LISTS deps)
    list(FIND folders ${dep} dep_at)
    if(dep_at EQUAL -1 OR dep STREQUAL folder)
      continue()
    endif()
    list(FIND ZZ_BUSINESS_FOLDERS ${dep} dep_business)
    if(dep_at GREATER at)
      set(why "which comes after ${path} in ZZ_FOLDERS")
    elseif(NOT business EQUAL -1 AND NOT dep_business EQUAL -1)
      set(why "another business folder (they meet only through src/framework's registries)")
    else()
      continue()
    endif()
    if(tree STREQUAL "tests")
      string(APPEND why "; a test that only sets the program up with it names it under SETUP")
    endif()
    message(FATAL_ERROR "${tree}/${path}: ${target} links ${dep}, ${why}")
  endforeach()
endfunction()

# zz_library(<target> DEPS <targets...>): one static library from the sources of the current folder.
function(zz_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  zz_check_layers("src" ${target} ${target} "${ARG_DEPS}")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# zz_test(<target> DEPS <targets...> [SETUP <folders...>]): one GoogleTest program from the sources of
# the current folder. DEPS are the tested folder and folders before it; SETUP are other folders
# linked only to set the program up around what is tested (their tables, windows and menu commands).
# Every test it holds is ended and failed after ZZ_TEST_TIMEOUT seconds.
set(ZZ_TEST_TIMEOUT 120 CACHE STRING "Seconds after which one test is failed")
function(zz_test target)
  cmake_parse_arguments(ARG "" "" "DEPS;SETUP" ${ARGN})
  string(REGEX REPLACE "^test_" "" tested ${target})
  zz_check_layers("tests" ${target} ${tested} "${ARG_DEPS}")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} ${ARG_SETUP} test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ZZ_TEST_TIMEOUT})
endfunction()
