# The runtime asset tree is written by one program, `assetgen`, in groups: one
# `assetgen OUTDIR --only GROUP` command per group. A folder that holds recipes declares its
# groups with pawpop_asset_group; tools/assetgen turns each into a build step once the program
# exists.

# pawpop_asset_group(NAME SOURCE...): a group built by `assetgen --only NAME`, rerun when one
# of its recipe sources (paths relative to the calling folder) or the program changes.
function(pawpop_asset_group name)
  set(sources)
  foreach(source ${ARGN})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sources ${path})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY PAWPOP_ASSET_GROUPS ${name})
  set_property(GLOBAL PROPERTY PAWPOP_ASSET_GROUP_SOURCES_${name} ${sources})
endfunction()
