# Includes name their folder from the top of the tree: "model/ModelState.h".
# Each layer's target sees its own folder and, through what it links, the
# folders of the layers below it, and no other: an include across the layers
# fails to build. A layer's folder is seen through a directory of its own in
# the build tree that holds nothing but a link to it. The desktop's build and
# the web build (web/) both lay their layers out so.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH TOBRANE_SOURCE_ROOT)
function(tobrane_layer target folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${TOBRANE_SOURCE_ROOT}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
# The same for a few files of a folder, whose other files belong to the
# layers in its subfolders, seen through `target` only: the core's shared
# header and the program's state for the layers above the core.
function(tobrane_layer_files target folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${folder}-files-of-${target})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(file IN LISTS ARGN)
    file(CREATE_LINK ${TOBRANE_SOURCE_ROOT}/${folder}/${file} ${root}/${folder}/${file} SYMBOLIC)
  endforeach()
  target_include_directories(${target} INTERFACE ${root})
endfunction()
