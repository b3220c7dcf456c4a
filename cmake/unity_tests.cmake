# The tests compile a few files of one folder at a time as one unit: each test file includes much of
# the game's headers, so sharing one parse between several cuts the tests' build by about four.
# A unit holds files of one folder only, so adding a test file moves no other folder's units.
# Two files of a unit share their file-level names: a clash (a helper, fixture or macro of the same
# name) fails to compile; rename one, or build with SALON_UNITY_TESTS=OFF to compile each alone.
option(SALON_UNITY_TESTS "Compile the tests a few files of one folder at a time" ON)
set(SALON_UNITY_TESTS_SIZE 8 CACHE STRING "Most test files compiled as one unit")

function(salon_unity_tests target root)
  if(NOT SALON_UNITY_TESTS)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  set(keys "")
  foreach(src IN LISTS srcs)
    file(RELATIVE_PATH rel "${root}" "${src}")
    get_filename_component(dir "${rel}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "t_${dir}" key)
    list(APPEND files_${key} "${src}")
    list(APPEND keys ${key})
  endforeach()
  list(REMOVE_DUPLICATES keys)
  foreach(key IN LISTS keys)
    set(i 0)
    foreach(src IN LISTS files_${key})
      math(EXPR unit "${i} / ${SALON_UNITY_TESTS_SIZE}")
      set_source_files_properties("${src}" PROPERTIES UNITY_GROUP "${key}_${unit}")
      math(EXPR i "${i} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # in a unit each test file is an included file, which gcc would hold to the rules of headers
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
