// SPDX-License-Identifier: GPL-3.0-or-later
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include "engine/GenerationKernel.h"
#include "engine/certificate/CanonicalJson.h"
#include "engine/certificate/CanonicalRequest.h"
#include "engine/certificate/CertificateCheck.h"
#include "engine/certificate/DrawCertificate.h"
#include "support/DimensionRows.h"
#include "support/RecordingSteps.h"

// Registering GenerationRequest with Qt's meta-type system lets it be a QTest data column, so
// QTest::addColumn<GenerationRequest> and QFETCH below can carry whole requests.
Q_DECLARE_METATYPE(GenerationRequest)

namespace {

using Outcome = CertificateCheck::Outcome;
using State = CertificateCheck::ResultState;

// Sets only the mode tag, the count text and the repeat switch. Every other field keeps
// GenerationRequest's defaults, so rows built on this differ only in what the caller sets
// afterwards.
GenerationRequest request(const QString& tag, const QString& count, bool allowRepeat = true) {
    GenerationRequest r;
    r.modeTag = tag;
    r.count = count;
    r.allowRepeat = allowRepeat;
    return r;
}

// A list-mode request that draws from the rows text rather than from a single item. The count
// defaults to "4" and repeats stay allowed through request().
GenerationRequest listRows(const QString& rows, const QString& count = "4") {
    GenerationRequest r = request("ljmode", count);
    r.useRows = true;
    r.rowsItem = rows;
    return r;
}

// Gives consecutive byte values starting at `first`, so key(0) is 0, 1, 2, … in array order. The
// cast wraps each value modulo 256; key(200) stays within 200 to 231.
ChaChaRandom::Key key(unsigned char first) {
    ChaChaRandom::Key k{};
    for (std::size_t i = 0; i < k.size(); ++i)
        k[i] = static_cast<unsigned char>(first + i);
    return k;
}

// The result of a request drawn on `seed`, as the windows get it; empty when it gave a message.
QString draw(const GenerationRequest& r, const ChaChaRandom::Key& seed) {
    // RecordingSteps keeps the job's log lines and, in `placed`, the result pieces in order. Both
    // are read only after the job below returns.
    RecordingSteps steps(r);
    // A fresh stream per call means each draw starts from the beginning of the key's stream, so
    // two draws on one key can be compared, as requestRoundTrip does.
    const auto rng = ChaChaRandom::fromKey(seed);
    runGenerationJob(steps, *rng, {});
    // Any alert or error line means the job refused the request. Returning empty lets callers test
    // isEmpty() for a refused draw.
    for (const QString& line : steps.lines()) {
        if (line.startsWith("alert:") || line.startsWith("error:"))
            return {};
    }
    // The pieces are joined with nothing added, so any spacing in the result comes from the pieces
    // themselves.
    return steps.placed.join(QString());
}

// On malformed bytes or a top level that is not an object, QJsonDocument gives an empty object
// rather than failing here. Any error then comes from the reader it is passed to.
QJsonObject objectOf(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}

// Builds a certificate as a real draw would: the request's canonical object, the seed, and the
// result drawn on that same seed. `.value` is taken without checking ok(), and the callers here
// only pass list and range requests.
DrawCertificate certificateOf(const GenerationRequest& r, const ChaChaRandom::Key& seed) {
    const QJsonObject object = CanonicalRequest::fromRequest(r).value;
    return DrawCertificates::make(object, seed, draw(r, seed));
}

}  // namespace

