// SPDX-License-Identifier: GPL-3.0-or-later
#include "JobMessages.h"

#include <QCoreApplication>

#include "common/Tags.h"

namespace JobMessages {

namespace {
bool isRecordJob(const QString& jobTag) {
    return jobTag == JobTag::recordSet();
}
bool isDataJob(const QString& jobTag) {
    return jobTag == JobTag::dataSet();
}

// Translates at run time in the "JobMessages" context, the same context the table's
// QT_TRANSLATE_NOOP marks used.
QString shown(const char* text) {
    return QCoreApplication::translate("JobMessages", text);
}

// The whole sentences of one record or data operation, so that each is translated as a whole.
struct OperationTexts {
    // The tag is a UTF-16 literal, so it can be compared to a QString through QStringView without
    // conversion.
    const char16_t* tag;
    // True for operations run under the data-set job tag; false for those under the record-set
    // tag.
    bool dataJob;
    const char* pageTitle;
    const char* pageText;
    const char* cancelled;
    const char* timedOut;
};

// The MD5 conversion reports its time-out as a cancel.
constexpr OperationTexts kOperations[] = {
    {u"delrepeat", false, QT_TRANSLATE_NOOP("JobMessages", "正在删除重复项"),
     QT_TRANSLATE_NOOP("JobMessages", "正在删除随机数记录中的重复项，请稍后……"),
     QT_TRANSLATE_NOOP("JobMessages", "删除重复项已取消！"),
     QT_TRANSLATE_NOOP("JobMessages", "删除重复项超时！")},
    {u"addnewline", false, QT_TRANSLATE_NOOP("JobMessages", "正在批量换行"),
     QT_TRANSLATE_NOOP("JobMessages", "正在对随机数记录进行批量换行，请稍后……"),
     QT_TRANSLATE_NOOP("JobMessages", "批量换行已取消！"),
     QT_TRANSLATE_NOOP("JobMessages", "批量换行超时！")},
    {u"delnewline", false, QT_TRANSLATE_NOOP("JobMessages", "正在批量删除换行"),
     QT_TRANSLATE_NOOP("JobMessages", "正在批量删除随机数记录的换行，请稍后……"),
     QT_TRANSLATE_NOOP("JobMessages", "批量删除换行已取消！"),
     QT_TRANSLATE_NOOP("JobMessages", "批量删除换行超时！")},
    {u"converttomd5", false, QT_TRANSLATE_NOOP("JobMessages", "正在转换为MD5码"),
     QT_TRANSLATE_NOOP("JobMessages", "正在把随机数记录转换为MD5码，请稍后……"),
     QT_TRANSLATE_NOOP("JobMessages", "转MD5码已取消！"),
     QT_TRANSLATE_NOOP("JobMessages", "转MD5码已取消！")},
    {u"replaceone", true, QT_TRANSLATE_NOOP("JobMessages", "正在进行随机数替换"),
     QT_TRANSLATE_NOOP("JobMessages", "正在对随机数进行替换，请稍后……"),
     QT_TRANSLATE_NOOP("JobMessages", "随机数替换已取消！"),
     QT_TRANSLATE_NOOP("JobMessages", "随机数替换超时！")},
    {u"replaceall", true, QT_TRANSLATE_NOOP("JobMessages", "正在进行随机数替换"),
     QT_TRANSLATE_NOOP("JobMessages", "正在对随机数进行替换，请稍后……"),
     QT_TRANSLATE_NOOP("JobMessages", "随机数替换已取消！"),
     QT_TRANSLATE_NOOP("JobMessages", "随机数替换超时！")},
    {u"filter", true, QT_TRANSLATE_NOOP("JobMessages", "正在进行随机数筛选"),
     QT_TRANSLATE_NOOP("JobMessages", "正在对随机数进行筛选，请稍后……"),
     QT_TRANSLATE_NOOP("JobMessages", "随机数筛选已取消！"),
     QT_TRANSLATE_NOOP("JobMessages", "随机数筛选超时！")},
    {u"delfilter", true, QT_TRANSLATE_NOOP("JobMessages", "正在进行随机数筛除"),
     QT_TRANSLATE_NOOP("JobMessages", "正在对随机数进行筛除，请稍后……"),
     QT_TRANSLATE_NOOP("JobMessages", "随机数筛除已取消！"),
     QT_TRANSLATE_NOOP("JobMessages", "随机数筛除超时！")},
    {u"sort", true, QT_TRANSLATE_NOOP("JobMessages", "正在进行随机数排序"),
     QT_TRANSLATE_NOOP("JobMessages", "正在对随机数进行排序，请稍后……"),
     QT_TRANSLATE_NOOP("JobMessages", "随机数排序已取消！"),
     QT_TRANSLATE_NOOP("JobMessages", "随机数排序超时！")},
    {u"stat", true, QT_TRANSLATE_NOOP("JobMessages", "正在进行随机数统计"),
     QT_TRANSLATE_NOOP("JobMessages", "正在对随机数进行统计，请稍后……"),
     QT_TRANSLATE_NOOP("JobMessages", "随机数统计已取消！"),
     QT_TRANSLATE_NOOP("JobMessages", "随机数统计超时！")},
};

// A linear search that returns the first entry whose tag matches, or nullptr for an unknown tag.
// For example, "sort" finds the ninth entry.
const OperationTexts* operation(const QString& tag) {
    for (const OperationTexts& texts : kOperations) {
        if (tag == QStringView(texts.tag))
            return &texts;
    }
    return nullptr;
}

// The operation of a record or data job, when the tag belongs to that kind of job.
const OperationTexts* jobOperation(const QString& jobTag, const QString& tag) {
    const OperationTexts* texts = operation(tag);
    if (!texts)
        return nullptr;
    // An operation counts only under its own kind of job. For example, tag "sort" under the
    // record-set job tag gives nullptr.
    if (texts->dataJob ? isDataJob(jobTag) : isRecordJob(jobTag))
        return texts;
    return nullptr;
}
}  // namespace

// The wait page ignores the job kind. An unknown tag falls back to the generic texts below.
TitledText dealingPage(const QString& tag) {
    if (const OperationTexts* texts = operation(tag))
        return {shown(texts->pageTitle), shown(texts->pageText)};
    return {QCoreApplication::translate("JobMessages", "正在"),
            QCoreApplication::translate("JobMessages", "正在，请稍后……")};
}

// The title is always given. The text is empty when the tag is unknown or belongs to the other
// kind of job.
TitledText dealingCancel(const QString& jobTag, const QString& tag) {
    const OperationTexts* texts = jobOperation(jobTag, tag);
    return {QCoreApplication::translate("JobMessages", "生成取消"),
            texts ? shown(texts->cancelled) : QString()};
}

// A generation time-out ignores the tag entirely.
TitledText timeout(const QString& jobTag, const QString& tag) {
    if (jobTag == JobTag::randomMaking())
        return {QCoreApplication::translate("JobMessages", "生成超时"),
                QCoreApplication::translate("JobMessages", "随机数生成超时！")};
    // Record and data jobs share the processing title. Any other job tag gives an empty
    // TitledText, with empty title and text.
    if (isRecordJob(jobTag) || isDataJob(jobTag)) {
        const OperationTexts* texts = jobOperation(jobTag, tag);
        return {QCoreApplication::translate("JobMessages", "处理超时"),
                texts ? shown(texts->timedOut) : QString()};
    }
    return {};
}

TitledText makingCancel() {
    return {QCoreApplication::translate("JobMessages", "生成取消"),
            QCoreApplication::translate("JobMessages", "随机数生成已取消！")};
}

// GenerationDriver sends 0 when a generation begins and 1 when it finishes. Each of the four codes
// maps to a gesture name, and any other code gives an empty string.
QString signalGesture(int signal) {
    switch (signal) {
        case 0:
            return QStringLiteral("Writing");
        case 1:
            return QStringLiteral("GestureLeft");
        case 2:
            return QStringLiteral("Congratulate");
        case 3:
            return QStringLiteral("Sad");
        default:
            return {};
    }
}

// Only the first whole number on the first line counts. For example, "  45 x\nmore" trims to "45
// x" and gives 45. A first word of "0", "-5" or "abc" gives 0.
int timeoutInterval(const QString& timepassLine) {
    const QString line = timepassLine.section(u'\n', 0, 0).trimmed();
    const QString first = line.section(u' ', 0, 0);
    bool ok = false;
    const int interval = first.toInt(&ok);
    return ok && interval > 0 ? interval : 0;
}

}  // namespace JobMessages
