// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Composing messages out of parts: a sentence and the reason it failed, a path and what went wrong. Each
// part may come with its own end mark ("无法读取！", "Start tag expected."), and a message built of
// them must still end with exactly one: "不能打开！。" or "！！" is never shown.
namespace MessageText {

enum class Mark { FullStop, Exclamation };

// The interface language's end mark: "。" / "！" in Chinese, "." / "!" in English.
QString mark(Mark which);

// The text without the end marks (full-width and ASCII full stops, exclamation and question marks) and
// the spaces it ends with, for use inside a longer message.
QString withoutEndMark(QStringView text);

// The text ending with exactly one end mark: any it ends with are replaced by `which`. An empty text
// stays empty.
QString sentence(QStringView text, Mark which = Mark::Exclamation);

// "lead：reason！" — the lead and the reason joined by the interface language's colon, ending with
// exactly one mark whatever marks the two parts came with.
QString withReason(QStringView lead, QStringView reason, Mark which = Mark::Exclamation);

}  // namespace MessageText
