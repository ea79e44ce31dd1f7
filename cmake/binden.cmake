# The linker. A test program of the sanitizer build carries up to a gigabyte of debug information;
# GNU ld takes minutes for the largest, lld a quarter of that and gold about half. scripts/setup installs
# lld; without it gold links, and without gold the compiler's default.
include(CheckLinkerFlag)
foreach(binder lld gold)
  check_linker_flag(CXX -fuse-ld=${binder} VERDANTO_BINDER_${binder})
  if(VERDANTO_BINDER_${binder})
    add_link_options(-fuse-ld=${binder})
    break()
  endif()
endforeach()
