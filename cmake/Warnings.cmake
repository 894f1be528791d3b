# Our own targets only: a warning in project code fails the build, one in a library's header does not.
# Not under the sanitizers: their instrumentation makes GCC warn about the standard library's own code.
function(morvane_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
    # Sources are compiled several to a unit (below), where GCC takes all but the first for headers and
    # warns about file-local types in them, and where deeper inlining makes std::variant's moves look
    # uninitialized to it: both are artefacts of the batching, not of the code.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage -Wno-error=maybe-uninitialized)
    if(NOT MORVANE_SANITIZE)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Qt's headers are the slow part of every translation unit.
function(morvane_qt_pch target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()
