#pragma once
// The built-in defaults of the year parameters, one setter per topic. Each writes the values of one
// year into the working values or into the record buffer and touches nothing else.

#include "casefiles/jahresparameter.h"
#include "casefiles/kassensatz.h"
#include "casefiles/kirchensteuervorgabe.h"

#include <array>
#include <cstdint>

namespace verdanto {

// Insurer rates of all five planes and twelve months for insurers 0..34 from the default table of
// 2016, 2017, 2018 or 2019; insurer 35 stays as it is. The mini-job fund (34) takes U1 and U2 of
// each month of that year as announced (they changed within 2019 and 2020).
void kassensätzesetzen(Jahresparameter& p, int tabellenjahr);
// The table a year takes: 2016..2018 their own, 2019 and 2020 that of 2019, other years none; the
// mini-job fund's U1 and U2 are those of the year's own months, 2020 too.
void kassensätzevorgeben(Jahresparameter& p, int jahr);

// Social-insurance rates and limits of a program year (other years: nothing).
void svjahreswertevorgeben(Jahresparameter& p, int jahr);
// Annual earnings limit of the health insurance in euros, for people who were already exempt at
// the end of 2002 or not; 0 outside the program years.
int jahresarbeitsentgeltgrenze(int jahr, bool bereitsversicherungsfrei);

// Supplementary pension: the default record of a fund code 5..39 in a program year, the levy
// ceilings and case parameters of a year.
Kassensatz kassenvorgabe(int jahr, int code);
void zvkjahresvorgabensetzen(Jahresparameter& p, int jahr);
// Only the case parameters: levy rate and employee share of a case without a fund and the
// choices that go with them. They are not kept in the year-parameter record, so every load sets them.
void zvkfallvorgabensetzen(Jahresparameter& p, int jahr);

// Church tax: the default values of record 1..5 (2016..2020) written into the buffer.
void kirchensteuervorgabesetzen(Kirchensteuervorgabe& puffer, int satznummer);

// Annual special payment per employment relation (the same for every year).
void sonderzahlungsprozentevorgeben(Jahresparameter& p);

// Hourly-supplement defaults of assistant A (0) or B (1), rows 0..18.
void zuschlagsvorgabensetzen(Jahresparameter& p, int assistent);

// Monthly child benefit for 1..6 children of a year, into the record buffer.
void kindergeldsetzen(Vorgabensatz& puffer, int jahr);

// Pension levy rates of civil servants, into the record buffer.
void pensionsumlagevorgeben(Vorgabensatz& puffer);

// Window colours: built-in scheme 0..4 into the colour table (other numbers change nothing).
void farbvorschlagladen(std::array<std::int32_t, 18>& farbtabelle, int schema);

// Weekly working hours, rule strings of the benefit-in-kind and of the withholding entries.
void wochenstundenvorgeben(Vorgabensatz& puffer, int jahr);
void zeilenkennungenvorgeben(Vorgabensatz& puffer);
void einbehaltkennungenvorgeben(Vorgabensatz& puffer);

} // namespace verdanto
