// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanonicalRequest.h"

#include <QCoreApplication>
#include <QJsonArray>

#include "CanonicalJson.h"
#include "common/Tags.h"
#include "engine/ListItems.h"
#include "engine/ListRows.h"

namespace {

// The order pairs with the flag order in passwordClasses() and in the PwdOption built in
// readModeMembers(): index i names flag i.
const QStringList kClassNames = {QStringLiteral("lower"), QStringLiteral("upper"), QStringLiteral("digits"),
                                 QStringLiteral("signs")};

// The range tag splits into two names by characterSubMode. Any other tag gives an empty name,
// which fromRequest() turns into a failure.
QString modeName(const GenerationRequest& request) {
    const QString& tag = request.modeTag;
    if (tag == ModeTag::range())
        return request.characterSubMode ? QStringLiteral("chars") : QStringLiteral("range");
    if (tag == ModeTag::list())
        return QStringLiteral("list");
    if (tag == ModeTag::password())
        return QStringLiteral("password");
    if (tag == ModeTag::multiDimension())
        return QStringLiteral("multi");
    if (tag == ModeTag::combination())
        return QStringLiteral("combo");
    if (tag == ModeTag::arithmetic())
        return QStringLiteral("arithmetic");
    if (tag == ModeTag::equations())
        return QStringLiteral("equations");
    return {};
}

// Used both when writing and when reading, so "exclusion" is present for exactly the modes other
// than arithmetic and equations.
bool hasExclusion(const QString& mode) {
    return mode != u"arithmetic" && mode != u"equations";
}

// An exclusion that is off is written as form 0 with no content, whatever the window keeps.
QJsonObject exclusionObject(const AdvancedEntry& entry) {
    // The exclusion counts as on only when it is in use and its form lies between SingleValue and
    // List. For example, RemoveUse with form None writes form 0 and "".
    const bool on = entry.RemoveUse && entry.RemoveForm >= RemoveFormKind::SingleValue &&
                    entry.RemoveForm <= RemoveFormKind::List;
    return {{QStringLiteral("form"), on ? entry.RemoveForm : RemoveFormKind::None},
            {QStringLiteral("content"), on ? entry.RemoveContent : QString()}};
}

// Writes one object per row, in order, with the three texts as stored; readRows() reads them back
// as texts.
QJsonArray rowsArray(const PartList& rows) {
    QJsonArray array;
    for (const PartEntry& row : rows) {
        array.append(QJsonObject{{QStringLiteral("type"), row.Type},
                                 {QStringLiteral("detail"), row.Detail},
                                 {QStringLiteral("repeat"), row.Repeat}});
    }
    return array;
}

// When a rows object is present, its items are taken as they are. Otherwise the items are parsed
// from whichever text useRows selects, and only the first usableCount() items are kept.
QJsonArray listItems(const GenerationRequest& request) {
    if (request.useRows && request.rows)
        return QJsonArray::fromStringList(request.rows->toList());
    const QStringList items = request.useRows ? ListItems::fromRows(request.rowsItem)
                                              : ListItems::fromSingleRow(request.randomItem);
    return QJsonArray::fromStringList(items.mid(0, ListItems::usableCount(items)));
}

QJsonArray passwordClasses(const PwdOption& options) {
    QJsonArray classes;
    const bool on[] = {options.Lower, options.Upper, options.Digits, options.Signs};
    for (qsizetype i = 0; i < kClassNames.size(); ++i) {
        if (on[i])
            classes.append(kClassNames[i]);
    }
    return classes;
}

void addModeMembers(const QString& mode, const GenerationRequest& request, QJsonObject& object) {
    if (mode == u"range") {
        const AdvancedEntry& a = request.advanced;
        object.insert(QStringLiteral("min"), request.smallValue);
        object.insert(QStringLiteral("max"), request.bigValue);
        object.insert(QStringLiteral("precision"), request.precision);
        // When zero fill is off, front and behind are written as 0, so leftover window values do
        // not change the text. For example, use false with Front 3 writes front 0.
        object.insert(QStringLiteral("zeroFill"),
                      QJsonObject{{QStringLiteral("use"), a.AddZeroUse},
                                  {QStringLiteral("front"), a.AddZeroUse ? a.Front : 0},
                                  {QStringLiteral("behind"), a.AddZeroUse ? a.Behind : 0}});
    } else if (mode == u"chars") {
        object.insert(QStringLiteral("from"), request.smallChar);
        object.insert(QStringLiteral("to"), request.bigChar);
    } else if (mode == u"list") {
        object.insert(QStringLiteral("items"), listItems(request));
    } else if (mode == u"password") {
        object.insert(QStringLiteral("length"), request.randomLength);
        object.insert(QStringLiteral("classes"), passwordClasses(request.passwordOptions));
    } else if (mode == u"multi") {
        // Only the Type3Query texts are written, with the separator in decoded form;
        // readModeMembers() rebuilds the format from them with PartType::forChoice(3, …).
        const MultiPartFormat& texts = request.dimensions.format.Type3Query;
        object.insert(QStringLiteral("dimensions"), rowsArray(request.dimensions.rows));
        object.insert(
            QStringLiteral("format"),
            QJsonObject{{QStringLiteral("prefix"), texts.Prefix},
                        {QStringLiteral("separator"), PartTypeTexts::decodedSeparator(texts.Separator)},
                        {QStringLiteral("suffix"), texts.Suffix}});
    } else if (mode == u"combo") {
        // Combo writes only its groups; on reading, its format is always PartType::joined().
        object.insert(QStringLiteral("groups"), rowsArray(request.dimensions.rows));
    } else if (mode == u"arithmetic") {
        QJsonArray rows;
        for (const ArithmeticRow& row : request.arithmetic.valueSet) {
            rows.append(QJsonObject{{QStringLiteral("name"), row.name},
                                    {QStringLiteral("min"), row.minimum},
                                    {QStringLiteral("max"), row.maximum},
                                    {QStringLiteral("precision"), row.precision}});
        }
        object.insert(QStringLiteral("type"), request.arithmetic.testType);
        object.insert(QStringLiteral("layout"), request.arithmetic.testOption);
        object.insert(QStringLiteral("rows"), rows);
    } else if (mode == u"equations") {
        QJsonArray unknowns;
        for (const EquationUnknown& u : request.equations.unknowns) {
            unknowns.append(QJsonObject{{QStringLiteral("name"), u.name},
                                        {QStringLiteral("min"), u.minimum},
                                        {QStringLiteral("max"), u.maximum},
                                        {QStringLiteral("precision"), u.precision}});
        }
        QJsonArray coefficients;
        for (const EquationCoefficientRange& c : request.equations.coefficients) {
            coefficients.append(QJsonObject{{QStringLiteral("min"), c.minimum},
                                            {QStringLiteral("max"), c.maximum},
                                            {QStringLiteral("precision"), c.precision}});
        }
        object.insert(QStringLiteral("unknowns"), unknowns);
        object.insert(QStringLiteral("coefficients"), coefficients);
    }
}

// Reads the members of one object, remembering the first one that is missing or of the wrong kind.
class Members {
public:
    // Every reader made from this one, nested or per element, shares the same error string, and a
    // message is stored only while it is empty, so only the first failure is kept. The path prefix
    // names nested members, such as zeroFill.front or rows[2].name.
    Members(const QJsonObject& object, QString path, QString* error)
        : m_object(object), m_path(std::move(path)), m_error(error) {}

