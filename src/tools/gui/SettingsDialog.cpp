// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsDialog.h"
#include "OkCancelRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/Tags.h"
#include "documents/ConfigDocument.h"
#include "documents/StyleDocument.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/SafeFile.h"
#include "platform/TextCodec.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/IHelp.h"
#include "widgets/RecordLook.h"
#include "widgets/TextField.h"

namespace {

// A mode's tag is the value stored under mode/default in softquery.ini, and its caption is the
// radio button's text.
struct ModeChoice {
    QString tag;
    QString caption;
};
// The order here fixes each button's object name (mode1 to mode10) and its grid cell in
// setUpModeGroup.
QList<ModeChoice> modeChoices() {
    return {{ModeTag::range(), QCoreApplication::translate("SettingsDialog", "范围模式")},
            {ModeTag::list(), QCoreApplication::translate("SettingsDialog", "列举模式")},
            {ModeTag::multiDimension(), QCoreApplication::translate("SettingsDialog", "多维模式")},
            {ModeTag::password(), QCoreApplication::translate("SettingsDialog", "密码模式")},
            {ModeTag::combination(), QCoreApplication::translate("SettingsDialog", "组合模式")},
            {ModeTag::image(), QCoreApplication::translate("SettingsDialog", "图片模式")},
            {ModeTag::audio(), QCoreApplication::translate("SettingsDialog", "音频模式")},
            {ModeTag::file(), QCoreApplication::translate("SettingsDialog", "文件模式")},
            {ModeTag::arithmetic(), QCoreApplication::translate("SettingsDialog", "四则运算模式")},
            {ModeTag::equations(), QCoreApplication::translate("SettingsDialog", "一次方程模式")}};
}

// A new IniFile is made on every call, so each read or write goes to the file as it is at that
// moment.
IniFile softquery() {
    return IniFile(ProgramFolder::filePath(u"softquery.ini"));
}

QString timepassPath() {
    return ProgramFolder::filePath(u"timepass.dat");
}

// Read once, when the dialog is constructed. Later values come from storeTimeout.
TimePass::Setting readTimepass() {
    return TimePass::parse(TimePass::readFile(timepassPath()));
}

// Items "name_n" for every name; `stored` becomes the current one when it is there.
void fillChoices(QComboBox* box, const QStringList& names, const QString& stored) {
    box->clear();
    for (qsizetype i = 0; i < names.size(); ++i)
        box->addItem(names.at(i) + u'_' + QString::number(i + 1));
    // The stored value has to match a whole item, number included. An empty or unmatched value
    // gives index -1, which means no current item; showDefaultConfig and showDefaultStyle read
    // that as nothing chosen.
    box->setCurrentIndex(stored.isEmpty() ? -1 : box->findText(stored));
}

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // The label's text without its closing colon, Chinese or English.
    QString name = text;
    // For example, "超时时间：" gives the accessible name "超时时间". A label without a colon is used
    // whole.
    if (name.endsWith(u'：') || name.endsWith(u':'))
        name.chop(1);
    buddy->setAccessibleName(name);
    return label;
}

}  // namespace

