// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureModeWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "FileListPanel.h"
#include "ModeWidgets.h"
#include "PictureResultWindow.h"
#include "PictureView.h"
#include "common/RandomSource.h"
#include "forms/IntervalUnits.h"
#include "modes/PictureLoader.h"
#include "platform/gui/PlatformServices.h"
#include "widgets/InputLimit.h"
#include "widgets/TextField.h"

namespace {

// These unit names fill the unit list in order: index 0 is seconds and index 1 is milliseconds.
// inputs() and unitChanged() depend on that order.
QString seconds() {
    return PictureModeWindow::tr("秒");
}
QString milliseconds() {
    return PictureModeWindow::tr("毫秒");
}

// The dialog request has a title, an empty second field, the filter list and an empty last field.
// The first filter offers every listed format at once.
FileDialogRequest imageDialog() {
    return {PictureModeWindow::tr("添加图片"),
            QString(),
            {PictureModeWindow::tr(
                 "所有支持的图片格式 (*.gif *.png *.jpg *.jpeg *.bmp *.tif *.tiff *.ico *.emf *.wmf)"),
             PictureModeWindow::tr("GIF文件 (*.gif)"), PictureModeWindow::tr("PNG文件 (*.png)"),
             PictureModeWindow::tr("JPEG文件 (*.jpg *.jpeg)"), PictureModeWindow::tr("BMP位图文件 (*.bmp)"),
             PictureModeWindow::tr("TIFF文件 (*.tif *.tiff)"), PictureModeWindow::tr("ICO图标文件 (*.ico)"),
             PictureModeWindow::tr("EMF文件 (*.emf)"), PictureModeWindow::tr("WMF文件 (*.wmf)")},
            QString()};
}

}  // namespace

// The loader is parented to the window. Each timer tick tries a new pick, and each finished read
// is shown through pictureLoaded.
PictureModeWindow::PictureModeWindow(ModeEnvironment& environment, QWidget* parent)
    : ReadModeWindow(environment, ModeInfos::of(ModeKind::Image), std::make_unique<PictureResultWindow>(),
                     parent),
      m_loader(new PictureLoader(this)) {
    setContent(createContent());
    connect(result().looptime(), &QTimer::timeout, this, &PictureModeWindow::timerTick);
    connect(m_loader, &PictureLoader::loaded, this, &PictureModeWindow::pictureLoaded);
}

// The cast holds because the constructor always hands the base a PictureResultWindow.
PictureResultWindow& PictureModeWindow::result() const {
    return static_cast<PictureResultWindow&>(resultWindow());
}

QWidget* PictureModeWindow::createContent() {
    auto* content = new QWidget;
    auto* group = new QGroupBox(tr("请设置图片列表和图片选项"), content);
    group->setObjectName(QStringLiteral("info"));
    m_list = new FileListPanel(QStringLiteral("imgitem"), tr("图片列表："), imageDialog(),
                               *environment().services.dialogs, group);

    auto* options = new QGroupBox(tr("图片选项："), group);
    options->setObjectName(QStringLiteral("imgoption"));
    m_showname = ModeWidgets::checkBox(options, QStringLiteral("showname"), tr("显示图片名称"), false);
    m_imgactive = ModeWidgets::checkBox(options, QStringLiteral("imgactive"), tr("自动进行图片变换"), false);
    m_activetime = new QLabel(tr("交替间隔："), options);
    m_activetime->setObjectName(QStringLiteral("activetime"));
    m_xtime = new TextField(options);
    m_xtime->setObjectName(QStringLiteral("xtime"));
    m_xtime->setAccessibleName(tr("交替间隔："));
    m_activetime->setBuddy(m_xtime);
    ModeWidgets::inputMethodOff(m_xtime);
    InputLimit::installNumberFilter(m_xtime, 1);
    m_xunits = new QComboBox(options);
    m_xunits->setObjectName(QStringLiteral("xunits"));
    m_xunits->addItems({seconds(), milliseconds()});
    m_xunits->setAccessibleName(tr("交替间隔单位"));
    // The interval label, edit and unit list start disabled and follow the state of the
    // auto-change box from then on.
    for (QWidget* part : {static_cast<QWidget*>(m_activetime), static_cast<QWidget*>(m_xtime),
                          static_cast<QWidget*>(m_xunits)})
        part->setEnabled(false);
    connect(m_imgactive, &QCheckBox::toggled, this, [this](bool on) {
        m_activetime->setEnabled(on);
        m_xtime->setEnabled(on);
        m_xunits->setEnabled(on);
    });
    // Switching the unit rewrites the number in the new unit, so that the interval keeps the same
    // length of time.
    connect(m_xunits, &QComboBox::currentIndexChanged, this, &PictureModeWindow::unitChanged);

    auto* optionRow = new QHBoxLayout(options);
    optionRow->addWidget(m_showname);
    optionRow->addWidget(m_imgactive);
    optionRow->addStretch();
    optionRow->addWidget(m_activetime);
    optionRow->addWidget(m_xtime);
    optionRow->addWidget(m_xunits);

    auto* inner = new QVBoxLayout(group);
    inner->addWidget(m_list);
    inner->addWidget(options);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    return content;
}

