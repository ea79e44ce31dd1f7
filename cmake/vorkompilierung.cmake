# Precompiled headers (GCC). A good part of the compile time of a file goes into the standard library,
# Qt and GoogleTest headers it includes. Each set below is compiled once, by a small library of its own,
# and every target whose files are compiled with the same flags reuses it: Qt code is compiled
# position-independent (Qt asks for it), the rest is not, and test programs add GoogleTest, so there
# are four sets. Loading a precompiled header costs time in proportion to its size, so a set holds
# what most files of its kind include: the widget headers go only to the Qt libraries and programs,
# where four files in five include them; in the test programs that link Qt fewer than half do.
#
# Only headers in angle brackets go in: the generated header then names no path of this checkout, so a
# clone in another folder gets the precompiled headers, and every file compiled with one, from ccache.
# A file still includes what it uses itself; a build with -DVERDANTO_PCH=OFF (or the clang build of
# scripts/fuzz) shows an include that is missing.
#
# Included before the targets (it sets the compiler launcher); verdanto_vorkompilieren() runs last.

option(VERDANTO_PCH "Precompile the standard library, Qt and GoogleTest headers (GCC only)" ON)
if(VERDANTO_PCH AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(VERDANTO_PCH OFF)
endif()

# What most files of each kind include (counted on the dependency lists of a full build).
set(verdanto_vorkopf_std
  <algorithm> <array> <cstdint> <cstring> <filesystem> <fstream> <functional> <iomanip> <limits> <map>
  <memory> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view> <utility> <vector>)
set(verdanto_vorkopf_qt
  <QApplication> <QCheckBox> <QComboBox> <QKeyEvent> <QLabel> <QLineEdit> <QPointer> <QPushButton>
  <QRadioButton> <QScrollBar> <QTimer> <QToolButton> <QWidget>)
set(verdanto_vorkopf_gtest <gtest/gtest.h>)

# ccache caches a file compiled with a precompiled header only with these sloppiness settings (its
# manual, "Precompiled headers"); the settings ccache already has are kept.
if(VERDANTO_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} --get-config sloppiness
    OUTPUT_VARIABLE verdanto_nachsicht OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REPLACE "," ";" verdanto_nachsicht "${verdanto_nachsicht}")
  list(APPEND verdanto_nachsicht pch_defines time_macros include_file_mtime include_file_ctime)
  list(REMOVE_DUPLICATES verdanto_nachsicht)
  list(JOIN verdanto_nachsicht "," verdanto_nachsicht)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=${verdanto_nachsicht} ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The targets defined in `ordner` and the folders below it.
function(verdanto_alleziele ordner ergebnis)
  get_property(ziele DIRECTORY ${ordner} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(unterordner DIRECTORY ${ordner} PROPERTY SUBDIRECTORIES)
  foreach(unter ${unterordner})
    verdanto_alleziele(${unter} mehr)
    list(APPEND ziele ${mehr})
  endforeach()
  set(${ergebnis} ${ziele} PARENT_SCOPE)
endfunction()

# Whether `ziel` links Qt and whether it links GoogleTest, directly or through its libraries.
function(verdanto_bindetqtgtest ziel qt gtest)
  set(offen ${ziel})
  set(gesehen)
  set(mitqt OFF)
  set(mitgtest OFF)
  while(offen)
    list(POP_FRONT offen t)
    if(t IN_LIST gesehen)
      continue()
    endif()
    list(APPEND gesehen ${t})
    if(t MATCHES "^Qt6?::")
      set(mitqt ON)
    elseif(t MATCHES "^GTest::")
      set(mitgtest ON)
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(importiert ${t} IMPORTED)
    if(importiert)
      continue()
    endif()
    get_target_property(art ${t} TYPE)
    set(bindet)
    if(NOT art STREQUAL "INTERFACE_LIBRARY")
      get_target_property(bindet ${t} LINK_LIBRARIES)
    endif()
    get_target_property(weiter ${t} INTERFACE_LINK_LIBRARIES)
    foreach(b IN LISTS bindet weiter)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" b "${b}")
      if(NOT b OR b MATCHES "NOTFOUND$" OR b MATCHES "^\\$<")
        continue()
      endif()
      list(APPEND offen ${b})
    endforeach()
  endwhile()
  set(${qt} ${mitqt} PARENT_SCOPE)
  set(${gtest} ${mitgtest} PARENT_SCOPE)
endfunction()

# The library that compiles the precompiled header of one set.
function(verdanto_vorkopfbauen name)
  cmake_parse_arguments(ARG "" "" "KOEPFE;LIBS" ${ARGN})
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/vorkopf.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_KOEPFE})
endfunction()

# Gives every C++ target the precompiled header of its set.
function(verdanto_vorkompilieren)
  if(NOT VERDANTO_PCH)
    return()
  endif()
  verdanto_alleziele(${PROJECT_SOURCE_DIR} ziele)
  set(qtlibs Qt6::Widgets Qt6::PrintSupport Qt6::Network)
  verdanto_vorkopfbauen(verdanto_vorkopf_std KOEPFE ${verdanto_vorkopf_std})
  verdanto_vorkopfbauen(verdanto_vorkopf_qt KOEPFE ${verdanto_vorkopf_std} ${verdanto_vorkopf_qt} LIBS ${qtlibs})
  if(TARGET GTest::gtest)
    verdanto_vorkopfbauen(verdanto_vorkopf_test KOEPFE ${verdanto_vorkopf_std} ${verdanto_vorkopf_gtest}
      LIBS GTest::gtest)
    verdanto_vorkopfbauen(verdanto_vorkopf_qttest KOEPFE ${verdanto_vorkopf_std} ${verdanto_vorkopf_gtest}
      LIBS ${qtlibs} GTest::gtest)
  endif()
  foreach(ziel ${ziele})
    get_target_property(art ${ziel} TYPE)
    if(NOT art MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(quellen ${ziel} SOURCES)
    if(NOT quellen MATCHES "\\.cpp(;|$)")
      continue()
    endif()
    verdanto_bindetqtgtest(${ziel} qt gtest)
    set(satz verdanto_vorkopf_std)
    if(qt AND gtest)
      set(satz verdanto_vorkopf_qttest)
    elseif(qt)
      set(satz verdanto_vorkopf_qt)
    elseif(gtest)
      set(satz verdanto_vorkopf_test)
    endif()
    target_precompile_headers(${ziel} REUSE_FROM ${satz})
  endforeach()
endfunction()
