# What the Windows build takes from the build machine's Debian packages: nlohmann-json's headers
# (header-only; found through a link so that no other Linux header is on the include path) and
# GoogleTest built from its sources (/usr/src/googletest), with the cross compiler.
set(QV_THIRD_PARTY_INCLUDE ${CMAKE_BINARY_DIR}/third-party/include)
file(MAKE_DIRECTORY ${QV_THIRD_PARTY_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${QV_THIRD_PARTY_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${QV_THIRD_PARTY_INCLUDE})

if(QV_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
