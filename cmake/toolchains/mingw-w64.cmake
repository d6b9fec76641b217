# Cross build for Windows with Debian's mingw-w64. QV_MINGW_ARCH (set by the preset) is i686
# or x86_64. The POSIX-thread compilers: their C++ library has std::mutex, which GoogleTest
# needs; every program and DLL links it statically. Programs built here run under Wine (see
# tests/windows/CMakeLists.txt).
if(NOT QV_MINGW_ARCH MATCHES "^(i686|x86_64)$")
  message(FATAL_ERROR "QV_MINGW_ARCH must be i686 or x86_64, not '${QV_MINGW_ARCH}'")
endif()
# Checks of the compilers run in projects of their own, which need to know it too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QV_MINGW_ARCH)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${QV_MINGW_ARCH})
set(CMAKE_C_COMPILER ${QV_MINGW_ARCH}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${QV_MINGW_ARCH}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${QV_MINGW_ARCH}-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QV_MINGW_ARCH}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
