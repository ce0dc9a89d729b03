// SPDX-License-Identifier: GPL-3.0-or-later
#include "PasswordGenerator.h"

#include <QCoreApplication>
#include "engine/RandomMake.h"

#include <limits>

#include "Exclusion.h"
#include "common/RandomSource.h"
#include "common/WholeNumber.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a pool holding every UTF-16 code unit from first to last inclusive, so 'a' to 'z' gives
// 26 characters. last must stay below U+FFFF, or c would wrap before passing it.
QString codeSpan(char16_t first, char16_t last) {
    QString pool;
    for (char16_t c = first; c <= last; ++c)
        pool.append(QChar(c));
    return pool;
}

// Raises base to the exponent by repeated multiplication and returns UINT64_MAX as soon as the
// next product would overflow; for example 62^11 exceeds 2^64 and saturates. A base of 0 gives 0
// for any positive exponent, and an exponent of 0 gives 1.
std::uint64_t saturatingPower(std::uint64_t base, int exponent) {
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i) {
        if (base != 0 && result > std::numeric_limits<std::uint64_t>::max() / base)
            return std::numeric_limits<std::uint64_t>::max();
        result *= base;
    }
    return result;
}

}  // namespace

namespace PasswordPools {
QString lower() {
    return codeSpan(u'a', u'z');
}
QString upper() {
    return codeSpan(u'A', u'Z');
}
QString digits() {
    return codeSpan(u'0', u'9');
}
QString signs() {
    return codeSpan(u'!', u'.');
}
}  // namespace PasswordPools

// A negative length is clamped to 0. The chosen classes are packed in the order lower, upper,
// digits, signs, so m_pools[0, m_poolCount) holds only the chosen ones. m_asciiPools keeps the
// same characters as Latin-1 bytes for the byte path.
PasswordGenerator::PasswordGenerator(int length, const PwdOption& options) : m_length(std::max(length, 0)) {
    const std::array<std::pair<bool, QString>, 4> classes = {{{options.Lower, PasswordPools::lower()},
                                                              {options.Upper, PasswordPools::upper()},
                                                              {options.Digits, PasswordPools::digits()},
                                                              {options.Signs, PasswordPools::signs()}}};
    qsizetype poolSize = 0;
    for (const auto& [on, pool] : classes) {
        if (!on)
            continue;
        m_asciiPools[static_cast<size_t>(m_poolCount)] = pool.toLatin1();
        m_pools[static_cast<size_t>(m_poolCount++)] = pool;
        poolSize += pool.size();
    }
    // Total pool size to the power of the length; for example lower plus digits at length 4 gives
    // 36^4 = 1,679,616.
    m_distinct = saturatingPower(static_cast<std::uint64_t>(poolSize), m_length);
}

QString PasswordGenerator::draw(RandomSource& rng) {
    QString password;
    password.reserve(m_length);
    appendDraw(rng, password);
    return password;
}

// Writes in place: the string grows by the length once, then each slot is filled. With no class
// chosen, nothing is appended.
void PasswordGenerator::appendDraw(RandomSource& rng, QString& out) {
    if (m_poolCount == 0)
        return;
    const qsizetype start = out.size();
    out.resize(start + m_length);
    QChar* written = out.data() + start;
    for (int i = 0; i < m_length; ++i) {
        // A class first, each chosen class alike whatever its size; then a character of it.
        const QString& pool = m_pools[rng.below(static_cast<std::uint32_t>(m_poolCount))];
        written[i] = pool[rng.below(static_cast<std::uint32_t>(pool.size()))];
    }
}

// Draws the same two random words per character, in the same order, as appendDraw over the same
// characters, so both paths give the same password for the same random state. The caller must
// provide room for m_length bytes (asciiLimit()).
char* PasswordGenerator::appendDrawAscii(RandomSource& rng, char* out) {
    if (m_poolCount == 0)
        return out;
    for (int i = 0; i < m_length; ++i) {
        const QByteArray& pool = m_asciiPools[rng.below(static_cast<std::uint32_t>(m_poolCount))];
        *out++ = pool[rng.below(static_cast<std::uint32_t>(pool.size()))];
    }
    return out;
}

// Empty text, non-digits, values above kMaxPasswordLength and zero each get their own message, so
// only 1 to 10000 passes.
Checked<int> readPasswordLength(const QString& text) {
    if (text.isEmpty())
        return Checked<int>::failure(QCoreApplication::translate("PasswordGenerator", "密码长度不能为空！"));
    const WholeNumberRead whole = readWholeNumber(text, kMaxPasswordLength);
    switch (whole.fault) {
        case WholeNumberRead::Fault::NotDigits:
            return Checked<int>::failure(
                QCoreApplication::translate("PasswordGenerator", "密码长度必须是正整数！"));
        case WholeNumberRead::Fault::TooLarge:
            return Checked<int>::failure(
                QCoreApplication::translate("PasswordGenerator", "密码长度最高不可超过%1！")
                    .arg(kMaxPasswordLength));
        case WholeNumberRead::Fault::None:
            break;
    }
    // Zero gets through readWholeNumber without a fault, so it is refused here separately.
    if (whole.value == 0)
        return Checked<int>::failure(QCoreApplication::translate("PasswordGenerator", "密码长度不能为0！"));
    return {static_cast<int>(whole.value), {}};
}

// Empty as soon as any one class is on. With no class on, the generator's draws would append
// nothing.
QString passwordOptionsMessage(const PwdOption& options) {
    if (options.Lower || options.Upper || options.Digits || options.Signs)
        return {};
    return QCoreApplication::translate("PasswordGenerator", "至少要选中一个密码选项！");
}
