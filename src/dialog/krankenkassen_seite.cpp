#include "dialog/krankenkassenseite.h"
#include "dialog/tablett_fenster.h"
#include "dialog/zusatzelemente_ansicht.h"
#include "platform/ui/textfeld.h"

#include <algorithm>

namespace verdanto {

namespace {

constexpr Farbwert weiß = rgbfarbe(255, 255, 255);

const char* const erklärung[] = {"Unter Menüpunkt \"Drucken\" können Beitragsnachweise",
                                 "für einzelne Krankenkassen erstellt werden. Wenn von",
                                 "dieser Möglichkeit Gebrauch gemacht werden soll, ",
                                 "ist für jeden Bediensteten anzugeben, an welche",
                                 "Kasse die Sozialversicherungsbeiträge abgeführt",
                                 "werden. Im folgenden können Sie die Krankenkassen",
                                 "auf den Listenpositionen 19 bis 35 Ihren Bedürfnissen",
                                 "anpassen."};

} // namespace

void Krankenkassenseite::aufbauen(Tablett& t) {
    const Farbwert farbe = u_.zustand.parameter.farbtabelle[15];
    // The lines of the explanation take the dialog's width: this system's font runs wider than 4000
    // twips for the longest of them.
    const int textbreite = std::max(4500, t.breite() - 400);
    ui::Bezeichnung& kopf = t.zeile(1);
    kopf.lagesetzen(100, 400, textbreite, 400);
    kopf.schriftgrößesetzen(15);
    kopf.fettsetzen(true);
    kopf.beschriftungsetzen("K R A N K E N K A S S E N");
    kopf.sichtbarsetzen(true);
    for (int k = 1; k <= 8; ++k) {
        ui::Bezeichnung& z = t.zeile(k + 1);
        z.lagesetzen(200, 250 * k + 500, textbreite, 250);
        z.beschriftungsetzen(erklärung[k - 1]);
        z.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        z.sichtbarsetzen(true);
    }
    const auto positionen = kassenpositionen(u_.kassenliste ? u_.kassenliste() : std::vector<std::string>{});
    for (const Kassenposition& p : positionen) {
        const int i = p.position - erstekassenposition;
        const int oben = 250 * p.position - 1500;
        ui::Tafel& nummer = t.kasten(i);
        nummer.lagesetzen(200, oben, 300, 250);
        nummer.beschriftungsetzen(std::to_string(p.position));
        nummer.hintergrundfarbesetzen(farbe);
        nummer.sichtbarsetzen(true);
        const std::string name = "Text" + std::to_string(i);
        auto& feld = zusatzelement<ui::Textfeld>(t, name.c_str());
        feld.lagesetzen(600, oben, 3500, 250);
        feld.hintergrundfarbesetzen(weiß);
        {
            ui::Stumm still(feld);
            std::string text = p.name;
            if (text.size() < 35) text.append(35 - text.size(), ' ');
            feld.inhaltsetzen(text);
        }
        // The names are changed in the text editor of the tariff tables; typing here would be lost.
        feld.gesperrtsetzen(true);
        feld.sichtbarsetzen(true);
    }
    ui::Befehlsknopf& schliessen = t.befehl(1);
    schliessen.lagesetzen(200, 8000, 2000, 400);
    schliessen.beschriftungsetzen("Schließen");
    schliessen.hintergrundfarbesetzen(farbe);
    schliessen.sichtbarsetzen(true);
}

void Krankenkassenseite::knopf(Tablett& t, int nummer) {
    if (nummer == 1) t.entladen();
}

void krankenkassenseiteeintragen(Seitenregister& r, const Infoseitenumgebung& u) {
    r.eintragen(krankenkassenseitencode, [&u] { return std::make_unique<Krankenkassenseite>(u); });
}

} // namespace verdanto
