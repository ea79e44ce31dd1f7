// Every kept input of every fuzz target, run through the target as the fuzzer did: the seeds and
// each input that ever found a fault stay fixed without a fuzzer. A violated oracle aborts.

#include "fuzzziel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

void fuzz_satzcodecs(verdanto::fuzz::Eingabe);
void fuzz_programmstart(verdanto::fuzz::Eingabe);
void fuzz_kataloge(verdanto::fuzz::Eingabe);
void fuzz_zahlen(verdanto::fuzz::Eingabe);
void fuzz_cp1252(verdanto::fuzz::Eingabe);
void fuzz_zip(verdanto::fuzz::Eingabe);
void fuzz_monatsrechnung(verdanto::fuzz::Eingabe);
void fuzz_schluessellisten(verdanto::fuzz::Eingabe);
void fuzz_hisimport(verdanto::fuzz::Eingabe);
void fuzz_hisimportalt(verdanto::fuzz::Eingabe);
void fuzz_umbaujournal(verdanto::fuzz::Eingabe);
void fuzz_nebenblaetter(verdanto::fuzz::Eingabe);
void fuzz_vorgangsjournal(verdanto::fuzz::Eingabe);

namespace {

namespace fs = std::filesystem;

struct Ziel {
    const char* name;
    void (*lauf)(verdanto::fuzz::Eingabe);
};

class Wiederholung : public ::testing::TestWithParam<Ziel> {};

std::vector<fs::path> eingaben(const char* ziel) {
    std::vector<fs::path> dateien;
    const fs::path ordner = fs::path(VERDANTO_TESTDATEN) / "corpus" / ziel;
    if (fs::is_directory(ordner)) {
        for (const auto& eintrag : fs::directory_iterator(ordner))
            if (eintrag.is_regular_file()) dateien.push_back(eintrag.path());
    }
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

TEST_P(Wiederholung, JedeGespeicherteEingabe) {
    const auto dateien = eingaben(GetParam().name);
    EXPECT_FALSE(dateien.empty()) << "keine Eingaben für " << GetParam().name;
    for (const fs::path& datei : dateien) {
        SCOPED_TRACE(datei.filename().string());
        std::ifstream ein(datei, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(ein), {}};
        GetParam().lauf(verdanto::fuzz::Eingabe(bytes.data(), bytes.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fuzzziele, Wiederholung,
    ::testing::Values(Ziel{"satzcodecs", fuzz_satzcodecs}, Ziel{"programmstart", fuzz_programmstart},
                      Ziel{"kataloge", fuzz_kataloge}, Ziel{"zahlen", fuzz_zahlen},
                      Ziel{"cp1252", fuzz_cp1252}, Ziel{"zip", fuzz_zip},
                      Ziel{"monatsrechnung", fuzz_monatsrechnung},
                      Ziel{"schluessellisten", fuzz_schluessellisten}, Ziel{"hisimport", fuzz_hisimport},
                      Ziel{"hisimportalt", fuzz_hisimportalt}, Ziel{"umbaujournal", fuzz_umbaujournal},
                      Ziel{"nebenblaetter", fuzz_nebenblaetter},
                      Ziel{"vorgangsjournal", fuzz_vorgangsjournal}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
