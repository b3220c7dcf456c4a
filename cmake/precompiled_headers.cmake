# Precompiled headers: the standard library for every folder of src/ (one build shared by all of
# them), plus GoogleTest for the tests and cairo and the JSON library for the asset generator.
# Only headers every layer may see go in here, so the include roots still decide what each folder
# can reach. SALON_PCH=OFF builds without them (a check that every file names its own includes).
option(SALON_PCH "Use precompiled headers" ON)

set(SALON_PCH_STD
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <fstream> <functional> <map> <memory> <mutex> <optional> <set> <sstream>
  <string> <string_view> <thread> <unordered_map> <utility> <variant> <vector>)

if(SALON_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # gcc takes std::string's inlined copies in a chain of + for writes out of bounds, a known false
  # alarm that a precompiled <string> brings out in files that build cleanly without one; the
  # sanitizer build (clang, which keeps its own bounds warning) checks the real accesses
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds>)
endif()

if(SALON_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  # ccache only caches files built with a precompiled header when told to trust it; the header's
  # own build and every user still recompile whenever any input changes
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CMAKE_CXX_COMPILER_LAUNCHER})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")
  endif()
endif()

# salon_precompile(TARGET [REUSE_FROM other] [HEADERS h...]): the standard list plus HEADERS, or the
# header built for another target with the same switches.
function(salon_precompile target)
  if(NOT SALON_PCH)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "REUSE_FROM" "HEADERS")
  if(arg_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${SALON_PCH_STD} ${arg_HEADERS})
  endif()
endfunction()
