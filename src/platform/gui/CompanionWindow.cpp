// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompanionWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>
#include <QtMath>

#include "DesktopServices.h"

namespace {
using namespace CompanionGestures;

constexpr int kWidth = 176;
constexpr int kHeight = 190;
// kBodyHalf is half the side of the square body.
constexpr qreal kBodyHalf = 27;
constexpr qreal kArmLength = 26;

// The end of an arm raised `degrees` from hanging down, on the viewer's left (side -1) or right (+1).
QPointF armEnd(QPointF shoulder, int degrees, int side) {
    // 0 degrees hangs straight down, since y grows downward; 90 points sideways away from the
    // body; 180 points straight up. For example, the right arm (+1) at 90 degrees ends at shoulder
    // + (26, 0).
    const qreal angle = qDegreesToRadians(qreal(degrees));
    return shoulder + QPointF(side * qSin(angle) * kArmLength, qCos(angle) * kArmLength);
}

void drawEyes(QPainter& p, QPointF centre, Eyes eyes) {
    for (const int side : {-1, 1}) {
        // Each eye sits 11 px left or right of the face centre and 8 px above it.
        const QPointF eye = centre + QPointF(side * 11, -8);
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
        switch (eyes) {
            case Eyes::Closed:
                p.drawLine(eye + QPointF(-4, 0), eye + QPointF(4, 0));
                break;
            case Eyes::Happy:
                p.setBrush(Qt::NoBrush);
                // Arc angles are in sixteenths of a degree. 0 to 180 degrees is the upper half,
                // which gives a closed, curved eye.
                p.drawArc(QRectF(eye.x() - 5, eye.y() - 3, 10, 8), 0, 180 * 16);
                break;
            // Covers every other eye state: a white eye with a black pupil. Wide gets a bigger eye
            // and a smaller pupil; Left and Down shift the pupil by 2.5 px.
            default: {
                const qreal radius = eyes == Eyes::Wide ? 6 : 5;
                p.setPen(QPen(Qt::black, 1.2));
                p.setBrush(Qt::white);
                p.drawEllipse(eye, radius, radius + 1);
                QPointF pupil = eye;
                if (eyes == Eyes::Left)
                    pupil += QPointF(-2.5, 0);
                else if (eyes == Eyes::Down)
                    pupil += QPointF(0, 2.5);
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                p.drawEllipse(pupil, eyes == Eyes::Wide ? 2.2 : 2.8, eyes == Eyes::Wide ? 2.2 : 2.8);
            }
        }
    }
}

void drawMouth(QPainter& p, QPointF centre, Mouth mouth) {
    const QPointF m = centre + QPointF(0, 11);
    p.setPen(QPen(QColor(120, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (mouth) {
        case Mouth::Smile:
            // The arc starts at 200 degrees and spans 140, so it runs along the bottom of the box.
            p.drawArc(QRectF(m.x() - 8, m.y() - 6, 16, 10), 200 * 16, 140 * 16);
            break;
        case Mouth::Grin: {
            QPainterPath grin;
            grin.moveTo(m + QPointF(-9, -2));
            grin.quadTo(m + QPointF(0, 12), m + QPointF(9, -2));
            grin.closeSubpath();
            p.setBrush(QColor(200, 60, 60));
            p.drawPath(grin);
            break;
        }
        case Mouth::Frown:
            // The box starts at the mouth point and the arc spans 20 to 160 degrees, its top edge,
            // giving the downturned curve.
            p.drawArc(QRectF(m.x() - 8, m.y(), 16, 10), 20 * 16, 140 * 16);
            break;
        case Mouth::Open:
            p.setBrush(QColor(160, 40, 40));
            p.drawEllipse(m + QPointF(0, 1), 5, 6);
            break;
        case Mouth::Flat:
            p.drawLine(m + QPointF(-7, 1), m + QPointF(7, 1));
            break;
        case Mouth::Wavy: {
            QPainterPath wave;
            wave.moveTo(m + QPointF(-9, 1));
            // Four segments, each 4.5 px wide, run from -9 to +9. Their control points alternate
            // between 3 px above and 5 px below, giving the wave.
            for (int i = 0; i < 4; ++i)
                wave.quadTo(m + QPointF(-9 + i * 4.5 + 2.25, i % 2 == 0 ? -3 : 5),
                            m + QPointF(-9 + (i + 1) * 4.5, 1));
            p.drawPath(wave);
            break;
        }
    }
}

void drawStar(QPainter& p, QPointF centre, qreal radius) {
    QPainterPath star;
    // Ten points, 36 degrees apart, alternate between the full radius and 0.45 of it. Starting at
    // -90 degrees puts the first tip straight up.
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? radius : radius * 0.45;
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF point = centre + QPointF(qCos(a) * r, qSin(a) * r);
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(180, 120, 0), 1));
    p.setBrush(QColor(255, 200, 40));
    p.drawPath(star);
}

void drawSign(QPainter& p, QPointF at, const QString& sign, const QColor& colour) {
    QFont font = p.font();
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(at.x() - 15, at.y() - 16, 30, 32), Qt::AlignCenter, sign);
}

// Props that belong to the scene rather than to a hand.
void drawSceneProp(QPainter& p, const Pose& pose, QPointF body, QPointF leftHand, QPointF rightHand) {
    // The point above and right of the body's top corner, used by the bulb and the signs.
    const QPointF overhead = body + QPointF(kBodyHalf + 6, -kBodyHalf - 16);
    switch (pose.prop) {
        case Prop::Stars:
            drawStar(p, body + QPointF(-48, -38), 8);
            drawStar(p, body + QPointF(50, -30), 6);
            drawStar(p, body + QPointF(-44, 10), 5);
            break;
        case Prop::Tear:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 150, 230));
            p.drawEllipse(body + QPointF(13, 2), 3, 5);
            break;
        case Prop::Bulb: {
            const QPointF bulb = overhead;
            p.setPen(QPen(QColor(170, 130, 0), 1.5));
            p.setBrush(QColor(255, 230, 90));
            p.drawEllipse(bulb, 9, 10);
            p.setBrush(QColor(150, 150, 150));
            p.drawRect(QRectF(bulb.x() - 4, bulb.y() + 9, 8, 5));
            // Rays at -150, -90 and -30 degrees point up-left, up and up-right, from 13 to 18 px
            // out from the bulb.
            for (const int degrees : {-150, -90, -30}) {
                const qreal a = qDegreesToRadians(qreal(degrees));
                p.drawLine(bulb + QPointF(qCos(a) * 13, qSin(a) * 13),
                           bulb + QPointF(qCos(a) * 18, qSin(a) * 18));
            }
            break;
        }
        case Prop::Exclamation:
            drawSign(p, overhead, QStringLiteral("!"), QColor(220, 30, 30));
            break;
        case Prop::Question:
            drawSign(p, overhead, QStringLiteral("?"), QColor(40, 90, 200));
            break;
        case Prop::Book: {
            // Held low in front of the body, below the face, so that the eyes can follow the lines.
            const QPointF middle(body.x(), qMax(leftHand.y(), rightHand.y()) + 8);
            p.setPen(QPen(QColor(90, 50, 20), 1.5));
            p.setBrush(QColor(250, 245, 225));
            p.drawRect(QRectF(middle.x() - 20, middle.y() - 9, 20, 18));
            p.drawRect(QRectF(middle.x(), middle.y() - 9, 20, 18));
            p.setPen(QPen(QColor(150, 150, 150), 1));
            for (int line = 0; line < 3; ++line) {
                p.drawLine(middle + QPointF(-16, -4 + line * 4.5), middle + QPointF(-4, -4 + line * 4.5));
                p.drawLine(middle + QPointF(4, -4 + line * 4.5), middle + QPointF(16, -4 + line * 4.5));
            }
            break;
        }
        case Prop::Pen: {
            p.setPen(QPen(QColor(30, 60, 160), 3, Qt::SolidLine, Qt::RoundCap));
            // The pen slants down and left from the right hand, onto a sheet of paper drawn below
            // and to its left.
            p.drawLine(rightHand, rightHand + QPointF(-8, 14));
            p.setPen(QPen(QColor(120, 120, 120), 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(rightHand.x() - 30, rightHand.y() + 12, 28, 12));
            break;
        }
        case Prop::Megaphone: {
            QPolygonF horn;
            // The horn widens to the right of the right hand; the arc past its mouth stands for
            // sound.
            horn << rightHand + QPointF(0, -3) << rightHand + QPointF(18, -12) << rightHand + QPointF(18, 10)
                 << rightHand + QPointF(0, 3);
            p.setPen(QPen(QColor(150, 40, 0), 1.5));
            p.setBrush(QColor(255, 120, 40));
            p.drawPolygon(horn);
            p.setPen(QPen(QColor(255, 120, 40), 2));
            p.drawArc(QRectF(rightHand.x() + 20, rightHand.y() - 14, 8, 26), -60 * 16, 120 * 16);
            break;
        }
        case Prop::Arrow: {
            p.setPen(QPen(QColor(0, 140, 70), 3, Qt::SolidLine, Qt::RoundCap));
            // The arrow points left, starting 4 px out from the left hand.
            const QPointF tip = leftHand + QPointF(-17, 0);
            p.drawLine(leftHand + QPointF(-4, 0), tip);
            p.drawLine(tip, tip + QPointF(7, -6));
            p.drawLine(tip, tip + QPointF(7, 6));
            break;
        }
        case Prop::None:
            break;
    }
}
}  // namespace