// Stopping only halts the timer; a read already in progress still finishes and is shown.
void PictureModeWindow::stopWork() {
    result().looptime()->stop();
}

bool PictureModeWindow::loading() const {
    return m_loader->busy();
}

// Index 1 is milliseconds, so the text is converted toward milliseconds when that item is chosen
// and toward seconds otherwise.
void PictureModeWindow::unitChanged() {
    const bool toMs = m_xunits->currentIndex() == 1;
    m_xtime->setText(IntervalUnits::convert(m_xtime->text(), toMs));
}

PictureModeForm::Inputs PictureModeWindow::inputs() const {
    // The last field is true when the unit is seconds, that is, when the list is at index 0.
    return {m_list->rowCount(), m_imgactive->isChecked(), m_xtime->text(), m_xunits->currentIndex() == 0};
}

// A failed check ends here with nothing shown and the timer untouched. Otherwise one picture is
// picked at once, and the row count is kept for the ticks that follow.
void PictureModeWindow::start() {
    if (!validate())
        return;
    const PictureModeForm::Inputs in = inputs();
    m_rows = m_list->rowCount();
    showPick(m_rows);
    QTimer* timer = result().looptime();
    // The interval is set before the timer starts. Without alternation the timer is stopped, so a
    // run left from an earlier start does not go on.
    if (in.alternate) {
        timer->setInterval(PictureModeForm::intervalMs(in));
        timer->start();
    } else {
        timer->stop();
    }
}

// Each tick picks from the row count saved at the last start, not from the list's current size.
void PictureModeWindow::timerTick() {
    // A picture still being read lets this change go by rather than piling up behind it.
    if (m_loader->busy())
        return;
    showPick(m_rows);
}

// Nothing happens for an empty list. The check for rows <= 0 also keeps the unsigned cast from
// turning a negative count into a large one.
void PictureModeWindow::showPick(int rows) {
    if (rows <= 0)
        return;
    const int row = int(random().below(std::uint32_t(rows)));
    const QString path = m_list->path(row);
    // An empty path or a missing file starts no read, so pictureLoaded is not called and the
    // window keeps its picture.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;  // picture and name stay as they are
    // The list name is stored before the read starts, because pictureLoaded receives only the
    // path.
    m_pendingName = m_list->name(row);
    // Read no larger than the screen can show: a huge picture costs no more than the window needs.
    const QScreen* where = result().screen();
    // The bound is in device pixels, for example a 1920x1080 screen at ratio 1.5 gives 2880x1620.
    // A window with no screen falls back to 1920x1080.
    const QSize bound = where ? where->size() * where->devicePixelRatio() : QSize(1920, 1080);
    m_loader->load(path, bound);
}

// An empty list name falls back to the file name. The name label is emptied when names are not to
// be shown, and a failed read puts its error text in place of the picture.
void PictureModeWindow::pictureLoaded(const QString& path, const DecodedPicture& picture) {
    const QString name = m_pendingName.isEmpty() ? QFileInfo(path).fileName() : m_pendingName;
    result().imgname()->setText(m_showname->isChecked() ? name : QString());
    if (picture.ok())
        result().imgshow()->setPicture(picture.image, name);
    else
        result().imgshow()->setMessage(picture.error, name);
}
