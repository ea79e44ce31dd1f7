#pragma once
// The fixed texts of the social-insurance window: the explanations behind its info images and the
// captions that depend on the working year.

#include <array>
#include <string>
#include <vector>

namespace verdanto {

struct Svinfo {
    std::string titel;
    std::vector<std::string> zeilen; // an empty line stands for a blank line
};

// "Image1", "KBCheckB0", "KBCheckB2", "Lstkurz"; "LSTinfo" with `lstinfoart` 1 or 2. Any other name
// (or "LSTinfo" with another kind) has no text: nullopt-like empty title.
Svinfo svinfo(const std::string& bild, int lstinfoart = 0);
// The lines joined by carriage returns, as the message shows them.
std::string svinfotext(const Svinfo& info);

// The captions of the short-term job's durations: 2 months or 50 working days until 2014, 3 months
// or 70 working days from 2015 (§ 115 SGB IV until 2018, § 8 Abs. 1 Nr. 2 SGB IV from 2019).
std::array<std::string, 3> svkurzdauertexte(int arbeitsjahr);

// "Bestimmung der Sozialversicherungspflicht für " and the case's name, 35 characters wide.
std::string svfenstertitel(const std::string& fallname);

} // namespace verdanto
