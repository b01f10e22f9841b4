# The two plug-in modules. Their code is compiled once, for the shared library and for the tests.

set(K40_ROOT ${PROJECT_BINARY_DIR}/root)

# A host lends a module the stack of whichever of its threads calls in, commonly 1 MB in all, so no function of a
# module may take more than 64 kB of it. Big tables live on the heap or in static storage. The figure holds for the
# optimised builds; sanitizers and unoptimised code take more.
set(K40_MODULE_STACK_LIMIT 65536)
string(COMPARE EQUAL "${K40_SANITIZERS}" "" unsanitized)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND unsanitized)
  set(K40_STACK_CHECK $<$<CONFIG:Release>:-Wstack-usage=${K40_MODULE_STACK_LIMIT}>)
endif()

k40_sources(support_sources src/support src/interface)
add_library(k40_support STATIC ${support_sources})
target_precompile_headers(k40_support PRIVATE ${K40_STANDARD_HEADERS})
target_compile_options(k40_support PRIVATE ${K40_STACK_CHECK})

function(k40_module name exports)
  string(COMPARE NOTEQUAL "${K40_SANITIZERS}" "" sanitized)  # the commas of the list would split an expression
  k40_sources(sources ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/exports\\.cpp$")
  add_library(${name}_code OBJECT ${sources})
  target_link_libraries(${name}_code PUBLIC k40_support)
  target_precompile_headers(${name}_code REUSE_FROM k40_support)
  target_compile_options(${name}_code PRIVATE ${K40_STACK_CHECK})

  add_library(${name} MODULE ${exports})
  target_link_libraries(${name} PRIVATE ${name}_code)
  target_compile_options(${name} PRIVATE ${K40_STACK_CHECK})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${K40_ROOT}/Gauges)
  if(WIN32)
    # The C++ runtime, libgcc and winpthreads go inside the DLL, so that it needs only the system's DLLs.
    target_link_options(${name} PRIVATE -static)
    set(checked ${PROJECT_BINARY_DIR}/${name}.exports-checked)
    add_custom_command(
      OUTPUT ${checked}
      COMMAND bash ${PROJECT_SOURCE_DIR}/tools/check_dll.sh ${CMAKE_OBJDUMP} $<TARGET_FILE:${name}>
      COMMAND ${CMAKE_COMMAND} -E touch ${checked}
      DEPENDS ${name} ${PROJECT_SOURCE_DIR}/tools/check_dll.sh
      COMMENT "Checking what ${name}.dll exports and needs"
      VERBATIM)
    add_custom_target(${name}_exports ALL DEPENDS ${checked})
  else()
    target_link_options(${name} PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map
                        $<$<NOT:$<BOOL:${sanitized}>>:LINKER:--no-undefined>)
  endif()
endfunction()

k40_module(zxk40 src/core/exports.cpp
           src/common src/core src/navdata src/route src/fmc src/cdu src/controls src/datalink src/efb src/displays)
k40_module(ZXK40_2 src/fbw/exports.cpp src/fbw src/panels)
