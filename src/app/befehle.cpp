#include "app/befehle.h"

namespace verdanto {

Befehl Befehl::seiteöffnen(int code) {
    Befehl b;
    b.art = Befehlsart::seite;
    b.seitencode = code;
    return b;
}

namespace {

// A window, report or procedure of the register.
Befehl registerbefehl(Befehlsart art, std::string ziel, std::string name, int wert) {
    Befehl b;
    b.art = art;
    b.ziel = std::move(ziel);
    b.name = std::move(name);
    b.wert = wert;
    return b;
}

} // namespace

Befehl Befehl::fensteröffnen(std::string ziel, std::string name, int wert) {
    return registerbefehl(Befehlsart::fenster, std::move(ziel), std::move(name), wert);
}

Befehl Befehl::berichtzeigen(std::string ziel, std::string name, int berichtscode) {
    return registerbefehl(Befehlsart::bericht, std::move(ziel), std::move(name), berichtscode);
}

Befehl Befehl::ablaufstarten(std::string ziel, std::string name, int wert) {
    return registerbefehl(Befehlsart::ablauf, std::move(ziel), std::move(name), wert);
}

Befehl Befehl::linköffnen(std::string linkcode, std::string pfadwort, std::string name, int linknummer) {
    Befehl b;
    b.art = Befehlsart::link;
    b.link = {std::move(linkcode), std::move(pfadwort), linknummer};
    b.name = std::move(name);
    return b;
}

Befehl Befehl::meldungzeigen(std::string text, std::string titel, Symbol symbol) {
    Befehl b;
    b.art = Befehlsart::meldung;
    b.meldungstext = {std::move(text), std::move(titel), symbol};
    return b;
}

std::string befehlsbeschreibung(const Befehl& b) {
    switch (b.art) {
    case Befehlsart::keine:
        return "keine";
    case Befehlsart::seite:
        return "Seite " + std::to_string(b.seitencode);
    case Befehlsart::fenster:
        return "Fenster " + b.ziel + (b.wert ? " " + std::to_string(b.wert) : "");
    case Befehlsart::link:
        return "Link " + b.link.linkcode + " " + b.link.pfad +
               (b.link.linknummer ? " #" + std::to_string(b.link.linknummer) : "");
    case Befehlsart::bericht:
        return "Bericht " + b.ziel + " " + std::to_string(b.wert);
    case Befehlsart::ablauf:
        return "Ablauf " + b.ziel + (b.wert ? " " + std::to_string(b.wert) : "");
    case Befehlsart::meldung:
        return "Meldung " + b.meldungstext.titel + ": " + b.meldungstext.text;
    }
    return {};
}

std::string befehlnichtverfügbar(const std::string& name) {
    return "„" + name + "“ ist in dieser Programmfassung noch nicht verfügbar.";
}

const Befehlsregister::Ausführung* Befehlsregister::finden(const std::string& ziel) const {
    const auto it = einträge_.find(ziel);
    return it == einträge_.end() ? nullptr : &it->second;
}

void Befehlsausführer::nichtverfügbar(const Befehl& b) {
    meldungen_.meldung(befehlnichtverfügbar(b.name.empty() ? b.ziel : b.name), Knoepfe::ok, Symbol::information,
                       nichtverfügbartitel);
}

void Befehlsausführer::ausführen(const Befehl& b) {
    if (b.art == Befehlsart::keine) return;
    if (b.hinweis) umgebung_.hinweiszeigen(*b.hinweis);
    if (b.vorher) meldungen_.meldung(b.vorher->text, Knoepfe::ok, b.vorher->symbol, b.vorher->titel);
    switch (b.art) {
    case Befehlsart::keine:
        return;
    case Befehlsart::seite:
        umgebung_.tablettseitezeigen(b.seitencode);
        break;
    case Befehlsart::meldung:
        meldungen_.meldung(b.meldungstext.text, Knoepfe::ok, b.meldungstext.symbol, b.meldungstext.titel);
        return;
    case Befehlsart::link:
        if (const auto* router = register_.finden(linkrouterziel)) {
            (*router)(b);
        } else {
            nichtverfügbar(b);
        }
        return;
    case Befehlsart::fenster:
    case Befehlsart::bericht:
    case Befehlsart::ablauf:
        if (const auto* ausführung = register_.finden(b.ziel)) {
            (*ausführung)(b);
        } else {
            nichtverfügbar(b);
            return; // a window that did not open is not the open side window
        }
        break;
    }
    if (b.offenesfenster) umgebung_.offenesfenstersetzen(*b.offenesfenster);
}

} // namespace verdanto
