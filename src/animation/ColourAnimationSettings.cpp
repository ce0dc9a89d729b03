// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/ColourAnimationSettings.h"

#include <QStringList>

#include "platform/IniDocument.h"
#include "platform/IniFile.h"

namespace {
// One table entry per target. Both section() and targetOf() search it, so each target and its name
// are kept in one place.
struct SectionName {
    ColourAnimationSettings::Target target;
    const char16_t* name;
};
constexpr SectionName kSections[] = {
    {ColourAnimationSettings::Target::GenerationText, u"RandomValueFontColor"},
    {ColourAnimationSettings::Target::GenerationBackground, u"RandomValueBgColor"},
    {ColourAnimationSettings::Target::RecordText, u"RandRecordFontColor"},
    {ColourAnimationSettings::Target::RecordBackground, u"RandRecordBgColor"},
};

// Rejects text that IniValue::toInteger cannot read as well as numbers outside 0 … 255, such as
// "256" or "-1".
std::optional<int> colourPart(const QString& text) {
    const std::optional<int> value = IniValue::toInteger(text);
    if (!value || *value < 0 || *value > 255)
        return std::nullopt;
    return value;
}
}  // namespace

// A target missing from the table gives an empty section name.
QString ColourAnimationSettings::section(Target target) {
    for (const SectionName& entry : kSections)
        if (entry.target == target)
            return QString::fromUtf16(entry.name);
    return {};
}

bool ColourAnimationSettings::targetOf(const QString& section, Target& target) {
    for (const SectionName& entry : kSections) {
        // The match ignores case, so "randrecordbgcolor" gives RecordBackground. On no match,
        // `target` is left as it was.
        if (section.compare(QString::fromUtf16(entry.name), Qt::CaseInsensitive) == 0) {
            target = entry.target;
            return true;
        }
    }
    return false;
}

ColourAnimationSettings ColourAnimationSettings::read(const IniDocument& ini, Target target) {
    const QString name = section(target);
    ColourAnimationSettings colour;
    // Use stays false when the key is missing or is not a boolean value.
    if (const auto use = ini.value(name, u"Use"))
        colour.Use = IniValue::toBool(*use).value_or(false);
    colour.Time = AnimateTime::parse(ini.value(name, u"Time").value_or(QStringLiteral("0 s")));
    // A missing or non-integer ColorForm gives 0, which ColourCycle treats as a form that changes
    // no colour.
    colour.Form = IniValue::toInteger(ini.value(name, u"ColorForm").value_or(QString())).value_or(0);
    colour.ColorList = parseList(ini.value(name, u"ColorList").value_or(QString()));
    return colour;
}

bool ColourAnimationSettings::write(IniDocument& ini, Target target) const {
    const QString name = section(target);
    // Each setValue call stands before the `&&`, so every key is still written after an earlier
    // failure. The result is false if any one of them failed.
    bool ok = ini.setValue(name, u"Use", Use ? QStringLiteral("1") : QStringLiteral("0"));
    ok = ini.setValue(name, u"Time", Time.toText()) && ok;
    ok = ini.setValue(name, u"ColorForm", QString::number(Form)) && ok;
    ok = ini.setValue(name, u"ColorList", listText(ColorList)) && ok;
    return ok;
}

QList<AnimateRgb> ColourAnimationSettings::parseList(const QString& text) {
    QList<AnimateRgb> colours;
    // Example: "255,0,0|1,2|0,0,300" keeps only 255,0,0, because "1,2" has two parts and 300 is
    // out of range. An empty text splits into one empty entry, which is skipped, so the list comes
    // out empty.
    for (const QString& entry : text.split(u'|')) {
        const QStringList parts = entry.split(u',');
        if (parts.size() != 3)
            continue;
        const auto red = colourPart(parts.at(0));
        const auto green = colourPart(parts.at(1));
        const auto blue = colourPart(parts.at(2));
        if (red && green && blue)
            colours.append({*red, *green, *blue});
    }
    return colours;
}

// Written without spaces, in the form that parseList reads back.
QString ColourAnimationSettings::listText(const QList<AnimateRgb>& colours) {
    QStringList entries;
    for (const AnimateRgb& colour : colours)
        entries.append(QStringLiteral("%1,%2,%3").arg(colour.red).arg(colour.green).arg(colour.blue));
    return entries.join(u'|');
}