// m_xpasstime starts as null and is made in setUpTimeoutPage, because its buddy m_xtime must exist
// first. The timeout, mode and config pages all share the one dialog, and showFor hides all but
// one of them.
SettingsDialog::SettingsDialog(DialogService& dialogs, IHelp& help, const ConfigDocument& configs,
                               const StyleDocument& styles, QWidget* parent)
    : QDialog(parent),
      m_dialogs(dialogs),
      m_help(help),
      m_configs(configs),
      m_styles(styles),
      m_stored(readTimepass()),
      m_timeoutPage(new QWidget(this)),
      m_usetimepassing(new QCheckBox(tr("设置超时时间"), m_timeoutPage)),
      m_timepassingset(new QGroupBox(m_timeoutPage)),
      m_xpasstime(nullptr),
      m_xtime(new TextField(m_timepassingset)),
      m_xunits(new QComboBox(m_timepassingset)),
      m_defaultmodeset(new QGroupBox(tr("设置默认生成模式"), this)),
      m_configPage(new QWidget(this)),
      m_usedefaultconfigset(new QCheckBox(tr("设置默认配置"), m_configPage)),
      m_defaultconfigset(new QGroupBox(m_configPage)),
      m_defaultconfig(new QComboBox(m_defaultconfigset)),
      m_stylePage(new QWidget(this)),
      m_usedefaultstyleset(new QCheckBox(tr("设置默认样式"), m_stylePage)),
      m_defaultstyleset(new QGroupBox(m_stylePage)),
      m_defaultrstyle(new QComboBox(m_defaultstyleset)),
      m_defaultmstyle(new QComboBox(m_defaultstyleset)),
      m_ok(new QPushButton(tr("确定"), this)),
      m_cancel(new QPushButton(tr("取消"), this)) {
    setObjectName(QStringLiteral("TFSoftQuery"));
    setWindowTitle(tr("软件参数设置"));
    RecordLook::applyWindowBackground(this);
    setUpTimeoutPage();
    setUpModeGroup();
    setUpConfigPage();
    setUpStylePage();

    for (QComboBox* combo : {m_defaultconfig, m_defaultrstyle, m_defaultmstyle})
        combo->setMinimumWidth(200);
    setMinimumWidth(340);

    QHBoxLayout* buttons = okCancelRow(m_ok, m_cancel);
    connect(m_ok, &QPushButton::clicked, this, &SettingsDialog::okClick);
    connect(m_cancel, &QPushButton::clicked, this, &SettingsDialog::cancelClick);
    auto* layout = new QVBoxLayout(this);
    // The cast gives the initializer list a single element type. The group box holding the modes
    // is itself the mode page.
    for (QWidget* page : {m_timeoutPage, static_cast<QWidget*>(m_defaultmodeset), m_configPage, m_stylePage})
        layout->addWidget(page);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

void SettingsDialog::setUpTimeoutPage() {
    m_usetimepassing->setObjectName(QStringLiteral("usetimepassing"));
    m_timepassingset->setObjectName(QStringLiteral("timepassingset"));
    m_xtime->setObjectName(QStringLiteral("xtime"));
    // Only up to 12 digits, or an empty field, can be typed; no sign, decimal point or spaces are
    // accepted.
    m_xtime->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,12}")), m_xtime));
    m_xunits->setObjectName(QStringLiteral("xunits"));
    m_xunits->addItems({TimePass::secondsCaption(), TimePass::millisecondsCaption()});
    m_xpasstime = buddyLabel(tr("超时时间："), m_xtime, m_timepassingset);
    m_xpasstime->setObjectName(QStringLiteral("xpasstime"));
    m_xunits->setAccessibleName(tr("时间单位"));
    auto* timeRow = new QHBoxLayout(m_timepassingset);
    timeRow->addWidget(m_xpasstime);
    timeRow->addWidget(m_xtime, 1);
    timeRow->addWidget(m_xunits);
    auto* timeoutLayout = new QVBoxLayout(m_timeoutPage);
    timeoutLayout->setContentsMargins(0, 0, 0, 0);
    timeoutLayout->addWidget(m_usetimepassing);
    timeoutLayout->addWidget(m_timepassingset);
    // Both slots return at once while fillTimeout sets the widgets, so filling does not trigger a
    // refill or a unit conversion.
    connect(m_usetimepassing, &QCheckBox::toggled, this, &SettingsDialog::timeoutChecked);
    connect(m_xunits, &QComboBox::currentIndexChanged, this, &SettingsDialog::unitChanged);
}

