#include "platform/dienste/qtprogrammstart.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace verdanto {

std::string QtProgrammstart::programmdatei(const std::string& programm) {
    QString name = QString::fromStdString(programm).replace('\\', '/');
    if (name.trimmed().isEmpty() || name.contains(QChar(0))) return {};
    if (!name.contains('/')) return QStandardPaths::findExecutable(name).toStdString();
    QFileInfo datei(name);
    if (!datei.exists() || !datei.isFile() || !datei.isExecutable()) return {};
    return datei.absoluteFilePath().toStdString();
}

bool QtProgrammstart::starteprogramm(const std::string& programm, const std::vector<std::string>& argumente) {
    std::string datei = programmdatei(programm);
    if (datei.empty()) return false;
    QStringList liste;
    for (const auto& argument : argumente)
        liste << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(datei), liste);
}

} // namespace verdanto
