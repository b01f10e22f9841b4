# Cross-compiles for 32-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-i686-posix). The posix flavour
# gives std::thread and std::mutex through winpthreads.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(triple i686-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)  # for what GoogleTest checks
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_OBJDUMP ${triple}-objdump)

# Doubles in SSE registers, as on 64-bit Linux, rather than with the x87's extra precision that comes and goes with
# register spills. Windows promises a callback only a 4-byte aligned stack, so functions that keep SSE values on it
# align it themselves.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
