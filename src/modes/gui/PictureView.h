// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

// The picture of the image result window: drawn centred and as large as fits, proportions kept. In
// place of a picture it can show a message (a picture that cannot be shown).
class PictureView final : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // Shows `image`; `fileName` becomes the accessible description.
    void setPicture(const QImage& image, const QString& fileName);
    // Shows `message` instead of a picture; `fileName` becomes the accessible description.
    void setMessage(const QString& message, const QString& fileName);

    const QImage& picture() const { return m_image; }
    QString message() const { return m_message; }
    // The rectangle the picture is drawn in.
    QRect pictureRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QString m_message;
};
