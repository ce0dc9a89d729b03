// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureLoader.h"

#include <QPromise>
#include <QThreadPool>
#include <memory>

#include "platform/PoolTask.h"

PictureLoader::PictureLoader(QObject* parent) : QObject(parent) {
    connect(&m_watcher, &QFutureWatcher<DecodedPicture>::finished, this, &PictureLoader::finished);
}

bool PictureLoader::busy() const {
    return m_watcher.isRunning() || !m_decoding.isEmpty() || m_waiting.has_value();
}

void PictureLoader::load(const QString& path, const QSize& bound) {
    if (!m_decoding.isEmpty()) {
        m_waiting = Request{path, bound};
        return;
    }
    start({path, bound});
}

void PictureLoader::start(const Request& request) {
    m_decoding = request.path;
    // The promise is shared with the pool thread: a window that goes away before the decode ends
    // leaves the thread a promise that nobody reads.
    auto promise = std::make_shared<QPromise<DecodedPicture>>();
    m_watcher.setFuture(promise->future());
    promise->start();
    startPoolTask(*QThreadPool::globalInstance(), [promise, request] {
        promise->addResult(PictureDecoder::decode(request.path, request.bound));
        promise->finish();
    });
}

void PictureLoader::finished() {
    const QString path = m_decoding;
    const QFuture<DecodedPicture> future = m_watcher.future();
    const DecodedPicture picture = future.resultCount() > 0 ? future.result() : DecodedPicture{};
    m_decoding.clear();
    if (m_waiting) {
        const Request next = *m_waiting;
        m_waiting.reset();
        start(next);
        return;  // the waiting request replaced this one
    }
    Q_EMIT loaded(path, picture);
}
