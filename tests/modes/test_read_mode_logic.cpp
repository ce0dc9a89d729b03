// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "common/RandomSource.h"
#include "forms/FileModeForm.h"
#include "forms/FilePicking.h"
#include "forms/IntervalUnits.h"
#include "forms/PictureModeForm.h"
#include "forms/SoundModeForm.h"
#include "modes/PictureDecoder.h"
#include "modes/SoundPlayback.h"
#include "support/RecordingMediaPlayer.h"
#include "support/ScriptedRandom.h"
#include "support/TestFiles.h"

class TestReadModeLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileCountRules_data() {
        QTest::addColumn<bool>("listEmpty");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("setToOne");
        QTest::addColumn<int>("value");
        const QString tooMany = "打开文件的个数不可大于文件列表中的文件总数！";
        QTest::newRow("empty list first") << true << "0" << 1 << "文件列表不能为空！" << false << 0;
        QTest::newRow("empty count opens one") << false << "" << 1 << "" << true << 1;
        QTest::newRow("count equal to rows") << false << "3" << 3 << "" << false << 3;
        QTest::newRow("count above rows") << false << "4" << 3 << tooMany << false << 0;
        QTest::newRow("zero") << false << "0" << 3 << "打开文件的个数不能为0！" << false << 0;
        QTest::newRow("zeros") << false << "000" << 3 << "打开文件的个数不能为0！" << false << 0;
        QTest::newRow("leading zero") << false << "02" << 3 << "" << false << 2;
        QTest::newRow("beyond 32 bits") << false << "99999999999999999999999" << 3 << tooMany << false << 0;
        QTest::newRow("pasted text") << false << "2a" << 3 << "打开文件的个数不是有效的数字！" << false << 0;
    }
    void fileCountRules() {
        QFETCH(bool, listEmpty);
        QFETCH(QString, count);
        QFETCH(int, rows);
        QFETCH(QString, message);
        QFETCH(bool, setToOne);
        QFETCH(int, value);
        const FileModeForm::Inputs in{listEmpty ? 0 : rows, count};
        const ModeCheck check = FileModeForm::check(in);
        QCOMPARE(check.error, message);
        QCOMPARE(check.countSetToOne, setToOne);
        if (check.ok())
            QCOMPARE(FileModeForm::count(in), value);
        QCOMPARE(SoundModeForm::check({in.rows}).error, QString(listEmpty ? "文件列表不能为空！" : ""));
    }

    void imageChecks_data() {
        QTest::addColumn<bool>("listEmpty");
        QTest::addColumn<bool>("alternate");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("ms");
        QTest::newRow("empty list") << true << true << "" << true << "文件列表不能为空！" << 0;
        QTest::newRow("no alternation ignores interval") << false << false << "" << true << "" << 0;
        QTest::newRow("empty interval") << false << true << "" << true << "交替间隔不能为空！" << 0;
        QTest::newRow("2 seconds") << false << true << "2" << true << "" << 2000;
        QTest::newRow("2000 ms") << false << true << "2000" << false << "" << 2000;
        QTest::newRow("zero") << false << true << "00" << false << "交替间隔不能为0！" << 0;
        QTest::newRow("largest seconds") << false << true << "2147483" << true << "" << 2147483000;
        QTest::newRow("seconds past timer")
            << false << true << "2147484" << true << "交替间隔不能大于2147483秒！" << 0;
        QTest::newRow("ms past timer")
            << false << true << "2147483648" << false << "交替间隔不能大于2147483647毫秒！" << 0;
        QTest::newRow("pasted text") << false << true << "1.5" << true << "交替间隔不是有效的数字！" << 0;
    }
    void imageChecks() {
        QFETCH(bool, listEmpty);
        QFETCH(bool, alternate);
        QFETCH(QString, interval);
        QFETCH(bool, seconds);
        QFETCH(QString, message);
        QFETCH(int, ms);
        const PictureModeForm::Inputs in{listEmpty ? 0 : 2, alternate, interval, seconds};
        const ModeCheck check = PictureModeForm::check(in);
        QCOMPARE(check.error, message);
        QCOMPARE(check.countSetToOne, false);
        if (check.ok() && alternate)
            QCOMPARE(PictureModeForm::intervalMs(in), ms);
    }

    void unitConversion_data() {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<bool>("toMs");
        QTest::addColumn<QString>("converted");
        QTest::newRow("2 s") << "2" << true << "2000";
        QTest::newRow("0 s") << "0" << true << "0";
        QTest::newRow("leading zeros") << "007" << true << "7000";
        QTest::newRow("1500 ms halves to even up") << "1500" << false << "2";
        QTest::newRow("2500 ms halves to even down") << "2500" << false << "2";
        QTest::newRow("500 ms to 0") << "500" << false << "0";
        QTest::newRow("501 ms") << "501" << false << "1";
        QTest::newRow("1499 ms") << "1499" << false << "1";
        QTest::newRow("999 ms") << "999" << false << "1";
        QTest::newRow("9999500 ms carries") << "9999500" << false << "10000";
        QTest::newRow("beyond 64 bits") << "123456789012345678901500" << false << "123456789012345678902";
        QTest::newRow("empty stays") << "" << false << "";
        QTest::newRow("not digits stays") << "1.5" << true << "1.5";
    }
    void unitConversion() {
        QFETCH(QString, interval);
        QFETCH(bool, toMs);
        QFETCH(QString, converted);
        QCOMPARE(IntervalUnits::convert(interval, toMs), converted);
    }

    // The run always ends: with enough files it opens exactly the count, each path once; with too few
    // it opens what it can and reports the rest, after at most one draw per row.
    void pickingLoopEnds_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("unopenable");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("missing");
        QTest::addColumn<int>("failed");
        const QStringList abc{"/a", "/b", "/c"};
        QTest::newRow("three of three") << abc << abc << QStringList() << 3 << 3 << 0 << 0;
        QTest::newRow("one of three") << abc << abc << QStringList() << 1 << 1 << 0 << 0;
        QTest::newRow("same file twice, count 2")
            << QStringList{"/a", "/a"} << QStringList{"/a"} << QStringList() << 2 << 1 << 0 << 0;
        QTest::newRow("same file twice and another")
            << QStringList{"/a", "/a", "/b"} << QStringList{"/a", "/b"} << QStringList() << 2 << 2 << 0 << 0;
        QTest::newRow("all missing") << abc << QStringList() << QStringList() << 2 << 0 << 3 << 0;
        QTest::newRow("one missing, count 3")
            << abc << QStringList{"/a", "/c"} << QStringList() << 3 << 2 << 1 << 0;
        QTest::newRow("cannot be opened") << abc << abc << QStringList{"/b"} << 3 << 2 << 0 << 1;
    }
    void pickingLoopEnds() {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, unopenable);
        QFETCH(int, count);
        QFETCH(int, opened);
        QFETCH(int, missing);
        QFETCH(int, failed);
        for (int seed = 0; seed < 20; ++seed) {
            auto random = ChaChaRandom::fromSeedText(QByteArray::number(seed));
            QStringList openCalls;
            int existsCalls = 0;
            const FilePickRun run = FilePicking::run(
                paths, count, *random,
                [&](const QString& path) {
                    ++existsCalls;
                    return existing.contains(path);
                },
                [&](const QString& path) {
                    openCalls.append(path);
                    return !unopenable.contains(path);
                });
            QCOMPARE(run.opened.size(), opened);
            QCOMPARE(run.missing.size(), missing);
            QCOMPARE(run.failed.size(), failed);
            QCOMPARE(QSet<QString>(openCalls.begin(), openCalls.end()).size(), openCalls.size());
            QVERIFY(existsCalls <= paths.size());
            QCOMPARE(run.shortOfFiles(), opened < count);
            QCOMPARE(FilePicking::report(run).isEmpty(), missing == 0 && failed == 0 && opened == count);
        }
    }

    // Each draw is among the rows still in play: the scripted words pick row 2, then row 0, then the
    // one row left.
    void pickingOrder() {
        ScriptedRandom random({0xC0000000u, 0x00000000u, 0x00000000u});
        const QStringList paths{"/a", "/b", "/c"};
        const FilePickRun run = FilePicking::run(
            paths, 3, random, [](const QString&) { return true; }, [](const QString&) { return true; });
        QCOMPARE(run.opened, (QList<int>{2, 0, 1}));
    }

    void reportTexts() {
        FilePickRun run;
        run.requested = 3;
        run.opened = {0, 1};
        run.missing = {"/gone.txt"};
        QCOMPARE(FilePicking::report(run),
                 QString("文件列表中只有2个不同的文件可以打开，少于要打开的3个，已打开这2个文件！\r"
                         "以下文件不存在：\r/gone.txt"));
        run.opened.clear();
        run.missing.clear();
        for (int i = 0; i < 12; ++i)
            run.failed.append(QString("/f%1").arg(i));
        const QString text = FilePicking::report(run);
        QVERIFY(text.startsWith(
            "文件列表中没有可以打开的文件，未打开任何文件！\r以下文件无法用默认程序打开：\r/f0"));
        QVERIFY(text.contains("/f9"));
        QVERIFY(!text.contains("/f10"));
        QVERIFY(text.endsWith("……等共12个文件"));
        QCOMPARE(FilePicking::listLine("a.txt", "/x/a.txt"), QString("a.txt（/x/a.txt）"));
    }

    // Pictures the test writes itself, in every format this machine can write, are shown scaled down
    // to the bound with their proportions; what cannot be decoded gets a message naming the file.
    void decodesGeneratedPictures_data() {
        QTest::addColumn<QByteArray>("format");
        for (const QByteArray& format : {QByteArray("png"), QByteArray("jpg"), QByteArray("bmp"),
                                         QByteArray("tif"), QByteArray("webp"), QByteArray("ico")})
            QTest::newRow(format.constData()) << format;
    }
    void decodesGeneratedPictures() {
        QFETCH(QByteArray, format);
        if (!QImageWriter::supportedImageFormats().contains(format == "tif" ? "tiff" : format))
            QSKIP(qPrintable("no image-formats plugin writes " + format + " here"));
        QTemporaryDir dir;
        const QString path = dir.filePath("picture." + format);
        // ICO holds at most 256 × 256.
        QImage picture(format == "ico" ? QSize(256, 128) : QSize(400, 200), QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(path));
        const DecodedPicture shown = PictureDecoder::decode(path, QSize(100, 100));
        QVERIFY2(shown.ok(), qPrintable(shown.error));
        QCOMPARE(shown.image.size(), QSize(100, 50));
        const DecodedPicture small = PictureDecoder::decode(path, QSize(1000, 1000));
        QCOMPARE(small.image.size(), picture.size());
    }

    // Qt writes no GIF; a hand-made one-pixel GIF is read.
    void decodesGif() {
        QTemporaryDir dir;
        const QByteArray gif(
            "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00"
            "\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
            43);
        writeBytes(dir.filePath("dot.gif"), gif);
        const DecodedPicture shown = PictureDecoder::decode(dir.filePath("dot.gif"), QSize(100, 100));
        QVERIFY2(shown.ok(), qPrintable(shown.error));
        QCOMPARE(shown.image.size(), QSize(1, 1));
    }

    void undecodablePictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        // An EMF record header: type 1, then the " EMF" signature at offset 40.
        QByteArray emf(88, '\0');
        emf[0] = 1;
        emf.replace(40, 4, " EMF");
        QTest::newRow("emf") << "drawing.emf" << emf << "Windows 图元文件（EMF/WMF）不受支持。";
        QTest::newRow("wmf") << "drawing.WMF" << QByteArray("\xd7\xcd\xc6\x9a", 4)
                             << "Windows 图元文件（EMF/WMF）不受支持。";
        QTest::newRow("truncated png") << "cut.png" << png.left(png.size() / 2) << "";
        QTest::newRow("text named png") << "notes.png" << QByteArray("just some text\n") << "";
        QTest::newRow("empty file") << "empty.jpg" << QByteArray() << "";
    }
    void undecodablePictures() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        writeBytes(dir.filePath(name), bytes);
        const DecodedPicture shown = PictureDecoder::decode(dir.filePath(name), QSize(100, 100));
        QVERIFY(!shown.ok());
        QVERIFY2(shown.error.startsWith("无法显示图片“" + name + "”："), qPrintable(shown.error));
        if (!reason.isEmpty())
            QVERIFY(shown.error.endsWith(reason));
    }

    // The player's buttons, the repeat at the end and a file the player cannot play.
    void soundPlayback() {
        QTemporaryDir dir;
        const QString sound = dir.filePath("bell.wav");
        writeBytes(sound, "RIFF");
        RecordingMediaPlayer player;
        QStringList states;
        QStringList failures;
        {
            SoundPlayback playback(
                player, [&](const QString& state) { states.append(state); },
                [&](const QString& text) { failures.append(text); });
            // Nothing held yet: the buttons do nothing.
            playback.play();
            playback.pause();
            playback.stop();
            playback.leave();
            QVERIFY(player.calls.isEmpty());
            QVERIFY(states.isEmpty());

            playback.start(sound, true);
            QCOMPARE(player.calls, (QStringList{"open:" + sound, "play"}));
            QCOMPARE(states, QStringList{"正在播放"});
            player.finishPlaying();
            QCOMPARE(player.calls.mid(2), (QStringList{"rewind", "play"}));
            QCOMPARE(states, QStringList{"正在播放"});
            playback.pause();
            playback.play();
            playback.stop();
            QCOMPARE(states, (QStringList{"正在播放", "暂停播放", "正在播放", "停止播放"}));
            QCOMPARE(player.calls.mid(4), (QStringList{"pause", "play", "stop"}));

            player.calls.clear();
            states.clear();
            playback.start(sound, false);
            player.finishPlaying();
            QCOMPARE(player.calls, (QStringList{"open:" + sound, "play"}));
            QCOMPARE(states, (QStringList{"正在播放", "停止播放"}));

            // Repeat on, and the file cannot be played: stopped, told, not tried again.
            player.calls.clear();
            states.clear();
            playback.start(sound, true);
            player.failPlaying("音频格式不受支持");
            QCOMPARE(player.calls, (QStringList{"open:" + sound, "play", "stop"}));
            QCOMPARE(states, (QStringList{"正在播放", "停止播放"}));
            QCOMPARE(failures, QStringList{"无法播放音频文件“bell.wav”！\r原因：音频格式不受支持。"});

            // The file went away: the buttons do nothing, leaving does not stop.
            QVERIFY(QFile::remove(sound));
            player.calls.clear();
            playback.play();
            playback.leave();
            QVERIFY(player.calls.isEmpty());
        }
        // Gone with the window: the player's notifications reach nobody.
        QVERIFY(!player.listened());
    }

    void fittedKeepsProportions_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("wide into square") << QSize(400, 200) << QSize(100, 100) << QSize(100, 50);
        QTest::newRow("tall into wide") << QSize(100, 300) << QSize(600, 150) << QSize(50, 150);
        QTest::newRow("small grows") << QSize(10, 10) << QSize(300, 200) << QSize(200, 200);
        QTest::newRow("empty box") << QSize(10, 10) << QSize(0, 0) << QSize();
    }
    void fittedKeepsProportions() {
        QFETCH(QSize, size);
        QFETCH(QSize, box);
        QFETCH(QSize, fitted);
        QCOMPARE(PictureDecoder::fitted(size, box), fitted);
    }
};

QTEST_GUILESS_MAIN(TestReadModeLogic)
#include "test_read_mode_logic.moc"
