#include "dialog/ordnerlisten_ansicht.h"

#include "dialog/ordnerlisten.h"
#include "dialog/zusatzelemente_ansicht.h"

namespace verdanto {

namespace fs = std::filesystem;

Ordnerlisten::Ordnerlisten(Tablett& t, Meldungen& meldungen)
    : t_(t), meldungen_(meldungen), ordnerliste_(zusatzelement<ui::Listenfeld>(t, "Dir1")) {
    ordnerliste_.beidoppelklick = [this] {
        t_.seitenereignis([this] {
            const std::string eintrag = ordnerliste_.inhalt();
            if (!eintrag.empty()) öffnen(eintrag == ".." ? ordner_.parent_path() : ordner_ / eintrag);
        });
    };
}

ui::Listenfeld& Ordnerlisten::ortliste() {
    if (!ortliste_) {
        ortliste_ = &zusatzelement<ui::Listenfeld>(t_, "Drive1");
        ortliste_->beiklick = [this] {
            t_.seitenereignis([this] {
                const int i = ortliste_->listenindex();
                if (i >= 0 && i < static_cast<int>(orte_.size())) öffnen(orte_[static_cast<std::size_t>(i)]);
            });
        };
    }
    return *ortliste_;
}

ui::Listenfeld& Ordnerlisten::dateiliste() {
    if (!dateiliste_) {
        dateiliste_ = &zusatzelement<ui::Listenfeld>(t_, "File1");
        dateiliste_->beiklick = [this] {
            t_.seitenereignis([this] {
                const std::string name = dateiliste_->inhalt();
                // The path library joins, so a file in the root gets one separator.
                if (!name.empty() && beidateiwahl) beidateiwahl(ordner_ / name);
            });
        };
        dateienzeigen();
    }
    return *dateiliste_;
}

bool Ordnerlisten::ordnerzeigen(const fs::path& ordner) {
    const auto einträge = ordnereinträge(ordner);
    if (!einträge) return false;
    ordner_ = listenordner(ordner);
    ordnerliste_.leeren();
    for (const std::string& e : *einträge)
        ordnerliste_.hinzufügen(e);
    dateienzeigen();
    return true;
}

void Ordnerlisten::dateienzeigen() {
    if (!dateiliste_ || ordner_.empty()) return;
    ui::Stumm stumm(*dateiliste_); // filling the list chooses no file
    dateiliste_->leeren();
    if (const auto namen = dateieinträge(ordner_))
        for (const std::string& n : *namen)
            dateiliste_->hinzufügen(n);
}

void Ordnerlisten::orteanzeigen(const std::vector<fs::path>& orte) {
    orte_ = orte;
    ui::Listenfeld& liste = ortliste();
    ui::Stumm stumm(liste); // filling the list opens no place
    liste.leeren();
    for (const fs::path& ort : orte_)
        liste.hinzufügen(ort.string());
}

void Ordnerlisten::sichtbarsetzen(bool sichtbar) {
    ordnerliste_.sichtbarsetzen(sichtbar);
    if (ortliste_) ortliste_->sichtbarsetzen(sichtbar);
    if (dateiliste_) dateiliste_->sichtbarsetzen(sichtbar);
}

void Ordnerlisten::öffnen(const fs::path& ordner) {
    if (!ordnerzeigen(ordner)) {
        meldungen_.meldung("Keine Daten verfügbar.", Knoepfe::ok, Symbol::ausruf,
                           "Bitte Datenträger einlegen");
        return;
    }
    if (beiordnerwahl) beiordnerwahl(ordner_);
}

} // namespace verdanto
