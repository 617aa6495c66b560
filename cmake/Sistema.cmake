# One static library per subsystem folder: every .cpp under the folder except
# those in tests/ (and in folders that hold a library of their own).
function(sistema_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;LINK" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.ui")
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/${ex}/")
  endforeach()
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(cpps)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  else()
    # Headers only, so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# Tests sit in a tests/ folder beside the code: one executable per
# <unit>_test.cpp found under dir (any depth, except the EXCLUDE subfolders,
# which hold a library and tests of their own).  A line "// test-label: db"
# (unit, db, gui, net) sets its ctest label.
function(sistema_tests dir)
  cmake_parse_arguments(ARG "" "" "LINK;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${dir}/*_test.cpp")
  list(FILTER tests INCLUDE REGEX "/tests/[^/]+_test\\.cpp$")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER tests EXCLUDE REGEX "^${dir}/${ex}/")
  endforeach()
  foreach(src IN LISTS tests)
    get_filename_component(base "${src}" NAME_WE)
    get_filename_component(testdir "${src}" DIRECTORY)
    get_filename_component(codedir "${testdir}" DIRECTORY)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${codedir}")
    string(REPLACE "/" "_" prefix "${rel}")
    set(exe "${prefix}_${base}")
    add_executable(${exe} "${src}")
    target_link_libraries(${exe} PRIVATE ${ARG_LINK} testsupport_main)
    file(STRINGS "${src}" lbl REGEX "^// test-label: *[a-z]+" LIMIT_COUNT 1)
    if(lbl)
      string(REGEX REPLACE "^// test-label: *([a-z]+).*" "\\1" lbl "${lbl}")
    else()
      set(lbl unit)
    endif()
    add_test(NAME ${exe} COMMAND ${exe})
    set_tests_properties(${exe} PROPERTIES LABELS "${lbl}" TIMEOUT 600
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()