// The start-up mode: one radio button per mode, two to a row.
void SettingsDialog::setUpModeGroup() {
    m_defaultmodeset->setObjectName(QStringLiteral("defaultmodeset"));
    auto* modeLayout = new QGridLayout(m_defaultmodeset);
    modeLayout->addWidget(new QLabel(tr("请选择默认生成模式："), m_defaultmodeset), 0, 0, 1, 2);
    const QList<ModeChoice> choices = modeChoices();
    for (int i = 0; i < choices.size(); ++i) {
        auto* button = new QRadioButton(choices.at(i).caption, m_defaultmodeset);
        button->setObjectName(QStringLiteral("mode%1").arg(i + 1));
        button->setProperty("modeTag", choices.at(i).tag);
        // Row 0 holds the prompt across both columns. Choice i goes to row 1 + i/2 and column i%2,
        // so i = 5 lands in row 3, column 1.
        modeLayout->addWidget(button, 1 + i / 2, i % 2);
        m_modes.append(button);
    }
}

void SettingsDialog::setUpConfigPage() {
    m_usedefaultconfigset->setObjectName(QStringLiteral("usedefaultconfigset"));
    m_defaultconfigset->setObjectName(QStringLiteral("defaultconfigset"));
    m_defaultconfig->setObjectName(QStringLiteral("defaultconfig"));
    auto* configLayout = new QVBoxLayout(m_defaultconfigset);
    configLayout->addWidget(buddyLabel(tr("请选择默认配置的名称："), m_defaultconfig, m_defaultconfigset));
    configLayout->addWidget(m_defaultconfig);
    auto* configPage = new QVBoxLayout(m_configPage);
    configPage->setContentsMargins(0, 0, 0, 0);
    configPage->addWidget(m_usedefaultconfigset);
    configPage->addWidget(m_defaultconfigset);
    // The check box enables or disables the group. Because toggled fires only on a change,
    // showDefaultConfig also sets the group's state directly.
    connect(m_usedefaultconfigset, &QCheckBox::toggled, m_defaultconfigset, &QWidget::setEnabled);
}

// The default styles of the generation box and of the record box.
void SettingsDialog::setUpStylePage() {
    m_usedefaultstyleset->setObjectName(QStringLiteral("usedefaultstyleset"));
    m_defaultstyleset->setObjectName(QStringLiteral("defaultstyleset"));
    m_defaultrstyle->setObjectName(QStringLiteral("defaultrstyle"));
    m_defaultmstyle->setObjectName(QStringLiteral("defaultmstyle"));
    auto* styleLayout = new QGridLayout(m_defaultstyleset);
    styleLayout->addWidget(buddyLabel(tr("默认生成框样式："), m_defaultrstyle, m_defaultstyleset), 0, 0);
    styleLayout->addWidget(m_defaultrstyle, 0, 1);
    styleLayout->addWidget(buddyLabel(tr("默认记录框样式："), m_defaultmstyle, m_defaultstyleset), 1, 0);
    styleLayout->addWidget(m_defaultmstyle, 1, 1);
    styleLayout->setColumnStretch(1, 1);
    auto* stylePage = new QVBoxLayout(m_stylePage);
    stylePage->setContentsMargins(0, 0, 0, 0);
    stylePage->addWidget(m_usedefaultstyleset);
    stylePage->addWidget(m_defaultstyleset);
    connect(m_usedefaultstyleset, &QCheckBox::toggled, m_defaultstyleset, &QWidget::setEnabled);
}

QString SettingsDialog::caption(Purpose purpose) {
    switch (purpose) {
        case Purpose::Timeout:
            return tr("超时设置");
        case Purpose::DefaultMode:
            return tr("设置默认生成模式");
        case Purpose::DefaultConfig:
            return tr("设置默认配置");
        case Purpose::DefaultStyle:
            return tr("设置默认样式");
    }
    // A value outside the four purposes gives an empty caption.
    return {};
}

