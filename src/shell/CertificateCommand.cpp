// SPDX-License-Identifier: GPL-3.0-or-later
#include "CertificateCommand.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "common/MessageText.h"
#include "engine/certificate/CanonicalRequest.h"
#include "engine/certificate/DrawCertificate.h"
#include "platform/SafeFile.h"
#include "platform/gui/DialogService.h"
#include "services/GenerationDriver.h"

namespace CertificateCommand {

QString title() {
    return QCoreApplication::translate("CertificateCommand", "保存抽取证书");
}

QString noDrawMessage() {
    return QCoreApplication::translate(
        "CertificateCommand",
        "还没有可出具证书的生成！\r证书记录生成窗口最近一次成功的生成；文件、图片和声音模式的结果不出具证书"
        "。");
}

// The order is fixed: check the draw, make the canonical request, build the document, ask for the
// file name, confirm an overwrite, then write. Any failure before writing stops with a message.
void save(QWidget* owner, DialogService& dialogs, const std::optional<CertifiableDraw>& draw) {
    if (!draw) {
        dialogs.warning(owner, title(), noDrawMessage());
        return;
    }
    // A request that cannot be made canonical is shown as a warning before any file dialog.
    const Checked<QJsonObject> request = CanonicalRequest::fromRequest(draw->request);
    if (!request.ok()) {
        dialogs.warning(owner, title(), request.error);
        return;
    }
    // Built before asking where: a certificate too big to write is said at once.
    const Checked<QByteArray> document =
        DrawCertificates::toDocument(DrawCertificates::make(request.value, draw->seed, draw->result));
    if (!document.ok()) {
        dialogs.error(owner, title(), document.error);
        return;
    }
    const QString fileName =
        dialogs.saveFileName(owner, {title(),
                                     QString(),
                                     {QCoreApplication::translate("CertificateCommand", "抽取证书 (*.json)"),
                                      QCoreApplication::translate("CertificateCommand", "所有文件 (*)")},
                                     QStringLiteral("json")});
    // An empty name ends the command silently, and nothing is written.
    if (fileName.isEmpty())
        return;
    // An existing file is overwritten only after a yes; a no ends without writing.
    if (QFileInfo::exists(fileName) &&
        !dialogs.askYesNo(
            owner, title(),
            QCoreApplication::translate("CertificateCommand", "%1已存在\r是否覆盖？").arg(fileName)))
        return;
    // On failure the message holds the file name and the error sentence on separate lines.
    const SafeFile::Result written = SafeFile::write(fileName, document.value);
    if (!written.ok)
        dialogs.error(owner, title(), fileName + u'\r' + MessageText::sentence(written.error));
}

}  // namespace CertificateCommand
