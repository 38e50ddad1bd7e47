// Build-time helper, never installed: writes the program's icon as PNG files for the desktop's
// icon theme, DIR/<n>x<n>/apps/NAME.png for each size n, from the drawing the program shows
// as its window icon.
//
//   icon_png DIR NAME SIZE...
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "qt/program_icon.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s DIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[i]);
            return 2;
        }
        const QString sub = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(sub, name);
        if (!QDir().mkpath(sub) || !morvik::qtui::programIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
