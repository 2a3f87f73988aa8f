# Includes name their folder from the top of the tree: "model/ModelState.h".
# Each layer's target sees its own folder and, through what it links, the
# folders of the layers below it, and no other: an include across the layers
# fails to build. A layer's folder is seen through a directory of its own in
# the build tree that holds nothing but a link to it. The desktop's build and
# the web build (web/) both lay their layers out so.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH TOBRANE_SOURCE_ROOT)
function(tobrane_layer target folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${TOBRANE_SOURCE_ROOT}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
