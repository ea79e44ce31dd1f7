# The link list: the readable source of this folder becomes Links.txt in the program folder, 35-byte
# records in code page 1252, built by the tool of the text catalogues (same source format).
set(linkquellen_dir ${CMAKE_CURRENT_LIST_DIR})
set(linkliste ${VERDANTO_PROGRAMM_DIR}/Links.txt)
# The highest record number a caller names.
set(linkliste_saetze 903)

add_custom_command(OUTPUT ${linkliste}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VERDANTO_PROGRAMM_DIR}
  COMMAND textkatalogbauen ${linkliste} ${linkliste_saetze} ${linkquellen_dir}/links.txt
  DEPENDS textkatalogbauen ${linkquellen_dir}/links.txt
  COMMENT "Linkliste"
  VERBATIM)
add_custom_target(verdanto_linkliste ALL DEPENDS ${linkliste})
add_dependencies(verdanto verdanto_linkliste)

foreach(teil dialog app)
  if(TARGET verdanto_${teil}_tests)
    add_dependencies(verdanto_${teil}_tests verdanto_linkliste)
    target_compile_definitions(verdanto_${teil}_tests PRIVATE VERDANTO_LINKLISTE="${linkliste}")
  endif()
endforeach()
