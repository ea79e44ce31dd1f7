# Test script (ctest runs it with cmake -P): the converter on the employee test tables. Two runs give
# the same bytes, only the months the tables cover get a file, and every broken table or plan line
# stops it with a message naming file and line, leaving the files already built as they were.
#   WERKZEUG  the converter   PLAN  the shipped plan   FIXTUR  tests/calc/angestelltentarife
#   ORDNER    a scratch folder of this test

include(${CMAKE_CURRENT_LIST_DIR}/tarifpruefhilfen.cmake)
file(REMOVE_RECURSE ${ORDNER})
set(baue ${CMAKE_CURRENT_LIST_DIR}/testtarifebauen.cmake)

foreach(lauf 1 2)
  execute_process(COMMAND ${CMAKE_COMMAND} -DPLAN=${PLAN} -DFIXTUR=${FIXTUR} -DQUELLEN=${ORDNER}/quellen
                          -DWERKZEUG=${WERKZEUG} -DZIEL=${ORDNER}/lauf${lauf} -P ${baue}
                  RESULT_VARIABLE ergebnis)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "Lauf ${lauf} ist gescheitert.")
  endif()
endforeach()
file(GLOB dateien RELATIVE ${ORDNER}/lauf1 ${ORDNER}/lauf1/*)
list(SORT dateien)
if(NOT dateien STREQUAL "20191.ttt;20192.ttt;20193.ttt;20194.ttt;20195.ttt;20196.ttt")
  message(FATAL_ERROR "Januar bis Juni 2019 erwartet, gebaut: ${dateien}")
endif()
foreach(datei ${dateien})
  gleich(${ORDNER}/lauf1/${datei} ${ORDNER}/lauf2/${datei})
endforeach()

# Broken copies of the joined sources.
set(q ${ORDNER}/quellen)
set(kopf "group,step,amount_eur\n")
kaputt("Dezimalkomma" ${q} tvl_2019-01-01.csv "E13,2,6320.13" "E13,2,6320,13"
       "^Tariftabellen: tvl_2019-01-01.csv:[0-9]+: drei Felder erwartet")
kaputt("Stufe 7" ${q} tvl_2019-01-01.csv "${kopf}" "${kopf}E13,7,9999.13\n"
       "tvl_2019-01-01.csv:2: Stufe \"7\" der Gruppe E13 liegt nicht in 1 bis 6")
kaputt("feste Stufe" ${q} tvoed_vka_2019-01-01.csv "${kopf}" "${kopf}E13,,9999.13\n"
       "tvoed_vka_2019-01-01.csv:2: Stufe \"\" der Gruppe E13")
kaputt("doppelte Stufe" ${q} tvoed_bund_2019-01-01.csv "${kopf}" "${kopf}E9a,3,1330.16\n"
       "tvoed_bund_2019-01-01.csv:[0-9]+: Gruppe E9a Stufe \"3\" ist doppelt")
kaputt("fallende Stufe" ${q} tvoed_bund_2019-01-01.csv "E13,4,2340.13" "E13,4,2320.00"
       "tvoed_bund_2019-01-01.csv:[0-9]+: Gruppe E13 Stufe 4 ist nicht höher als Stufe 3")
kaputt("Lücke" ${q} tvoed_bund_2019-01-01.csv "E5,3,1530.05\n" ""
       "tvoed_bund_2019-01-01.csv:[0-9]+: Gruppe E5 Stufe 4: Stufe 3 fehlt")
kaputt("abgeschnitten" ${q} tvoed_vka_2019-01-01.csv "E15Ü,5,4950.19\n" "E15Ü,5"
       "tvoed_vka_2019-01-01.csv:[0-9]+: drei Felder erwartet")
kaputt("Gruppe fehlt" ${q} tarifplan.txt "tvoed_vka_2019-01-01.csv ohne=E9,E2Ü" "tvoed_vka_2019-01-01.csv ohne=E2Ü"
       "tarifplan.txt:[0-9]+: tvoed_vka_2019-01-01.csv hat keine Gruppe E9 ")
kaputt("Monat 13" ${q} tarifplan.txt "tabelle tvoed_bund 2019-01 2019-06" "tabelle tvoed_bund 2019-01 2019-13"
       "tarifplan.txt:[0-9]+: Monate \"2019-01\" und \"2019-13\"")
kaputt("Tarifvertrag unbekannt" ${q} tarifplan.txt "tabelle tvoed_bund 2019" "tabelle tvoed_land 2019"
       "tarifplan.txt:[0-9]+: nach \"tabelle\" fehlt die Tabelle")
kaputt("Bereich außerhalb" ${q} tarifplan.txt "ohnebereiche=2" "ohnebereiche=3"
       "tarifplan.txt:[0-9]+: Bereich 3 gehört nicht zu den Bereichen von tvl")
kaputt("Familienzuschlag bei Beschäftigten" ${q} tarifplan.txt "tvoed_bund 8  E9a" "tvoed_bund 8  E9a fz"
       "tarifplan.txt:[0-9]+: unbekannte Angabe \"fz\"")
kaputt("Tabelle fehlt" ${q} tarifplan.txt "tvl_2019-01-01.csv ohne=E9,E2Ü ohnebereiche=2"
       "tvl_2019.csv ohne=E9,E2Ü ohnebereiche=2"
       "tvl_2019.csv: Datei kann nicht gelesen werden")
file(REMOVE_RECURSE ${ORDNER})
