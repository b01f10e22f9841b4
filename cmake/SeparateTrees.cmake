# Each preset's build tree has a folder of its own. One inside a folder of another tree would take that folder over:
# the other tree's tests would then list this one's, and lose their own. So a tree whose folders would hold a preset's
# folder is not made.
file(READ ${PROJECT_SOURCE_DIR}/CMakePresets.json presets)
string(JSON preset_count LENGTH "${presets}" configurePresets)
math(EXPR last_preset "${preset_count} - 1")

# The preset's folder, or that of the preset it inherits from.
function(preset_folder name result)
  foreach(index RANGE ${last_preset})
    string(JSON preset GET "${presets}" configurePresets ${index})
    string(JSON preset_name GET "${preset}" name)
    if(NOT preset_name STREQUAL name)
      continue()
    endif()
    string(JSON folder ERROR_VARIABLE no_folder GET "${preset}" binaryDir)
    if(no_folder)
      string(JSON parent GET "${preset}" inherits)
      preset_folder(${parent} folder)
    endif()
    set(${result} "${folder}" PARENT_SCOPE)
  endforeach()
endfunction()

get_property(source_folders DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
foreach(index RANGE ${last_preset})
  string(JSON name GET "${presets}" configurePresets ${index} name)
  preset_folder(${name} folder)
  string(REPLACE "\${sourceDir}" "${PROJECT_SOURCE_DIR}" folder "${folder}")
  string(REPLACE "\${presetName}" "${name}" folder "${folder}")
  foreach(source_folder IN LISTS source_folders)
    get_property(tree_folder DIRECTORY ${source_folder} PROPERTY BINARY_DIR)
    cmake_path(IS_PREFIX tree_folder "${folder}" NORMALIZE inside)
    if(inside)
      message(FATAL_ERROR "The ${name} preset's folder ${folder} lies in ${tree_folder}, a folder of the tree in "
                          "${PROJECT_BINARY_DIR}: give one of them another name")
    endif()
  endforeach()
endforeach()
