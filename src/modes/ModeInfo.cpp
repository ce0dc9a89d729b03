// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeInfo.h"

#include <QCoreApplication>
#include <Qt>

#include "common/Tags.h"
#include "engine/AdvancedParams.h"

namespace {

// One table row before it is expanded into a ModeInfo. Its flags default to false and its texts to
// empty, unlike ModeInfo's own defaults, so a row that leaves out configAdding or animateMenu gets
// false.
struct Row {
    ModeKind kind = ModeKind::Range;
    const char* captionMode = "";
    QString tag{};                  // the job's mode tag; empty: the window starts no job
    QString menuName{};             // its item in the mode menu; empty: the tag
    bool startsJobCaption = false;  // "生成随机数" rather than "开始"
    bool configAdding = false;
    bool animateMenu = false;
    bool configT = false;   // "配置(&T)"
    bool helperS = false;   // "显示助手(&S)"
    bool mathM = false;     // "出题模式(&M)"
    bool mathCalc = false;  // submenu named "mathcalculating"
    // These AdvancedContext values are copied into advancedContexts. Rows that don't set them
    // leave the list empty.
    QList<int> contexts{};
};

// Each row names only what differs from the defaults above.
QList<Row> rows() {
    using namespace AdvancedContext;
    // The rows must follow the ModeKind order, because ModeInfos::of indexes all() by the enum's
    // integer value. For example, Equation (9) reads the tenth row. QT_TRANSLATE_NOOP only marks
    // the Chinese text for extraction, and the row keeps it untranslated.
    return {
        {.kind = ModeKind::Range,
         .captionMode = QT_TRANSLATE_NOOP("ModeInfo", "范围模式"),
         .tag = ModeTag::range(),
         .startsJobCaption = true,
         .configAdding = true,
         .animateMenu = true,
         .contexts = {RangeNumbers, RangeCharacters}},
        {.kind = ModeKind::List,
         .captionMode = QT_TRANSLATE_NOOP("ModeInfo", "列举模式"),
         .tag = ModeTag::list(),
         .startsJobCaption = true,
         .configAdding = true,
         .animateMenu = true,
         .configT = true,
         .contexts = {List}},
        {.kind = ModeKind::MultiDimension,
         .captionMode = QT_TRANSLATE_NOOP("ModeInfo", "多维模式"),
         .tag = ModeTag::multiDimension(),
         .startsJobCaption = true,
         .configAdding = true,
         .animateMenu = true,
         .helperS = true,
         .contexts = {MultiDimension}},
        {.kind = ModeKind::Password,
         .captionMode = QT_TRANSLATE_NOOP("ModeInfo", "密码模式"),
         .tag = ModeTag::password(),
         .startsJobCaption = true,
         .configAdding = true,
         .animateMenu = true,
         .configT = true,
         .mathM = true,
         .contexts = {Password}},
        {.kind = ModeKind::Combination,
         .captionMode = QT_TRANSLATE_NOOP("ModeInfo", "组合模式"),
         .tag = ModeTag::combination(),
         .startsJobCaption = true,
         .configAdding = true,
         .animateMenu = true,
         .helperS = true,
         .contexts = {Combination}},
        {.kind = ModeKind::Image,
         .captionMode = QT_TRANSLATE_NOOP("ModeInfo", "图片模式"),
         .menuName = ModeTag::image()},
        {.kind = ModeKind::Audio,
         .captionMode = QT_TRANSLATE_NOOP("ModeInfo", "音频模式"),
         .menuName = ModeTag::audio()},
        {.kind = ModeKind::File,
         .captionMode = QT_TRANSLATE_NOOP("ModeInfo", "文件模式"),
         .menuName = ModeTag::file()},
        {.kind = ModeKind::Arithmetic,
         .captionMode = QT_TRANSLATE_NOOP("ModeInfo", "四则运算模式"),
         .tag = ModeTag::arithmetic(),
         .configAdding = true,
         .configT = true,
         .mathM = true,
         .mathCalc = true},
        {.kind = ModeKind::Equation,
         .captionMode = QT_TRANSLATE_NOOP("ModeInfo", "一次方程模式"),
         .tag = ModeTag::equations(),
         .configAdding = true,
         .configT = true,
         .mathM = true,
         .mathCalc = true},
    };
}

// A row's menu name falls back to its tag. Range has no menuName, so its menu item is named
// ModeTag::range(). Image has no tag, so its startsJob() is false and its menu name is
// ModeTag::image().
ModeInfo infoOf(const Row& row) {
    ModeInfo info;
    info.kind = row.kind;
    info.modeName = QString::fromUtf8(row.captionMode);
    // The caption is built from the untranslated modeName. shownCaption() builds the same form
    // with the translated name.
    info.caption = QStringLiteral("Zorvane V1.7 [") + info.modeName + u']';
    info.tag = row.tag;
    info.menuName = row.menuName.isEmpty() ? row.tag : row.menuName;
    info.generateCaption = row.startsJobCaption
                               ? QString::fromUtf8(QT_TRANSLATE_NOOP("ModeInfo", "生成随机数"))
                               : QString::fromUtf8(QT_TRANSLATE_NOOP("ModeInfo", "开始"));
    info.hasConfigAdding = row.configAdding;
    info.hasAnimateMenu = row.animateMenu;
    info.configCaption = row.configT ? QString::fromUtf8(QT_TRANSLATE_NOOP("ModeInfo", "配置(&T)"))
                                     : QString::fromUtf8(QT_TRANSLATE_NOOP("ModeInfo", "配置(&C)"));
    info.helperCaption = row.helperS ? QString::fromUtf8(QT_TRANSLATE_NOOP("ModeInfo", "显示助手(&S)"))
                                     : QString::fromUtf8(QT_TRANSLATE_NOOP("ModeInfo", "显示助手(&H)"));
    info.mathCaption = row.mathM ? QString::fromUtf8(QT_TRANSLATE_NOOP("ModeInfo", "出题模式(&M)"))
                                 : QString::fromUtf8(QT_TRANSLATE_NOOP("ModeInfo", "出题模式(&T)"));
    // This name becomes the objectName of the math submenu that ModeMenus creates, so Arithmetic
    // and Equation name it differently from the other eight windows.
    info.mathMenuName = row.mathCalc ? QStringLiteral("mathcalculating") : QStringLiteral("mathtesting");
    info.advancedContexts = row.contexts;
    return info;
}

// Expands each row in table order, keeping the ModeKind indexing that of() relies on.
QList<ModeInfo> build() {
    QList<ModeInfo> infos;
    for (const Row& row : rows())
        infos.append(infoOf(row));
    return infos;
}

}  // namespace

