# Precompiled headers for the two biggest targets outside src/: the standard library with
# GoogleTest for the tests, with cairo and the JSON library for the asset generator. The folders of
# src/ build without: gcc 12 optimises std::string differently through a precompiled header and
# then warns falsely on some chains of + there. SALON_PCH=OFF builds without any (a check that
# every test names its own includes).
option(SALON_PCH "Use precompiled headers" ON)

set(SALON_PCH_STD
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <fstream> <functional> <map> <memory> <mutex> <optional> <set> <sstream>
  <string> <string_view> <thread> <unordered_map> <utility> <variant> <vector>)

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

# salon_precompile(TARGET [HEADERS h...]): the standard list plus HEADERS
function(salon_precompile target)
  if(SALON_PCH)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS")
    target_precompile_headers(${target} PRIVATE ${SALON_PCH_STD} ${arg_HEADERS})
  endif()
endfunction()
