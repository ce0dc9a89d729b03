// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReadModeWindow.h"
#include "forms/PictureModeForm.h"

class FileListPanel;
class PictureLoader;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class PictureResultWindow;
struct DecodedPicture;

// The image mode window: a list of pictures; "开始" shows one picked at random and can keep changing
// it on a timer. Pictures are read off the UI thread.
class PictureModeWindow final : public ReadModeWindow {
    Q_OBJECT
public:
    explicit PictureModeWindow(ModeEnvironment& environment, QWidget* parent = nullptr);

    PictureResultWindow& result() const;
    FileListPanel& list() const { return *m_list; }
    // True while a picture is being read.
    bool loading() const;

    void start() override;

protected:
    ModeCheck check() const override { return PictureModeForm::check(inputs()); }
    void stopWork() override;

private:
    QWidget* createContent();
    PictureModeForm::Inputs inputs() const;
    // Picks a row among the first `rows` and shows its picture when its file exists.
    void showPick(int rows);
    void timerTick();
    void unitChanged();
    void pictureLoaded(const QString& path, const DecodedPicture& picture);

    PictureLoader* m_loader = nullptr;
    FileListPanel* m_list = nullptr;
    QCheckBox* m_showname = nullptr;
    QCheckBox* m_imgactive = nullptr;
    QLabel* m_activetime = nullptr;
    QLineEdit* m_xtime = nullptr;
    QComboBox* m_xunits = nullptr;
    int m_rows = 0;         // the list's rows at the last "开始"
    QString m_pendingName;  // column 1 of the picture being read
};
