# Asset indexes: each asset folder gets an assets.index listing its files and their sizes, because
# an archive or an APK cannot list its folders (see docs/assets.md). The index is written anew on
# every build, so a file added, removed or resized since is picked up; the engine refuses a folder
# whose index does not match it.

# fig_asset_index(TARGET FOLDER [DEPENDS targets...]): a target, part of every build, that writes
# FOLDER/assets.index once the targets named have made their files.
function(fig_asset_index target folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  add_custom_target(${target} ALL
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -P ${PROJECT_SOURCE_DIR}/cmake/WriteAssetIndex.cmake
    COMMENT "Indexing the assets of ${folder}"
    VERBATIM)
  if(ARG_DEPENDS)
    add_dependencies(${target} ${ARG_DEPENDS})
  endif()
endfunction()

fig_asset_index(fig_index_assets "${PROJECT_SOURCE_DIR}/assets")
fig_asset_index(fig_index_built_assets "${FIGURINE_BUILT_ASSETS}" DEPENDS fig_shipped_fonts)
# Everything that reads assets links fig_core, so building anything indexes them.
add_dependencies(fig_core fig_index_assets fig_index_built_assets)