void SettingsDialog::showFor(Purpose purpose) {
    // okClick uses the stored purpose to choose what to save, and writeSetting uses it to title
    // its error.
    m_purpose = purpose;
    setWindowTitle(caption(purpose));
    m_timeoutPage->setVisible(purpose == Purpose::Timeout);
    m_defaultmodeset->setVisible(purpose == Purpose::DefaultMode);
    m_configPage->setVisible(purpose == Purpose::DefaultConfig);
    m_stylePage->setVisible(purpose == Purpose::DefaultStyle);
    switch (purpose) {
        case Purpose::Timeout:
            showTimeout();
            break;
        case Purpose::DefaultMode:
            showDefaultMode();
            break;
        case Purpose::DefaultConfig:
            showDefaultConfig();
            break;
        case Purpose::DefaultStyle:
            showDefaultStyle();
            break;
    }
    // The timeout page has a fixed size. The other pages shrink or grow to fit the one page left
    // visible.
    if (purpose == Purpose::Timeout)
        resize(392, 197);
    else
        adjustSize();
    // raise and activateWindow bring the dialog to the front when it was already open.
    show();
    raise();
    activateWindow();
}

void SettingsDialog::fillTimeout(const TimePass::Shown& shown) {
    // setChecked and setCurrentText fire the signals connected in setUpTimeoutPage. The flag makes
    // those slots ignore the changes made here.
    m_filling = true;
    m_usetimepassing->setChecked(shown.checked);
    m_timepassingset->setEnabled(shown.checked);
    m_xtime->setText(shown.number);
    m_xunits->setCurrentText(shown.unitCaption);
    // The unit is recorded after the widgets are set, so the next unitChanged converts from the
    // unit actually shown.
    m_unit = shown.unit;
    m_filling = false;
}

void SettingsDialog::showTimeout() {
    fillTimeout(TimePass::shown(m_stored));
}

void SettingsDialog::timeoutChecked(bool on) {
    if (m_filling)
        return;
    if (!on) {
        // Unchecking shows 0 in seconds with no unit recorded. storeTimeout then writes 0 "s"
        // because the box is unchecked.
        fillTimeout({false, QStringLiteral("0"), TimePass::secondsCaption(), QString()});
        return;
    }
    m_timepassingset->setEnabled(true);
    // Filled from the stored time-out in its unit, a stored 0 included.
    if (const std::optional<TimePass::Shown> shown = TimePass::checkedShown(m_stored))
        fillTimeout(*shown);
}

void SettingsDialog::unitChanged() {
    if (m_filling)
        return;
    const TimePass::Switched switched =
        TimePass::switchUnit(m_xtime->text(), m_unit, m_xunits->currentText());
    m_filling = true;
    m_xtime->setText(switched.number);
    m_filling = false;
    // Recording the new unit lets a second switch convert from this one, not from the unit first
    // shown.
    m_unit = switched.unit;
}

void SettingsDialog::showDefaultMode() {
    // With no stored key, the range mode is selected. When no button carries the stored tag, the
    // button checked at an earlier showing stays checked.
    const QString tag = softquery().readString(u"mode", u"default", ModeTag::range());
    for (QRadioButton* button : m_modes) {
        if (button->property("modeTag").toString() == tag)
            button->setChecked(true);
    }
}

void SettingsDialog::showDefaultConfig() {
    fillChoices(m_defaultconfig, m_configs.names(), softquery().readString(u"config", u"default", QString()));
    // The check box reflects whether the stored name matched an item, not merely whether a name
    // was stored.
    const bool chosen = m_defaultconfig->currentIndex() >= 0;
    m_usedefaultconfigset->setChecked(chosen);
    m_defaultconfigset->setEnabled(chosen);
}

void SettingsDialog::showDefaultStyle() {
    const IniFile settings = softquery();
    fillChoices(m_defaultrstyle, m_styles.names(StyleFrame::Generation),
                settings.readString(u"style", u"rdefault", QString()));
    fillChoices(m_defaultmstyle, m_styles.names(StyleFrame::Record),
                settings.readString(u"style", u"mdefault", QString()));
    // Matching either of the two stored styles checks the box and enables both combo boxes.
    const bool chosen = m_defaultrstyle->currentIndex() >= 0 || m_defaultmstyle->currentIndex() >= 0;
    m_usedefaultstyleset->setChecked(chosen);
    m_defaultstyleset->setEnabled(chosen);
}