QString ModeInfo::shownCaption() const {
    return QStringLiteral("Zorvane V1.7 [") + shown(modeName) + u']';
}

// The UTF-8 bytes of the Chinese text are the lookup key in the "ModeInfo" context, the same
// context the table's QT_TRANSLATE_NOOP marks use. Text with no translation comes back unchanged.
QString ModeInfo::shown(const QString& text) {
    return QCoreApplication::translate("ModeInfo", text.toUtf8().constData());
}

// Only the linear-equation window differs; all nine others use F1.
int ModeInfo::generateKey() const {
    return kind == ModeKind::Equation ? Qt::Key_F3 : Qt::Key_F1;
}

namespace ModeInfos {

// The function-local static is built on the first call and lives until the program ends, so the
// references from of() and the pointers from byName() stay valid.
const QList<ModeInfo>& all() {
    static const QList<ModeInfo> infos = build();
    return infos;
}

// The value is used as a list index, which relies on the table order described in rows().
const ModeInfo& of(ModeKind kind) {
    return all().at(static_cast<int>(kind));
}

// Returns the first match in ModeKind order. A window's menu name is never empty, and the tag test
// skips empty tags, so an empty name returns nullptr.
const ModeInfo* byName(const QString& name) {
    for (const ModeInfo& info : all())
        if (info.menuName == name || (!info.tag.isEmpty() && info.tag == name))
            return &info;
    return nullptr;
}

}  // namespace ModeInfos
