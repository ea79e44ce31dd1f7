# Test script (ctest runs it with cmake -P): the tariff month files are the same bytes however often
# they are built, and a broken source stops the converter with a message that names the file, without
# touching the files already there.
#   WERKZEUG  the converter   QUELLEN  data/tarifquellen   GELIEFERT  the program's Tarife folder
#   ORDNER    a scratch folder of this test

include(${CMAKE_CURRENT_LIST_DIR}/tarifpruefhilfen.cmake)
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})

foreach(lauf 1 2)
  execute_process(COMMAND ${WERKZEUG} ${QUELLEN}/tarifplan.txt ${ORDNER}/lauf${lauf} RESULT_VARIABLE ergebnis)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "Lauf ${lauf} ist gescheitert.")
  endif()
endforeach()
file(GLOB dateien RELATIVE ${ORDNER}/lauf1 ${ORDNER}/lauf1/*.ttt)
list(LENGTH dateien anzahl)
if(NOT anzahl EQUAL 60)
  message(FATAL_ERROR "60 Monatsdateien erwartet, ${anzahl} gebaut.")
endif()
foreach(datei ${dateien})
  gleich(${ORDNER}/lauf1/${datei} ${ORDNER}/lauf2/${datei})
  gleich(${ORDNER}/lauf1/${datei} ${GELIEFERT}/${datei})
endforeach()

# A table with a German decimal comma in one amount.
kaputt("Dezimalkomma" ${QUELLEN} bbesg_2018-03-01.csv "A9,3,3016.23" "A9,3,3016,23" "bbesg_2018-03-01.csv:[0-9]+: ")
# Two tables in one row: the care trainees moved onto the row of the VKA's BBiG trainees.
kaputt("Zeile doppelt" ${QUELLEN} tarifplan.txt "tvaoed_pflege    4 Pflege" "tvaoed_pflege    3 Pflege"
       "tarifplan.txt:[0-9]+: tabelle tvaoed_pflege aus tvaoed_pflege_2016-03-01.csv schreibt im Monat 2016-03 Zeile 362 \\(Bereich 0, Zeile 362 des Bereichs\\), die tabelle tvaoed_bbig_vka aus tvaoed_bbig_2016-03-01.csv \\(Zeile [0-9]+\\) schon füllt")
kaputt("S-Position 25" ${QUELLEN} tarifplan.txt "tvoed_s 24 S11a" "tvoed_s 25 S11a"
       "tarifplan.txt:[0-9]+: Position \"25\" liegt nicht in 1 bis 24")
kaputt("Tabelle unbekannt" ${QUELLEN} tarifplan.txt "tabelle tvoed_p " "tabelle tvoed_pflege "
       "tarifplan.txt:[0-9]+: nach \"tabelle\" fehlt die Tabelle .*\\(\"tvoed_pflege\" gibt es nicht\\)")
kaputt("A 5 ohne Kindererhöhung" ${QUELLEN} bbesg-familienzuschlag-a2a5_2018-03-01.csv "A5,child2plus_increment,16.10" ""
       "bbesg-familienzuschlag-a2a5_2018-03-01.csv: Gruppe A5 \"child2plus_increment\" fehlt")
# The tables found later: a German amount, a cut decimal, a comma in a candidate's amount and a step
# that does not rise, each named by file and line.
kaputt("TV-L deutsches Format" ${QUELLEN} tvl_2019-01-01_derived.csv "E13,3,4422.39" "E13,3,4.422,39"
       "tvl_2019-01-01_derived.csv:21: drei Felder")
kaputt("TVöD VKA eine Nachkommastelle" ${QUELLEN} tvoed_vka_2020-03-01_derived.csv "E8,4,3264.31" "E8,4,3264.3"
       "tvoed_vka_2020-03-01_derived.csv:64: Betrag")
kaputt("Anwärter Dezimalkomma" ${QUELLEN} bbesg-anwaerter_2019-03-01.csv "A5-A8,,1268.99" "A5-A8,,1268,99"
       "bbesg-anwaerter_2019-03-01.csv:3: drei Felder")
kaputt("W 2 fallend" ${QUELLEN} bbesg-bwr_2018-03-01_derived.csv "W2,2,6185.17" "W2,2,5000.00"
       "bbesg-bwr_2018-03-01_derived.csv:15: Gruppe W2: Stufe 2 ist nicht höher")
file(REMOVE_RECURSE ${ORDNER})
