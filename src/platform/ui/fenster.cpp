#include "platform/ui/fenster.h"

#include "platform/ui/bildschirmplatz.h"
#include "platform/ui/tasten.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>

namespace verdanto::ui {

Fenster::Fenster(QWidget* eltern)
    : QWidget(eltern, Qt::Window), Steuerelement(this), massstab_(Massstab::bildschirm(eltern)) {}

Fenster::~Fenster() {
    if (schleife_) schleife_->quit();
}

void Fenster::massstabsetzen(const Massstab& massstab) {
    massstab_ = massstab;
    geometrieanwenden();
    for (QWidget* kind : findChildren<QWidget*>()) {
        if (auto* element = dynamic_cast<Steuerelement*>(kind)) element->geometrieanwenden();
    }
}

std::string Fenster::beschriftung() const {
    return windowTitle().toStdString();
}

void Fenster::beschriftungsetzen(const std::string& text) {
    setWindowTitle(QString::fromStdString(text));
}

void Fenster::zeigen() {
    if (entladen_) return;
    aufbildschirmbringen();
    show();
    raise();
    activateWindow();
}

void Fenster::aufbildschirmbringen() {
    if (!isWindow() || isMinimized() || isMaximized() || isFullScreen()) return;
    // A fittable window given no size opens as large as its content wants, bounded by the screen
    // below; Qt's own first size would stop at two thirds of the screen.
    if (einpassbar_ && !isVisible() && !testAttribute(Qt::WA_Resized)) {
        ensurePolished();
        resize(sizeHint().expandedTo(minimumSizeHint()));
    }
    rahmenzusatz_ = ui::aufbildschirmbringen(*this, einpassbar_);
}

// The window manager may put its frame around the window after it was shown: placed once more.
void Fenster::rahmenprüfen() {
    if (!isVisible() || !rahmenzusatz_) return;
    if (rahmengeändert(*this, *rahmenzusatz_)) aufbildschirmbringen();
}

void Fenster::modalzeigen() {
    if (entladen_ || schleife_) return;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop schleife;
    schleife_ = &schleife;
    zeigen();
    if (isVisible()) schleife.exec(QEventLoop::DialogExec);
    schleife_ = nullptr;
    if (!entladen_) setWindowModality(Qt::NonModal);
}

bool Fenster::entladen() {
    if (entladen_ || imentladen_) return true;
    if (beientladen) {
        auto kopie = beientladen;
        QPointer<Fenster> wache(this);
        imentladen_ = true;
        const bool bleibt = kopie();
        if (!wache) return true;
        imentladen_ = false;
        if (bleibt) return false;
    }
    entladen_ = true;
    hide();
    if (schleife_) schleife_->quit();
    deleteLater();
    // The queued work may run event loops that delete this window: nothing of it is used after.
    auto aufträge = std::move(nachentladen_);
    nachentladen_.clear();
    for (auto& auftrag : aufträge)
        if (auftrag) auftrag();
    return true;
}

void Fenster::nachdementladen(std::function<void()> auftrag) {
    if (!auftrag) return;
    if (entladen_) {
        auftrag();
        return;
    }
    nachentladen_.push_back(std::move(auftrag));
}

bool Fenster::event(QEvent* ereignis) {
    switch (ereignis->type()) {
    case QEvent::WindowActivate:
        rahmenprüfen();
        aufrufen(beiaktivierung);
        break;
    case QEvent::Paint:
        rahmenprüfen();
        break;
    case QEvent::WindowDeactivate:
        aufrufen(beideaktivierung);
        break;
    case QEvent::Hide:
        if (schleife_) schleife_->quit();
        break;
    default:
        break;
    }
    return QWidget::event(ereignis);
}

void Fenster::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        entladen();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void Fenster::closeEvent(QCloseEvent* ereignis) {
    if (entladen_ || entladen())
        ereignis->accept();
    else
        ereignis->ignore();
}

void Fenster::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    aufrufen(beigrößenänderung);
}

} // namespace verdanto::ui
