// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include "modes/PictureDecoder.h"
#include "modes/SoundPlayback.h"
#include "support/RecordingMediaPlayer.h"
#include "support/TestFiles.h"

class TestReadModeLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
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

    // A pipe named like a picture is refused at once instead of holding the loader until a writer comes.
    void pipeNamedLikeAPicture() {
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.png");
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        const DecodedPicture shown = PictureDecoder::decode(path, QSize(100, 100));
        QVERIFY(!shown.ok());
        QVERIFY2(shown.error.startsWith("无法显示图片“photo.png”："), qPrintable(shown.error));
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
            playback.playPressed();
            playback.pausePressed();
            playback.stopPressed();
            playback.leave();
            QVERIFY(player.calls.isEmpty());
            QVERIFY(states.isEmpty());

            playback.start(sound, true);
            QCOMPARE(player.calls, (QStringList{"open:" + sound, "play"}));
            QCOMPARE(states, QStringList{"正在播放"});
            player.finishPlaying();
            QCOMPARE(player.calls.mid(2), (QStringList{"rewind", "play"}));
            QCOMPARE(states, QStringList{"正在播放"});
            playback.pausePressed();
            playback.playPressed();
            playback.stopPressed();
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
            // The player reports the failure when opening and again when playing: one message.
            player.failPlaying("音频格式不受支持");
            player.failPlaying("音频格式不受支持");
            player.failPlaying("播放出错");
            QCOMPARE(player.calls, (QStringList{"open:" + sound, "play", "stop"}));
            QCOMPARE(states, (QStringList{"正在播放", "停止播放"}));
            QCOMPARE(failures, QStringList{"无法播放音频文件“bell.wav”！\r原因：音频格式不受支持。"});

            // The file went away: the buttons do nothing, leaving does not stop.
            QVERIFY(QFile::remove(sound));
            player.calls.clear();
            playback.playPressed();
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
