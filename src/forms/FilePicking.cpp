// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FilePicking.h"

#include <QCoreApplication>
#include <QSet>

#include "common/RandomSource.h"

namespace FilePicking {

// The pool holds row indices, and each pass draws one of them uniformly with random.below. The
// loop ends when `count` files are open or no row is left. With paths [A, B, A] and A opened
// first, the third row is drawn and skipped without any second attempt on A.
FilePickRun run(const QStringList& paths, int count, RandomSource& random,
                const std::function<bool(const QString&)>& exists,
                const std::function<bool(const QString&)>& open) {
    FilePickRun outcome;
    outcome.requested = count;
    QList<int> pool;
    pool.reserve(paths.size());
    for (int row = 0; row < int(paths.size()); ++row)
        pool.append(row);
    // Paths already dealt with this run: opened, missing or failed.
    QSet<QString> done;
    while (outcome.opened.size() < count && !pool.isEmpty()) {
        const auto index = qsizetype(random.below(std::uint32_t(pool.size())));
        const int row = pool.at(index);
        // The row leaves the draw whatever it holds: every outcome below is final for its path.
        pool.swapItemsAt(index, pool.size() - 1);
        pool.removeLast();
        const QString& path = paths.at(row);
        // A path seen before in another row uses up its row and counts toward no list.
        if (done.contains(path))
            continue;
        done.insert(path);
        if (!exists(path))
            outcome.missing.append(path);
        else if (open(path))
            outcome.opened.append(row);
        else
            outcome.failed.append(path);
    }
    return outcome;
}

QString listLine(const QString& name, const QString& path) {
    return QCoreApplication::translate("FilePicking", "%1（%2）").arg(name, path);
}

namespace {
// At most this many paths per list in the message; the rest are counted.
constexpr int kShownPaths = 10;

// Each path is preceded by '\r'. With 12 paths the text shows ten lines and then the total, 12.
QString pathLines(const QStringList& paths) {
    QString lines;
    for (int i = 0; i < int(paths.size()) && i < kShownPaths; ++i)
        lines += u'\r' + paths.at(i);
    if (paths.size() > kShownPaths)
        lines += QCoreApplication::translate("FilePicking", "\r……等共%1个文件").arg(paths.size());
    return lines;
}
}  // namespace

// The parts are joined by '\r' in this order: shortfall, missing, failed. The text is empty when
// the run fell short of nothing and met no missing or failing path.
QString report(const FilePickRun& run) {
    QStringList parts;
    // With none opened, the "nothing could be opened" message stands alone. Otherwise the message
    // names both the opened count and the requested count.
    if (run.shortOfFiles()) {
        if (run.opened.isEmpty())
            parts.append(
                QCoreApplication::translate("FilePicking", "文件列表中没有可以打开的文件，未打开任何文件！"));
        else
            parts.append(QCoreApplication::translate(
                             "FilePicking",
                             "文件列表中只有%1个不同的文件可以打开，少于要打开的%2个，已打开这%1个文件！")
                             .arg(run.opened.size())
                             .arg(run.requested));
    }
    if (!run.missing.isEmpty())
        parts.append(
            QCoreApplication::translate("FilePicking", "以下文件不存在：%1").arg(pathLines(run.missing)));
    if (!run.failed.isEmpty())
        parts.append(QCoreApplication::translate("FilePicking", "以下文件无法用默认程序打开：%1")
                         .arg(pathLines(run.failed)));
    return parts.join(u'\r');
}

}  // namespace FilePicking