// Each slot with a _data twin runs once per row added there; QTest pairs the two by name.
class TestDrawCertificate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The text a commitment is computed over: members sorted by UTF-16 code units (so U+1F600, a
    // surrogate pair, sorts before U+FF61), no white space, minimal escapes, text as UTF-8.
    void canonicalText_data() {
        // An empty expected value stands for an input that text() refuses, as the fraction row
        // shows.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("canonical");
        QTest::newRow("sorted, no blanks") << QByteArray(R"([{ "b": 1, "a": [true, null, "x"], "aa": {} }])")
                                           << QByteArray(R"([{"a":[true,null,"x"],"aa":{},"b":1}])");
        // The keys are written as raw UTF-8 bytes, so the ordering is tested on the characters
        // themselves rather than on escapes.
        QTest::newRow("code unit order")
            << QByteArray("[{\"\xef\xbd\xa1\":4,\"z\":3,\"\xf0\x9f\x98\x80\":2,\"\xc3\xa9\":1}]")
            << QByteArray("[{\"z\":3,\"\xc3\xa9\":1,\"\xf0\x9f\x98\x80\":2,\"\xef\xbd\xa1\":4}]");
        QTest::newRow("escapes")
            << QByteArray("[\"\\\"\\\\\\b\\t\\n\\f\\r\\u0001\\u001f\\/\\u00e9\\u7ea2\\ud83d\\ude00\"]")
            << QByteArray("[\"\\\"\\\\\\b\\t\\n\\f\\r\\u0001\\u001f/\xc3\xa9\xe7\xba\xa2\xf0\x9f\x98\x80\"]");
        // 1.0 is written as 1, and 9007199254740991 (2^53 − 1, the largest integer a double holds
        // exactly) is still written in full.
        QTest::newRow("whole numbers")
            << QByteArray("[0, -5, 1.0, 9007199254740991]") << QByteArray("[0,-5,1,9007199254740991]");
        // 0.5 has no whole-number form, so text() is expected to return an empty byte array.
        QTest::newRow("fractions are refused") << QByteArray("[0.5]") << QByteArray();
    }
    void canonicalText() {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, canonical);
        // Every row's JSON is a top-level array, so .array() takes the whole value.
        const QJsonArray value = QJsonDocument::fromJson(json).array();
        // The comparison is byte for byte, so member order, spacing and escapes all count. For the
        // refused row the indented check below is skipped, since there is no canonical text to
        // compare.
        QCOMPARE(CanonicalJson::text(value), canonical);
        // The layout for reading holds the same value.
        if (!canonical.isEmpty())
            QCOMPARE(QJsonDocument::fromJson(CanonicalJson::indented(value, 1)).array(), value);
    }

    // SHA-256 over the 32 seed bytes followed by the request's canonical text.
    void commitmentIsSeedThenRequest() {
        // Known digests pin the exact bytes hashed. Putting the request text before the seed, or
        // encoding it differently, would change them.
        QCOMPARE(DrawCertificates::commitment(ChaChaRandom::Key{}, R"({"count":"1"})").toHex(),
                 QByteArray("0e5953c4ea96e069bc136c2e39d603d05d5be86c50e097b1c87ec2ed1c06a303"));
        // A seed of distinct bytes and a non-ASCII item check that the seed is hashed in array
        // order and the item as UTF-8 bytes.
        QCOMPARE(
            DrawCertificates::commitment(key(0), QByteArray(R"({"mode":"list","items":["红"]})")).toHex(),
            QByteArray("e866bfa1e39d60288917bacb4b68a6ab7ba916c78b62532b8d169eebcce58cc5"));
    }

    // Each mode with its parameters away from their defaults: the request rebuilt from its object
    // gives the same object and, on the same seed, the same draw.
    void requestRoundTrip_data() {
        // Each row is one mode. The parameters are set away from their defaults so that a member
        // dropped by fromRequest or toRequest changes either the text or the draw.
        QTest::addColumn<GenerationRequest>("original");
        // Negative bounds, a fractional step, repeats off, an exclusion and zero fill with both
        // sides set all have to survive the round trip.
        GenerationRequest range = withExclusion(rangeRequest("-5", "5", "0.5", "6", false), 3, "0 1");
        range.advanced.AddZeroUse = true;
        range.advanced.Front = 3;
        range.advanced.Behind = 2;
        QTest::newRow("range") << range;
        // The upper character is a surrogate pair in UTF-16, so the character range has to be
        // carried as one full character, not as a single code unit.
        GenerationRequest chars = withExclusion(request("fwmode", "5"), 1, "c");
        chars.characterSubMode = true;
        chars.smallChar = "a";
        chars.bigChar = "😀";
        QTest::newRow("chars") << chars;
        // The rows text mixes CRLF line breaks, an empty line and several rows. The rebuilt
        // request must draw the same rows.
        QTest::newRow("list rows") << withExclusion(listRows("红 旗\r\n黄\r\n\r\nignored", "3"), 1, "黄");
        GenerationRequest single = request("ljmode", "3", false);
        // A single list item that contains a space and a line break, with repeats off.
        single.randomItem = "a b\nc d";
        QTest::newRow("list item with a line break") << single;
        GenerationRequest password = request("pwmode", "3");
        password.randomLength = "9";
        password.passwordOptions = {false, true, true, true};
        QTest::newRow("password") << password;
        GenerationRequest multi = withExclusion(request("dwmode", "3", false), 2, "1 2");
        // Two dimension rows of different kinds, with format choice 3 and three custom texts, so
        // both the rows and the texts must be carried.
        multi.dimensions.rows = dimensionRows({"范围类型|1;6;1|不允许", "列举类型|0;红 黄 蓝|允许"});
        multi.dimensions.format = PartType::forChoice(3, "<", " / ", ">");
        QTest::newRow("multi") << multi;
        GenerationRequest combo = request("cpmode", "4");
        combo.dimensions.rows = dimensionRows({"密码类型|2;Upper|允许", "范围类型|1000;9999;1|允许"});
        combo.dimensions.format = PartType::joined();
        QTest::newRow("combo") << combo;
        GenerationRequest arithmetic = request("fcmode", "5");
        // An arithmetic type, a layout text and two variable rows, each with three numeric texts.
        arithmetic.arithmetic = {"加法", "a+b=(　)", {{"a", "1", "100", "1"}, {"b", "1", "100", "1"}}};
        QTest::newRow("arithmetic") << arithmetic;
        GenerationRequest equations = request("eqmode", "2");
        // Two unknown rows plus a second group of three-field rows; both groups must come back in
        // order.
        equations.equations = {{{"x", "-9", "9", "1"}, {"y", "-9", "9", "1"}},
                               {{"-5", "5", "1"}, {"-5", "5", "1"}}};
        QTest::newRow("equations") << equations;
    }
    void requestRoundTrip() {
        QFETCH(GenerationRequest, original);
        const Checked<QJsonObject> object = CanonicalRequest::fromRequest(original);
        QVERIFY2(object.ok(), qPrintable(object.error));
        const Checked<GenerationRequest> rebuilt = CanonicalRequest::toRequest(object.value);
        QVERIFY2(rebuilt.ok(), qPrintable(rebuilt.error));
        // The canonical texts are compared rather than the objects, so the check covers the exact
        // bytes a commitment is computed over.
        QCOMPARE(CanonicalRequest::text(CanonicalRequest::fromRequest(rebuilt.value).value),
                 CanonicalRequest::text(object.value));
        // Three keys are used because a member missing from the text could still match on one
        // stream by chance. The rebuilt request must draw the same result on each key.
        for (const unsigned char first : {0, 100, 200}) {
            const QString drawn = draw(original, key(first));
            // An empty draw means the job gave an alert or an error, so every row must be a
            // request the job accepts.
            QVERIFY(!drawn.isEmpty());
            QCOMPARE(draw(rebuilt.value, key(first)), drawn);
        }
    }

    // Requests the windows or zorvane-cli write differently for one and the same draw have one text.
    void oneDrawOneText_data() {
        // Each pair must give identical canonical text; no draw is made.
        QTest::addColumn<GenerationRequest>("a");
        QTest::addColumn<GenerationRequest>("b");
        // The LF breaks with a trailing break and the CRLF breaks without one must give the same
        // list.
        QTest::newRow("line breaks of a list") << listRows("x\ny\n") << listRows("x\r\ny");
        // Exclusion content and the zero-fill front are set while their use switches stay off, so
        // they must leave no trace in the text.
        GenerationRequest kept = rangeRequest("1", "9", "1", "2");
        kept.advanced.RemoveContent = "5";
        kept.advanced.Front = 4;
        QTest::newRow("switched-off exclusion and zero fill") << kept << rangeRequest("1", "9", "1", "2");
        GenerationRequest window = request("dwmode", "1");
        window.dimensions.rows = dimensionRows({"范围类型|1;6;1|允许"});
        window.dimensions.format = PartType::forChoice(2);
        GenerationRequest custom = window;
        custom.dimensions.format = PartType::forChoice(3, "", "-", "");
        // Format 2 and choice 3 with an empty prefix, "-" as separator and an empty suffix are
        // expected to give one text, so both are written the same way.
        QTest::newRow("format 2 and the same custom texts") << window << custom;
        GenerationRequest animated = rangeRequest("1", "9", "1", "2");
        animated.generationAnimation = true;
        animated.newlineRecord = true;
        animated.advanced.AddAfterRandom = true;
        // Animation, newline recording and AddAfterRandom are expected to leave the canonical text
        // unchanged.
        QTest::newRow("presentation switches") << animated << rangeRequest("1", "9", "1", "2");
    }
    void oneDrawOneText() {
        QFETCH(GenerationRequest, a);
        QFETCH(GenerationRequest, b);
        QCOMPARE(CanonicalRequest::text(CanonicalRequest::fromRequest(a).value),
                 CanonicalRequest::text(CanonicalRequest::fromRequest(b).value));
    }

    void readModesAreNotCertified() {
        // The three tags are refused by fromRequest. Only a fragment of the message is matched,
        // the part naming the modes together.
        for (const QString tag : {"flmode", "imgmode", "sdmode"}) {
            const Checked<QJsonObject> object = CanonicalRequest::fromRequest(request(tag, "1"));
            QVERIFY(!object.ok());
            QVERIFY(object.error.contains("文件、图片和声音模式"));
        }
    }

    // A request that is not exactly as the program writes it is named, not guessed at.
    void unreadableRequests_data() {
        // Each row holds a JSON object and a fragment that the toRequest error must contain.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("named");
        // Minimal valid members, reused by rows that must be complete apart from the one fault
        // under test, so the error names that fault and not a missing member.
        const QByteArray exclusion = R"("exclusion":{"content":"","form":0})";
        const QByteArray zero = R"("zeroFill":{"behind":0,"front":0,"use":false})";
        QTest::newRow("no mode") << QByteArray(R"({"count":"1"})") << "“mode”";
        QTest::newRow("unknown mode")
            << QByteArray(R"({"mode":"dice","count":"1","repeat":true})") << "模式“dice”";
        // The count is given as a JSON number instead of a string, and that alone is refused.
        QTest::newRow("count as a number")
            << QByteArray(R"({"mode":"chars","count":1,"repeat":true,"from":"a","to":"b",)" + exclusion + "}")
            << "“count”";
        QTest::newRow("exclusion form 4")
            << QByteArray(R"({"mode":"chars","count":"1","repeat":true,"from":"a","to":"b",)"
                          R"("exclusion":{"content":"","form":4}})")
            << "“exclusion.form”";
        // 256 is one past the highest accepted zero-fill width of 255.
        QTest::newRow("zero fill beyond 255")
            << QByteArray(
                   R"({"mode":"range","count":"1","repeat":true,"min":"1","max":"2","precision":"1",)" +
                   exclusion + R"(,"zeroFill":{"behind":0,"front":256,"use":true}})")
            << "“zeroFill.front”";
        QTest::newRow("row not an object")
            << QByteArray(R"({"mode":"arithmetic","count":"1","repeat":true,"type":"加法","layout":"",)"
                          R"("rows":["a"]})")
            << "“rows[0]”";
        QTest::newRow("member beyond those written")
            << QByteArray(
                   R"({"mode":"range","count":"1","repeat":true,"min":"1","max":"2","precision":"1",)" +
                   exclusion + "," + zero + R"(,"colour":"red"})")
            << "多余的成员";
        // With form 0 the content is expected to be empty, so any content counts as an extra
        // member, the same message as an unknown member.
        QTest::newRow("content of a switched-off exclusion")
            << QByteArray(R"({"mode":"chars","count":"1","repeat":true,"from":"a","to":"b",)"
                          R"("exclusion":{"content":"a","form":0}})")
            << "多余的成员";
    }
    void unreadableRequests() {
        QFETCH(QByteArray, json);
        QFETCH(QString, named);
        const Checked<GenerationRequest> read = CanonicalRequest::toRequest(objectOf(json));
        QVERIFY(!read.ok());
        // Contains, not equals, so each row only pins the part of the message that names the
        // offending member.
        QVERIFY2(read.error.contains(named), qPrintable(read.error));
    }

    void documentRoundTrip() {
        const DrawCertificate written = certificateOf(listRows("甲\n乙\n丙"), key(7));
        QCOMPARE(written.programVersion, QString("V1.7"));
        const Checked<QByteArray> bytes = DrawCertificates::toDocument(written);
        QVERIFY(bytes.ok());
        // The document uses the indented layout, one member per line at four spaces, not the
        // compact canonical text.
        QVERIFY(bytes.value.contains("\n    \"formatVersion\": 1,\n"));
        QVERIFY(bytes.value.contains("\"name\": \"chacha20-libsodium\""));
        const Checked<DrawCertificate> read = DrawCertificates::fromDocument(bytes.value);
        QVERIFY2(read.ok(), qPrintable(read.error));
        // The whole certificate is compared with ==, so every field must survive writing and
        // reading back.
        QVERIFY(read.value == written);
    }

    void brokenDocuments_data() {
        // Each row holds a substring of a valid document, its replacement, and a fragment the
        // resulting error must contain.
        QTest::addColumn<QByteArray>("replace");
        QTest::addColumn<QByteArray>("with");
        QTest::addColumn<QString>("named");
        // Replacing the first "{" with "[[" breaks the JSON itself, before any member is read.
        QTest::newRow("not JSON") << QByteArray("{") << QByteArray("[[") << "JSON 有误";
        QTest::newRow("another format")
            << QByteArray("zorvane-draw-certificate") << QByteArray("x") << "“format”";
        QTest::newRow("later format version") << QByteArray("\"formatVersion\": 1")
                                              << QByteArray("\"formatVersion\": 2") << "格式版本“2”不受支持";
        QTest::newRow("another stream")
            << QByteArray("chacha20-libsodium") << QByteArray("mt19937") << "随机流“mt19937”";
        // The match is case-sensitive, so `"version": 1` finds the stream's version and not
        // `"formatVersion": 1`.
        QTest::newRow("stream version 2")
            << QByteArray("\"version\": 1") << QByteArray("\"version\": 2") << "版本“2”不受支持";
        // Dropping the first two characters of the seed text leaves it too short to be read as a
        // seed.
        QTest::newRow("short seed") << QByteArray("\"seed\": \"00") << QByteArray("\"seed\": \"")
                                    << "种子“seed”";
        QTest::newRow("commitment not hex")
            << QByteArray("\"commitment\": \"") << QByteArray("\"commitment\": \"x") << "承诺“commitment”";
        // Renaming the key means the document has no "result" member at all.
        QTest::newRow("no result") << QByteArray("\"result\"") << QByteArray("\"outcome\"") << "结果“result”";
    }
    void brokenDocuments() {
        QFETCH(QByteArray, replace);
        QFETCH(QByteArray, with);
        QFETCH(QString, named);
        DrawCertificate certificate = certificateOf(rangeRequest("1", "6", "1", "3"), key(1));
        certificate.seed = ChaChaRandom::Key{};
        QByteArray bytes = DrawCertificates::toDocument(certificate).value;
        // Fails here if a row's search text is absent, rather than testing an unchanged document.
        QVERIFY(bytes.contains(replace));
        // Only the first occurrence is replaced.
        bytes.replace(bytes.indexOf(replace), replace.size(), with);
        const Checked<DrawCertificate> read = DrawCertificates::fromDocument(bytes);
        QVERIFY(!read.ok());
        // Every document error shares this prefix and then names the failing part.
        QVERIFY2(read.error.startsWith("不是有效的抽取证书："), qPrintable(read.error));
        QVERIFY2(read.error.contains(named), qPrintable(read.error));
    }

    // Each part changed on its own: the commitment covers seed and request, the new draw the result.
    // A request changed to a huge count still ends as soon as the draw leaves the result.
    void tampering_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("commitmentMatches");
        QTest::addColumn<int>("state");
        // Only the untouched certificate has both a matching commitment and a matching draw.
        QTest::newRow("untouched") << "" << true << int(State::Matches);
        // The commitment covers only the seed and the request, so editing the result keeps it
        // matching. The new draw exposes the change.
        QTest::newRow("result") << "result" << true << int(State::Differs);
        QTest::newRow("result cut short") << "result cut" << true << int(State::Differs);
        QTest::newRow("seed") << "seed" << false << int(State::Differs);
        // A count of 2000000000 changes the commitment. Per the comment above, the check ends once
        // the draw leaves the result, not after two billion values.
        QTest::newRow("request count") << "request" << false << int(State::Differs);
        // "repeat" given as a string makes the request unreadable, so no draw is tried.
        QTest::newRow("request made unreadable") << "request kind" << false << int(State::RequestInvalid);
        // Precision "0" is read, but the job refuses it, which gives NotGenerated with the job's
        // message.
        QTest::newRow("request refused") << "request refused" << false << int(State::NotGenerated);
        // Only the commitment is broken; the draw still matches, yet the certificate is not
        // verified.
        QTest::newRow("commitment") << "commitment" << false << int(State::Matches);
    }
    void tampering() {
        QFETCH(QString, part);
        QFETCH(bool, commitmentMatches);
        QFETCH(int, state);
        // Fifty values from 1 to 1000000. The result edit swaps the first character to '9', or to
        // '8' if it already is '9', so it always changes: "417…" becomes "917…".
        DrawCertificate c = certificateOf(rangeRequest("1", "1000000", "1", "50"), key(3));
        if (part == "result")
            c.result.replace(0, 1, c.result.at(0) == u'9' ? "8" : "9");
        else if (part == "result cut")
            c.result.chop(2);
        else if (part == "seed")
            c.seed[31] ^= 1;
        else if (part == "request")
            c.request.insert("count", "2000000000");
        else if (part == "request kind")
            c.request.insert("repeat", "no");
        else if (part == "request refused")
            c.request.insert("precision", "0");
        else if (part == "commitment")
            c.commitment[0] = static_cast<char>(c.commitment[0] ^ 1);
        const Outcome outcome = CertificateCheck::check(c);
        QCOMPARE(outcome.commitmentMatches, commitmentMatches);
        QCOMPARE(int(outcome.result), state);
        // verified() holds only for the untouched row. The commitment row has state Matches yet
        // fails, so verification needs both the commitment and the draw to match.
        QCOMPARE(outcome.verified(), part.isEmpty());
        if (outcome.result == State::NotGenerated)
            QCOMPARE(outcome.message, QString("精确度不能为0！"));
    }
};

// QTEST_APPLESS_MAIN builds main() without any application object; these tests call the engine
// directly.
QTEST_APPLESS_MAIN(TestDrawCertificate)
#include "test_draw_certificate.moc"
