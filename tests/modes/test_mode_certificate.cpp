// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ModeTestFixture.h"
#include "engine/certificate/CanonicalRequest.h"
#include "engine/certificate/CertificateCheck.h"
#include "modes/gui/ListWindow.h"
#include "modes/gui/MultiRowPopup.h"

// From a mode window to a certificate: the list window's multi-row items, typed as the user types
// them, reach the certificate as the same request zorvane-cli writes for a file of those lines.
class TestModeCertificate : public QObject {
    Q_OBJECT
    ModeTestFixture<ListWindow> fixture;
    // Holds the saved certificate file; QTemporaryDir removes the folder and its contents when the
    // test object is destroyed.
    QTemporaryDir folder;

private Q_SLOTS:
    // Each test starts from a fresh list window and an emptied program folder, so settings left by
    // an earlier test cannot change what is generated.
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    void cleanup() { fixture.reset(); }

    // Draws three items from four rows through the window's own controls, saves the certificate,
    // then checks that its request matches one built directly from the same settings, that its
    // result matches the screen and that it verifies.
    void listWindowGenerationIsCertified() {
        ListWindow& window = fixture.open();
        QTest::mouseClick(window.findChild<QCheckBox*>("userows"), Qt::LeftButton);
        // No trailing newline here, while the request built below ends with one, so the comparison
        // at the end depends on both forms giving the same canonical text.
        window.query().rowsitem()->setPlainText("甲\n乙\n丙\n丁");
        window.findChild<QLineEdit*>("randomcount")->setText("3");
        window.findChild<QCheckBox*>("randomrepeat")->setChecked(false);
        QTest::mouseClick(window.randombotton(), Qt::LeftButton);
        fixture.waitForJob();
        // An empty dialog list means the window's check passed and the job raised no warning.
        QVERIFY(fixture.dialogs().shown.isEmpty());

        const QString file = folder.filePath("list.json");
        // The faked save dialog returns this queued answer, so the certificate is written to this
        // path.
        fixture.dialogs().fileAnswers.enqueue(file);
        fixture.record().findChild<QAction*>("saveCertificate")->trigger();
        const Checked<DrawCertificate> read = DrawCertificates::fromDocument(fileBytes(file));
        QVERIFY2(read.ok(), qPrintable(read.error));

        GenerationRequest fromFile;
        fromFile.modeTag = "ljmode";
        fromFile.useRows = true;
        fromFile.rowsItem = "甲\n乙\n丙\n丁\n";
        fromFile.count = "3";
        fromFile.allowRepeat = false;
        QCOMPARE(CanonicalRequest::text(read.value.request),
                 CanonicalRequest::text(CanonicalRequest::fromRequest(fromFile).value));
        // The certificate's result must equal the whole text shown in the record window's result
        // box.
        QCOMPARE(read.value.result, fixture.record().randomvalue()->wholeText());
        QVERIFY(CertificateCheck::check(read.value).verified());
    }
};

QTEST_MAIN(TestModeCertificate)
#include "test_mode_certificate.moc"
