// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include "ShellFixture.h"
#include "engine/certificate/CanonicalRequest.h"
#include "engine/certificate/CertificateCheck.h"
#include "services/GenerationDriver.h"
#include "shell/CertificateCommand.h"
#include "support/DimensionRows.h"
#include "support/RecordingSteps.h"

// Lets QFETCH and addColumn carry a GenerationRequest in data rows.
Q_DECLARE_METATYPE(GenerationRequest)

namespace {

// A request with only the mode tag and the count set. Each row fills in the fields its mode needs.
GenerationRequest request(const QString& tag, const QString& count) {
    GenerationRequest r;
    r.modeTag = tag;
    r.count = count;
    return r;
}

}  // namespace

class TestDrawCertificateWindow : public QObject {
    Q_OBJECT
    ShellFixture fixture;
    // Certificates are saved here, outside the program folder that init empties.
    QTemporaryDir folder;

    // Finds the save-certificate action by its object name. It is null if no such child exists.
    static QAction* command(RecordWindow& window) { return window.findChild<QAction*>("saveCertificate"); }

    // A generation through the record window, on the seed the window draws for itself.
    static void generate(RecordWindow& window, GenerationClient& client) {
        // start returns false when the generation cannot begin. The wait then polls for up to 20
        // seconds for the job to finish.
        QVERIFY(window.generation().start(client));
        QTRY_VERIFY_WITH_TIMEOUT(!window.generation().isRunning(), 20000);
    }

    // Saves through the command into `file`; the certificate read back.
    DrawCertificate save(RecordWindow& window, const QString& file) {
        // The recording file dialog answers with `file`. With no answer queued, it behaves as if
        // cancelled.
        fixture.dialogs().fileAnswers.enqueue(file);
        command(window)->trigger();
        const Checked<DrawCertificate> read = DrawCertificates::fromDocument(fileBytes(file));
        // QVERIFY2 expands to a plain return, which does not compile in a function returning
        // DrawCertificate, so it runs in a void lambda. On failure only the lambda returns, and
        // the test is already marked failed.
        [&] { QVERIFY2(read.ok(), qPrintable(read.error)); }();
        return read.value;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(folder.isValid()); }
    // The old window is destroyed before the folder is emptied, so nothing it holds survives into
    // the next test.
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    void cleanup() { fixture.reset(); }

    // Each job-driven mode: the certificate saved holds the request zorvane-cli rebuilds, and drawing it
    // again gives what reached the generation box.
    void generationsVerify_data() {
        QTest::addColumn<GenerationRequest>("generation");
        // The range row also sets the exclusion, add-zero and front and behind options. This is so
        // they must survive the round trip through the certificate.
        GenerationRequest range = withExclusion(rangeRequest("0", "1", "0.01", "30", false), 2, "0.5 0.6");
        range.advanced.AddZeroUse = true;
        range.advanced.Front = 2;
        range.advanced.Behind = 3;
        QTest::newRow("range") << range;
        GenerationRequest chars = request("fwmode", "9");
        chars.characterSubMode = true;
        chars.smallChar = "甲";
        chars.bigChar = "癸";
        QTest::newRow("chars") << chars;
        GenerationRequest list = request("ljmode", "5");
        list.useRows = true;
        // Rows containing "\r\n" and an inner space test that the certificate keeps the text as
        // given.
        list.rowsItem = "张三\r\n李 四\r\n王五";
        QTest::newRow("list rows") << list;
        GenerationRequest password = request("pwmode", "4");
        password.randomLength = "16";
        QTest::newRow("password") << password;
        GenerationRequest multi = request("dwmode", "4");
        multi.dimensions.rows = dimensionRows({"范围类型|1;6;1|允许", "编号|数字;|", "固定值|号|"});
        multi.dimensions.format = PartType::forChoice(3, "[", " ", "]");
        QTest::newRow("multi") << multi;
        GenerationRequest combo = request("cpmode", "3");
        combo.dimensions.rows = dimensionRows({"密码类型|2;Upper|允许", "范围类型|10;99;1|允许"});
        combo.dimensions.format = PartType::joined();
        QTest::newRow("combo") << combo;
        GenerationRequest arithmetic = request("fcmode", "6");
        arithmetic.arithmetic = {"加法", "a+b=(　)", {{"a", "1", "20", "1"}, {"b", "1", "20", "1"}}};
        QTest::newRow("arithmetic") << arithmetic;
        GenerationRequest equations = request("eqmode", "2");
        equations.equations = {{{"x", "-9", "9", "1"}, {"y", "-9", "9", "1"}},
                               {{"-5", "5", "1"}, {"-5", "5", "1"}}};
        QTest::newRow("equations") << equations;
    }
    void generationsVerify() {
        QFETCH(GenerationRequest, generation);
        RecordWindow& window = fixture.open();
        FixedRequestClient client(generation);
        generate(window, client);
        // No message may appear during generation. On failure, the messages are listed.
        QVERIFY2(fixture.dialogs().messages().isEmpty(), qPrintable(fixture.dialogs().messages().join("\n")));
        // Each row writes to its own file, named after its data tag.
        const QString file = folder.filePath(QString(QTest::currentDataTag()) + ".json");
        const DrawCertificate certificate = save(window, file);
        // The only dialog shown is the save dialog titled "保存抽取证书". A successful save adds no
        // message.
        QCOMPARE(fixture.dialogs().shown.size(), 1);
        QCOMPARE(fixture.dialogs().shown[0].kind, QString("save"));
        QCOMPARE(fixture.dialogs().shown[0].title, QString("保存抽取证书"));
        // Both requests go through CanonicalRequest::text, so the comparison ignores differences
        // the canonical form removes.
        QCOMPARE(CanonicalRequest::text(certificate.request),
                 CanonicalRequest::text(CanonicalRequest::fromRequest(generation).value));
        // The certified result must be exactly the text shown in the generation box.
        QCOMPARE(certificate.result, window.randomvalue()->wholeText());
        QVERIFY(CertificateCheck::check(certificate).verified());
    }

