# The profiled Release build (scripts/release). It is built twice: once instrumented
# (VERDANTO_PROFIL=erzeugen), whose training run (bench/profiltraining) records in VERDANTO_PROFILDATEN
# how often each branch and call of the month cycle and the wage tax is taken; then again with that
# record (VERDANTO_PROFIL=nutzen) and with link-time optimisation, so that the paths a pay office takes
# are laid out straight and inlined across files. A function the training never ran is optimised as in
# a plain Release build. The record names each object by its path below its build folder, so the two
# builds may lie in different folders.
set(VERDANTO_PROFIL "" CACHE STRING "Profiled build: empty (none), erzeugen (instrumented) or nutzen")
set(VERDANTO_PROFILDATEN "" CACHE PATH "Folder of the training run's record")

if(VERDANTO_PROFIL)
  if(NOT VERDANTO_PROFILDATEN)
    message(FATAL_ERROR "VERDANTO_PROFIL=${VERDANTO_PROFIL} braucht VERDANTO_PROFILDATEN")
  endif()
  set(verdanto_profilpfad -fprofile-prefix-path=${CMAKE_BINARY_DIR})
  if(VERDANTO_PROFIL STREQUAL "erzeugen")
    add_compile_options(-fprofile-generate=${VERDANTO_PROFILDATEN} ${verdanto_profilpfad}
                        -fprofile-update=prefer-atomic)
    add_link_options(-fprofile-generate=${VERDANTO_PROFILDATEN})
  elseif(VERDANTO_PROFIL STREQUAL "nutzen")
    # -Wno-missing-profile: most files (windows, printouts) are not trained.
    add_compile_options(-fprofile-use=${VERDANTO_PROFILDATEN} ${verdanto_profilpfad}
                        -fprofile-partial-training -Wno-missing-profile)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT verdanto_ipo OUTPUT verdanto_ipo_grund LANGUAGES CXX)
    if(verdanto_ipo)
      set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    else()
      message(WARNING "Ohne Optimierung beim Binden: ${verdanto_ipo_grund}")
    endif()
  else()
    message(FATAL_ERROR "VERDANTO_PROFIL kennt nur erzeugen und nutzen, nicht ${VERDANTO_PROFIL}")
  endif()
endif()
