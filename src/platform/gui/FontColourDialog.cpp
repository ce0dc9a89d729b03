// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontColourDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace {
// The upper size bound, shared by the validator and by choice(). The lower bound is 1.
constexpr int kLargestSize = 999;
// The preset sizes listed in the size drop-down, in this order.
const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Red, green and blue only, with alpha not shown. For example, pure red gives "RGB(255,0,0)".
QString colourName(const QColor& c) {
    return QStringLiteral("RGB(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}
}  // namespace

// Every child widget is parented to the dialog, which owns and deletes them.
FontColourDialog::FontColourDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent),
      m_family(new QFontComboBox(this)),
      m_form(new QComboBox(this)),
      m_size(new QComboBox(this)),
      m_strikeOut(new QCheckBox(tr("删除线(&K)"), this)),
      m_underline(new QCheckBox(tr("下划线(&U)"), this)),
      m_colourButton(new QPushButton(this)),
      m_sample(new QLabel(tr("AaBbYyZz 随机数"), this)) {
    setObjectName(QStringLiteral("FontColourDialog"));
    setWindowTitle(tr("字体"));
    // setUpFields must run before showInitial, so the four forms and the size presets exist when
    // showInitial picks an index and a text.
    setUpFields();

    // The parts first, the layout last: the labels of the rows join the dialog when the layout takes them.
    QFormLayout* form = fieldRows();
    QGroupBox* effects = effectsGroup();
    QDialogButtonBox* buttons = okCancelButtons();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(effects);
    layout->addWidget(m_sample);
    layout->addWidget(buttons);

    // showInitial runs before the connects, so setting the fields triggers no slots. Its final
    // setColour updates the sample once, after every field is set.
    showInitial(initial);
    connect(m_colourButton, &QPushButton::clicked, this, &FontColourDialog::chooseColour);
    connect(m_family, &QFontComboBox::currentFontChanged, this, &FontColourDialog::updateSample);
    connect(m_form, &QComboBox::currentIndexChanged, this, &FontColourDialog::updateSample);
    // currentTextChanged also fires while the user types, so the sample follows each keystroke.
    connect(m_size, &QComboBox::currentTextChanged, this, &FontColourDialog::updateSample);
    connect(m_strikeOut, &QCheckBox::toggled, this, &FontColourDialog::updateSample);
    connect(m_underline, &QCheckBox::toggled, this, &FontColourDialog::updateSample);
    updateSample();
}

void FontColourDialog::setUpFields() {
    m_family->setObjectName(QStringLiteral("fontfamily"));
    m_form->setObjectName(QStringLiteral("fontform"));
    m_size->setObjectName(QStringLiteral("fontsize"));
    m_strikeOut->setObjectName(QStringLiteral("fontstrikeout"));
    m_underline->setObjectName(QStringLiteral("fontunderline"));
    m_colourButton->setObjectName(QStringLiteral("fontcolour"));
    m_sample->setObjectName(QStringLiteral("fontsample"));
    // The index encodes the form: 2 means bold and 1 means italic. showInitial and choice() both
    // rely on regular, italic, bold, bold italic being indexes 0 to 3.
    m_form->addItems({tr("常规"), tr("斜体"), tr("粗体"), tr("粗斜体")});
    m_size->setEditable(true);
    // The drop-downs' own line edits keep whole texts, as widgets/TextField does for the windows (that
    // folder sits above this one): the family list is editable from the start.
    for (QComboBox* combo : {static_cast<QComboBox*>(m_family), m_size})
        combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    for (const int size : kSizes)
        m_size->addItem(QString::number(size));
    // The validator limits typed text to 1..999. choice() still checks the value, because the text
    // can be empty or partly typed.
    m_size->setValidator(new QIntValidator(1, kLargestSize, m_size));
    // Typed sizes are not added to the preset list.
    m_size->setInsertPolicy(QComboBox::NoInsert);
    // The size is what was typed: an inline completion would read a typed "1" as the preset 10.
    m_size->setCompleter(nullptr);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumHeight(60);
    m_sample->setFrameShape(QFrame::StyledPanel);
    // Without auto-fill, the white Window colour that updateSample sets would not be painted
    // behind the sample.
    m_sample->setAutoFillBackground(true);
}

