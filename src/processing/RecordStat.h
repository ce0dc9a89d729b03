// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

// The statistics request, in this order: the way, then the six lines asked for.
struct StatInfo {
    int Way = 1;  // 1 by value ("以数值统计"), 2 by characters ("以字符统计")
    bool RecordCount = false;
    bool RowCount = false;
    bool MinValue = false;
    bool MaxValue = false;
    bool Average = false;  // by value only
    bool Sum = false;      // by value only

    friend bool operator==(const StatInfo&, const StatInfo&) = default;
};

namespace RecordData {

// The statistics lines of the record for the request, in order ("总数量：", "总行数：", "最小值：",
// "最大值：", "平均数：", "总和："), each only when asked for. By value, the numbers are exact decimals;
// items that are no numbers are left out of minimum, maximum, average and sum, and a last line says how
// many were left out. A record without items gives the count lines only.
QStringList statistics(QString RecordText, const StatInfo& XStat);
// The same on the record's UTF-8 bytes, which are joined in place.
QStringList statistics(std::span<char> record, const StatInfo& XStat);

// The line that reports items left out of a statistics by value.
QString leftOutLine(qsizetype count);

}  // namespace RecordData
