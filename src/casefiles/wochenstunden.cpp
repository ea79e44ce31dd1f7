#include "casefiles/jahresvorgaben.h"

#include <string>

namespace verdanto {

namespace {

// Weekly hours x 100 of tariff areas 0..17 (rows) and employer groups 0..11 (columns). The cells
// marked 0 depend on the year.
constexpr std::int16_t stundentabelle[18][12] = {
    {4100, 3900, 3950, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 2800, 4000},
    {0, 3900, 4010, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 2800, 4000},
    {4000, 3900, 0, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 2800, 4000},
    {4100, 3900, 4000, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 2800, 4000},
    {4000, 4000, 4000, 3900, 4000, 4000, 4000, 4200, 4000, 4000, 2800, 4000},
    {4000, 3900, 3920, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 2800, 4000},
    {4000, 3900, 3900, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 2800, 4000},
    {4200, 3900, 4000, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 2800, 4000},
    {4000, 3900, 4000, 4000, 4000, 4000, 4000, 4200, 4000, 4000, 2800, 4000},
    {4000, 3900, 3980, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 2800, 4000},
    {4100, 3900, 3983, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 2800, 4000},
    {4000, 3900, 3900, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 2800, 4000},
    {4000, 3900, 3950, 3900, 3850, 3950, 3900, 4200, 4000, 4000, 2800, 4000},
    {4000, 3900, 4000, 4000, 4000, 4000, 4000, 4200, 4000, 4000, 2800, 4000},
    {4000, 3900, 4000, 4000, 4000, 4000, 3900, 4200, 4000, 4000, 2800, 4000},
    {4100, 3900, 3842, 3900, 3850, 3950, 4000, 4200, 4000, 4000, 2800, 4000},
    {0, 3900, 4000, 4000, 4000, 4000, 4000, 4200, 4000, 4000, 2800, 4000},
    {4100, 3900, 4000, 4000, 3850, 3950, 3900, 4200, 4000, 4000, 2800, 4000},
};

} // namespace

void wochenstundenvorgeben(Vorgabensatz& puffer, int jahr) {
    for (int gebiet = 0; gebiet < 18; ++gebiet) {
        for (int gruppe = 0; gruppe < 12; ++gruppe) {
            puffer.wochenstunden.at(Vorgabensatz::wochenstundenindex(gebiet, gruppe)) =
                stundentabelle[gebiet][gruppe];
        }
    }
    puffer.wochenstunden.at(Vorgabensatz::wochenstundenindex(1, 0)) = jahr < 2013 ? 4200 : 4000;
    puffer.wochenstunden.at(Vorgabensatz::wochenstundenindex(2, 2)) = jahr <= 2010 ? 4000 : 3900;
    puffer.wochenstunden.at(Vorgabensatz::wochenstundenindex(16, 0)) = jahr < 2012 ? 4200 : 4000;
}

void zeilenkennungenvorgeben(Vorgabensatz& puffer) {
    for (std::size_t i = 0; i < puffer.zeilenkennungen.size(); ++i) {
        std::string kennung = "000000";
        if (i == 6 || i == 7) kennung = "000001";
        if (i == 13 || i == 14) kennung = "011100";
        if (i == 15) kennung = "010000";
        puffer.zeilenkennungen[i] = kennung;
    }
}

void einbehaltkennungenvorgeben(Vorgabensatz& puffer) {
    puffer.einbehaltkennungen.fill("000000");
    auto setzen = [&](std::size_t von, std::size_t bis, const char* kennung) {
        for (std::size_t i = von; i <= bis; ++i)
            puffer.einbehaltkennungen.at(i) = kennung;
    };
    setzen(3, 3, "011000");
    setzen(4, 4, "111000");
    setzen(5, 5, "000030");
    setzen(6, 6, "101030");
    setzen(8, 8, "011000");
    setzen(25, 32, "000001");
    setzen(33, 34, "020001");
    setzen(35, 37, "000001");
    setzen(38, 39, "000031");
    setzen(40, 40, "000011");
    setzen(44, 45, "020001");
}

} // namespace verdanto