// Font, style and size, each beside its label.
QFormLayout* FontColourDialog::fieldRows() {
    auto* form = new QFormLayout;
    // The buddy makes each label's &-letter move focus to its field.
    const auto row = [form](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row(tr("字体(&F)："), m_family);
    row(tr("字型(&Y)："), m_form);
    row(tr("大小(&S)："), m_size);
    m_family->setAccessibleName(tr("字体"));
    m_form->setAccessibleName(tr("字型"));
    m_size->setAccessibleName(tr("大小"));
    return form;
}

// Strike-out, underline and the colour button.
QGroupBox* FontColourDialog::effectsGroup() {
    // The colour label is a child of the group box and sits beside the button it focuses.
    auto* effects = new QGroupBox(tr("效果"), this);
    auto* effectsLayout = new QHBoxLayout(effects);
    effectsLayout->addWidget(m_strikeOut);
    effectsLayout->addWidget(m_underline);
    auto* colourLabel = new QLabel(tr("颜色(&C)："), effects);
    colourLabel->setBuddy(m_colourButton);
    effectsLayout->addWidget(colourLabel);
    effectsLayout->addWidget(m_colourButton);
    return effects;
}

QDialogButtonBox* FontColourDialog::okCancelButtons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The standard button texts are replaced with translatable ones.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

// The dialog starts from the box's font and colour.
void FontColourDialog::showInitial(const FontChoice& initial) {
    m_family->setCurrentFont(initial.font);
    // For example, a bold upright font gives 2 and a bold italic font gives 3.
    m_form->setCurrentIndex((initial.font.bold() ? 2 : 0) + (initial.font.italic() ? 1 : 0));
    // pointSize() is -1 for a font sized in pixels, so such a font starts at 10.
    const int size = initial.font.pointSize() > 0 ? initial.font.pointSize() : 10;
    m_size->setCurrentText(QString::number(size));
    m_strikeOut->setChecked(initial.font.strikeOut());
    m_underline->setChecked(initial.font.underline());
    // An invalid initial colour starts as black.
    setColour(initial.colour.isValid() ? initial.colour : QColor(Qt::black));
}

FontChoice FontColourDialog::choice() const {
    // Only the family is taken from the combo. Every other attribute is rebuilt from the fields,
    // so other settings of the initial font are not carried over.
    QFont font(m_family->currentFont().family());
    bool ok = false;
    const int size = m_size->currentText().toInt(&ok);
    // Text that doesn't parse or falls outside 1..999 gives 10. For example, "" and "0" both give
    // 10, while "14" stays 14.
    font.setPointSize(ok && size >= 1 && size <= kLargestSize ? size : 10);
    // For example, index 3 gives italic (3 % 2 == 1) and bold (3 >= 2).
    font.setItalic(m_form->currentIndex() % 2 == 1);
    font.setBold(m_form->currentIndex() >= 2);
    font.setStrikeOut(m_strikeOut->isChecked());
    font.setUnderline(m_underline->isChecked());
    return {font, m_colour};
}

void FontColourDialog::setColour(const QColor& colour) {
    m_colour = colour;
    // A 16×16 swatch filled with the colour becomes the button's icon, and the button text shows
    // the colour's RGB name.
    QPixmap swatch(16, 16);
    swatch.fill(colour);
    m_colourButton->setIcon(QIcon(swatch));
    m_colourButton->setText(colourName(colour));
    m_colourButton->setAccessibleName(tr("颜色"));
    m_colourButton->setAccessibleDescription(colourName(colour));
    // The sample is redrawn with the new colour. During construction this is the first sample
    // update.
    updateSample();
}

void FontColourDialog::chooseColour() {
    // Cancelling returns an invalid colour, and the current colour is then kept.
    const QColor chosen = QColorDialog::getColor(m_colour, this, tr("颜色"));
    if (chosen.isValid())
        setColour(chosen);
}

void FontColourDialog::updateSample() {
    const FontChoice chosen = choice();
    m_sample->setFont(chosen.font);
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, chosen.colour);
    // The sample background is always white, whatever text colour is chosen.
    palette.setColor(QPalette::Window, Qt::white);
    m_sample->setPalette(palette);
}
