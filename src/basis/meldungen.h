#pragma once
// Asking the user: message box and input box. The program talks to the user only through this
// interface; the Qt dialogs implement it, tests script the answers.

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

enum class Knoepfe { ok, okabbrechen, janein, janeinabbrechen, wiederholenabbrechen };
enum class Symbol { keins, kritisch, frage, ausruf, information };

// The answers keep the numbers the program compares against.
enum Antwort : int {
    antwortok = 1,
    antwortabbrechen = 2,
    antwortwiederholen = 4,
    antwortja = 6,
    antwortnein = 7
};

// The button Enter presses: the first one, or for a question whose "Ja" or "OK" replaces or deletes
// data the one that keeps it ("Nein", or "Abbrechen" where there is one).
enum class Vorgabe { erster, bewahren };

class Meldungen {
public:
    virtual ~Meldungen() = default;
    // Shows a message and waits for one of the buttons; returns its answer.
    int meldung(const std::string& text, Knoepfe knoepfe = Knoepfe::ok, Symbol symbol = Symbol::keins,
                const std::string& titel = {}, Vorgabe vorgabe = Vorgabe::erster) {
        return zeigemeldung(text, knoepfe, symbol, titel, vorgabe);
    }
    // Asks for a line of text; nullopt when the user cancels.
    std::optional<std::string> eingabe(const std::string& text, const std::string& titel = {},
                                       const std::string& vorgabe = {}) {
        return zeigeeingabe(text, titel, vorgabe);
    }

protected:
    virtual int zeigemeldung(const std::string& text, Knoepfe knoepfe, Symbol symbol,
                             const std::string& titel, Vorgabe vorgabe) = 0;
    virtual std::optional<std::string> zeigeeingabe(const std::string& text, const std::string& titel,
                                                    const std::string& vorgabe) = 0;
};

// Scripted answers for tests: answers come from queues, every call is recorded. A message
// with no scripted answer gets the first button's answer, or with `entertaste` the answer of the
// button Enter presses; nothing ever blocks.
class SkriptMeldungen : public Meldungen {
public:
    struct Aufruf {
        std::string text;
        std::string titel;
        Knoepfe knoepfe = Knoepfe::ok;
        Symbol symbol = Symbol::keins;
        bool eingabe = false;
        Vorgabe vorgabe = Vorgabe::erster;
    };

    std::deque<int> antworten;
    std::deque<std::optional<std::string>> eingaben;
    std::vector<Aufruf> aufrufe;
    bool entertaste = false;

    // The text of the last message, or empty when none was shown.
    std::string letztertext() const { return aufrufe.empty() ? std::string{} : aufrufe.back().text; }

protected:
    int zeigemeldung(const std::string& text, Knoepfe knoepfe, Symbol symbol, const std::string& titel,
                     Vorgabe vorgabe) override;
    std::optional<std::string> zeigeeingabe(const std::string& text, const std::string& titel,
                                            const std::string& vorgabe) override;
};

} // namespace verdanto
