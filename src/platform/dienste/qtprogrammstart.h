#pragma once
// Starts another program on Qt, detached, without a shell in between (arguments are passed as they
// are). A stored path may use "\" as separator. A program that is missing, is a folder or may not
// be executed gives false.

#include "basis/dienste.h"

namespace verdanto {

class QtProgrammstart : public Programmstart {
public:
    // The program file that would be started, or empty when there is none.
    static std::string programmdatei(const std::string& programm);

protected:
    bool starteprogramm(const std::string& programm, const std::vector<std::string>& argumente) override;
};

} // namespace verdanto
