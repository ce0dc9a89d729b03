// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "DrawingLoop.h"
#include "GenerationRequest.h"
#include "ValueGenerator.h"
#include "common/Checked.h"

// Passwords: each character comes from one of the chosen classes, every chosen class with the same chance.
namespace PasswordPools {
QString lower();   // a … z
QString upper();   // A … Z
QString digits();  // 0 … 9
QString signs();   // the 14 characters from "!" (33) to "." (46)
}  // namespace PasswordPools

class PasswordGenerator final : public ValueGenerator {
public:
    // At least one class of `options` must be on (see passwordOptionsMessage).
    PasswordGenerator(int length, const PwdOption& options);

    // Pool size to the power of the length, saturated; the classes share no character.
    std::uint64_t distinctCount() const override { return m_distinct; }
    QString draw(RandomSource& rng) override;
    void appendDraw(RandomSource& rng, QString& out) override;
    // Every class is ASCII.
    std::size_t asciiLimit() const override { return static_cast<std::size_t>(m_length); }
    char* appendDrawAscii(RandomSource& rng, char* out) override;

private:
    int m_length;
    std::array<QString, 4> m_pools;
    std::array<QByteArray, 4> m_asciiPools;  // the same characters as bytes
    int m_poolCount = 0;
    std::uint64_t m_distinct = 0;
};

// The password length of a request: a whole number from 1 to kMaxPasswordLength; the message otherwise.
inline constexpr int kMaxPasswordLength = 10000;
Checked<int> readPasswordLength(const QString& text);

// The message when no class is chosen; empty when the options are usable.
QString passwordOptionsMessage(const PwdOption& options);
