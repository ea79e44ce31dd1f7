#include "app/programm_fenster.h"

#include "app/assistants/atzprogress_fenster.h"
#include "app/assistants/gehaltsvergleichanbindung_fenster.h"
#include "assistants/parttimeretirement/atzbeamtenblattseite.h"
#include "assistants/parttimeretirement/atzblattseite.h"
#include "assistants/parttimeretirement/atzeinstellungenseite.h"
#include "basis/druckereinrichtung.h"
#include "casefiles/programmstart.h"
#include "dialog/arbeitgeberseite.h"
#include "dialog/benutzerseite.h"
#include "dialog/fallpflegeseiten.h"
#include "dialog/hotlineseite.h"
#include "dialog/infoseitenumgebung.h"
#include "dialog/jahresentgeltseiten.h"
#include "dialog/jahreswerteseiten.h"
#include "dialog/linkseite.h"
#include "dialog/sonderzahlungenumgebung.h"
#include "dialog/sonderzahlungsseite.h"
#include "dialog/sonderzahlungsseiten.h"
#include "dialog/stammdatenseite.h"
#include "dialog/stufenseiten.h"
#include "dialog/tabellenmultiplikatorseite.h"
#include "dialog/tariffehlseite.h"
#include "dialog/tarifuebersicht.h"
#include "dialog/updateseite.h"
#include "dialog/zulagenassistentseite.h"
#include "dialog/zusatzversorgungsseite.h"
#include "insurance/kirchensteuer_seite.h"
#include "interchange/importseite.h"
#include "interchange/pkoexportseite.h"
#include "platform/druck/druckerflaeche.h"
#include "reports/parttimeretirement/atzgehaltdruck.h"
#include "reports/preview/vorschaustarter_fenster.h"

namespace verdanto {

Programm::Programm(Meldungen& m)
    : meldungen(m), bildschirm(m), rechner(m, bildschirm, rechendienste), zeilenhandler(m),
      fenster(zustand, bildschirm, rechner, m), tablett(zustand, rechner, bildschirm, fenster) {
    bildschirm.rechnerverbinden(rechner);
    rechner.zeilenhandlerverwenden(zeilenhandler);
    fenster.zeileneingabeverbinden(rechner, zeilenhandler);
    rechendienste.hinzufügen(altersteilzeit);
    rechendienste.hinzufügen(tablett.nachführung());
    teileverbinden();
}

// Out of line: the pages and services held through pointers are complete only here.
Programm::~Programm() = default;

bool Programm::starten(const std::filesystem::path& programmordner) {
    Falldienste dienste{meldungen, rechner, bildschirm};
    return programmstarten(zustand, dienste, fenster, programmordner);
}

} // namespace verdanto
