set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

include_directories(${PROJECT_SOURCE_DIR}/src)

# Table rows leave out the members that keep their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(NOT WIN32)
  add_compile_options(-fPIC)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Unique symbols would keep a module in memory after it is unloaded. The restrict warning of GCC 12 misfires on
  # ordinary string concatenation.
  add_compile_options(-fno-gnu-unique -Wno-restrict)
endif()
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # For Windows, GCC takes each file's copy of an inline variable for the one the program keeps, and its vectoriser
  # raises the alignment of the copies it stores into with SSE. The copies then differ from file to file, the linker
  # keeps any one of them, and code that counts on the raised alignment may meet a copy that lacks it. The linker's
  # warnings, this one among them, stop the build.
  add_compile_options(-fno-tree-vectorize)
  add_link_options(LINKER:--fatal-warnings)
  # The C++ runtime, libgcc and winpthreads go inside each program and module, so that they run with the system's
  # DLLs alone. Set here rather than in the toolchain file, whose defaults a build folder made earlier never reads.
  add_link_options(-static)
endif()

set(K40_SANITIZERS "" CACHE STRING "What to pass to -fsanitize")
if(K40_SANITIZERS)
  add_compile_options(-fsanitize=${K40_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${K40_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=mold)
endif()

# All .cpp files under the given folders.
function(k40_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

set(K40_STANDARD_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <mutex> <optional> <span> <string>
    <string_view> <unordered_map> <variant> <vector>)
