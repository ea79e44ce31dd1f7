#include "assistants/vacation/arbeitszeitmonat.h"

#include "assistants/vacation/zeiteingabe.h"
#include "assistants/vacation/zeitjahr.h"
#include "basis/dateifehler.h"
#include "basis/textfeld.h"
#include "basis/zahlformat.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace verdanto {

namespace {

constexpr std::int64_t höchstwert = std::numeric_limits<std::int16_t>::max();

std::int16_t feldwert(std::int64_t wert) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(wert, 0, höchstwert));
}

void tagprüfen(int tag, int feld) {
    if (tag < 1 || tag > arbeitszeittage || feld < 0 || feld > 7) throw std::out_of_range("Arbeitszeit: Tag oder Feld");
}

} // namespace

std::pair<std::int16_t, std::int16_t> euroundcent(Waehrung verdienst) {
    const Waehrung euro = verdienst.abschneiden();
    return {feldwert(euro.roh() / Waehrung::einheit), feldwert((verdienst - euro).cent())};
}

void Arbeitszeitmonat::neu(int monat) {
    monatssatznummer(monat);
    *this = Arbeitszeitmonat{};
    monat_ = monat;
    rechnen();
}

void Arbeitszeitmonat::laden(const Arbeitszeitdatei& datei, int monat) {
    const int nummer = monatssatznummer(monat); // checks the month before anything changes
    Zeiten zeiten{};
    for (int d = 1; d <= arbeitszeittage; ++d) {
        const Arbeitszeitsatz s = datei.tag(monat, d);
        // A time the grid cannot take (00:01 to 23:59) is of a damaged or foreign file: not entered.
        for (std::size_t k = 0; k < 8; ++k)
            zeiten[static_cast<std::size_t>(d - 1)][k] = s.werte[k] >= 1 && s.werte[k] < 24 * 60 ? s.werte[k] : 0;
    }
    const Arbeitszeitsatz m = datei.lesen(nummer);
    monat_ = monat;
    zeiten_ = zeiten;
    for (std::size_t j = 0; j < arbeitszeitschichten; ++j)
        sätze_[j] = std::max<int>(m.werte[j], 0);
    rechnen();
}

void Arbeitszeitmonat::rechnen() {
    summeminuten_ = 0;
    summetage_ = 0;
    summeverdienst_ = {};
    for (std::size_t d = 0; d < arbeitszeittage; ++d) {
        Tag& t = tage_[d];
        t = {};
        std::int64_t centminuten = 0; // minutes x cents per hour
        for (std::size_t j = 0; j < arbeitszeitschichten; ++j) {
            std::int16_t& beginn = zeiten_[d][2 * j];
            std::int16_t& ende = zeiten_[d][2 * j + 1];
            if (beginn < 1 || ende < 1) continue;
            if (ende < beginn) ende = beginn; // a record on file: such a shift counts nothing
            t.dauer[j] = ende - beginn;
            centminuten += static_cast<std::int64_t>(t.dauer[j]) * sätze_[j];
            t.minuten += t.dauer[j];
        }
        // Cents per hour x minutes / 60 / 100 in ten-thousandths of a euro: x 5 / 3, rounded to the
        // nearest (a third never ties).
        t.verdienst = Waehrung::vonroh((centminuten * 5 + 1) / 3);
        if (t.gearbeitet()) ++summetage_;
        summeminuten_ += t.minuten;
        summeverdienst_ = summeverdienst_ + t.verdienst;
    }
}

bool Arbeitszeitmonat::passt() const {
    return summeminuten_ <= höchstwert && summeverdienst_.abschneiden() <= Waehrung::vonganz(höchstwert);
}

Arbeitszeitsatz Arbeitszeitmonat::monatssatz() const {
    Arbeitszeitsatz s;
    for (std::size_t j = 0; j < arbeitszeitschichten; ++j)
        s.werte[j] = feldwert(sätze_[j]);
    s.werte[monatsfeld::tage] = feldwert(summetage_);
    s.werte[monatsfeld::minuten] = feldwert(summeminuten_);
    std::tie(s.werte[monatsfeld::euro], s.werte[monatsfeld::cent]) = euroundcent(summeverdienst_);
    return s;
}

void Arbeitszeitmonat::speichern(Arbeitszeitdatei& datei) const {
    // The days and the month's sums: one operation.
    const Journalvorgang vorgang(&datei.journal(), "Das Speichern der Arbeitszeiten des Monats " +
                                                       std::to_string(monat_) + " in " + pfadzitat(datei.pfad()));
    for (int d = 1; d <= arbeitszeittage; ++d) {
        Arbeitszeitsatz s;
        s.werte = zeiten_[static_cast<std::size_t>(d - 1)];
        datei.schreiben(tagessatznummer(monat_, d), s);
    }
    datei.schreiben(monatssatznummer(monat_), monatssatz());
}

void Arbeitszeitmonat::tabellerechnen(Arbeitszeitdatei& datei) {
    rechnen();
    speichern(datei);
}

