#include "reports/preview/vorschaustarts.h"

#include <algorithm>
#include <array>

namespace verdanto {

namespace {

constexpr auto hoch = Ausrichtung::hochformat;
constexpr auto quer = Ausrichtung::querformat;
constexpr auto fest = Vorschauhöhe::fest;
constexpr auto haupt = Vorschauhöhe::hauptfenster;
constexpr auto schirm = Vorschauhöhe::bildschirm;

constexpr std::array<Vorschaustart, 47> starts{{
    {"beitragsjahr", "beitragsjahresnachweis", 57, quer, {}, 16500, fest, 10800, 1400, 300},
    {"Bundesknappschaftvorspann", "bundesknappschaft", 51, quer, {}, 15800, fest, 10800, 500, 400},
    {"jahreslohnsteuer", "jahreslohnsteuernachweis", 44, quer, {}, 16500, fest, 12000, 800, 400},
    {"kassedruckenvorspann", "kassedrucken", 50, quer, {}, 16500, fest, 10800, 100, 300},
    {"lohnsteuerbescheinigung", "lohnsteuerbescheinigungdrucken", 45, hoch, 1, 10500, schirm, 0, 300, 400},
    {"LStrNachweis", "lstrnachweisdrucken", 43, quer, {}, 16500, fest, 12000, 800, 400},
    {"ZVKdruckenvorspann", "zvkdrucken", 53, quer, {}, 14000, fest, 10800, 500, 1200},
    {"ZVKJahrdruckenvorspann", "zvkjahrdrucken", 54, quer, {}, 14000, fest, 10800, 500, 1200},
    {"gehaltsberechnung", "bruttonetto", 11, hoch, {}, 11500, haupt, 0, 400, 600},
    {"gehaltsberechnungvorschau", "bruttonettoAG", 12, hoch, {}, 11500, haupt, 0, 400, 600},
    {"bruttovorschau", "bruttodrucken", 16, hoch, {}, 11500, haupt, 0, 400, 600},
    {"entgeltbescheinigung", "bescheinigung", 22, hoch, {}, 11200, haupt, 0, 400, 300},
    // Toolbar button 25 shows the same pay statement in its own preview.
    {"abrechnungsblock", "bescheinigung", 22, hoch, {}, 11200, haupt, 0, 400, 300},
    // The calculation attachment opens by toolbar button 13 and line icon 25 alike.
    {"anlagedrucken", "ZVKlstsoz", 13, quer, {}, 16500, fest, 12000, 800, 400},
    // The printout of the civil servants' special payments of the case, month by month.
    {"sonderzahlungendrucken", "sonderzahlungendrucken", 0, quer, {}, 16500, fest, 10800, 500, 300},
    // The civil-service pay table of the case for a service-age date ("Grundgehälter" of the
    // service-age window).
    {"besoldungstabelledrucken", "besoldungstabelledrucken", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    // Page 2 of the service-age notice and the service-age worksheet (buttons of the service-age
    // window).
    {"bdaberechnung", "bdaberechnung", 0, quer, {}, 16500, fest, 10800, 500, 300},
    // Page 1 of the service-age notice (button "Bescheid").
    {"bdabescheid", "bdabescheid", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    {"bdaberechnungdrucken", "bdaberechnungdrucken", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    // The lists and letters of the dialog pages: transfer list, step calculator, health-insurance
    // letter, monthly salaries letter, the calculation sheets of the wage-tax and social-insurance
    // explanations and the annex of the annual wage-tax adjustment.
    {"tablettlistedrucken", "tablettlistedrucken", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    {"stufenrechnerdrucken", "stufenrechnerdrucken", 0, quer, {}, 16500, fest, 10800, 500, 300},
    // The pay printout of the employees' part-time-retirement sheet.
    {"atzgehaltdrucken", "atzgehaltdrucken", 0, quer, {}, 16500, fest, 10800, 500, 300},
    // The salary comparison of page 300, one portrait page.
    {"gehaltsvergleichdrucken", "gehaltsvergleichdrucken", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    // The calculation sheet of the flexible block models (line icon 43).
    {"FlexTV", "FlexTV", 42, quer, {}, 16500, fest, 10800, 500, 300},
    // The part-time calculator (line icon 20), with its input boxes over the hours and days.
    {"teilzeitrechner", "teilzeit", 20, hoch, {}, 11500, haupt, 0, 400, 600},
    {"kvpflichtbriefdrucken", "kvpflichtbriefdrucken", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    {"monatsgehälterbriefdrucken", "monatsgehälterbriefdrucken", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    // Part-time retirement: the annex of the progression window and the letter of the employees' sheet.
    {"progressanlagedrucken", "progressanlagedrucken", 0, quer, {}, 16500, fest, 10800, 500, 300},
    {"atzhinweisdrucken", "atzhinweisdrucken", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    // The two letters of the jubilee window: the period of employment and the jubilee service age.
    {"jdabeschäftigungszeit", "beschäftigungszeitbrief", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    {"jdabescheid", "jubiläumsbescheid", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    // The step run-time notice ("Bescheid drucken . . ." of the step run-time window).
    {"druckstufenlaufzeit", "druckstufenlaufzeit", 56, hoch, {}, 11500, haupt, 0, 400, 600},
    // The list of the vested-rights adjustment page (page 179).
    {"besitzstanddrucken", "besitzstanddrucken", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    {"svberechnungdrucken", "svberechnungdrucken", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    {"steuerberechnungdrucken", "steuerberechnungdrucken", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    {"jahresausgleichdrucken", "jahresausgleichdrucken", 0, hoch, {}, 11500, haupt, 0, 400, 600},
    // The printed grids of the annual overview: salaries with employer cost, and the settings control.
    {"AG_Übersicht2", "AG_Übersicht2", 39, quer, {}, 16500, fest, 10800, 500, 300},
    {"kontrolledrucken2", "kontrolledrucken2", 49, quer, {}, 16500, fest, 10800, 500, 300},
    // The annual sheets of a case: monthly salaries and employer cost.
    {"ansicht", "ansicht", 40, quer, {}, 16500, haupt, 0, 300, 100},
    {"agsicht", "agsicht", 41, quer, {}, 16500, haupt, 0, 300, 100},
    // The vacation sheet of a case.
    {"urlaubsberdrucken", "urlaubsberdrucken", 0, quer, {}, 16500, fest, 10800, 500, 300},
    // The annex of the supplements sheet.
    {"zuschlagsanlagedrucken", "zuschlagsanlagedrucken", 0, quer, {}, 16500, fest, 10800, 500, 300},
    // The year and month sheets of the working-time recording; the window places the preview over
    // itself.
    {"arbeitszeitdruck", "arbeitszeitdruck", 60, hoch, {}, 11500, haupt, 0, 400, 0},
    {"zeiterfassung", "zeiterfassung", 61, hoch, {}, 11500, haupt, 0, 400, 0},
    // The printouts of the employer cost window: the month sheet, the salary listing and the
    // performance-pay listing.
    {"kostenmonatsdruck", "kostenmonatsdruck", 0, quer, {}, 16500, fest, 10800, 500, 300},
    {"kostengehälterdruck", "kostengehälterdruck", 0, quer, {}, 16500, fest, 10800, 500, 300},
    {"kostenleistungsentgeltdruck", "kostenleistungsentgeltdruck", 0, quer, {}, 16500, fest, 10800, 500, 300},
}};

constexpr std::array<Berichtscode, 24> codes{{
    {11, "bruttonetto"},
    {12, "bruttonettoAG"},
    {13, "ZVKlstsoz"},
    {16, "bruttodrucken"},
    {20, "teilzeit"},
    {22, "bescheinigung"},
    {25, "ZVKlstsoz"},
    {39, "AG_Übersicht2"},
    {40, "ansicht"},
    {41, "agsicht"},
    {42, "FlexTV"},
    {43, "lstrnachweisdrucken"},
    {44, "jahreslohnsteuernachweis"},
    {45, "lohnsteuerbescheinigungdrucken"},
    {49, "kontrolledrucken2"},
    {50, "kassedrucken"},
    {51, "bundesknappschaft"},
    {53, "zvkdrucken"},
    {54, "zvkjahrdrucken"},
    {55, "agsicht"},
    {56, "druckstufenlaufzeit"},
    {57, "beitragsjahresnachweis"},
    {60, "arbeitszeitdruck"},
    {61, "zeiterfassung"},
}};

} // namespace

std::span<const Vorschaustart> vorschaustarts() {
    return starts;
}

const Vorschaustart* vorschaustartfinden(std::string_view starter) {
    const auto it = std::find_if(starts.begin(), starts.end(),
                                 [starter](const Vorschaustart& s) { return s.starter == starter; });
    return it == starts.end() ? nullptr : &*it;
}

Rechteck vorschaulage(const Vorschaustart& s, const Rechteck& hauptfenster, int bildschirmhöhe) {
    Rechteck lage;
    lage.links = hauptfenster.links;
    lage.oben = s.oben.value_or(hauptfenster.oben);
    lage.breite = s.breite;
    switch (s.höhenart) {
    case Vorschauhöhe::fest:
        lage.höhe = s.höhe;
        break;
    case Vorschauhöhe::hauptfenster:
        lage.höhe = hauptfenster.höhe;
        break;
    case Vorschauhöhe::bildschirm:
        lage.höhe = bildschirmhöhe;
        break;
    }
    return lage;
}

std::span<const Berichtscode> berichtscodes() {
    return codes;
}

const Berichtscode* berichtscodefinden(int code) {
    const auto liste = berichtscodes();
    const auto it =
        std::find_if(liste.begin(), liste.end(), [code](const Berichtscode& c) { return c.code == code; });
    return it == liste.end() ? nullptr : &*it;
}

} // namespace verdanto
