# Modules the host must refuse, each for one reason, in ${QV_TEST_PLUGINS_DIR}/broken: a
# property list of the wrong kind, of the wrong interface version, naming an entry point the
# code does not export, and a module without resources. Sets QV_BROKEN_MODULES to their targets.
set(QV_BROKEN_MODULES "")
foreach(variant bad-kind bad-version bad-entry)
  qv_add_plugin(QVTest_${variant}
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProbePlugin.cpp
    RESOURCES ${CMAKE_CURRENT_LIST_DIR}/${variant}.json
    OUTPUT_DIR ${QV_TEST_PLUGINS_DIR}/broken)
  list(APPEND QV_BROKEN_MODULES QVTest_${variant})
endforeach()
qv_add_plugin(QVTest_no-resources
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProbePlugin.cpp
  OUTPUT_DIR ${QV_TEST_PLUGINS_DIR}/broken)
list(APPEND QV_BROKEN_MODULES QVTest_no-resources)
