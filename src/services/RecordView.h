// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class GenerationEdit;
class QAbstractButton;
class QTabBar;
class QWidget;
class RecordEditor;

// The record window's controls that the animations play over: the colour animations colour its boxes,
// the generation-process animation takes the look of a box, the count-down covers the tab strip and
// automatic generation shows the stop image.
class RecordView {
public:
    virtual ~RecordView() = default;
    virtual QWidget& recordWindow() = 0;
    virtual QTabBar* randomtab() const = 0;
    virtual GenerationEdit* randomvalue() const = 0;
    virtual RecordEditor* randrecord() const = 0;
    // The stop image of automatic generation, hidden unless it runs until stopped.
    virtual QAbstractButton* stopautorand() const = 0;
    // Box visibility (randarea.ini makingframe / recordingframe).
    virtual bool generationBoxShown() const = 0;
    virtual bool recordBoxShown() const = 0;
};
