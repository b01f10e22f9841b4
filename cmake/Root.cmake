# The simulator root: the sample files and the sounds beside both modules.

file(GLOB_RECURSE root_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/root/*)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/root.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets/root ${K40_ROOT}
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/root.stamp
  DEPENDS ${root_files}
  COMMENT "Copying the sample root"
  VERBATIM)

set(sound_generator ${PROJECT_SOURCE_DIR}/tools/make_sounds.sh)
set(sound_manifest ${PROJECT_SOURCE_DIR}/assets/sounds.txt)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/sounds.stamp
  COMMAND bash ${sound_generator} ${sound_manifest} ${K40_ROOT}
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/sounds.stamp
  DEPENDS ${sound_generator} ${sound_manifest}
  COMMENT "Making the sounds"
  VERBATIM)

add_custom_target(root ALL DEPENDS ${PROJECT_BINARY_DIR}/root.stamp ${PROJECT_BINARY_DIR}/sounds.stamp)
add_dependencies(root zxk40 ZXK40_2)