    // Two generations draw on two seeds; the certificate is the last one's.
    void lastGenerationIsCertified() {
        RecordWindow& window = fixture.open();
        // The range is wide, so two draws on different seeds are unlikely to match by chance.
        FixedRequestClient client(rangeRequest("1", "1000000000", "1", "3"));
        generate(window, client);
        // The seed of the first draw is kept to show that the certificate carries the second one.
        const ChaChaRandom::Key first = window.generation().lastDraw()->seed;
        generate(window, client);
        const DrawCertificate certificate = save(window, folder.filePath("last.json"));
        QVERIFY(certificate.seed != first);
        // The record window appends each result, so the last result ends the record.
        QVERIFY(window.recordText().endsWith(certificate.result));
        QVERIFY(CertificateCheck::check(certificate).verified());
    }

    // No generation, or one that ended in a message: nothing to certify, said without a file dialog.
    void nothingToCertify_data() {
        QTest::addColumn<QString>("precision");
        QTest::addColumn<QStringList>("messages");
        // Messages are recorded as "title|text".
        const QString none = "保存抽取证书|" + CertificateCommand::noDrawMessage();
        QTest::newRow("no generation") << "" << QStringList{none};
        // A precision of "0" makes the generation end in a warning. The command that follows then
        // still finds nothing to certify.
        QTest::newRow("refused generation") << "0" << QStringList{"警告|精确度不能为0！", none};
    }
    void nothingToCertify() {
        QFETCH(QString, precision);
        QFETCH(QStringList, messages);
        RecordWindow& window = fixture.open();
        FixedRequestClient client(rangeRequest("1", "6", precision, "1"));
        // The "no generation" row leaves the window untouched.
        if (!precision.isEmpty())
            generate(window, client);
        command(window)->trigger();
        QCOMPARE(fixture.dialogs().messages(), messages);
        // The command reports with a warning icon.
        QCOMPARE(fixture.dialogs().shown.last().icon, QMessageBox::Warning);
    }

    // A cancelled dialog writes nothing; an existing file is replaced only when the user says so; a
    // file that cannot be written is reported with the system's reason.
    void savingOutcomes() {
        RecordWindow& window = fixture.open();
        FixedRequestClient client(rangeRequest("1", "6", "1", "2"));
        generate(window, client);

        // Nothing was saved. The single dialog counted is that file dialog.
        command(window)->trigger();  // cancelled: no answer queued
        QCOMPARE(fixture.dialogs().shown.size(), 1);

        const QString existing = folder.filePath("existing.json");
        writeBytes(existing, "keep");
        fixture.dialogs().fileAnswers.enqueue(existing);
        // The recording dialogs answer the overwrite question with No.
        fixture.dialogs().buttonAnswers.enqueue(QMessageBox::No);
        command(window)->trigger();
        QCOMPARE(fixture.dialogs().messages().last(), "保存抽取证书|" + existing + "已存在\r是否覆盖？");
        // The file keeps its bytes after the refusal.
        QCOMPARE(fileBytes(existing), QByteArray("keep"));

        // The folder "missing" does not exist, so the file cannot be created.
        const QString unwritable = folder.filePath("missing/c.json");
        fixture.dialogs().fileAnswers.enqueue(unwritable);
        command(window)->trigger();
        const RecordingDialogs::Shown failure = fixture.dialogs().shown.last();
        QCOMPARE(failure.icon, QMessageBox::Critical);
        QCOMPARE(failure.title, QString("保存抽取证书"));
        // The text is the path, then "\r", then at least one more character for the system's
        // reason.
        QVERIFY2(failure.text.startsWith(unwritable + "\r") && failure.text.size() > unwritable.size() + 1,
                 qPrintable(failure.text));
        QVERIFY(!QFile::exists(unwritable));
    }
};

QTEST_MAIN(TestDrawCertificateWindow)
#include "test_draw_certificate_window.moc"
