# Compile speed: three sets of precompiled headers, each compiled once in a
# small target of its own and reused by every target of its kind; a faster
# linker when installed; the size of unity batches.

# Files per unity batch: large enough to share header parsing and the
# loading of a precompiled header (over 100 MB, seconds of system time per
# object), small enough that two cores still have work to split.
set(SISTEMA_UNITY_LOTE 32)
set(SISTEMA_UNITY_LOTE_TESTES 32)

find_program(SISTEMA_LLD ld.lld)
if(SISTEMA_LLD)
  add_link_options(-fuse-ld=lld)
endif()

set(SISTEMA_PCH_NUCLEO
  <QString> <QStringList> <QByteArray> <QVariant> <QList> <QHash> <QMap>
  <QSet> <QDate> <QDateTime> <QFile> <QFileInfo> <QDir> <QObject>
  <QCoreApplication> <QRegularExpression> <QTextStream> <QPointer>
  <libpq-fe.h>
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory>
  <optional> <stdexcept> <string> <utility> <vector>)
set(SISTEMA_PCH_JANELAS ${SISTEMA_PCH_NUCLEO}
  <QApplication> <QWidget> <QMainWindow> <QLabel> <QLineEdit> <QAction>
  <QMenu> <QMenuBar> <QMdiArea> <QMdiSubWindow> <QPushButton> <QTimer>
  <QKeyEvent> <QVBoxLayout> <QCheckBox> <QComboBox> <QFrame> <QTabWidget>
  <QListWidget> <QTableWidget> <QPainter> <QToolButton> <QFont>)
# Qt Test stays out of the host: Qt gives each test target its own
# QT_TESTCASE_BUILDDIR, and a macro the header was compiled with must match.
set(SISTEMA_PCH_TESTES ${SISTEMA_PCH_JANELAS} <gtest/gtest.h>)

# Test programs and their fixtures compile at -O1: their code runs a few
# times per test, so -O2's extra passes cost more compile work than they
# save in the run.  The host of the test set has the same level, or its
# header could not be used.
set(SISTEMA_OTIMIZACAO_TESTES "$<$<CONFIG:Release>:-O1>")

# The host targets: one empty source each, linked to what the set needs so
# that they compile with the same flags as the targets that reuse them.
set(_pch_vazio "${PROJECT_SOURCE_DIR}/cmake/pch_vazio.cpp")
add_library(sistema_pch_nucleo STATIC "${_pch_vazio}")
target_link_libraries(sistema_pch_nucleo PUBLIC Qt6::Core PostgreSQL::PostgreSQL)
target_precompile_headers(sistema_pch_nucleo PRIVATE ${SISTEMA_PCH_NUCLEO})

add_library(sistema_pch_janelas STATIC "${_pch_vazio}")
target_link_libraries(sistema_pch_janelas PUBLIC Qt6::Widgets PostgreSQL::PostgreSQL)
target_precompile_headers(sistema_pch_janelas PRIVATE ${SISTEMA_PCH_JANELAS})

add_library(sistema_pch_testes STATIC "${_pch_vazio}")
target_link_libraries(sistema_pch_testes PUBLIC Qt6::Widgets
  PostgreSQL::PostgreSQL GTest::gtest)
target_precompile_headers(sistema_pch_testes PRIVATE ${SISTEMA_PCH_TESTES})
target_compile_options(sistema_pch_testes PRIVATE ${SISTEMA_OTIMIZACAO_TESTES})
# The hosts hold no Qt class: nothing for moc to do.
set_target_properties(sistema_pch_nucleo sistema_pch_janelas sistema_pch_testes
  PROPERTIES AUTOMOC OFF AUTOUIC OFF)

# target uses the precompiled headers of set (nucleo, janelas, testes), and
# the test set's optimisation level with it.
function(sistema_usar_pch target set)
  target_precompile_headers(${target} REUSE_FROM sistema_pch_${set})
  _sistema_moc_no_lote(${target})
  if(set STREQUAL "testes")
    target_compile_options(${target} PRIVATE ${SISTEMA_OTIMIZACAO_TESTES})
  endif()
endfunction()

# Qt's moc output of a target (every moc file, gathered by Qt's generation in
# one file) is not compiled alone: a source of the target's own includes it,
# and that source, added last, falls in the target's last unity batch.  Alone
# it paid the load of a precompiled header set (well over 100 MB) and the
# parsing of the headers its batch has already read.
# A target without unity batches keeps the file alone (see below).
function(_sistema_moc_no_lote target)
  get_target_property(automoc ${target} AUTOMOC)
  if(NOT automoc)
    return()
  endif()
  get_target_property(unity ${target} UNITY_BUILD)
  if(NOT unity)
    _sistema_moc_sem_pch(${target})
    return()
  endif()
  get_target_property(bin ${target} BINARY_DIR)
  set(moc "${bin}/${target}_autogen/mocs_compilation.cpp")
  set(lote "${bin}/${target}_moc_no_lote.cpp")
  file(CONFIGURE OUTPUT "${lote}" CONTENT "#include \"${moc}\"\n")
  set_source_files_properties("${moc}" PROPERTIES HEADER_FILE_ONLY ON)
  set_source_files_properties("${lote}" PROPERTIES SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE "${lote}")
endfunction()

# Where Qt's moc output of a target is compiled in one file of its own; when no
# header moc looks at (those listed, and those beside a listed source)
# declares a Q_OBJECT class, that file is empty, and loading a precompiled
# header (well over 100 MB) would be all of its cost.  Read at configure
# time: a header that gains a Q_OBJECT later still builds, without the set,
# until the next configure.
function(_sistema_moc_sem_pch target)
  get_target_property(fontes ${target} SOURCES)
  get_target_property(pasta ${target} SOURCE_DIR)
  foreach(f IN LISTS fontes)
    if(NOT IS_ABSOLUTE "${f}")
      set(f "${pasta}/${f}")
    endif()
    string(REGEX REPLACE "\\.(cpp|h)$" "" base "${f}")
    foreach(h "${base}.h" "${base}_p.h")
      if(EXISTS "${h}")
        file(STRINGS "${h}" achado REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(achado)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  get_target_property(bin ${target} BINARY_DIR)
  set_source_files_properties("${bin}/${target}_autogen/mocs_compilation.cpp"
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Qt's generation runs moc through a wrapper that drops the include paths
# (cmake/moc_sem_caminhos.sh.in says why): set on every target with AUTOMOC,
# once all folders are read, so targets added later need nothing of their own.
get_target_property(_sistema_moc Qt6::moc LOCATION)
set(SISTEMA_MOC "${_sistema_moc}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/moc_sem_caminhos.sh.in"
  "${CMAKE_BINARY_DIR}/moc_sem_caminhos.sh" @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(_sistema_moc_sem_caminhos pasta)
  get_property(alvos DIRECTORY "${pasta}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(alvo IN LISTS alvos)
    get_target_property(tipo ${alvo} TYPE)
    if(tipo STREQUAL "INTERFACE_LIBRARY" OR tipo STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(automoc ${alvo} AUTOMOC)
    if(automoc)
      set_target_properties(${alvo} PROPERTIES AUTOMOC_EXECUTABLE "${CMAKE_BINARY_DIR}/moc_sem_caminhos.sh")
    endif()
  endforeach()
  get_property(subpastas DIRECTORY "${pasta}" PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS subpastas)
    _sistema_moc_sem_caminhos("${s}")
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL _sistema_moc_sem_caminhos "${PROJECT_SOURCE_DIR}")
