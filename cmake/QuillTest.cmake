# GoogleTest from Debian's source package, built with the cross compiler.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(QUILL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
add_subdirectory(${QUILL_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(t gtest gtest_main)
  target_compile_options(${t} PRIVATE -w)
endforeach()

enable_testing()

# The Windows path (under Wine's Z: drive) of a folder of the source tree,
# for tests that read fixture files.
function(quill_windows_path out path)
  get_filename_component(abs "${path}" ABSOLUTE)
  set(${out} "Z:${abs}" PARENT_SCOPE)
endfunction()

# quill_add_test(<name> SOURCES ... [LIBS ...] [TIMEOUT s])
# One GoogleTest program, run under Wine as one CTest test. Tests see the
# definition QUILL_TEST_DATA: the Windows path of the tests folder.
function(quill_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest gtest_main)
  quill_windows_path(data "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_definitions(${name} PRIVATE "QUILL_TEST_DATA=\"${data}\"")
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()
