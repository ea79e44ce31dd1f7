#pragma once
// Choosing the printer that print jobs go to. The Qt implementation lists the system's printers;
// tests script the answers.

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

class Druckerwahl {
public:
    virtual ~Druckerwahl() = default;
    // Names of the installed printers; empty when there is none.
    virtual std::vector<std::string> drucker() const = 0;
    // The system's default printer; empty when there is none.
    virtual std::string standarddrucker() const = 0;
    // Lets the user pick a printer, preselecting `vorgabe` when it exists. nullopt when the user
    // cancels or when no printer is installed (the user has been told).
    virtual std::optional<std::string> druckerwaehlen(const std::string& vorgabe) = 0;
};

// Scripted printer choice for tests: answers come from a queue; a choice with no scripted answer
// takes the preselection when it is installed, else the default printer, else nullopt.
class SkriptDruckerwahl : public Druckerwahl {
public:
    std::vector<std::string> liste;
    std::string standard;
    std::deque<std::optional<std::string>> antworten;
    std::vector<std::string> vorgaben; // the preselection of every call

    std::vector<std::string> drucker() const override { return liste; }
    std::string standarddrucker() const override { return standard; }
    std::optional<std::string> druckerwaehlen(const std::string& vorgabe) override;
};

} // namespace verdanto
