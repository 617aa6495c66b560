# How the tree is built: one static library per subsystem folder, one test
# executable per library, shared precompiled headers, unity batches.
include(${CMAKE_CURRENT_LIST_DIR}/Compilacao.cmake)

# One static library per subsystem folder: every .cpp under the folder except
# those in tests/ (and in folders that hold a library of their own).
# PCH names the precompiled-header set its sources share (nucleo: Qt Core
# and libpq only; janelas: widgets too; nenhum: none, for a library whose
# flags differ from the sets').
function(sistema_library name)
  cmake_parse_arguments(ARG "" "PCH" "EXCLUDE;LINK" ${ARGN})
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
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${SISTEMA_UNITY_LOTE})
    if(NOT ARG_PCH)
      set(ARG_PCH janelas)
    endif()
    if(NOT ARG_PCH STREQUAL "nenhum")
      sistema_usar_pch(${name} ${ARG_PCH})
    endif()
  else()
    # Headers only, so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# The names of the tests a test file defines, as gtest lists them, in
# gtest_filter form (parameterised and typed tests with their wildcards).
function(_sistema_testes_do_arquivo src out)
  file(READ "${src}" texto)
  set(ws "[ \t\r\n]*")
  set(id "[A-Za-z_][A-Za-z0-9_]*")
  string(REGEX MATCHALL
    "(^|[\n;{} \t])(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)${ws}\\(${ws}${id}${ws},${ws}${id}${ws}\\)"
    achados "${texto}")
  set(nomes "")
  foreach(a IN LISTS achados)
    string(REGEX REPLACE ".*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)${ws}\\(${ws}(${id})${ws},${ws}(${id})${ws}\\)$"
      "\\1;\\2;\\3" partes "${a}")
    list(GET partes 0 macro)
    list(GET partes 1 suite)
    list(GET partes 2 teste)
    if(macro STREQUAL "TEST_P")
      list(APPEND nomes "*/${suite}.${teste}/*")
    elseif(macro MATCHES "^TYPED_TEST")
      list(APPEND nomes "${suite}/*.${teste}")
    else()
      list(APPEND nomes "${suite}.${teste}")
    endif()
  endforeach()
  set(${out} "${nomes}" PARENT_SCOPE)
endfunction()

# Tests sit in a tests/ folder beside the code.  All the <unit>_test.cpp
# files found under dir (any depth, except the EXCLUDE subfolders, which hold
# a library and tests of their own) make ONE executable, NAME; ctest still
# has one entry per test file (named <folder>_<unit>_test as before), which
# runs only that file's tests through --gtest_filter.  A line
# "// test-label: db" (unit, db, gui, net) sets the entry's label.  A last
# entry checks that the executable holds exactly the tests the files
# declare, so no test escapes the per-file entries.
function(sistema_tests dir)
  cmake_parse_arguments(ARG "" "NAME" "LINK;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${dir}/*_test.cpp")
  list(FILTER tests INCLUDE REGEX "/tests/[^/]+_test\\.cpp$")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER tests EXCLUDE REGEX "^${dir}/${ex}/")
  endforeach()
  if(NOT tests)
    return()
  endif()
  set(exe ${ARG_NAME})
  add_executable(${exe} ${tests})
  target_link_libraries(${exe} PRIVATE ${ARG_LINK} testsupport_main)
  # Test files share their translation unit in batches too: most of a test
  # file's cost is loading or parsing the same GoogleTest and Qt headers.
  set_target_properties(${exe} PROPERTIES UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE ${SISTEMA_UNITY_LOTE_TESTES})
  sistema_usar_pch(${exe} testes)
  set(todos "")
  foreach(src IN LISTS tests)
    get_filename_component(base "${src}" NAME_WE)
    get_filename_component(testdir "${src}" DIRECTORY)
    get_filename_component(codedir "${testdir}" DIRECTORY)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${codedir}")
    string(REPLACE "/" "_" prefix "${rel}")
    set(entrada "${prefix}_${base}")
    _sistema_testes_do_arquivo("${src}" nomes)
    if(NOT nomes)
      message(FATAL_ERROR "${src}: nenhum teste encontrado")
    endif()
    list(APPEND todos ${nomes})
    string(REPLACE ";" ":" filtro "${nomes}")
    file(STRINGS "${src}" lbl REGEX "^// test-label: *[a-z]+" LIMIT_COUNT 1)
    if(lbl)
      string(REGEX REPLACE "^// test-label: *([a-z]+).*" "\\1" lbl "${lbl}")
    else()
      set(lbl unit)
    endif()
    add_test(NAME ${entrada} COMMAND ${exe} "--gtest_filter=${filtro}")
    # A first run has no timings of its own: ctest starts the entries of
    # most tests and heaviest kind first, so that no long one is left to
    # run alone at the end.
    list(LENGTH nomes quantos)
    if(lbl STREQUAL "unit")
      set(custo 1)
    else()
      math(EXPR custo "${quantos} * 10")
    endif()
    set_tests_properties(${entrada} PROPERTIES LABELS "${lbl}" TIMEOUT 600
      COST ${custo} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
  set(lista "${CMAKE_CURRENT_BINARY_DIR}/${exe}_testes.txt")
  string(REPLACE ";" "\n" conteudo "${todos}")
  file(WRITE "${lista}" "${conteudo}\n")
  add_test(NAME ${exe}_inventario
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${exe}> -DLISTA=${lista}
            -P "${PROJECT_SOURCE_DIR}/cmake/ConferirInventario.cmake")
  set_tests_properties(${exe}_inventario PROPERTIES LABELS unit
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
