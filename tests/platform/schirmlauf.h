#pragma once
// A window test on a screen of a given size: the offscreen platform's screen is set by a
// configuration file when Qt starts, so the test runs again in a process of this test program of its
// own whose screen has that size, and reports what that run found.

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSize>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace verdanto::test {

inline constexpr QSize laptopschirm(1024, 768);
inline constexpr QSize großerschirm(1920, 1200);

// This run's screen has the size.
inline bool schirmhat(QSize größe) {
    return QGuiApplication::primaryScreen() && QGuiApplication::primaryScreen()->geometry().size() == größe;
}

// Runs the named test (suite.name) in a run of this program whose only screen has the size; the
// configuration file goes into `ordner`.
inline void aufschirmwiederholen(const std::filesystem::path& ordner, const char* test, QSize größe) {
    const QString konfiguration = QString::fromStdString((ordner / "schirm.json").string());
    QFile datei(konfiguration);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QStringLiteral(R"({"screens": [{"name": "Schirm", "x": 0, "y": 0, "width": %1, "height": %2,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                    .arg(größe.width())
                    .arg(größe.height())
                    .toUtf8());
    datei.close();
    QProcess lauf;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"),
                    QStringLiteral("offscreen:configfile=") + konfiguration);
    // The one test runs there, whatever shard of the tests this run is.
    umgebung.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    umgebung.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    lauf.setProcessEnvironment(umgebung);
    lauf.setProcessChannelMode(QProcess::MergedChannels);
    lauf.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
    ASSERT_TRUE(lauf.waitForStarted());
    lauf.waitForFinished(-1);
    const std::string ausgabe = lauf.readAll().toStdString();
    EXPECT_EQ(lauf.exitCode(), 0) << ausgabe;
    EXPECT_NE(ausgabe.find("[  PASSED  ] 1 test"), std::string::npos) << ausgabe;
}

} // namespace verdanto::test