CompanionWindow::CompanionWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("helpercompanion"));
    setWindowTitle(tr("助手"));
    setAccessibleName(tr("助手"));
    setProperty(kKeepWhenMinimisedToTray, true);
    // Showing the window does not take focus away from the program's windows.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWidth, kHeight);
    // Rounded corners without a compositor: the window's shape is the card's.
    QPainterPath card;
    // The mask is built once from rect(), so it must follow setFixedSize and matches only this
    // size.
    card.addRoundedRect(QRectF(rect()), 12, 12);
    setMask(QRegion(card.toFillPolygon().toPolygon()));
    m_timer->setInterval(kFrameMs);
    connect(m_timer, &QTimer::timeout, this, &CompanionWindow::tick);
}

// Only a pointer to the script is kept, so the script must outlive the playback. The first pose is
// set at once instead of waiting one frame interval.
void CompanionWindow::act(const Script& script) {
    m_script = &script;
    m_clock.start();
    setPose(poseAt(script, 0), shownCaption(script));
    m_timer->start();
}

void CompanionWindow::rest() {
    m_timer->stop();
    // With the script cleared, a tick that is still queued also ends in rest().
    m_script = nullptr;
    setPose(resting(), QString());
}

// Shows a single still frame: the timer stops and no script is kept, so nothing moves on.
void CompanionWindow::holdAt(const Script& script, int elapsedMs) {
    m_timer->stop();
    m_script = nullptr;
    setPose(poseAt(script, elapsedMs), shownCaption(script));
}

