#!/usr/bin/env python3
"""Derives the state pay tables (Besoldungsordnung A) of Hessen and Bavaria from their printed tables
by the published raises and checks them against every independent printed cell (SOURCES.md).

    python3 landesbesoldung_pruefen.py            compare the derived files of this folder
    python3 landesbesoldung_pruefen.py --schreiben  (re)write them

Each raise is applied to the amount of the step before it and rounded half up to the cent; a raise
"at least N EUR" takes the larger of both. Exits with 1 when a file or a check disagrees.
"""

import csv
import sys
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

ORDNER = Path(__file__).resolve().parent

# Hessen: HBesG Anlage IV "Gültig ab 1. Juli 2016" (printed), then the raises of the adjustment acts.
HESSEN_DRUCK = "hbesg_2016-07-01.csv"
HESSEN_SCHRITTE = [
    ("2017-07-01", Decimal("1.02"), Decimal("75")),
    ("2018-02-01", Decimal("1.022"), None),
    ("2019-03-01", Decimal("1.032"), None),
    ("2020-02-01", Decimal("1.032"), None),
]
# The table of 1 February 2020 is printed: the chain must give it cell for cell.
HESSEN_PRUEFDRUCK = {"2020-02-01": "hbesg_2020-02-01.csv"}

# Bavaria: BayBesG Anlage 3 "gültig ab 01. Januar 2014" (printed), then the raises.
BAYERN_DRUCK = "baybesg_2014-01-01.csv"
BAYERN_SCHRITTE = [
    ("2015-03-01", Decimal("1.021"), None),
    ("2016-03-01", Decimal("1.023"), Decimal("75")),
    ("2017-01-01", Decimal("1.02"), Decimal("75")),
    ("2018-01-01", Decimal("1.0235"), None),
    ("2019-01-01", Decimal("1.032"), None),
    ("2020-01-01", Decimal("1.032"), None),
]
# From 1 January 2020 the first step with an amount of every group is struck (act of 24 July 2019).
BAYERN_ERSTE_STUFE_GESTRICHEN_AB = "2020-01-01"
# Printed cells of a table of a later date: the draft act of 25 April 2017 (Drucksache 17/16543) prints
# A 13 Stufe 4 to 8 of the table valid from 1 January 2017.
BAYERN_PRUEFZELLEN = {
    "2017-01-01": {
        ("A13", 4): "4024.25",
        ("A13", 5): "4201.50",
        ("A13", 6): "4378.72",
        ("A13", 7): "4496.87",
        ("A13", 8): "4615.03",
    },
}

CENT = Decimal("0.01")


def lesen(name):
    tabelle = {}
    with open(ORDNER / name, newline="", encoding="utf-8") as datei:
        for zeile in csv.DictReader(datei):
            tabelle[(zeile["group"], int(zeile["step"]))] = Decimal(zeile["amount_eur"])
    return tabelle


def anheben(tabelle, faktor, mindestens):
    neu = {}
    for zelle, betrag in tabelle.items():
        wert = (betrag * faktor).quantize(CENT, rounding=ROUND_HALF_UP)
        if mindestens is not None:
            wert = max(wert, betrag + mindestens)
        neu[zelle] = wert
    return neu


def ohne_erste_stufe(tabelle):
    erste = {}
    for gruppe, stufe in tabelle:
        erste[gruppe] = min(stufe, erste.get(gruppe, stufe))
    return {(g, s): b for (g, s), b in tabelle.items() if s != erste[g]}


def gruppenschluessel(zelle):
    gruppe, stufe = zelle
    return (int(gruppe[1:]), stufe)


def text(tabelle):
    zeilen = ["group,step,amount_eur"]
    for zelle in sorted(tabelle, key=gruppenschluessel):
        zeilen.append(f"{zelle[0]},{zelle[1]},{tabelle[zelle]:.2f}")
    return "\n".join(zeilen) + "\n"


def vergleichen(was, gerechnet, gedruckt):
    gleich = sum(1 for z, b in gedruckt.items() if gerechnet.get(z) == b)
    print(f"{was}: {gleich} von {len(gedruckt)} gedruckten Zellen gleich")
    for z, b in sorted(gedruckt.items(), key=lambda e: gruppenschluessel(e[0])):
        if gerechnet.get(z) != b:
            print(f"  {z[0]} Stufe {z[1]}: gedruckt {b}, gerechnet {gerechnet.get(z)}")
    return gleich == len(gedruckt)


def kette(land, druck, schritte, pruefdrucke, pruefzellen, gestrichen_ab, schreiben):
    gut = True
    tabelle = lesen(druck)
    for datum, faktor, mindestens in schritte:
        tabelle = anheben(tabelle, faktor, mindestens)
        if datum in pruefdrucke:
            gut &= vergleichen(f"{land} {datum}", tabelle, lesen(pruefdrucke[datum]))
            continue
        if datum in pruefzellen:
            zellen = {z: Decimal(b) for z, b in pruefzellen[datum].items()}
            gut &= vergleichen(f"{land} {datum}", tabelle, zellen)
        ausgabe = ohne_erste_stufe(tabelle) if gestrichen_ab and datum >= gestrichen_ab else tabelle
        name = f"{druck.split('_')[0]}_{datum}_derived.csv"
        if schreiben:
            (ORDNER / name).write_text(text(ausgabe), encoding="utf-8")
        elif (ORDNER / name).read_text(encoding="utf-8") != text(ausgabe):
            print(f"{name} weicht von der Rechnung ab")
            gut = False
    return gut


def main():
    schreiben = "--schreiben" in sys.argv[1:]
    gut = kette("Hessen", HESSEN_DRUCK, HESSEN_SCHRITTE, HESSEN_PRUEFDRUCK, {}, None, schreiben)
    gut &= kette("Bayern", BAYERN_DRUCK, BAYERN_SCHRITTE, {}, BAYERN_PRUEFZELLEN,
                 BAYERN_ERSTE_STUFE_GESTRICHEN_AB, schreiben)
    print("alles gleich" if gut else "ABWEICHUNG")
    return 0 if gut else 1


if __name__ == "__main__":
    sys.exit(main())
