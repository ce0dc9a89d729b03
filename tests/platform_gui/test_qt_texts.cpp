// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the real dialogs follow the interface language: the standard buttons of a message box,
// the file dialog and the colour dialog are Chinese in the Chinese interface and stay English in the
// English one. ZORVANE_SCREENSHOTS=FOLDER (under a real display) saves each dialog as a picture.
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/InterfaceLanguage.h"
#include "platform/gui/DialogService.h"

using Language = InterfaceLanguage::Language;
Q_DECLARE_METATYPE(Language)

namespace {

// The counter runs across every row and dialog, so picture names stay unique even when two rows
// share a language.
int shotNumber = 0;

// Reads the modal dialog the next call opens, once it is shown, then closes it.
template <typename Dialog>
void whenShown(const std::function<void(Dialog*)>& read) {
    // The dialog call does not return until the dialog closes, so this timer is started first and
    // finds the dialog from inside the dialog's own event loop.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, read] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // The active modal widget may not exist yet, may be of another type or may not be shown;
        // then the timer polls again in 10 ms.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopping before reading makes the reader run once only; deleteLater frees the parentless
        // timer after this slot returns.
        poll->stop();
        poll->deleteLater();
        read(dialog);
        if (qEnvironmentVariableIsSet("ZORVANE_SCREENSHOTS")) {
            // The name is the data tag with spaces turned to dashes, then the running number, then
            // the class, for example "english-again-5-QMessageBox.png".
            const QString name = QStringLiteral("%1-%2-%3.png")
                                     .arg(QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-'))
                                     .arg(++shotNumber)
                                     .arg(QString::fromLatin1(dialog->metaObject()->className()));
            dialog->grab().save(qEnvironmentVariable("ZORVANE_SCREENSHOTS") + u'/' + name);
        }
        // Rejecting closes the dialog, which lets the blocked call return so the test can compare
        // what was read.
        dialog->reject();
    });
    poll->start(10);
}

QString buttonText(QDialogButtonBox* box, QDialogButtonBox::StandardButton which) {
    // A missing box or button gives a visible placeholder, so the comparison fails with readable
    // text instead of dereferencing null.
    return box && box->button(which) ? box->button(which)->text() : QStringLiteral("(no button)");
}

}  // namespace

class TestQtTexts : public QObject {
    Q_OBJECT
    QtDialogService m_dialogs;

private Q_SLOTS:
    // The last row leaves English installed, so the Chinese interface is put back once every row
    // has run.
    void cleanupTestCase() { InterfaceLanguage::install(Language::Chinese); }

    // Each row installs its language in place of the one before, so that both directions are seen.
    void dialogsSpeakTheInterfaceLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("lookIn");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("colourTitle");
        QTest::newRow("english") << Language::English << "OK"
                                 << "&Yes"
                                 << "Look in:"
                                 << "File &name:"
                                 << "&Open"
                                 << "Select Color";
        QTest::newRow("chinese") << Language::Chinese << "确定"
                                 << "是(&Y)"
                                 << "查找范围："
                                 << "文件名称(&N)："
                                 << "打开(&O)"
                                 << "选择颜色";
        // Running English again after Chinese shows that installing a language replaces the
        // translations that were there, rather than keeping them.
        QTest::newRow("english again") << Language::English << "OK"
                                       << "&Yes"
                                       << "Look in:"
                                       << "File &name:"
                                       << "&Open"
                                       << "Select Color";
    }
    void dialogsSpeakTheInterfaceLanguage() {
        QFETCH(Language, language);
        // A failed install stops the row here, before any dialog is opened.
        QVERIFY(InterfaceLanguage::install(language));

        QString ok;
        // The reader is set up before the call, because the warning returns only after whenShown
        // rejects the box.
        whenShown<QMessageBox>([&ok](QMessageBox* box) { ok = box->button(QMessageBox::Ok)->text(); });
        m_dialogs.warning(nullptr, "配置文件", "文字");
        QTEST(ok, "ok");

        QString yes;
        whenShown<QMessageBox>([&yes](QMessageBox* box) { yes = box->button(QMessageBox::Yes)->text(); });
        m_dialogs.askYesNo(nullptr, "问题", "文字");
        QTEST(yes, "yes");

        QString lookIn;
        QString fileName;
        QString open;
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            // The labels and button box are found by object name and dereferenced directly, so
            // these children must exist in the dialog shown.
            lookIn = dialog->findChild<QLabel*>("lookInLabel")->text();
            fileName = dialog->findChild<QLabel*>("fileNameLabel")->text();
            open = buttonText(dialog->findChild<QDialogButtonBox*>("buttonBox"), QDialogButtonBox::Open);
        });
        m_dialogs.openFileName(nullptr, {"打开", QDir::tempPath(), {"随机数记录 (*.rand)"}, "rand"});
        QTEST(lookIn, "lookIn");
        QTEST(fileName, "fileName");
        QTEST(open, "open");

        QString colourTitle;
        whenShown<QColorDialog>(
            [&colourTitle](QColorDialog* dialog) { colourTitle = dialog->windowTitle(); });
        m_dialogs.colour(nullptr, Qt::red);
        // QTEST compares each read text with the column of the same name in the current row.
        QTEST(colourTitle, "colourTitle");
    }
};

QTEST_MAIN(TestQtTexts)
#include "test_qt_texts.moc"
