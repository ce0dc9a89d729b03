// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <mutex>

#include "engine/AdvancedParams.h"
#include "engine/GenerationSteps.h"

// Records each step of a job as a line of text; answers takeRequest with the given request.
class RecordingSteps : public GenerationSteps {
public:
    explicit RecordingSteps(GenerationRequest request = {}) : m_request(std::move(request)) {}

    bool begin() override { return log(QStringLiteral("begin")); }
    std::optional<GenerationRequest> takeRequest() override {
        log(QStringLiteral("takeRequest"));
        return m_request;
    }
    bool alert(const QString& text) override { return log(QStringLiteral("alert:") + text); }
    bool showError(const QString& title, const QString& text) override {
        return log(QStringLiteral("error:") + title + u'|' + text);
    }
    bool place(const QString& result) override {
        const std::lock_guard lock(m_mutex);
        placed.append(result);
        m_lines.append(QStringLiteral("place"));
        return true;
    }
    // Kept without a line of its own, so that the step lines of other modes read the same.
    bool keepExercises(const ExerciseList& exercises) override {
        const std::lock_guard lock(m_mutex);
        kept.append(exercises);
        return true;
    }
    bool addToExclusion(int context, const QString& values) override {
        return log(QStringLiteral("addToExclusion:%1:").arg(context) + values);
    }
    bool enableModeWindow() override { return log(QStringLiteral("enable")); }
    void finish() override { log(QStringLiteral("finish")); }

    QStringList lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }
    QStringList placed;
    QList<ExerciseList> kept;

private:
    bool log(const QString& line) {
        const std::lock_guard lock(m_mutex);
        m_lines.append(line);
        return true;
    }

    GenerationRequest m_request;
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

inline GenerationRequest rangeRequest(const QString& min, const QString& max, const QString& precision,
                                      const QString& count, bool allowRepeat = true) {
    GenerationRequest request;
    request.modeTag = QStringLiteral("fwmode");
    request.smallValue = min;
    request.bigValue = max;
    request.precision = precision;
    request.count = count;
    request.allowRepeat = allowRepeat;
    return request;
}

inline GenerationRequest withExclusion(GenerationRequest request, int form, const QString& content) {
    request.advanced.RemoveUse = true;
    request.advanced.RemoveForm = form;
    request.advanced.RemoveContent = content;
    return request;
}

// A request that draws until it is stopped: every five-digit password reads as a number of the
// excluded range, and which passwords read as numbers is not counted before drawing.
inline GenerationRequest endlessRequest() {
    GenerationRequest request;
    request.modeTag = QStringLiteral("pwmode");
    request.randomLength = QStringLiteral("5");
    request.passwordOptions = {false, false, true, false};
    request.count = QStringLiteral("5");
    return withExclusion(request, 2, QStringLiteral("0 99999"));
}
