// Check program for the wage-tax engine: reads a test-vector file and prints it again with the nine
// output columns replaced by the engine's results, so that a plain diff against the file shows
// every difference. Exit code 0: all rows computed; 1: a row could not be read or was refused
// (see standard error); 2: wrong call, unreadable file or no usable header.

#include "lohnsteuervektor.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: lohnsteuerpruefen <Vektordatei.csv>\n";
        return 2;
    }
    const std::filesystem::path pfad(argv[1]);
    std::error_code fehlercode;
    if (!std::filesystem::is_regular_file(pfad, fehlercode)) {
        std::cerr << "Die Datei " << pfad.string() << " ist nicht vorhanden oder keine Datei.\n";
        return 2;
    }
    std::ifstream datei(pfad, std::ios::binary);
    std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    if (!datei.good() && !datei.eof()) {
        std::cerr << "Die Datei " << pfad.string() << " kann nicht gelesen werden.\n";
        return 2;
    }
    std::string ausgabe;
    std::string meldungen;
    const int ergebnis = verdanto::vektordateiberechnen(inhalt, ausgabe, meldungen);
    std::cerr << meldungen;
    if (ergebnis == 2) return 2;
    std::cout << ausgabe << std::flush;
    return std::cout.good() ? ergebnis : 2;
}
