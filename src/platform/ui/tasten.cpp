#include "platform/ui/tasten.h"

#include <QApplication>
#include <QWidget>

namespace verdanto::ui {

int umschaltzustand(Qt::KeyboardModifiers tasten) {
    int zustand = 0;
    if (tasten & Qt::ShiftModifier) zustand |= 1;
    if (tasten & Qt::ControlModifier) zustand |= 2;
    if (tasten & Qt::AltModifier) zustand |= 4;
    return zustand;
}

int tastencode(int qtkey) {
    if ((qtkey >= Qt::Key_A && qtkey <= Qt::Key_Z) || (qtkey >= Qt::Key_0 && qtkey <= Qt::Key_9))
        return qtkey;
    if (qtkey >= Qt::Key_F1 && qtkey <= Qt::Key_F24) return taste::f1 + (qtkey - Qt::Key_F1);
    switch (qtkey) {
    case Qt::Key_Backspace:
        return taste::rücktaste;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return taste::tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return taste::eingabe;
    case Qt::Key_Shift:
        return taste::umschalt;
    case Qt::Key_Control:
        return taste::strg;
    case Qt::Key_Alt:
        return taste::alt;
    case Qt::Key_Escape:
        return taste::escape;
    case Qt::Key_Space:
        return taste::leer;
    case Qt::Key_PageUp:
        return taste::bildauf;
    case Qt::Key_PageDown:
        return taste::bildab;
    case Qt::Key_End:
        return taste::ende;
    case Qt::Key_Home:
        return taste::pos1;
    case Qt::Key_Left:
        return taste::links;
    case Qt::Key_Up:
        return taste::hoch;
    case Qt::Key_Right:
        return taste::rechts;
    case Qt::Key_Down:
        return taste::runter;
    case Qt::Key_Insert:
        return taste::einfügen;
    case Qt::Key_Delete:
        return taste::entfernen;
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Minus:
        return 189;
    case Qt::Key_Period:
        return 190;
    default:
        return 0;
    }
}

int zeichencode(const QKeyEvent& ereignis) {
    switch (ereignis.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return taste::eingabe;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return taste::tab;
    case Qt::Key_Backspace:
        return taste::rücktaste;
    case Qt::Key_Escape:
        return taste::escape;
    default:
        break;
    }
    auto zeichen = ereignis.text().toUcs4();
    return zeichen.isEmpty() ? 0 : static_cast<int>(zeichen.front());
}

QKeyEvent zeichenereignis(int zeichen) {
    int key = Qt::Key_unknown;
    switch (zeichen) {
    case taste::eingabe:
        key = Qt::Key_Return;
        break;
    case taste::tab:
        key = Qt::Key_Tab;
        break;
    case taste::rücktaste:
        key = Qt::Key_Backspace;
        break;
    case taste::escape:
        key = Qt::Key_Escape;
        break;
    default:
        if (zeichen >= 0x20 && zeichen < 0x7F) key = QChar(zeichen).toUpper().unicode();
        break;
    }
    char32_t punkt = zeichen > 0 && zeichen <= 0x10FFFF ? static_cast<char32_t>(zeichen) : U'?';
    return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString::fromUcs4(&punkt, 1));
}

namespace {
int qtkeyvon(int taste) {
    if ((taste >= 'A' && taste <= 'Z') || (taste >= '0' && taste <= '9')) return taste;
    if (taste >= taste::f1 && taste < taste::f1 + 24) return Qt::Key_F1 + (taste - taste::f1);
    switch (taste) {
    case taste::rücktaste:
        return Qt::Key_Backspace;
    case taste::tab:
        return Qt::Key_Tab;
    case taste::eingabe:
        return Qt::Key_Return;
    case taste::escape:
        return Qt::Key_Escape;
    case taste::leer:
        return Qt::Key_Space;
    case taste::bildauf:
        return Qt::Key_PageUp;
    case taste::bildab:
        return Qt::Key_PageDown;
    case taste::ende:
        return Qt::Key_End;
    case taste::pos1:
        return Qt::Key_Home;
    case taste::links:
        return Qt::Key_Left;
    case taste::hoch:
        return Qt::Key_Up;
    case taste::rechts:
        return Qt::Key_Right;
    case taste::runter:
        return Qt::Key_Down;
    case taste::einfügen:
        return Qt::Key_Insert;
    case taste::entfernen:
        return Qt::Key_Delete;
    default:
        return 0;
    }
}

QString textvon(int taste) {
    switch (taste) {
    case taste::rücktaste:
        return QStringLiteral("\b");
    case taste::tab:
        return QStringLiteral("\t");
    case taste::eingabe:
        return QStringLiteral("\r");
    case taste::escape:
        return QStringLiteral("\x1b");
    case taste::leer:
        return QStringLiteral(" ");
    default:
        if ((taste >= '0' && taste <= '9')) return QString(QChar(taste));
        if (taste >= 'A' && taste <= 'Z') return QString(QChar(taste)).toLower();
        return {};
    }
}
} // namespace

void tastedrücken(QWidget& ziel, int taste) {
    int key = qtkeyvon(taste);
    if (key == 0) return;
    QString text = textvon(taste);
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&ziel, &los);
}

} // namespace verdanto::ui
