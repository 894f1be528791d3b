# Our own targets only: a warning in project code fails the build, one in a library's header does not.
function(morvane_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers -Werror)
endfunction()

# Qt's headers are the slow part of every translation unit.
function(morvane_qt_pch target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()