bool CompanionWindow::acting() const {
    return m_timer->isActive();
}

void CompanionWindow::tick() {
    // Playback ends on the first tick at or past the script's duration. For example, with a
    // duration of 2000 ms and 2010 ms elapsed, the window rests.
    if (m_script == nullptr || m_clock.elapsed() >= durationMs(*m_script)) {
        rest();
        return;
    }
    setPose(poseAt(*m_script, int(m_clock.elapsed())), m_script->caption);
}

void CompanionWindow::setPose(const Pose& pose, const QString& caption) {
    m_pose = pose;
    // The accessible description is set only when the caption changes, not on every frame.
    if (m_caption != caption) {
        m_caption = caption;
        setAccessibleDescription(caption);
    }
    update();
}

void CompanionWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The card.
    p.setPen(QPen(QColor(200, 175, 110), 1.5));
    p.setBrush(QColor(255, 251, 232));
    // The card is inset by half the 1.5 px pen width, so the whole stroke stays inside the mask.
    p.drawRoundedRect(QRectF(0.75, 0.75, width() - 1.5, height() - 1.5), 12, 12);

    // The speech bubble.
    if (!m_caption.isEmpty()) {
        const QRectF bubble(8, 6, width() - 16, 34);
        QPainterPath path;
        path.addRoundedRect(bubble, 10, 10);
        QPolygonF tail;
        tail << QPointF(width() / 2.0 - 6, bubble.bottom() - 1)
             << QPointF(width() / 2.0 + 6, bubble.bottom() - 1)
             << QPointF(width() / 2.0 + 2, bubble.bottom() + 8);
        // Winding fill plus simplified() merges the bubble and its tail into one outline, so no
        // line is drawn between them.
        path.addPolygon(tail);
        path.setFillRule(Qt::WindingFill);
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.setBrush(Qt::white);
        p.drawPath(path.simplified());
        QFont font = p.font();
        font.setPixelSize(13);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(bubble, Qt::AlignCenter | Qt::TextWordWrap, m_caption);
    }

    const QPointF feet(width() / 2.0, height() - 14);
    // The lean rotates about the point between the feet, so the figure tilts from the ground.
    p.translate(feet);
    p.rotate(m_pose.lean);
    p.translate(-feet);
    // For example, at height 190 with no lift, the body centre is y = 190 − 14 − 18 − 27 = 131 and
    // x = 88.
    const QPointF body(width() / 2.0, height() - 14 - 18 - kBodyHalf - m_pose.lift);

    // Legs.
    p.setPen(QPen(QColor(40, 60, 110), 4, Qt::SolidLine, Qt::RoundCap));
    // Each leg runs from the body's bottom edge to the feet line. Lift raises both ends of the
    // leg.
    for (const int side : {-1, 1})
        p.drawLine(body + QPointF(side * 11, kBodyHalf),
                   QPointF(body.x() + side * 13, feet.y() - m_pose.lift));

    // Arms behind the body's edge, hands as round dots.
    const QPointF leftShoulder = body + QPointF(-kBodyHalf + 2, -4);
    const QPointF rightShoulder = body + QPointF(kBodyHalf - 2, -4);
    const QPointF leftHand = armEnd(leftShoulder, m_pose.leftArm, -1);
    const QPointF rightHand = armEnd(rightShoulder, m_pose.rightArm, 1);
    p.setPen(QPen(QColor(40, 60, 110), 4, Qt::SolidLine, Qt::RoundCap));
    // The arms are drawn before the body, so the body covers their shoulder ends.
    p.drawLine(leftShoulder, leftHand);
    p.drawLine(rightShoulder, rightHand);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 170));
    p.drawEllipse(leftHand, 4.5, 4.5);
    p.drawEllipse(rightHand, 4.5, 4.5);

    // The body: a die with a face.
    p.setPen(QPen(QColor(24, 78, 160), 2.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(body.x() - kBodyHalf, body.y() - kBodyHalf, 2 * kBodyHalf, 2 * kBodyHalf), 10,
                      10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 40, 40));
    // Two pips sit at opposite corners, 7 px in from the edges.
    p.drawEllipse(body + QPointF(-kBodyHalf + 7, -kBodyHalf + 7), 2.5, 2.5);
    p.drawEllipse(body + QPointF(kBodyHalf - 7, kBodyHalf - 7), 2.5, 2.5);
    drawEyes(p, body, m_pose.eyes);
    drawMouth(p, body, m_pose.mouth);
    // Props are drawn last, over the body and face.
    drawSceneProp(p, m_pose, body, leftHand, rightHand);
}

void CompanionWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - pos();
}

void CompanionWindow::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOffset);
}
