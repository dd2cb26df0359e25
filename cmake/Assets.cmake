# The `assets` target: runs tools/asset_builder whenever a source of it has changed.

if(NOT TARNO_BUILD_ASSETS)
    add_custom_target(assets)
    return()
endif()

# The first Python on the path may be one that does not see the distribution's modules.
function(require_jinja result candidate)
    execute_process(COMMAND ${candidate} -c "import jinja2, tomllib" RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(ASSET_PYTHON python3 VALIDATOR require_jinja REQUIRED)

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* tools/asset_builder/*.py)
add_custom_command(
    OUTPUT assets.stamp
    COMMAND ${ASSET_PYTHON} -B -m asset_builder ${TARNO_ASSETS_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets.stamp
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools
    DEPENDS ${asset_sources}
    COMMENT "Building the assets"
    VERBATIM)
add_custom_target(assets ALL DEPENDS assets.stamp)
