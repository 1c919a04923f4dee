# Our own code builds with every warning as an error; third-party headers stay system includes.
# A precompiled header that cannot be used fails the build instead of slowing it silently.
function(tarvix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Winvalid-pch)
endfunction()

# Precompiled headers, each made once and reused by every target of its kind: Qt Core for the
# data layer, Qt Widgets for the other libraries (the tests make theirs in tests/). A target that
# reuses one must build with the same flags, so the origins link what their users link.
function(tarvix_precompiled_headers)
  foreach(kind core widgets)
    add_library(tarvix_pch_${kind} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/empty.cpp)
    target_precompile_headers(tarvix_pch_${kind} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${kind}_pch.h)
    tarvix_warnings(tarvix_pch_${kind})
  endforeach()
  target_link_libraries(tarvix_pch_core PRIVATE Qt6::Core)
  target_link_libraries(tarvix_pch_widgets PRIVATE Qt6::Widgets Qt6::PrintSupport)
endfunction()

# tarvix_library(name SOURCES... DEPS targets...)
function(tarvix_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tarvix_warnings(${name})
  if(name STREQUAL "tarvix_data")
    target_precompile_headers(${name} REUSE_FROM tarvix_pch_core)
  else()
    target_precompile_headers(${name} REUSE_FROM tarvix_pch_widgets)
  endif()
endfunction()

# tarvix_folder(name DEPS targets...): the folder's *.cpp become static library `name`
# (an interface library while the folder has no sources yet).
function(tarvix_folder name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    tarvix_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# tarvix_test(name DEPS targets...): one test program from the folder's *.cpp, run by ctest
# headless, with its own home folders.
function(tarvix_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE tarvix_test_support ${ARG_DEPS})
  target_compile_definitions(${name} PRIVATE TARVIX_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  # The shared test header (readable Qt values in failure messages included), precompiled for
  # each program: Qt Test defines its build folder per program, so one cannot serve them all.
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/test_pch.h)
  tarvix_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_RUNTIME_DIR=${home}/runtime;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1;ASAN_OPTIONS=detect_leaks=1")
endfunction()
