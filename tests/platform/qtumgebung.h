#pragma once
// Qt for the widget tests: one QApplication per test process, created on first use because the
// test main comes from GoogleTest. It lives until the process ends (Qt keeps the pointer).

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace verdanto::test {

inline QApplication& qtanwendung() {
    // argc and argv must outlive the application.
    static int argc = 1;
    static char name[] = "verdanto_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    return *qApp;
}

// Lets deleteLater() and queued work happen.
inline void ereignisseabarbeiten() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class QtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtanwendung(); }
    void TearDown() override { ereignisseabarbeiten(); }
};

// A key typed into a widget, through the event filters as a real key would be.
inline bool tastesenden(QWidget& ziel, int qtkey, const QString& text = {},
                        Qt::KeyboardModifiers umschalt = Qt::NoModifier) {
    QKeyEvent druck(QEvent::KeyPress, qtkey, umschalt, text);
    QApplication::sendEvent(&ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, qtkey, umschalt, text);
    QApplication::sendEvent(&ziel, &los);
    return druck.isAccepted();
}

inline void zeichentippen(QWidget& ziel, const QString& text) {
    for (QChar z : text) {
        int key = z.toUpper().unicode();
        tastesenden(ziel, key, QString(z));
    }
}

inline void mausklick(QWidget& ziel, QPoint punkt, Qt::MouseButton knopf = Qt::LeftButton) {
    QPointF p(punkt);
    QPointF global(ziel.mapToGlobal(punkt));
    QMouseEvent druck(QEvent::MouseButtonPress, p, global, knopf, knopf, Qt::NoModifier);
    QApplication::sendEvent(&ziel, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, global, knopf, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&ziel, &los);
}

} // namespace verdanto::test
