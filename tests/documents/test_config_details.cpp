// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "documents/ConfigDetails.h"
#include "platform/XmlFile.h"

// The details text of every mode, line by line as the center shows it.
class TestConfigDetails : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Checks the detail lines that ConfigDetails::lines builds from a configuration XML element,
    // one data row per mode. Each expected list starts with the same four header lines: the config
    // number, the name, the mode and a details heading; after that come indented lines that depend
    // on the mode's BaseInfo, RanCount, RecordInfo and HighInfo children. lines parses the row's
    // XML with XmlFile::parse, fails with the parser's error text if parsing fails, and then
    // compares the result for config number 2 with the expected list. Indentation grows by two
    // spaces per level, and an element left out of the XML adds no line.
    void lines_data() {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("expected");
        // head holds the three fixed first lines; header appends the mode to the third line and
        // adds the details heading as the fourth.
        const QStringList head = {"配置编号：2", "配置名称：名", "生成模式："};
        const auto header = [&head](const QString& mode) {
            QStringList lines = head;
            lines[2] += mode;
            lines.append("详细参数：");
            return lines;
        };
        // Only the set flag, newline, gets a line; Remove Form 2 is shown as a range exclusion
        // with its Content, and AddZero shows its two widths.
        QTest::newRow("range, newline only, exclusion and zero fill")
            << "<Config Name=\"名\" Mode=\"数值范围模式\"><BaseInfo Smallest=\"1\" Biggest=\"9\" "
               "Precision=\"0.1\"/>"
               "<RanCount Count=\"3\"/><RecordInfo AllowRepeat=\"0\" AllowNewLine=\"1\"/><HighInfo "
               "Remove=\"1\" "
               "AddZero=\"1\"><Remove Form=\"2\" Content=\"1 5\"/><AddZero Front=\"3\" "
               "Behind=\"2\"/></HighInfo></Config>"
            << header("数值范围模式") + QStringList{"  最小值：1    最大值：9    精确度：0.1",
                                                    "  生成的随机数数量：3",
                                                    "  换行记录",
                                                    "  排除随机数：",
                                                    "    指定范围内的随机数：1 5",
                                                    "  随机数补零：",
                                                    "    小数点前保留位数：3    小数点后保留位数：2"};
        // With Form 9 the exclusion heading is printed without a detail line; AddZero 0 prints no
        // padding block, and both set flags are joined on one line.
        QTest::newRow("characters, both flags")
            << "<Config Name=\"名\" Mode=\"字符范围模式\"><BaseInfo SmallestChar=\"a\" "
               "BiggestChar=\"z\"/><RanCount "
               "Count=\"1\"/><RecordInfo AllowRepeat=\"1\" AllowNewLine=\"1\"/><HighInfo Remove=\"1\" "
               "AddZero=\"0\">"
               "<Remove Form=\"9\" Content=\"\"/></HighInfo></Config>"
            << header("字符范围模式") + QStringList{"  最小字符：a    最大字符：z    ",
                                                    "  生成的随机数数量：1", "  允许重复，换行记录",
                                                    "  排除随机数："};
        // With UseRows 0 the items stay on the same line as their label.
        QTest::newRow("list on one line, repeat only")
            << "<Config Name=\"名\" Mode=\"列举模式\"><BaseInfo Item=\"红 黄\" UseRows=\"0\"/><RanCount "
               "Count=\"2\"/>"
               "<RecordInfo AllowRepeat=\"1\" AllowNewLine=\"0\"/><HighInfo Remove=\"0\" "
               "AddZero=\"0\"/></Config>"
            << header("列举模式") + QStringList{"  随机数集合：红 黄", "  生成的随机数数量：2", "  允许重复"};
        // With UseRows 1 the items move under a multi-line marker, and each //newline// becomes a
        // newline followed by four spaces of indent; with both flags at 0 no flag line appears.
        QTest::newRow("list in rows, no flags")
            << "<Config Name=\"名\" Mode=\"列举模式\"><BaseInfo Item=\"甲//newline//乙\" "
               "UseRows=\"1\"/><RanCount "
               "Count=\"2\"/><RecordInfo AllowRepeat=\"0\" AllowNewLine=\"0\"/></Config>"
            << header("列举模式") +
                   QStringList{"  随机数集合：(多行列举)", "    甲\n    乙", "  生成的随机数数量：2"};
        // An empty UseRows prints no item line at all.
        QTest::newRow("list with another UseRows")
            << "<Config Name=\"名\" Mode=\"列举模式\"><BaseInfo Item=\"x\" UseRows=\"\"/><RanCount "
               "Count=\"2\"/></Config>"
            << header("列举模式") + QStringList{"  生成的随机数数量：2"};
        // Each dimension gets a numbered heading and its type line; the item prefix "1;" marks a
        // multi-line list, the password shows only the set options in fixed order, and the
        // BaseInfo Type is printed as the format line after all dimensions.
        QTest::newRow("multi-dimension")
            << "<Config Name=\"名\" Mode=\"多维模式\"><BaseInfo WsCount=\"5\" Type=\"[a|b|c]\">"
               "<Ws Id=\"1\" Type=\"范围类型\" AllowRepeat=\"允许\"><WsInfo Smallest=\"1\" Biggest=\"6\" "
               "Precision=\"1\"/></Ws>"
               "<Ws Id=\"2\" Type=\"列举类型\"><WsInfo Item=\"1;甲//newline//乙\"/></Ws>"
               "<Ws Id=\"3\" Type=\"密码类型\"><WsInfo Length=\"8\" Lower=\"1\" Upper=\"0\" Number=\"1\" "
               "Sign=\"0\"/></Ws>"
               "<Ws Id=\"4\" Type=\"编号\"><WsInfo UseId=\"数字;\"/></Ws>"
               "<Ws Id=\"5\" Type=\"固定值\"><WsInfo Value=\"V\"/></Ws></BaseInfo><RanCount Count=\"4\"/>"
               "<RecordInfo AllowRepeat=\"0\" AllowNewLine=\"0\"/><HighInfo Remove=\"0\" "
               "AddZero=\"0\"/></Config>"
            << header("多维模式") + QStringList{"  维数：5",
                                                "  第1维",
                                                "    生成类型：范围类型",
                                                "    随机数最小值：1    最大值：6    精确度：1",
                                                "  第2维",
                                                "    生成类型：列举类型",
                                                "    随机数集合：(多行列举)",
                                                "      甲\n乙",
                                                "  第3维",
                                                "    生成类型：密码类型",
                                                "    密码长度：8    密码选项：小写字母，数字",
                                                "  第4维",
                                                "    生成类型：编号",
                                                "    数字编号",
                                                "  第5维",
                                                "    生成类型：固定值",
                                                "    值：V",
                                                "  生成格式：[a|b|c]",
                                                "  生成的随机数数量：4"};
        // With no option set, the options line is still printed, with an empty value.
        QTest::newRow("password without options")
            << "<Config Name=\"名\" Mode=\"密码模式\"><BaseInfo Length=\"6\" Lower=\"0\" Upper=\"0\" "
               "Number=\"0\" "
               "Sign=\"0\"/><RanCount Count=\"1\"/><RecordInfo AllowRepeat=\"1\" "
               "AllowNewLine=\"0\"/></Config>"
            << header("密码模式") +
                   QStringList{"  密码长度：6", "  密码选项：", "  生成的随机数数量：1", "  允许重复"};
        // All four options appear in the order lower case, upper case, digits, symbols.
        QTest::newRow("password, all options")
            << "<Config Name=\"名\" Mode=\"密码模式\"><BaseInfo Length=\"6\" Lower=\"1\" Upper=\"1\" "
               "Number=\"1\" "
               "Sign=\"1\"/><RanCount Count=\"1\"/></Config>"
            << header("密码模式") + QStringList{"  密码长度：6",
                                                "  密码选项：小写字母，大写字母，数字，特殊符号",
                                                "  生成的随机数数量：1"};
        // The item prefix 1; puts the items on their own lines with six spaces of indent, 0; keeps
        // them on one line, custom numbering shows its set on the same line, and Remove Form 3 is
        // shown as an exclusion from the list.
        QTest::newRow("combination")
            << "<Config Name=\"名\" Mode=\"组合模式\"><BaseInfo ItemCount=\"3\">"
               "<Item Id=\"1\" Type=\"列举类型\"><ItemInfo Item=\"1;甲//newline//乙\"/></Item>"
               "<Item Id=\"2\" Type=\"列举类型\"><ItemInfo Item=\"0;x y\"/></Item>"
               "<Item Id=\"3\" Type=\"编号\"><ItemInfo UseId=\"自定义;A B\"/></Item></BaseInfo>"
               "<RanCount Count=\"2\"/><RecordInfo AllowRepeat=\"1\" AllowNewLine=\"1\"/><HighInfo "
               "Remove=\"1\" "
               "AddZero=\"0\"><Remove Form=\"3\" Content=\"A\"/></HighInfo></Config>"
            << header("组合模式") + QStringList{"  组数：3",
                                                "  第1组",
                                                "    随机数集合：(多行列举)",
                                                "      甲\n      乙",
                                                "  第2组",
                                                "    随机数集合：x y",
                                                "  第3组",
                                                "    自定义编号    编号集合：A B",
                                                "  生成的随机数数量：2",
                                                "  允许重复，换行记录",
                                                "  排除随机数：",
                                                "    列举范围内的随机数：A"};
        // Each ValueItem prints its name in 【】 brackets followed by its bounds, and the count line
        // for this mode uses the question-count label.
        QTest::newRow("arithmetic")
            << "<Config Name=\"名\" Mode=\"四则运算模式\"><BaseInfo Type=\"加法\" "
               "Option=\"a+b=(　)\"><ValueItem>"
               "<Item Id=\"1\" Name=\"a\" Smallest=\"1\" Biggest=\"9\" "
               "Precision=\"1\"/></ValueItem></BaseInfo>"
               "<RanCount Count=\"10\"/><RecordInfo AllowNewLine=\"1\"/><HighInfo Remove=\"1\"/></Config>"
            << header("四则运算模式") + QStringList{"  题目类型：加法", "  题目选项：a+b=(　)",
                                                    "    【a】最小值：1    最大值：9    精确度：1",
                                                    "  题目数量：10", "  换行记录"};
        // Element1 items show their unknown name from NName before the bounds; Element2 items show
        // only the bounds.
        QTest::newRow("equation") << "<Config Name=\"名\" Mode=\"一次方程模式\"><BaseInfo "
                                     "ElementCount=\"1\"><Element1><Item Id=\"1\" "
                                     "Name=\"k[1]\" NName=\"a\" Smallest=\"-9\" Biggest=\"9\" "
                                     "Precision=\"1\"/></Element1><Element2>"
                                     "<Item Id=\"1\" Name=\"x[1]\" Smallest=\"1\" Biggest=\"5\" "
                                     "Precision=\"1\"/></Element2></BaseInfo>"
                                     "<RanCount Count=\"3\"/><RecordInfo AllowNewLine=\"0\"/></Config>"
                                  << header("一次方程模式") +
                                         QStringList{
                                             "  方程元数：1",
                                             "    【k[1]】未知数：a    最小值：-9    最大值：9    精确度：1",
                                             "    【x[1]】最小值：1    最大值：5    精确度：1",
                                             "  题目数量：3"};
        // A mode name with no known layout still gets the header lines and the zero-padding block
        // from HighInfo.
        QTest::newRow("unknown mode: header and advanced lines")
            << "<Config Name=\"名\" Mode=\"旧模式\"><HighInfo AddZero=\"1\"><AddZero Front=\"1\" "
               "Behind=\"0\"/>"
               "</HighInfo></Config>"
            << header("旧模式") +
                   QStringList{"  随机数补零：", "    小数点前保留位数：1    小数点后保留位数：0"};
    }
    void lines() {
        QFETCH(QString, xml);
        QFETCH(QStringList, expected);
        const XmlFile::Loaded loaded = XmlFile::parse(xml.toUtf8());
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        // The 2 passed here is the number shown in the first header line.
        QCOMPARE(ConfigDetails::lines(loaded.document.documentElement(), 2), expected);
    }
};

QTEST_GUILESS_MAIN(TestConfigDetails)
#include "test_config_details.moc"
