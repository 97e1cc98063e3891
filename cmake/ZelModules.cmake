# Module headers: a module's headers are included as "<module>/<name>.h", and only by the
# module itself and by the targets that link it. Each module gets its own include root in
# the build tree holding a single link named after the module's folder, so exporting that
# root exposes this one folder and nothing else of the source tree.

# zel_module_headers(target): the headers of the current folder become visible to target
# and to everything that links it.
function(zel_module_headers target)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME module)
  get_property(owner GLOBAL PROPERTY zel_module_folder_${module})
  if(owner AND NOT owner STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    message(FATAL_ERROR "Module name '${module}' is taken by ${owner}")
  endif()
  set_property(GLOBAL PROPERTY zel_module_folder_${module} ${CMAKE_CURRENT_SOURCE_DIR})

  set(root ${PROJECT_BINARY_DIR}/include/${module})
  set(link ${root}/${module})
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} current)
    if(NOT current STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      file(REMOVE ${link})
    endif()
  endif()
  if(NOT IS_SYMLINK ${link})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
