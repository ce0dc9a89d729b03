// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QSize>
#include <QString>
#include <optional>

#include "PictureDecoder.h"

// Decodes pictures on a pool thread so that a huge or slow file never holds the window. One picture
// at a time: a request made while one is decoding waits, and a newer request replaces a waiting one.
class PictureLoader final : public QObject {
    Q_OBJECT
public:
    explicit PictureLoader(QObject* parent = nullptr);

    void load(const QString& path, const QSize& bound);
    // True while a picture is decoding or waiting.
    bool busy() const;

Q_SIGNALS:
    // On the UI thread, once per request that was not replaced.
    void loaded(const QString& path, const DecodedPicture& picture);

private:
    struct Request {
        QString path;
        QSize bound;
    };
    void start(const Request& request);
    void finished();

    QFutureWatcher<DecodedPicture> m_watcher;
    QString m_decoding;
    std::optional<Request> m_waiting;
};
