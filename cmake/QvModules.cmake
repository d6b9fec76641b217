# Builds a plug-in module the way the host expects it: a shared object (a DLL on Windows) that
# exports PluginMain alone, keeps every other symbol (its own operator new included) private,
# carries its resources (the .qvrsrc section; Windows resources in a DLL) and lands in the
# plug-ins folder.
include(QvResources)

function(qv_add_plugin target)
  cmake_parse_arguments(ARG "" "RESOURCES;OUTPUT_DIR" "SOURCES" ${ARGN})
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR ${QV_PLUGINS_DIR})
  endif()
  add_library(${target} MODULE ${ARG_SOURCES})
  qv_warnings(${target})
  target_link_libraries(${target} PRIVATE qv_framework)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIR})
  # gnu-unique symbols would pin the module in memory so an unload could never really
  # unload it; lifetime-dse must not drop the members that the reload fix-up keeps.
  if(WIN32)
    # A DLL that exports PluginMain alone (plugin.def) and carries the C++ runtime inside, so
    # that it imports only system DLLs; a release build ships without symbols.
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/plugin.def)
    target_compile_options(${target} PRIVATE -fno-lifetime-dse)
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++
      -Wl,--no-undefined $<$<CONFIG:Release>:-s>)
  else()
    # (Both are GCC's; clang makes neither unique symbols nor lifetime dead-store removals.)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>
                                             $<$<CXX_COMPILER_ID:GNU>:-fno-lifetime-dse>)
    # Instrumented for fuzzing, a module takes the sanitizer and coverage runtime from the
    # executable that loads it.
    target_link_options(${target} PRIVATE
      -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/plugin.version
      $<$<NOT:$<BOOL:${QV_FUZZ}>>:-Wl,--no-undefined>)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
      ${PROJECT_SOURCE_DIR}/cmake/plugin.version)
  endif()
  # Without RESOURCES the module carries none (a module the host must refuse, for tests).
  if(ARG_RESOURCES)
    qv_embed_resources(${target} ${ARG_RESOURCES})
  endif()
endfunction()
