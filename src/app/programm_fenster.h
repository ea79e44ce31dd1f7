#pragma once
// The program's objects in the order they need each other: the working state, the screen refresh,
// the services that follow the calculation, the month calculation with the change handlers of the
// lines, the main window, the printer and the dialog pages; and the start on a program folder.

#include "app/hauptfenster_fenster.h"
#include "app/pages/tablettanbindung_fenster.h"
#include "assistants/parttimeretirement/altersteilzeitdienst.h"
#include "basis/datum.h"
#include "basis/entpacken.h"
#include "calc/monatsrechner.h"
#include "calc/rechendienstliste.h"
#include "casefiles/falldienste.h"
#include "casefiles/programmzustand.h"
#include "dialog/linkrouter.h"
#include "interchange/exportauftrag.h"
#include "lines/bildschirmaktualisieren.h"
#include "lines/zeilenhandler.h"
#include "platform/dienste/qtordnerwahl.h"
#include "platform/netz/httpherunterladen.h"
#include "platform/netz/zipeinpacken.h"
#include "platform/netz/zipentpacken.h"
#include "reports/preview/berichtsauftrag.h"

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <memory>

namespace verdanto {

// Held through pointers only; whoever reaches into one includes its header.
class Altersteilzeitanbindung;
class Druckereinrichtung;
class Druckerflaeche;
class Vorschaustarter;
struct Arbeitgeberseitenumgebung;
struct Atzbeamtenumgebung;
struct Atzblattumgebung;
struct Atzeinstellungenumgebung;
struct Atzgehaltdruck;
struct Beamtensonderzahlungsumgebung;
struct Benutzerseitenumgebung;
struct Fallpflegeumgebung;
struct Gehaltsvergleichanbindung;
struct Hotlineseitenumgebung;
struct Importseitenumgebung;
struct Infoseitenumgebung;
struct Jahresentgeltumgebung;
struct Jahreswerteumgebung;
struct Kirchensteuerumgebung;
struct Linkseitenumgebung;
struct Pkoexportumgebung;
struct Sonderzahlungenumgebung;
struct Sonderzahlungsseitenumgebung;
struct Stammdatenumgebung;
struct Stufenseitenumgebung;
struct Tabellenmultiplikatorumgebung;
struct Tariffehlumgebung;
struct Tarifübersichtumgebung;
struct Updateseitenumgebung;
struct Zulagenassistentumgebung;
struct Zusatzversorgungsumgebung;

struct Programm {
    explicit Programm(Meldungen& m);
    ~Programm();

    // Runs the start-up on the folder; the main window is shown when it returns true.
    bool starten(const std::filesystem::path& programmordner);
    // The printer, made on the first print (it reads the font metrics); it keeps its settings
    // from one job to the next.
    // The printer and paper of the printer set-up in the settings of the user area are applied at
    // every call.
    Druckerflaeche& drucker();
    // The system's printer and page set-up dialogs (menu Y07); a test puts a scripted one in.
    std::unique_ptr<Druckereinrichtung> druckereinrichtung;

    // The print preview over the main window; one at a time.
    Vorschaustarter& vorschau();

    // The parts built apart meet here: the dialog pages of the case maintenance, the steps, the tariff
    // tables and the allowance assistant, and the commands of the menus that open windows and run
    // the maintenance procedures.
    void teileverbinden();
    // Menu Y07: the set-up dialogs, then the choice stored in the settings record and applied.
    void druckereinrichten();
    void jahresentgeltverbinden();

    Meldungen& meldungen;
    Programmzustand zustand;
    Bildschirm bildschirm;
    Rechendienstliste rechendienste;
    // The civil servants' part-time-retirement net of every month calculated.
    Altersteilzeitdienst altersteilzeit;
    Monatsrechnungsdienst rechner;
    Programmzeilenhandler zeilenhandler;
    Hauptfenster fenster;
    std::unique_ptr<Druckerflaeche> drucker_;
    std::unique_ptr<Vorschaustarter> vorschau_;
    // The reports that are built, by the name of their launcher; the commands find them there.
    Berichtskatalog berichte;
    Tablettanbindung tablett;
    Falldienste falldienste{meldungen, rechner, bildschirm};
    ZipEinpacken einpacken;
    ZipEntpacken entpacken;
    // The downloads from the publisher's server and the password question of its archives.
    HttpHerunterladen herunterladen{herausgebergrenzen()};
    Passwortabfrage passwortabfrage{meldungen};
    QtOrdnerwahl ordnerwahl;
    std::unique_ptr<Fallpflegeumgebung> fallpflege;
    std::unique_ptr<Benutzerseitenumgebung> benutzer;
    std::unique_ptr<Stufenseitenumgebung> stufen;
    std::unique_ptr<Tarifübersichtumgebung> tarifübersicht;
    std::unique_ptr<Tabellenmultiplikatorumgebung> multiplikatoren;
    std::unique_ptr<Kirchensteuerumgebung> kirchensteuer;
    std::unique_ptr<Sonderzahlungsseitenumgebung> sonderzahlungsseiten;
    std::unique_ptr<Jahreswerteumgebung> jahreswerte;
    std::unique_ptr<Zulagenassistentumgebung> zulagenassistent;
    std::unique_ptr<Infoseitenumgebung> infoseiten;
    std::unique_ptr<Beamtensonderzahlungsumgebung> sonderzahlung;
    std::unique_ptr<Sonderzahlungenumgebung> sonderzahlungen;
    std::unique_ptr<Zusatzversorgungsumgebung> zusatzversorgung;
    std::unique_ptr<Arbeitgeberseitenumgebung> arbeitgeber;
    std::unique_ptr<Linkseitenumgebung> linkseite;
    std::unique_ptr<Hotlineseitenumgebung> hotline;
    std::unique_ptr<Updateseitenumgebung> update;
    std::unique_ptr<Tariffehlumgebung> tariffehl;
    // The update check of the menu and of the start, and the update page.
    void updateverbinden();
    // Every link of the program goes through it; it keeps the alternation character of the help pages.
    Linkrouter linkrouter;
    // What the router reads of the settings and the case month shown.
    Linkumfeld linkumfeld() const;
    std::unique_ptr<Jahresentgeltumgebung> jahresentgelt;
    std::unique_ptr<Stammdatenumgebung> stammdaten;
    // Page 199, the employees' part-time-retirement sheet.
    std::unique_ptr<Atzblattumgebung> atzblatt;
    // The sheet's pay printout as its button handed it over last.
    std::shared_ptr<const Atzgehaltdruck> atzgehaltdruck;
    // The progression window and letter of part-time retirement, as the sheets open them.
    std::unique_ptr<Altersteilzeitanbindung> atzanbindung;
    // Page 200, the civil servants' part-time-retirement sheet, and page 83, the percentages.
    std::unique_ptr<Atzbeamtenumgebung> atzbeamtenblatt;
    std::unique_ptr<Atzeinstellungenumgebung> atzeinstellungen;
    // Page 300, the salary comparison.
    std::unique_ptr<Gehaltsvergleichanbindung> gehaltsvergleich;
    // The spreadsheet exports: each window that offers one enters its source by view code; the export
    // dialog (one at a time) is opened with the source's order and closes with its window.
    Exportquellen exportquellen;
    QPointer<QWidget> exportdialog;
    // Page 149, the case export; its file is named by the clock.
    Systemuhr uhr;
    std::unique_ptr<Pkoexportumgebung> pkoexport;
    // Page 148, the case import.
    std::unique_ptr<Importseitenumgebung> importseite;
};

} // namespace verdanto
