# Our own code is built with every warning on; the presets and CI make them errors
# (QV_WARNINGS_AS_ERRORS), so a plain configure with any compiler or build type still builds.
option(QV_WARNINGS_AS_ERRORS "Treat warnings in our own code as errors" OFF)

function(qv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(QV_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
