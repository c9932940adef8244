# A build without the content tools (a cross build) takes the asset tree that a host build
# made: target `assets` copies PAWPOP_HOST_ASSETS into build/<preset>/assets, where the
# programs and tests look, and then the level files and the target file as authored.
if(NOT PAWPOP_HOST_ASSETS OR NOT IS_DIRECTORY "${PAWPOP_HOST_ASSETS}")
  message(FATAL_ERROR "PAWPOP_CONTENT_TOOLS is off, so the asset tree comes from a host build: give it as "
                      "-DPAWPOP_HOST_ASSETS=DIR (for example build/dev/assets after `cmake --build --preset dev --target assets`); "
                      "it is \"${PAWPOP_HOST_ASSETS}\"")
endif()
add_custom_target(host_assets
                  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PAWPOP_HOST_ASSETS} ${CMAKE_BINARY_DIR}/assets
                  COMMENT "Copying the host's asset tree"
                  VERBATIM)
add_dependencies(authored_assets host_assets)
add_custom_target(assets ALL)
add_dependencies(assets authored_assets)
