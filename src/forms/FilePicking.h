// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class RandomSource;

// The file window's run: rows are drawn at random until `count` distinct existing files have been
// opened. A row whose file is missing, already opened or cannot be opened leaves the draw for good,
// so the run ends after at most one draw per row, also when the list holds fewer files that can be
// opened than the count. Each remaining row keeps an equal chance, as in drawing again after a miss.
struct FilePickRun {
    int requested = 0;
    QList<int> opened;    // rows (0-based) whose files were opened, in order
    QStringList missing;  // paths met that name no existing file, each once
    QStringList failed;   // paths the desktop could not open, each once
    bool shortOfFiles() const { return opened.size() < requested; }
};

namespace FilePicking {

// `paths`: column 2 of each row. `exists` tells whether a path names an existing file, `open` opens
// it and tells whether that worked. Paths are compared as exact text.
FilePickRun run(const QStringList& paths, int count, RandomSource& random,
                const std::function<bool(const QString&)>& exists,
                const std::function<bool(const QString&)>& open);

// The `filelist` line of an opened file: name, "（", path, "）".
QString listLine(const QString& name, const QString& path);

// What the user is told after the run: why fewer files were opened than asked, which files are
// missing and which could not be opened. Empty when every asked file was opened without a miss.
QString report(const FilePickRun& run);

}  // namespace FilePicking
