#pragma once
// The window `Progress`: the progression estimate or the employer's additional pension
// contributions of a part-time-retirement sheet, in a grid laid out in twips, modeless. It shows the
// snapshot of the sheet that opened it and copies its model into the controls; "D r u c k e n"
// hands the model to the annex printout.

#include "assistants/parttimeretirement/progressmodell.h"
#include "basis/rechteck.h"
#include "platform/ui/fenster.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace verdanto {

namespace ui {
class Gitter;
}

struct Progresswege {
    std::function<void(const Progressmodell&)> drucken; // the annex of the table shown
    std::function<void()> tastenmoduszurücksetzen;      // Esc also leaves the keyboard command mode
};

class Progressfenster : public ui::Fenster {
public:
    Progressfenster(Progresswege wege, QWidget* eltern = nullptr);

    // Rebuilds the window from the model; `tablettlage` (twips on the screen) places the pension
    // view over the dialog that opened it.
    void anzeigen(const Progressmodell& modell, const std::optional<Rechteck>& tablettlage);
    const Progressmodell& modell() const { return modell_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void progressionlayout();
    void rentenlayout(const std::optional<Rechteck>& tablettlage);
    void gitterfüllen();

    Progresswege wege_;
    Progressmodell modell_;
    ui::Gitter* gitter_ = nullptr;
};

// The one window of a sheet: `zeigen` opens it, or rebuilds the open one in the view asked for (the
// view asked for always wins); `schließen` goes with the sheet.
class Progressanzeige {
public:
    // `festfarbe`: element 9 of the window colours. The engine is the official flowchart unless a
    // test puts another in its place.
    Progressanzeige(QWidget* eltern, Progresswege wege, Lohnsteuerrechner lohnsteuer = {});

    Progressfenster& zeigen(const Progressionsquelle& quelle, Progressansicht ansicht, Farbwert festfarbe,
                            const std::optional<Rechteck>& tablettlage = std::nullopt);
    void schließen();
    Progressfenster* fenster() const { return offen_.data(); }

private:
    QPointer<QWidget> eltern_;
    Progresswege wege_;
    Lohnsteuerrechner lohnsteuer_;
    QPointer<Progressfenster> offen_;
};

} // namespace verdanto
