# Tariff month files of the program folder (<bin>/Tarife/<yyyy><m>.ttt), built from the pay-table
# sources in data/tarifquellen by a small converter that uses the tariff subsystem's row layout and
# row addressing. The output depends on the sources alone, so two builds give the same bytes.

add_executable(verdanto_tarifwandler ${PROJECT_SOURCE_DIR}/src/tools/tarifwandler.cpp)
target_link_libraries(verdanto_tarifwandler PRIVATE verdanto_tariffs)
set_target_properties(verdanto_tarifwandler PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/werkzeuge)

set(VERDANTO_TARIFQUELLEN ${PROJECT_SOURCE_DIR}/data/tarifquellen)
set(VERDANTO_TARIFORDNER ${VERDANTO_PROGRAMM_DIR}/Tarife)
file(GLOB verdanto_tariftabellen CONFIGURE_DEPENDS ${VERDANTO_TARIFQUELLEN}/*.csv)
set(verdanto_tarifstempel ${CMAKE_BINARY_DIR}/tarife.stempel)

add_custom_command(
  OUTPUT ${verdanto_tarifstempel}
  COMMAND $<TARGET_FILE:verdanto_tarifwandler> ${VERDANTO_TARIFQUELLEN}/tarifplan.txt ${VERDANTO_TARIFORDNER}
  COMMAND ${CMAKE_COMMAND} -E touch ${verdanto_tarifstempel}
  DEPENDS verdanto_tarifwandler ${VERDANTO_TARIFQUELLEN}/tarifplan.txt ${verdanto_tariftabellen}
  COMMENT "Tariftabellen aus data/tarifquellen"
  VERBATIM)
add_custom_target(verdanto_tarife ALL DEPENDS ${verdanto_tarifstempel})

add_dependencies(verdanto verdanto_tarife)
# The tests that read the shipped files find them here.
foreach(test_ziel verdanto_tariffs_tests verdanto_calc_tests verdanto_servicetime_tests verdanto_lines_tests)
  if(TARGET ${test_ziel})
    add_dependencies(${test_ziel} verdanto_tarife)
    target_compile_definitions(${test_ziel} PRIVATE VERDANTO_TARIFORDNER="${VERDANTO_TARIFORDNER}")
  endif()
endforeach()

if(VERDANTO_TESTS)
  # Month files of 2019 from made-up employee tables and the shipped plan's row maps and areas, for the
  # month calculation tests.
  set(verdanto_testtarife ${CMAKE_BINARY_DIR}/testtarife)
  set(verdanto_testtarifquellen ${CMAKE_CURRENT_LIST_DIR}/../tests/calc/angestelltentarife)
  file(GLOB verdanto_testtariftabellen CONFIGURE_DEPENDS ${verdanto_testtarifquellen}/*)
  add_custom_command(
    OUTPUT ${verdanto_testtarife}.stempel
    COMMAND ${CMAKE_COMMAND} -DPLAN=${VERDANTO_TARIFQUELLEN}/tarifplan.txt -DFIXTUR=${verdanto_testtarifquellen}
            -DQUELLEN=${verdanto_testtarife}/quellen -DWERKZEUG=$<TARGET_FILE:verdanto_tarifwandler>
            -DZIEL=${verdanto_testtarife}/Tarife -P ${CMAKE_CURRENT_LIST_DIR}/testtarifebauen.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${verdanto_testtarife}.stempel
    DEPENDS verdanto_tarifwandler ${VERDANTO_TARIFQUELLEN}/tarifplan.txt ${verdanto_testtariftabellen}
            ${CMAKE_CURRENT_LIST_DIR}/testtarifebauen.cmake
    COMMENT "Testtarife der Beschäftigten"
    VERBATIM)
  add_custom_target(verdanto_testtarife DEPENDS ${verdanto_testtarife}.stempel)
  if(TARGET verdanto_calc_tests)
    add_dependencies(verdanto_calc_tests verdanto_testtarife)
    target_compile_definitions(verdanto_calc_tests PRIVATE
      VERDANTO_TESTTARIFORDNER="${verdanto_testtarife}/Tarife")
  endif()

  add_test(NAME tarifwandler.angestellte
    COMMAND ${CMAKE_COMMAND} -DWERKZEUG=$<TARGET_FILE:verdanto_tarifwandler>
            -DPLAN=${VERDANTO_TARIFQUELLEN}/tarifplan.txt -DFIXTUR=${verdanto_testtarifquellen}
            -DORDNER=${CMAKE_BINARY_DIR}/tarifwandler_pruefen -P ${CMAKE_CURRENT_LIST_DIR}/tarifwandlerpruefen.cmake)
  add_test(NAME tarifdateien.reproduzierbar
    COMMAND ${CMAKE_COMMAND} -DWERKZEUG=$<TARGET_FILE:verdanto_tarifwandler> -DQUELLEN=${VERDANTO_TARIFQUELLEN}
            -DGELIEFERT=${VERDANTO_TARIFORDNER} -DORDNER=${CMAKE_BINARY_DIR}/tarifdateien_pruefen
            -P ${CMAKE_CURRENT_LIST_DIR}/tarifepruefen.cmake)
endif()
