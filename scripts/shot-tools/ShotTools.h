// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <functional>

// What the picture-making tools (the manual's and the README's) share: letting the windows settle,
// saving a picture into the output folder, and grabbing several windows as one picture.
namespace ShotTools {

// The folder the pictures go to, set once from the command line.
inline QString& folder() {
    static QString path;
    return path;
}

// Runs the event loop until `done` holds (and at least 300 ms), at most 20 s.
inline void settle(const std::function<bool()>& done = [] { return true; }) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done() && clock.elapsed() > 300)
            return;
        QThread::msleep(10);
    }
}

inline bool save(const QImage& image, const char* name) {
    const QString path = folder() + u'/' + QLatin1String(name) + QStringLiteral(".png");
    if (!image.save(path, "PNG", 9)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Several top-level windows as they stand on the screen, in one picture.
inline QImage together(const QList<QWidget*>& windows) {
    QRect area;
    for (QWidget* window : windows)
        area |= window->geometry();
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (QWidget* window : windows)
        painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
    return image;
}

}  // namespace ShotTools
