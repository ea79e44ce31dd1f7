#include "basis/seiteninhalt.h"

#include <limits>
#include <stdexcept>

namespace verdanto {

namespace {

std::uint32_t zahl32(std::size_t wert) {
    if (wert > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Seite zu groß");
    return static_cast<std::uint32_t>(wert);
}

} // namespace

Seiteninhalt::Seiteninhalt(const std::shared_ptr<Speicherbereich>& bereich)
    : einträge_(Bereichsallokator<Eintrag>(bereich)), texte_(Bereichsallokator<char>(bereich)),
      schriften_(Bereichsallokator<Laufschrift>(bereich)) {}

Seitenelement Seiteninhalt::operator[](std::size_t stelle) const {
    const Eintrag& e = einträge_.at(stelle);
    switch (e.art) {
    case Art::text:
        return textlauf(e);
    case Art::strich:
        return strich(e);
    case Art::bild:
        break;
    }
    return bildelement(e);
}

void Seiteninhalt::reservieren(const Seiteninhalt& vorbild) {
    einträge_.reserve(vorbild.einträge_.size());
    texte_.reserve(vorbild.texte_.size());
    schriften_.reserve(vorbild.schriften_.size());
}

std::uint32_t Seiteninhalt::schriftindex(const Schrift& schrift, double hoehe, double aufstieg) {
    // A page uses a handful of fonts, mostly the one of the text before.
    for (std::size_t i = schriften_.size(); i-- > 0;) {
        const Laufschrift& s = schriften_[i];
        if (s.schrift == schrift && s.hoehe == hoehe && s.aufstieg == aufstieg) return zahl32(i);
    }
    schriften_.push_back({schrift, hoehe, aufstieg});
    return zahl32(schriften_.size() - 1);
}

void Seiteninhalt::textanfügen(std::string_view text, double x, double y, double breite, double hoehe,
                               double aufstieg, const Schrift& schrift, Farbe farbe, int seite) {
    Eintrag e;
    e.art = Art::text;
    e.a = x;
    e.b = y;
    e.c = breite;
    e.erste = zahl32(texte_.size());
    e.zweite = zahl32(text.size());
    e.dritte = schriftindex(schrift, hoehe, aufstieg);
    e.farbe = farbe;
    texte_.insert(texte_.end(), text.begin(), text.end());
    seite_ = seite;
    einträge_.push_back(e);
}

void Seiteninhalt::push_back(const Textlauf& lauf) {
    textanfügen(lauf.text, lauf.x, lauf.y, lauf.breite, lauf.hoehe, lauf.aufstieg, lauf.schrift, lauf.farbe,
                lauf.seite);
}

void Seiteninhalt::push_back(const Strich& strich) {
    Eintrag e;
    e.art = Art::strich;
    e.a = strich.x1;
    e.b = strich.y1;
    e.c = strich.x2;
    e.d = strich.y2;
    e.erste = static_cast<std::uint32_t>(strich.breite);
    e.zweite = static_cast<std::uint32_t>(static_cast<int>(strich.stil));
    e.dritte = static_cast<std::uint32_t>(static_cast<int>(strich.fuellstil));
    e.farbe = strich.farbe;
    e.fuellfarbe = strich.fuellfarbe;
    e.form = strich.form;
    seite_ = strich.seite;
    einträge_.push_back(e);
}

void Seiteninhalt::push_back(const Bildelement& bild) {
    Eintrag e;
    e.art = Art::bild;
    e.a = bild.x;
    e.b = bild.y;
    e.c = bild.breite;
    e.d = bild.höhe;
    e.erste = zahl32(bilder_.size());
    bilder_.push_back(bild.bild);
    seite_ = bild.seite;
    einträge_.push_back(e);
}

Textlauf Seiteninhalt::textlauf(const Eintrag& e) const {
    const Laufschrift& s = schriften_[e.dritte];
    Textlauf lauf;
    lauf.text.assign(texte_.data() + e.erste, e.zweite);
    lauf.x = e.a;
    lauf.y = e.b;
    lauf.breite = e.c;
    lauf.hoehe = s.hoehe;
    lauf.aufstieg = s.aufstieg;
    lauf.schrift = s.schrift;
    lauf.farbe = e.farbe;
    lauf.seite = seite_;
    return lauf;
}

Strich Seiteninhalt::strich(const Eintrag& e) const {
    Strich s;
    s.x1 = e.a;
    s.y1 = e.b;
    s.x2 = e.c;
    s.y2 = e.d;
    s.form = e.form;
    s.farbe = e.farbe;
    s.stil = static_cast<Linienstil>(static_cast<int>(e.zweite));
    s.breite = static_cast<int>(e.erste);
    s.fuellstil = static_cast<Fuellstil>(static_cast<int>(e.dritte));
    s.fuellfarbe = e.fuellfarbe;
    s.seite = seite_;
    return s;
}

Bildelement Seiteninhalt::bildelement(const Eintrag& e) const {
    Bildelement b;
    b.x = e.a;
    b.y = e.b;
    b.breite = e.c;
    b.höhe = e.d;
    b.bild = bilder_[e.erste];
    b.seite = seite_;
    return b;
}

std::vector<Textlauf> Seiteninhalt::texte() const {
    std::vector<Textlauf> ergebnis;
    ergebnis.reserve(einträge_.size());
    for (const Eintrag& e : einträge_)
        if (e.art == Art::text) ergebnis.push_back(textlauf(e));
    return ergebnis;
}

std::vector<Strich> Seiteninhalt::striche() const {
    std::vector<Strich> ergebnis;
    for (const Eintrag& e : einträge_)
        if (e.art == Art::strich) ergebnis.push_back(strich(e));
    return ergebnis;
}

std::vector<Bildelement> Seiteninhalt::bilder() const {
    std::vector<Bildelement> ergebnis;
    for (const Eintrag& e : einträge_)
        if (e.art == Art::bild) ergebnis.push_back(bildelement(e));
    return ergebnis;
}

} // namespace verdanto