bool SettingsDialog::storeTimeout() {
    // An unchecked timeout is stored as 0 in seconds.
    TimePass::Setting setting{0, QStringLiteral("s")};
    if (m_usetimepassing->isChecked()) {
        // With no unit shown, the unit box says which one the number is in.
        const QString unit = !m_unit.isEmpty() ? m_unit
                             : m_xunits->currentText() == TimePass::millisecondsCaption()
                                 ? QStringLiteral("ms")
                                 : QStringLiteral("s");
        const Checked<int> ms = TimePass::milliseconds(m_xtime->text(), unit);
        // An unreadable or out-of-range number is reported as a warning. Nothing is written and
        // the dialog stays open.
        if (!ms.ok()) {
            m_dialogs.warning(this, tr("警告"), ms.error);
            return false;
        }
        setting = {ms.value, unit};
    }
    const SafeFile::Result written =
        SafeFile::writeText(timepassPath(), TimePass::line(setting) + QStringLiteral("\r\n"));
    if (!written.ok) {
        m_dialogs.error(this, caption(Purpose::Timeout),
                        tr("超时时间无法保存到“%1”：%2！").arg(timepassPath(), written.error));
        return false;
    }
    // The stored value and unit change only after the write succeeds, so a failed write keeps the
    // previous timeout in memory.
    m_stored = setting;
    m_unit = setting.unit;
    // Emitted only when the timeout has been saved, with the value in milliseconds.
    Q_EMIT timeoutChanged(setting.milliseconds);
    return true;
}

bool SettingsDialog::writeSetting(const QString& section, const QString& key, const QString& value) {
    const SafeFile::Result written = softquery().writeString(section, key, value);
    // On failure the error names the path of softquery.ini, and the caller leaves the dialog open.
    if (!written.ok)
        m_dialogs.error(this, caption(m_purpose),
                        tr("设置无法保存到“%1”：%2！").arg(softquery().path(), written.error));
    return written.ok;
}

void SettingsDialog::okClick() {
    bool stored = true;
    switch (m_purpose) {
        case Purpose::Timeout:
            stored = storeTimeout();
            break;
        case Purpose::DefaultMode:
            // When no button is checked, nothing is written and stored stays true, so the dialog
            // still hides.
            for (QRadioButton* button : m_modes) {
                if (button->isChecked())
                    stored = writeSetting(QStringLiteral("mode"), QStringLiteral("default"),
                                          button->property("modeTag").toString());
            }
            break;
        case Purpose::DefaultConfig:
            // An unchecked box writes an empty value, which clears the default. The text written
            // has the "name_n" form, which fillChoices matches the next time.
            stored =
                writeSetting(QStringLiteral("config"), QStringLiteral("default"),
                             m_usedefaultconfigset->isChecked() ? m_defaultconfig->currentText() : QString());
            break;
        case Purpose::DefaultStyle: {
            const bool on = m_usedefaultstyleset->isChecked();
            // The && stops early: if rdefault cannot be written, mdefault is not tried.
            stored = writeSetting(QStringLiteral("style"), QStringLiteral("rdefault"),
                                  on ? m_defaultrstyle->currentText() : QString()) &&
                     writeSetting(QStringLiteral("style"), QStringLiteral("mdefault"),
                                  on ? m_defaultmstyle->currentText() : QString());
            break;
        }
    }
    // Any failed write has already been reported, and the dialog stays open for another try.
    if (!stored)
        return;
    hide();
    Helper::gesture(m_help, QStringLiteral("Announce"));
}

void SettingsDialog::cancelClick() {
    hide();
}
