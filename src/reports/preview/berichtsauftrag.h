#pragma once
// A document as the preview gets it at launch: the report with everything it captured, the caption of
// the window, and what a report may ask of the window (input boxes, an action on closing). The
// catalogue holds, by launcher name, how each built report is made from the program's state at
// the moment of the launch.

#include "basis/speicherbereich.h"
#include "basis/zeichenflaeche.h"
#include "reports/preview/pdfname.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

// An input box of the preview window (the part-time calculator's "bruch" and "effektiv"). Enter
// hands the typed value to the report, which changes what it draws; the page is drawn again.
struct Berichtseingabe {
    std::string name; // object name of the box
    std::function<void(double wert)> beienter;
    double kleinster = 0, größter = 99;
    // The value the box shows after every drawing (a refused input is not kept); none: it keeps
    // what was typed.
    std::function<double()> wert;
    // Where the box lies over the page on screen after a drawing: top left in inches from the
    // printable area's corner of the first page; nullopt hides it. None: it sits in the button row.
    std::function<std::optional<std::pair<double, double>>()> lage;
};

struct Berichtsauftrag {
    std::string titel;
    Bericht bericht;
    std::vector<Berichtseingabe> eingaben;
    // Runs once when the user closes the preview with "Schließen".
    std::function<void()> beischliessen;
    // Drawn on screen in place of `bericht` when set (what only the preview shows); paper and PDF
    // get `bericht`.
    Bericht bildschirmbericht = {};
    // The case and period of the document itself where they are not the main window's case and
    // month at the launch (a year sheet is of its year); they name the PDF.
    std::optional<Dokumentbezug> bezug = {};
};

// What a batch print asks of a report beyond the program's state at the launch. A command's own
// launch asks nothing (the defaults).
struct Startvorgaben {
    // The main window showed the year in a batch of the case printouts: the gross total is titled
    // with the annual entry.
    bool jahresgehaltserie = false;
    // The annual sheets are drawn by case number without making the case current.
    int fall = 0;
    bool monateeinzeln = true;
    // Where a batch keeps the snapshots of its printouts: they all live as long as its document.
    std::shared_ptr<Speicherbereich> speicher;
};

// A report's snapshot, shared with its drawing: in the batch's area when a batch starts the report,
// on the heap otherwise.
template <class Stand> std::shared_ptr<const Stand> standablegen(Stand stand, const Startvorgaben& vorgaben) {
    if (!vorgaben.speicher) return std::make_shared<const Stand>(std::move(stand));
    return std::allocate_shared<const Stand>(Bereichsallokator<Stand>(vorgaben.speicher), std::move(stand));
}

class Berichtskatalog {
public:
    // Called at launch: takes the snapshot and returns the document; nothing when the report
    // refused to start (it has told the user why) or the user cancelled it while it read.
    using Erstellung = std::function<std::optional<Berichtsauftrag>(const Startvorgaben&)>;

    void eintragen(const std::string& starter, Erstellung erstellung) {
        einträge_[starter] = std::move(erstellung);
    }
    // A report that takes nothing from a batch.
    void eintragen(const std::string& starter, std::function<std::optional<Berichtsauftrag>()> erstellung) {
        einträge_[starter] = [erstellung = std::move(erstellung)](const Startvorgaben&) {
            return erstellung();
        };
    }
    const Erstellung* finden(const std::string& starter) const {
        const auto it = einträge_.find(starter);
        return it == einträge_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> starter() const {
        std::vector<std::string> namen;
        for (const auto& [name, erstellung] : einträge_)
            namen.push_back(name);
        return namen;
    }

private:
    std::map<std::string, Erstellung> einträge_;
};

} // namespace verdanto
