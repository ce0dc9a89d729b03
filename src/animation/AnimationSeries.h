// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The counting of a running generation-process animation or automatic generation: its form, its limit
// and the generations counted so far. Form 1 runs until stopped (limit -1), form 2 ends after `limit`
// generations, the first of which the generate command itself starts.
class AnimationSeries {
public:
    enum class Step { Generate, Finish };

    AnimationSeries() = default;
    AnimationSeries(int form, int limit) : m_form(form == 2 ? 2 : 1), m_limit(form == 2 ? limit : -1) {}

    int form() const { return m_form; }
    int limit() const { return m_limit; }
    int counter() const { return m_counter; }
    // What the count-down shows for form 2: the generations still to come.
    int remaining() const { return m_limit - m_counter; }

    // One timer tick: form 2 counts it; then the series either presses the generate button again or
    // ends.
    Step tick() {
        if (m_form == 2)
            ++m_counter;
        return m_counter == m_limit ? Step::Finish : Step::Generate;
    }
    // The next tick ends the series (the animation window was closed).
    void finishAtNextTick() { m_counter = m_limit; }
    // Idle again: counter 0, limit 0, form 1.
    void reset() { *this = AnimationSeries(); }

private:
    int m_form = 1;
    int m_limit = 0;
    int m_counter = 0;
};