    // A missing or mistyped member yields an undefined value, so the reader returns "", false, 0
    // or an empty container and reading goes on. The caller checks the error once at the end.
    QString text(const QString& name) { return take(name, QJsonValue::String).toString(); }
    bool flag(const QString& name) { return take(name, QJsonValue::Bool).toBool(); }
    int whole(const QString& name, int lowest, int highest) {
        const QJsonValue value = take(name, QJsonValue::Double);
        const double number = value.toDouble();
        // Accepts only a whole number within [lowest, highest]. For example, 2.5 or 300 for front
        // records zeroFill.front. A non-number was already recorded by take(), so it is not
        // checked again.
        if (value.isDouble() && (number < lowest || number > highest || number != static_cast<int>(number)))
            fail(name);
        return static_cast<int>(value.toInt());
    }
    QJsonArray array(const QString& name) { return take(name, QJsonValue::Array).toArray(); }
    Members object(const QString& name) {
        // The nested reader extends the path with the name and a dot. A missing object reads as an
        // empty one, whose members then fail in turn.
        return {take(name, QJsonValue::Object).toObject(), m_path + name + u'.', m_error};
    }
    // Each element of an array member that must be an object.
    QList<Members> objects(const QString& name) {
        QList<Members> all;
        const QJsonArray elements = array(name);
        for (qsizetype i = 0; i < elements.size(); ++i) {
            // A path such as dimensions[0]. A non-object element is recorded under that path and
            // still yields a reader over an empty object.
            const QString where = QStringLiteral("%1%2[%3]").arg(m_path, name).arg(i);
            if (!elements[i].isObject() && m_error->isEmpty())
                *m_error = message(where);
            all.append(Members(elements[i].toObject(), where + u'.', m_error));
        }
        return all;
    }
    QStringList texts(const QString& name) {
        QStringList all;
        const QJsonArray elements = array(name);
        for (qsizetype i = 0; i < elements.size(); ++i) {
            if (!elements[i].isString() && m_error->isEmpty())
                *m_error = message(QStringLiteral("%1%2[%3]").arg(m_path, name).arg(i));
            all.append(elements[i].toString());
        }
        return all;
    }

private:
    static QString message(const QString& where) {
        return QCoreApplication::translate("CanonicalRequest", "请求的成员“%1”缺失或类型不对！").arg(where);
    }
    void fail(const QString& name) {
        if (m_error->isEmpty())
            *m_error = message(m_path + name);
    }
    // The type must match exactly, so a number written as a string, or the reverse, fails.
    QJsonValue take(const QString& name, QJsonValue::Type type) {
        const QJsonValue value = m_object.value(name);
        if (value.type() != type) {
            fail(name);
            return {};
        }
        return value;
    }

