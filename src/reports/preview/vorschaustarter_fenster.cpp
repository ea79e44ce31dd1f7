#include "reports/preview/vorschaustarter_fenster.h"

#include "platform/druck/vorschauansicht.h"

namespace verdanto {

Vorschaustarter::Vorschaustarter(Zeichenflaeche& drucker, Meldungen& meldungen, QWidget* eltern,
                                 std::function<Rechteck()> hauptfenster, std::function<int()> bildschirmhöhe)
    : drucker_(drucker), meldungen_(meldungen), eltern_(eltern), hauptfenster_(std::move(hauptfenster)),
      bildschirmhöhe_(std::move(bildschirmhöhe)) {}

Druckvorschau* Vorschaustarter::starten(const Vorschaustart& start, Berichtsauftrag auftrag) {
    if (vorschau_) {
        // The old window goes at once, so there is never a second one, not even until the next turn
        // of the event loop.
        Druckvorschau* alt = vorschau_.data();
        vorschau_.clear();
        alt->entladen();
    }
    Dokumentbezug dokument = bezug ? bezug() : Dokumentbezug{};
    if (auftrag.bezug) dokument = *auftrag.bezug;
    const std::string pdfname = pdfdateiname(auftrag.titel, dokument);
    auto* fenster = new Druckvorschau(std::move(auftrag), start.ausrichtung, drucker_, meldungen_, eltern_);
    fenster->ansicht().pdfnamesetzen(pdfname);
    const Rechteck haupt = hauptfenster_ ? hauptfenster_() : Rechteck{};
    const Rechteck lage = vorschaulage(start, haupt, bildschirmhöhe_ ? bildschirmhöhe_() : 0);
    fenster->lagesetzen(lage.links, lage.oben, lage.breite, lage.höhe);
    vorschau_ = fenster;
    fenster->zeigen();
    return fenster;
}

Druckvorschau* Vorschaustarter::starten(std::string_view starter, Berichtsauftrag auftrag) {
    const Vorschaustart* start = vorschaustartfinden(starter);
    return start ? starten(*start, std::move(auftrag)) : nullptr;
}

void katalogeintragen(const Berichtskatalog& katalog, std::function<Vorschaustarter&()> starter,
                      const Berichtseintrag& eintragen) {
    for (const std::string& name : katalog.starter()) {
        const Vorschaustart* start = vorschaustartfinden(name);
        if (!start) continue;
        eintragen(name, [starter, start, erstellung = katalog.finden(name)] {
            if (auto auftrag = (*erstellung)(Startvorgaben{})) starter().starten(*start, std::move(*auftrag));
        });
    }
}

} // namespace verdanto
