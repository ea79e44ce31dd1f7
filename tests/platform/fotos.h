#pragma once
// Pictures of windows to look at: a test saves one only when the folder VERDANTO_FOTOORDNER names
// exists, so a test run leaves nothing behind outside its own folders.

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <string>

namespace verdanto::test {

// A picture already taken (a rendered page, a captured print view).
inline void fotosichern(const QImage& bild, const std::string& name) {
    if (const char* ordner = std::getenv("VERDANTO_FOTOORDNER"))
        bild.save(QString::fromStdString(std::string(ordner) + "/" + name + ".png"));
}

inline void fotosichern(QWidget& w, const std::string& name) {
    if (std::getenv("VERDANTO_FOTOORDNER")) fotosichern(w.grab().toImage(), name);
}

} // namespace verdanto::test