    QJsonObject m_object;
    QString m_path;
    QString* m_error;
};

PartList readRows(QList<Members> rows) {
    PartList read;
    for (Members& row : rows)
        read.append(PartEntry{row.text(QStringLiteral("type")), row.text(QStringLiteral("detail")),
                              row.text(QStringLiteral("repeat"))});
    return read;
}

// The list as the window would hold it: one item a line, or, when an item holds a line break, the
// single-row form (whose items never hold a space).
void setListItems(const QStringList& items, GenerationRequest& request) {
    // Items go one per line joined by CRLF; if any item holds CR or LF, the single-row form joined
    // by spaces is used instead. For example, ["a","b"] gives useRows true and rowsItem "a\r\nb".
    // Only the round-trip comparison in toRequest() confirms that the window form reproduces the
    // same items.
    const bool breaks = std::any_of(items.begin(), items.end(), [](const QString& item) {
        return item.contains(u'\r') || item.contains(u'\n');
    });
    request.useRows = !breaks;
    if (breaks)
        request.randomItem = items.join(u' ');
    else
        request.rowsItem = items.join(QStringLiteral("\r\n"));
}

// Mirrors addModeMembers() member for member. An unknown mode reads nothing.
void readModeMembers(const QString& mode, Members& m, GenerationRequest& request) {
    if (mode == u"range") {
        request.smallValue = m.text(QStringLiteral("min"));
        request.bigValue = m.text(QStringLiteral("max"));
        request.precision = m.text(QStringLiteral("precision"));
        Members zero = m.object(QStringLiteral("zeroFill"));
        request.advanced.AddZeroUse = zero.flag(QStringLiteral("use"));
        request.advanced.Front = zero.whole(QStringLiteral("front"), 0, 255);
        request.advanced.Behind = zero.whole(QStringLiteral("behind"), 0, 255);
    } else if (mode == u"chars") {
        // Setting characterSubMode makes modeName() return chars again instead of range.
        request.characterSubMode = true;
        request.smallChar = m.text(QStringLiteral("from"));
        request.bigChar = m.text(QStringLiteral("to"));
    } else if (mode == u"list") {
        setListItems(m.texts(QStringLiteral("items")), request);
    } else if (mode == u"password") {
        request.randomLength = m.text(QStringLiteral("length"));
        const QStringList classes = m.texts(QStringLiteral("classes"));
        // Only membership is read here. However, the round trip in toRequest() rejects any other
        // order or repeats: ["upper","lower"] is read, but it is rewritten as ["lower","upper"],
        // so the texts differ.
        request.passwordOptions =
            PwdOption{classes.contains(kClassNames[0]), classes.contains(kClassNames[1]),
                      classes.contains(kClassNames[2]), classes.contains(kClassNames[3])};
    } else if (mode == u"multi") {
        request.dimensions.rows = readRows(m.objects(QStringLiteral("dimensions")));
        Members format = m.object(QStringLiteral("format"));
        request.dimensions.format = PartType::forChoice(3, format.text(QStringLiteral("prefix")),
                                                        format.text(QStringLiteral("separator")),
                                                        format.text(QStringLiteral("suffix")));
    } else if (mode == u"combo") {
        request.dimensions.rows = readRows(m.objects(QStringLiteral("groups")));
        request.dimensions.format = PartType::joined();
    } else if (mode == u"arithmetic") {
        request.arithmetic.testType = m.text(QStringLiteral("type"));
        request.arithmetic.testOption = m.text(QStringLiteral("layout"));
        for (Members& row : m.objects(QStringLiteral("rows")))
            request.arithmetic.valueSet.append(
                ArithmeticRow{row.text(QStringLiteral("name")), row.text(QStringLiteral("min")),
                              row.text(QStringLiteral("max")), row.text(QStringLiteral("precision"))});
    } else if (mode == u"equations") {
        for (Members& u : m.objects(QStringLiteral("unknowns")))
            request.equations.unknowns.append(
                EquationUnknown{u.text(QStringLiteral("name")), u.text(QStringLiteral("min")),
                                u.text(QStringLiteral("max")), u.text(QStringLiteral("precision"))});
        for (Members& c : m.objects(QStringLiteral("coefficients")))
            request.equations.coefficients.append(
                EquationCoefficientRange{c.text(QStringLiteral("min")), c.text(QStringLiteral("max")),
                                         c.text(QStringLiteral("precision"))});
    }
}

// The inverse of modeName(): range and chars share one tag and are told apart by characterSubMode,
// which readModeMembers() sets.
QString modeTagOf(const QString& mode) {
    if (mode == u"range" || mode == u"chars")
        return ModeTag::range();
    if (mode == u"list")
        return ModeTag::list();
    if (mode == u"password")
        return ModeTag::password();
    if (mode == u"multi")
        return ModeTag::multiDimension();
    if (mode == u"combo")
        return ModeTag::combination();
    if (mode == u"arithmetic")
        return ModeTag::arithmetic();
    if (mode == u"equations")
        return ModeTag::equations();
    return {};
}

}  // namespace

