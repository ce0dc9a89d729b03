// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "common/Checked.h"

// The detail dialog's form (PartDetailDialog): the detail texts of the multi-dimension and combination grids:
// what each of the detail dialog's four OK buttons checks and writes, and how a stored text is read back into
// the dialog's inputs. Fields are separated by ";". A list or numbering text keeps everything after its first
// ";" as the set, so an item that itself holds ";" is stored whole and comes back whole (the job reads the
// set the same way).
namespace PartDetailForm {

// The preset lists of the dialog's precision and numbering inputs.
QStringList precisionPresets();
QStringList numberingPresets();

// The dialog's inputs; a text still showing its prompt is handed over empty.
struct RangeInputs {
    QString minimum;    // smallvalue
    QString maximum;    // bigvalue
    QString precision;  // precisiont
    friend bool operator==(const RangeInputs&, const RangeInputs&) = default;
};
struct ListInputs {
    bool multiRow = false;  // userows
    QString item;           // randomitem, single-row form
    QString rows;           // rowsitem2, multi-row form; lines end with "\n"
    friend bool operator==(const ListInputs&, const ListInputs&) = default;
};
struct PasswordInputs {
    QString length;  // randomlength
    bool lower = false;
    bool upper = false;
    bool number = false;
    bool sign = false;
    friend bool operator==(const PasswordInputs&, const PasswordInputs&) = default;
};
struct NumberingInputs {
    bool custom = false;  // idtype2 "自定义编号"
    QString items;        // iditem
    friend bool operator==(const NumberingInputs&, const NumberingInputs&) = default;
};

// An OK's outcome: the detail text to write, or the first failed check's message.
using Outcome = Checked<QString>;

Outcome range(const RangeInputs& inputs);
Outcome list(const ListInputs& inputs);
Outcome password(const PasswordInputs& inputs);
Outcome numbering(const NumberingInputs& inputs);

// A stored detail text read back for the dialog; no value for an empty text, or for a text that is not
// of the type's layout (list and numbering texts without their form field).
std::optional<RangeInputs> readRange(const QString& detail);
std::optional<ListInputs> readList(const QString& detail);
std::optional<PasswordInputs> readPassword(const QString& detail);
std::optional<NumberingInputs> readNumbering(const QString& detail);

// The marker standing for a line break of a multi-row list kept in one line.
QString newlineMarker();
// Memo text ("\n" or "\r\n" line breaks) to the one-line form, and back (with "\n").
QString joinLines(const QString& memoText);
QString splitLines(const QString& joined);

}  // namespace PartDetailForm
