#include "../qtumgebung.h"
#include "platform/dienste/qtprogrammstart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace verdanto;
using verdanto::test::QtTest;

namespace {

class Programmstarttest : public QtTest {
protected:
    QtProgrammstart start;
};

TEST_F(Programmstarttest, FehlendesProgrammGibtFalsch) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    std::string pfad = ordner.path().toStdString();
    QFile nurdaten(ordner.filePath("daten.txt"));
    ASSERT_TRUE(nurdaten.open(QIODevice::WriteOnly));
    nurdaten.close();
    for (const std::string& programm :
         {pfad + "/Zelvaro.exe", pfad + "\\Zelvaro.exe", std::string("Zelvaro.exe"), pfad /* a folder */,
          pfad + "/daten.txt" /* not executable */, std::string(""), std::string("   ")})
        EXPECT_FALSE(start.starten(programm)) << programm;
}

TEST_F(Programmstarttest, VorhandenesProgrammStartet) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QString datei = ordner.filePath("rechner");
    QFile skript(datei);
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    skript.write("#!/bin/sh\nexit 0\n");
    skript.close();
    skript.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(QtProgrammstart::programmdatei(datei.toStdString()), datei.toStdString());
    // A stored Windows-style path finds the same file.
    std::string rückwärts = QDir::toNativeSeparators(datei).replace('/', '\\').toStdString();
    EXPECT_EQ(QtProgrammstart::programmdatei(rückwärts), datei.toStdString());
    EXPECT_TRUE(start.starten(datei.toStdString(), {"--minimiert", "a b; rm -rf /"}));
}

TEST_F(Programmstarttest, NameOhnePfadWirdImSuchpfadGefunden) {
    EXPECT_FALSE(QtProgrammstart::programmdatei("sh").empty());
    EXPECT_TRUE(QtProgrammstart::programmdatei("gibt-es-sicher-nicht-4711").empty());
}

} // namespace
