// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "../support/CliRunner.h"
#include "processing/chart/HistogramPainter.h"

namespace {

// Runs zorvane-cli as on a machine without a display: no DISPLAY, no platform chosen (or a screen one).
CliRun runHeadless(const QStringList& arguments, const QByteArray& input) {
    return runCli(arguments, input,
                  {{QStringLiteral("DISPLAY"), {}},
                   {QStringLiteral("WAYLAND_DISPLAY"), {}},
                   {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}});
}

// The bars of a picture: runs of columns that hold the bar colour (bars stand at least a pixel apart).
int barCount(const QImage& image) {
    int runs = 0;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        bool bar = false;
        for (int y = 0; y < image.height() && !bar; ++y)
            bar = QColor(image.pixel(x, y)) == HistogramPainter::kBarColour;
        runs += bar && !inBar ? 1 : 0;
        inBar = bar;
    }
    return runs;
}

}  // namespace

// record stat --histogram writes the statistics chart as a PNG beside the usual lines.
class TestCliHistogram : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

private Q_SLOTS:
    void picture_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("bars");
        QTest::newRow("nine values of 1 to 6 in bins of two")
            << QByteArray("1  2  2  3  4  5  6  6  6  ") << 3;
        QByteArray hundred;
        for (int i = 1; i <= 100; ++i)
            hundred += QByteArray::number(i) + "  ";
        QTest::newRow("a hundred values in eight bins") << hundred << 8;
        QTest::newRow("words") << QByteArray("红  黄  蓝  红  红  黄  a\r\nb  c  ") << 5;
    }
    void picture() {
        QFETCH(QByteArray, record);
        QFETCH(int, bars);
        const QString path = folder.filePath("chart.png");
        QFile::remove(path);
        const CliRun run =
            runHeadless({"record", "stat", "--way", "value", "--count", "--histogram", path}, record);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("总数量："));
        const QImage image(path);
        QCOMPARE(image.size(), HistogramPainter::kPictureSize);
        QCOMPARE(barCount(image), bars);
    }

    // A picture that cannot be written ends the command before the lines, with exit 1.
    void unwritablePicture() {
        const CliRun run = runHeadless(
            {"record", "stat", "--way", "value", "--histogram", folder.filePath("none/chart.png")}, "1  ");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err,
                 "无法写入统计图“" + folder.filePath("none/chart.png") + "”：文件或文件夹不存在！\n");
    }
};

QTEST_GUILESS_MAIN(TestCliHistogram)
#include "test_cli_histogram.moc"
