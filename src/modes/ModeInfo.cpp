#include "ModeInfo.h"

#include <Qt>

#include "engine/AdvancedParams.h"

namespace {

struct Row {
    ModeKind kind;
    const char16_t* captionMode;
    const char16_t* tag;
    const char16_t* menuName;
    bool startsJobCaption;  // "生成随机数" rather than "开始"
    bool configAdding;
    bool animateMenu;
    bool swappedHelpAbout;
    bool swappedColours;
    bool configT;   // "配置(&T)"
    bool helperS;   // "显示助手(&S)"
    bool mathM;     // "出题模式(&M)"
    bool mathCalc;  // submenu named "mathcalculating"
    QList<int> contexts;
};

QList<ModeInfo> build() {
    using namespace AdvancedContext;
    const QList<Row> rows = {
        {ModeKind::Range,
         u"范围模式",
         u"fwmode",
         u"fwmode",
         true,
         true,
         true,
         false,
         false,
         false,
         false,
         false,
         false,
         {RangeNumbers, RangeCharacters}},
        {ModeKind::List,
         u"列举模式",
         u"ljmode",
         u"ljmode",
         true,
         true,
         true,
         false,
         false,
         true,
         false,
         false,
         false,
         {List}},
        {ModeKind::MultiDimension,
         u"多维模式",
         u"dwmode",
         u"dwmode",
         true,
         true,
         true,
         false,
         false,
         false,
         true,
         false,
         false,
         {MultiDimension}},
        {ModeKind::Password,
         u"密码模式",
         u"pwmode",
         u"pwmode",
         true,
         true,
         true,
         false,
         false,
         true,
         false,
         true,
         false,
         {Password}},
        {ModeKind::Combination,
         u"组合模式",
         u"cpmode",
         u"cpmode",
         true,
         true,
         true,
         false,
         true,
         false,
         true,
         false,
         false,
         {Combination}},
        {ModeKind::Image,
         u"图片模式",
         u"",
         u"imgmode",
         false,
         false,
         false,
         true,
         false,
         false,
         false,
         false,
         false,
         {}},
        {ModeKind::Audio,
         u"音频模式",
         u"",
         u"sdmode",
         false,
         false,
         false,
         true,
         false,
         false,
         false,
         false,
         false,
         {}},
        {ModeKind::File,
         u"文件模式",
         u"",
         u"flmode",
         false,
         false,
         false,
         true,
         false,
         false,
         false,
         false,
         false,
         {}},
        {ModeKind::Arithmetic,
         u"四则运算模式",
         u"fcmode",
         u"fcmode",
         false,
         true,
         false,
         true,
         false,
         true,
         false,
         true,
         true,
         {}},
        {ModeKind::Equation,
         u"一次方程模式",
         u"eqmode",
         u"eqmode",
         false,
         true,
         false,
         false,
         false,
         true,
         false,
         true,
         true,
         {}},
    };
    QList<ModeInfo> infos;
    for (const Row& row : rows) {
        ModeInfo info;
        info.kind = row.kind;
        info.caption = QStringLiteral("Zorvane V1.7 [") + QString::fromUtf16(row.captionMode) + u']';
        info.tag = QString::fromUtf16(row.tag);
        info.menuName = QString::fromUtf16(row.menuName);
        info.generateCaption = row.startsJobCaption ? QStringLiteral("生成随机数") : QStringLiteral("开始");
        info.hasConfigAdding = row.configAdding;
        info.hasAnimateMenu = row.animateMenu;
        info.swappedHelpAbout = row.swappedHelpAbout;
        info.swappedColourItems = row.swappedColours;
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
