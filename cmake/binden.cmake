# The linker. A test program of the sanitizer build carries up to a gigabyte of debug information;
# GNU ld takes minutes for the largest, lld a quarter of that and gold about half. scripts/setup installs
# lld; without it gold links, and without gold the compiler's default. lld cannot read the objects of
# gcc's link-time optimisation (it would link a program without them), so such a build takes gold.
include(CheckLinkerFlag)
set(verdanto_binder lld gold)
if(CMAKE_INTERPROCEDURAL_OPTIMIZATION)
  set(verdanto_binder gold)
endif()
foreach(binder ${verdanto_binder})
  check_linker_flag(CXX -fuse-ld=${binder} VERDANTO_BINDER_${binder})
  if(VERDANTO_BINDER_${binder})
    add_link_options(-fuse-ld=${binder})
    break()
  endif()
endforeach()