namespace CanonicalRequest {

// Writes mode, count and repeat, then the exclusion where the mode has one, then the mode's own
// members.
Checked<QJsonObject> fromRequest(const GenerationRequest& request) {
    const QString mode = modeName(request);
    if (mode.isEmpty())
        return Checked<QJsonObject>::failure(QCoreApplication::translate(
            "CanonicalRequest", "文件、图片和声音模式的结果不能再次抽取，无法为其出具抽取证书！"));
    QJsonObject object{{QStringLiteral("mode"), mode},
                       {QStringLiteral("count"), request.count},
                       {QStringLiteral("repeat"), request.allowRepeat}};
    if (hasExclusion(mode))
        object.insert(QStringLiteral("exclusion"), exclusionObject(request.advanced));
    addModeMembers(mode, request, object);
    return {object, {}};
}

Checked<GenerationRequest> toRequest(const QJsonObject& object) {
    QString error;
    Members m(object, QString(), &error);
    const QString mode = m.text(QStringLiteral("mode"));
    GenerationRequest request;
    request.modeTag = modeTagOf(mode);
    // An unknown mode is reported only when "mode" itself was read without error; otherwise that
    // member's error is returned at the end instead.
    if (error.isEmpty() && request.modeTag.isEmpty())
        return Checked<GenerationRequest>::failure(
            QCoreApplication::translate("CanonicalRequest", "请求的模式“%1”未知！").arg(mode));
    request.count = m.text(QStringLiteral("count"));
    request.allowRepeat = m.flag(QStringLiteral("repeat"));
    if (hasExclusion(mode)) {
        Members exclusion = m.object(QStringLiteral("exclusion"));
        // Form 0 turns the exclusion off, and RemoveForm is then set to SingleValue.
        // exclusionObject() writes form 0 for that state again, so the round trip holds.
        const int form = exclusion.whole(QStringLiteral("form"), RemoveFormKind::None, RemoveFormKind::List);
        request.advanced.RemoveUse = form != RemoveFormKind::None;
        request.advanced.RemoveForm = request.advanced.RemoveUse ? form : RemoveFormKind::SingleValue;
        request.advanced.RemoveContent = exclusion.text(QStringLiteral("content"));
    }
    readModeMembers(mode, m, request);
    // Checked only after every member has been read, so the message names the first bad member in
    // reading order.
    if (!error.isEmpty())
        return Checked<GenerationRequest>::failure(error);
    // Members beyond those named, or values written another way than the program writes them, would
    // let two texts describe one draw.
    if (text(fromRequest(request).value) != text(object))
        return Checked<GenerationRequest>::failure(QCoreApplication::translate(
            "CanonicalRequest", "请求不是程序写出的形式（有多余的成员，或成员的写法不同）！"));
    return {request, {}};
}

// Empty when the object holds a value that CanonicalJson refuses; CertificateCheck::check() then
// counts the commitment as not matching.
QByteArray text(const QJsonObject& object) {
    return CanonicalJson::text(object);
}

}  // namespace CanonicalRequest
