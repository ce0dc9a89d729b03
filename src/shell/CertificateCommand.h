// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class DialogService;
class QWidget;
struct CertifiableDraw;

// "保存抽取证书(&V)…" of the record window: the draw certificate of the last generation, saved where the
// user chooses. Every outcome but success is reported; nothing is written without a generation.
namespace CertificateCommand {

QString title();  // "保存抽取证书"
QString noDrawMessage();

void save(QWidget* owner, DialogService& dialogs, const std::optional<CertifiableDraw>& draw);

}  // namespace CertificateCommand
