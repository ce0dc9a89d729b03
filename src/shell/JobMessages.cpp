// SPDX-License-Identifier: GPL-3.0-or-later
#include "JobMessages.h"

#include "common/Tags.h"

namespace JobMessages {

namespace {
// A job's kind is recognised only by exact equality with the JobTag constants.
bool isRecordJob(const QString& jobTag) {
    return jobTag == JobTag::recordSet();
}
bool isDataJob(const QString& jobTag) {
    return jobTag == JobTag::dataSet();
}

// The verb phrase of a data operation, as its messages use it.
QString dataNoun(const QString& tag) {
    // The two replace tags share one phrase. An unknown tag yields an empty string, which the
    // callers take as "no message".
    if (tag == u"replaceone" || tag == u"replaceall")
        return QStringLiteral("随机数替换");
    if (tag == u"filter")
        return QStringLiteral("随机数筛选");
    if (tag == u"delfilter")
        return QStringLiteral("随机数筛除");
    if (tag == u"sort")
        return QStringLiteral("随机数排序");
    if (tag == u"stat")
        return QStringLiteral("随机数统计");
    return {};
}

// Only the four record operations have phrases; any other tag yields an empty string.
QString recordNoun(const QString& tag) {
    if (tag == u"delrepeat")
        return QStringLiteral("删除重复项");
    if (tag == u"addnewline")
        return QStringLiteral("批量换行");
    if (tag == u"delnewline")
        return QStringLiteral("批量删除换行");
    if (tag == u"converttomd5")
        return QStringLiteral("转MD5码");
    return {};
}
}  // namespace

TitledText dealingPage(const QString& tag) {
    // Record operations get fixed texts. Data operations are built from dataNoun below.
    if (tag == u"delrepeat")
        return {QStringLiteral("正在删除重复项"), QStringLiteral("正在删除随机数记录中的重复项，请稍后……")};
    if (tag == u"addnewline")
        return {QStringLiteral("正在批量换行"), QStringLiteral("正在对随机数记录进行批量换行，请稍后……")};
    if (tag == u"delnewline")
        return {QStringLiteral("正在批量删除换行"), QStringLiteral("正在批量删除随机数记录的换行，请稍后……")};
    if (tag == u"converttomd5")
        return {QStringLiteral("正在转换为MD5码"), QStringLiteral("正在把随机数记录转换为MD5码，请稍后……")};
    const QString noun = dataNoun(tag);
    if (!noun.isEmpty()) {
        // "随机数替换" → "正在进行随机数替换" / "正在对随机数进行替换，请稍后……"
        return {QStringLiteral("正在进行") + noun,
                QStringLiteral("正在对随机数进行") + noun.mid(3) + QStringLiteral("，请稍后……")};
    }
    // An unknown tag still gets a title and a text, only with no operation named.
    return {QStringLiteral("正在"), QStringLiteral("正在，请稍后……")};
}

TitledText dealingCancel(const QString& jobTag, const QString& tag) {
    // The job tag selects the phrase table. A record tag under a data job, or the other way round,
    // therefore finds no phrase, and the message text is empty while the title stays.
    const QString noun = isRecordJob(jobTag) ? recordNoun(tag)
                         : isDataJob(jobTag) ? dataNoun(tag)
                                             : QString();
    return {QStringLiteral("生成取消"), noun.isEmpty() ? QString() : noun + QStringLiteral("已取消！")};
}

TitledText timeout(const QString& jobTag, const QString& tag) {
    // A random-making job gets fixed texts whatever its tag.
    if (jobTag == JobTag::randomMaking())
        return {QStringLiteral("生成超时"), QStringLiteral("随机数生成超时！")};
    if (isRecordJob(jobTag)) {
        // The MD5 conversion reports its time-out as a cancel.
        if (tag == u"converttomd5")
            return {QStringLiteral("处理超时"), QStringLiteral("转MD5码已取消！")};
        const QString noun = recordNoun(tag);
        // An unknown record tag gives a title with an empty message.
        return {QStringLiteral("处理超时"), noun.isEmpty() ? QString() : noun + QStringLiteral("超时！")};
    }
    if (isDataJob(jobTag)) {
        const QString noun = dataNoun(tag);
        return {QStringLiteral("处理超时"), noun.isEmpty() ? QString() : noun + QStringLiteral("超时！")};
    }
    // An unrecognised job gets an empty title and an empty text.
    return {};
}

TitledText makingCancel() {
    return {QStringLiteral("生成取消"), QStringLiteral("随机数生成已取消！")};
}

QString signalGesture(int signal) {
    // Only signals 0 to 3 have gesture names; any other number gives an empty string.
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

int timeoutInterval(const QString& timepassLine) {
    // Only the first line counts, trimmed, and only its first space-separated field. For example,
    // "30 秒\nmore" gives 30, "abc" gives 0 because parsing fails, and "-5" gives 0.
    const QString line = timepassLine.section(u'\n', 0, 0).trimmed();
    const QString first = line.section(u' ', 0, 0);
    bool ok = false;
    const int interval = first.toInt(&ok);
    // 0 stands for "no usable interval": it covers unparsable text and any value that is not
    // positive.
    return ok && interval > 0 ? interval : 0;
}

}  // namespace JobMessages