template <class Änderung> Arbeitszeitantwort Arbeitszeitmonat::versuchen(Arbeitszeitdatei& datei, Änderung änderung) {
    Arbeitszeitmonat probe = *this;
    änderung(probe);
    probe.rechnen();
    // A month already beyond the limits on file may still shrink.
    if (!probe.passt() && (probe.summeminuten_ > summeminuten_ || probe.summeverdienst_ > summeverdienst_))
        return {false, monatvollmeldung};
    probe.speichern(datei);
    *this = probe;
    return {};
}

Arbeitszeitantwort Arbeitszeitmonat::zeitsetzen(int tag, int feld, int minuten, Arbeitszeitdatei& datei) {
    tagprüfen(tag, feld);
    if (minuten <= 0) return {false, mitternachtmeldung};
    const auto& tageszeiten = zeiten_[static_cast<std::size_t>(tag - 1)];
    const bool ende = feld % 2 == 1;
    const int anderes = tageszeiten[static_cast<std::size_t>(ende ? feld - 1 : feld + 1)];
    if (anderes >= 1 && (ende ? minuten < anderes : anderes < minuten)) return {false, endevorbeginnmeldung};
    return versuchen(datei, [&](Arbeitszeitmonat& m) {
        m.zeiten_[static_cast<std::size_t>(tag - 1)][static_cast<std::size_t>(feld)] = static_cast<std::int16_t>(minuten);
    });
}

Arbeitszeitantwort Arbeitszeitmonat::zeitlöschen(int tag, int feld, Arbeitszeitdatei& datei) {
    tagprüfen(tag, feld);
    return versuchen(datei, [&](Arbeitszeitmonat& m) {
        m.zeiten_[static_cast<std::size_t>(tag - 1)][static_cast<std::size_t>(feld)] = 0;
    });
}

Arbeitszeitantwort Arbeitszeitmonat::sätzesetzen(const std::array<std::string, arbeitszeitschichten>& texte,
                                                 Arbeitszeitdatei& datei, int& falsch) {
    falsch = 0;
    std::array<int, arbeitszeitschichten> neu{};
    for (std::size_t j = 0; j < arbeitszeitschichten; ++j) {
        if (getrimmt(texte[j]).empty()) {
            neu[j] = sätze_[j];
            continue;
        }
        const Stundenlohn lohn = stundenlohnlesen(texte[j]);
        if (!lohn.cent) {
            falsch = static_cast<int>(j) + 1;
            return {false, lohn.meldung};
        }
        neu[j] = *lohn.cent;
    }
    return versuchen(datei, [&](Arbeitszeitmonat& m) { m.sätze_ = neu; });
}

void Arbeitszeitmonat::leeren(Arbeitszeitdatei& datei) {
    zeiten_ = {};
    tabellerechnen(datei);
}

std::string Arbeitszeitmonat::stundentext(int tag, int feld) const {
    tagprüfen(tag, feld);
    const int v = zeiten_[static_cast<std::size_t>(tag - 1)][static_cast<std::size_t>(feld)];
    return v > 0 ? std::to_string(v / 60) : std::string{};
}

std::string Arbeitszeitmonat::minutentext(int tag, int feld) const {
    tagprüfen(tag, feld);
    const int v = zeiten_[static_cast<std::size_t>(tag - 1)][static_cast<std::size_t>(feld)];
    if (v <= 0) return {};
    return (v % 60 < 10 ? "0" : "") + std::to_string(v % 60);
}

std::string Arbeitszeitmonat::dauertext(int tag, int schicht) const {
    const auto& t = this->tag(tag);
    const std::size_t j = static_cast<std::size_t>(schicht - 1);
    const auto& z = zeiten_[static_cast<std::size_t>(tag - 1)];
    if (j >= arbeitszeitschichten || z[2 * j] < 1 || z[2 * j + 1] < 1) return {};
    return verdanto::stundentext(t.dauer[j]);
}

std::string Arbeitszeitmonat::merkertext(int tag) const {
    return this->tag(tag).gearbeitet() ? "1" : "";
}

std::string Arbeitszeitmonat::tagesstundentext(int tag) const {
    const auto& t = this->tag(tag);
    return t.gearbeitet() ? verdanto::stundentext(t.minuten) : std::string{};
}

std::string Arbeitszeitmonat::tagesverdiensttext(int tag) const {
    const auto& t = this->tag(tag);
    return t.gearbeitet() ? zahlformatieren(t.verdienst, "###0.00") : std::string{};
}

std::string Arbeitszeitmonat::summetagetext() const {
    return summetage_ >= 1 ? std::to_string(summetage_) : std::string{};
}

std::string Arbeitszeitmonat::summestundentext() const {
    return summeminuten_ >= 1 ? verdanto::stundentext(summeminuten_) : std::string{};
}

std::string Arbeitszeitmonat::summeverdiensttext() const {
    return zahlformatieren(summeverdienst_, "#,##0.00");
}

std::string Arbeitszeitmonat::satztext(int schicht) const {
    return stundenlohntext(sätze_.at(static_cast<std::size_t>(schicht - 1)));
}

} // namespace verdanto
