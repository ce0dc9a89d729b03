// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the program's files through the program's own classes, for scripts/two-instances.sh and
// scripts/crash-consistency.sh, and checks what the saves left.
//
//   save_driver instance FOLDER NAME ROUNDS   one running instance: each round adds a configuration and
//                                             a style named NAME-round, saves both and writes the key
//                                             NAME/round in settings.ini
//   save_driver check-instances FOLDER ROUNDS NAME...   every instance's entries and keys are there
//   save_driver churn FOLDER                  saves a record file, config.xml, style.xml, settings.ini
//                                             and a backup in turn, for ever, each version numbered
//   save_driver check-churn FOLDER            every file there is one whole version
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

#include "../support/ConfigSamples.h"
#include "documents/ConfigFile.h"
#include "documents/DocumentBackup.h"
#include "documents/StyleFile.h"
#include "platform/BoundedFile.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "platform/XmlFile.h"

namespace {

using Outcome = DocumentMerge::Saved::Outcome;

constexpr int kEntries = 12;        // configurations and styles in each churned version
constexpr int kRecordLines = 4000;  // lines of the churned record file

// Prints the message on its own line to standard error and returns 1, so each caller can hand the
// result straight back as the process exit status.
int fail(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    return 1;
}

// One set of style fields shared by every style the driver adds, in both instance and churn runs;
// the names are set afterwards through rename, so only the look is fixed here.
const StyleEntry kLook{QString(), "DEFAULT_CHARSET", "宋体", "1,2,3", "12", QString(), "4,5,6"};

// The documents are opened once, before the loop, and each round grows them in memory. Each round
// saves them against the base taken at open. Saved and Merged both count as success; any other
// outcome ends the run with exit status 1 and the error text.
int instance(const QDir& folder, const QString& name, int rounds) {
    const QString configPath = folder.filePath("config.xml");
    const QString stylePath = folder.filePath("style.xml");
    ConfigFile::Opened config = ConfigFile::open(configPath);
    StyleFile::Opened style = StyleFile::open(stylePath);
    const IniFile settings(folder.filePath("settings.ini"));
    int merged = 0;
    for (int round = 1; round <= rounds; ++round) {
        const QString entry = name + u'-' + QString::number(round);
        // add returns the index of the new configuration, and rename needs that index to give it
        // the round's name.
        const int n = config.document.add(ConfigSamples::range());
        config.document.rename(n, entry);
        const int s = style.document.add(StyleFrame::Generation, kLook);
        style.document.rename(StyleFrame::Generation, s, entry);
        QString error;
        const Outcome configSaved =
            ConfigFile::saveMerging(configPath, config.document, config.base, false, &error);
        if (configSaved != Outcome::Saved && configSaved != Outcome::Merged)
            return fail(QStringLiteral("%1: config.xml not saved: %2").arg(entry, error));
        const Outcome styleSaved =
            StyleFile::saveMerging(stylePath, style.document, style.base, false, &error);
        if (styleSaved != Outcome::Saved && styleSaved != Outcome::Merged)
            return fail(QStringLiteral("%1: style.xml not saved: %2").arg(entry, error));
        // Counts the saves that came back Merged, from 0 to 2 per round, for the summary line
        // printed at the end.
        merged += int(configSaved == Outcome::Merged) + int(styleSaved == Outcome::Merged);
        // Writes group NAME, key round, value "1"; checkInstances reads back exactly this value,
        // so any other text there counts as lost.
        const SafeFile::Result key = settings.writeString(name, QString::number(round), QStringLiteral("1"));
        if (!key.ok)
            return fail(QStringLiteral("%1: settings.ini not written: %2").arg(entry, key.error));
        // Waits a random 0 to 2999 microseconds between rounds, so the saves of two instances
        // running together interleave differently from round to round.
        QThread::usleep(QRandomGenerator::global()->bounded(3000));
    }
    std::printf("%s: %d rounds, %d merged saves\n", qPrintable(name), rounds, merged);
    return 0;
}

// Reads the files straight through XmlFile instead of opening them as documents. Each NAME-round
// must appear exactly once among the configuration names and once among the Generation style
// names, and its settings value must be "1". Zero copies and two or more copies are both reported.
// With names a and b and 3 rounds, six entries are checked.
int checkInstances(const QDir& folder, int rounds, const QStringList& names) {
    const XmlFile::Loaded configFile = XmlFile::read(folder.filePath("config.xml"));
    const XmlFile::Loaded styleFile = XmlFile::read(folder.filePath("style.xml"));
    if (!configFile.ok || !styleFile.ok)
        return fail(QStringLiteral("unreadable: %1 %2").arg(configFile.error, styleFile.error));
    const QStringList configs = ConfigDocument(configFile.document).names();
    const QStringList styles = StyleDocument(styleFile.document).names(StyleFrame::Generation);
    const IniFile settings(folder.filePath("settings.ini"));
    int missing = 0;
    for (const QString& name : names) {
        for (int round = 1; round <= rounds; ++round) {
            const QString entry = name + u'-' + QString::number(round);
            if (configs.count(entry) != 1 || styles.count(entry) != 1 ||
                settings.readString(name, QString::number(round), QString()) != u"1") {
                std::fprintf(stderr, "missing or doubled: %s (config %lld, style %lld)\n", qPrintable(entry),
                             static_cast<long long>(configs.count(entry)),
                             static_cast<long long>(styles.count(entry)));
                ++missing;
            }
        }
    }
    if (missing > 0)
        return fail(QStringLiteral("%1 entries lost").arg(missing));
    // The first count is every configuration in the file, which can exceed the checked entries if
    // the file held others before the instances ran.
    std::printf("all %lld entries of %lld instances present\n", static_cast<long long>(configs.size()),
                static_cast<long long>(names.size()));
    return 0;
}

// For example 42 gives "v42"; the same form is used in the record file, the entry names and the
// settings value.
QString versionName(qint64 version) {
    return QStringLiteral("v") + QString::number(version);
}

// Builds kRecordLines identical CRLF-terminated lines naming the version, then "end vN". A file
// holding parts of two versions can never equal the text rebuilt from its last line.
QString recordText(qint64 version) {
    QString text;
    const QString line = versionName(version) + QStringLiteral(" 0123456789 随机数\r\n");
    for (int i = 0; i < kRecordLines; ++i)
        text += line;
    return text + QStringLiteral("end ") + versionName(version) + QStringLiteral("\r\n");
}

// The loop has no exit, so this function runs until the process is stopped from outside; every
// pass writes all five files for one version.
int churn(const QDir& folder) {
    const QString configPath = folder.filePath("config.xml");
    const QString stylePath = folder.filePath("style.xml");
    ConfigFile::Opened config = ConfigFile::open(configPath);
    StyleFile::Opened style = StyleFile::open(stylePath);
    const IniFile settings(folder.filePath("settings.ini"));
    // A folder left by an earlier run with any other number of configurations is cleared and
    // refilled, because checkFile accepts only exactly kEntries names.
    if (config.document.count() != kEntries) {
        config.document.clear();
        for (int i = 0; i < kEntries; ++i)
            config.document.add(ConfigSamples::password());
    }
    if (style.document.count(StyleFrame::Record) != kEntries) {
        style.document.clear(StyleFrame::Record);
        for (int i = 0; i < kEntries; ++i)
            style.document.add(StyleFrame::Record, kLook);
    }
    // Each run starts its numbers apart from earlier runs', so that a version is never written twice.
    for (qint64 version = QDateTime::currentMSecsSinceEpoch() * 1000;; ++version) {
        const QString name = versionName(version);
        SafeFile::writeText(folder.filePath("record.txt"), recordText(version));
        // Every entry is renamed before either document is saved, so a saved file that holds one
        // version has one name throughout.
        for (int i = 1; i <= kEntries; ++i) {
            config.document.rename(i, name);
            style.document.rename(StyleFrame::Record, i, name);
        }
        // The save results are ignored here; a save that fails leaves a file holding some earlier
        // version, which check-churn still accepts.
        ConfigFile::saveMerging(configPath, config.document, config.base, true, nullptr);
        StyleFile::saveMerging(stylePath, style.document, style.base, true, nullptr);
        // Both halves of one value carry the version, so a value cut or mixed between two writes
        // shows up as unequal halves in checkFile.
        settings.writeString(u"churn", u"version", name + u'/' + name);
        // The target folder is made by main before churn starts; checkChurn looks for this backup
        // at backup/ConfigBackup.xml.
        DocumentBackup::write(DocumentBackup::Kind::Config, folder.filePath("backup"),
                              config.document.document());
    }
}

// One file: missing (not yet written), or a whole version.
QString checkFile(const QDir& folder, const QString& file) {
    const QString path = folder.filePath(file);
    // A missing file is not reported as a problem, because the process may be stopped before the
    // first write of that file.
    if (!QFileInfo::exists(path))
        return {};
    if (file == u"record.txt") {
        const BoundedFile::Result read = BoundedFile::read(path);
        // A whole file splits into kRecordLines + 2 pieces: 4000 lines, "end vN", and an empty
        // piece after the final CRLF.
        const QStringList lines = QString::fromUtf8(read.bytes).split(QStringLiteral("\r\n"));
        if (!read.ok || lines.size() != kRecordLines + 2 || !lines.at(kRecordLines).startsWith(u"end v"))
            return QStringLiteral("cut or damaged");
        // mid(4) drops "end " and mid(1) drops the v, so "end v17" gives 17; the record rebuilt
        // for version 17 must then match the file byte for byte.
        const QString version = lines.at(kRecordLines).mid(4);
        return recordText(version.mid(1).toLongLong()).toUtf8() == read.bytes ? QString()
                                                                              : QStringLiteral("mixed");
    }
    if (file == u"settings.ini") {
        const IniFile settings(path);
        if (!settings.readProblem().isEmpty())
            return settings.readProblem();
        const QStringList halves = settings.readString(u"churn", u"version", QString()).split(u'/');
        // Accepts only "vN/vN" with both halves equal. A missing key reads as an empty string,
        // which splits into one piece and is reported as damaged.
        return halves.size() == 2 && halves.at(0) == halves.at(1) && halves.at(0).startsWith(u'v')
                   ? QString()
                   : QStringLiteral("damaged value");
    }
    // Both XML documents and the backup are read here; the backup takes the configuration branch
    // below.
    const XmlFile::Loaded loaded = XmlFile::read(path);
    if (!loaded.ok)
        return loaded.error;
    QStringList names;
    if (file == u"style.xml") {
        const StyleDocument document(loaded.document);
        names = document.names(StyleFrame::Record);
    } else {
        // Read before the document object sets it again.
        const QString count =
            loaded.document.documentElement().firstChildElement("Configs").attribute("Count");
        const ConfigDocument document(loaded.document);
        // For example, a Count attribute of "12" on a file that holds 11 configurations reports
        // the mismatch.
        if (count != QString::number(document.count()))
            return QStringLiteral("Count disagrees");
        names = document.names();
    }
    // Empty: the document a first start writes before any save of its own.
    if (names.isEmpty())
        return {};
    // Any count other than zero or kEntries is reported with the count itself, as in "11 entries".
    if (names.size() != kEntries)
        return QStringLiteral("%1 entries").arg(names.size());
    // All renamed at once before the save: one version has one name throughout; the first save of a
    // run may still carry the names of the last version of the run before.
    return names.count(names.first()) == kEntries ? QString() : QStringLiteral("versions mixed");
}

// Checks the five paths churn writes, prints one line per problem to standard error, and exits
// with 1 if any file failed.
int checkChurn(const QDir& folder) {
    int bad = 0;
    for (const QString& file :
         {QStringLiteral("record.txt"), QStringLiteral("config.xml"), QStringLiteral("style.xml"),
          QStringLiteral("settings.ini"), QStringLiteral("backup/ConfigBackup.xml")}) {
        const QString problem = checkFile(folder, file);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(problem));
            ++bad;
        }
    }
    return bad == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Drops the program name. value() yields an empty string for missing positions, so too few
    // arguments fall through to the usage message.
    const QStringList arguments = application.arguments().mid(1);
    const QString command = arguments.value(0);
    const QDir folder(arguments.value(1));
    if (command == u"instance" && arguments.size() == 4)
        return instance(folder, arguments.at(2), arguments.at(3).toInt());
    // check-instances takes one or more instance names after ROUNDS; the other commands need an
    // exact argument count.
    if (command == u"check-instances" && arguments.size() >= 4)
        return checkInstances(folder, arguments.at(2).toInt(), arguments.mid(3));
    if (command == u"churn" && arguments.size() == 2) {
        // Creates the backup folder before churn starts, since the backup write needs it.
        QDir().mkpath(folder.filePath("backup"));
        return churn(folder);
    }
    if (command == u"check-churn" && arguments.size() == 2)
        return checkChurn(folder);
    return fail(QStringLiteral("usage: save_driver instance|check-instances|churn|check-churn FOLDER ..."));
}
