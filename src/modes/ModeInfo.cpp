// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeInfo.h"

#include <Qt>

#include "common/Tags.h"
#include "engine/AdvancedParams.h"

namespace {

struct Row {
    ModeKind kind = ModeKind::Range;
    const char16_t* captionMode = u"";
    QString tag{};                  // the job's mode tag; empty: the window starts no job
    QString menuName{};             // its item in the mode menu; empty: the tag
    bool startsJobCaption = false;  // "生成随机数" rather than "开始"
    bool configAdding = false;
    bool animateMenu = false;
    bool configT = false;   // "配置(&T)"
    bool helperS = false;   // "显示助手(&S)"
    bool mathM = false;     // "出题模式(&M)"
    bool mathCalc = false;  // submenu named "mathcalculating"
    QList<int> contexts{};
};

// Each row names only what differs from the defaults above.
QList<ModeInfo> build() {
    using namespace AdvancedContext;
    const QList<Row> rows = {
        {.kind = ModeKind::Range,
         .captionMode = u"范围模式",
         .tag = ModeTag::range(),
         .startsJobCaption = true,
         .configAdding = true,
         .animateMenu = true,
         .contexts = {RangeNumbers, RangeCharacters}},
        {.kind = ModeKind::List,
         .captionMode = u"列举模式",
         .tag = ModeTag::list(),
         .startsJobCaption = true,
         .configAdding = true,
         .animateMenu = true,
         .configT = true,
         .contexts = {List}},
        {.kind = ModeKind::MultiDimension,
         .captionMode = u"多维模式",
         .tag = ModeTag::multiDimension(),
         .startsJobCaption = true,
         .configAdding = true,
         .animateMenu = true,
         .helperS = true,
         .contexts = {MultiDimension}},
        {.kind = ModeKind::Password,
         .captionMode = u"密码模式",
         .tag = ModeTag::password(),
         .startsJobCaption = true,
         .configAdding = true,
         .animateMenu = true,
         .configT = true,
         .mathM = true,
         .contexts = {Password}},
        {.kind = ModeKind::Combination,
         .captionMode = u"组合模式",
         .tag = ModeTag::combination(),
         .startsJobCaption = true,
         .configAdding = true,
         .animateMenu = true,
         .helperS = true,
         .contexts = {Combination}},
        {.kind = ModeKind::Image, .captionMode = u"图片模式", .menuName = ModeTag::image()},
        {.kind = ModeKind::Audio, .captionMode = u"音频模式", .menuName = ModeTag::audio()},
        {.kind = ModeKind::File, .captionMode = u"文件模式", .menuName = ModeTag::file()},
        {.kind = ModeKind::Arithmetic,
         .captionMode = u"四则运算模式",
         .tag = ModeTag::arithmetic(),
         .configAdding = true,
         .configT = true,
         .mathM = true,
         .mathCalc = true},
        {.kind = ModeKind::Equation,
         .captionMode = u"一次方程模式",
         .tag = ModeTag::equations(),
         .configAdding = true,
         .configT = true,
         .mathM = true,
         .mathCalc = true},
    };
    QList<ModeInfo> infos;
    for (const Row& row : rows) {
        ModeInfo info;
        info.kind = row.kind;
        info.caption = QStringLiteral("Zorvane V1.7 [") + QString::fromUtf16(row.captionMode) + u']';
        info.tag = row.tag;
        info.menuName = row.menuName.isEmpty() ? row.tag : row.menuName;
        info.generateCaption = row.startsJobCaption ? QStringLiteral("生成随机数") : QStringLiteral("开始");
        info.hasConfigAdding = row.configAdding;
        info.hasAnimateMenu = row.animateMenu;
        info.configCaption = row.configT ? QStringLiteral("配置(&T)") : QStringLiteral("配置(&C)");
        info.helperCaption = row.helperS ? QStringLiteral("显示助手(&S)") : QStringLiteral("显示助手(&H)");
        info.mathCaption = row.mathM ? QStringLiteral("出题模式(&M)") : QStringLiteral("出题模式(&T)");
        info.mathMenuName = row.mathCalc ? QStringLiteral("mathcalculating") : QStringLiteral("mathtesting");
        info.advancedContexts = row.contexts;
        infos.append(info);
    }
    return infos;
}

}  // namespace

int ModeInfo::generateKey() const {
    return kind == ModeKind::Equation ? Qt::Key_F3 : Qt::Key_F1;
}

namespace ModeInfos {

const QList<ModeInfo>& all() {
    static const QList<ModeInfo> infos = build();
    return infos;
}

const ModeInfo& of(ModeKind kind) {
    return all().at(static_cast<int>(kind));
}

const ModeInfo* byName(const QString& name) {
    for (const ModeInfo& info : all())
        if (info.menuName == name || (!info.tag.isEmpty() && info.tag == name))
            return &info;
    return nullptr;
}

}  // namespace ModeInfos
