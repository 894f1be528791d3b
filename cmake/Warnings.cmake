function(morvane_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
endfunction()

# Qt's headers are the slow part of every translation unit.
function(morvane_qt_pch target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()
