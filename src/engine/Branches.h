// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "DrawingLoop.h"
#include "Exercise.h"
#include "GenerationRequest.h"

// What one branch of the generation job produced.
struct BranchResult {
    enum class Kind {
        Place,   // place `text` (after showing the notice, when there is one)
        GiveUp,  // show the notice, place nothing
        Stopped  // abandoned: nothing more
    };
    Kind kind = Kind::Place;
    QString text;
    // A notice shown before placing or giving up: an alert ("警告") when the title is empty, else an
    // error message box with that title.
    QString noticeTitle;
    QString noticeText;
    int context = 0;        // the advanced-parameter context, for the add-after update
    bool streamed = false;  // the values went to the context's sink; `text` is empty
    // The exercise modes: the values of `text` in order, each with its answer.
    std::optional<ExerciseList> exercises{};

    static BranchResult alert(const QString& text) { return {Kind::GiveUp, {}, {}, text, 0, false}; }
    static BranchResult stopped() { return {Kind::Stopped, {}, {}, {}, 0, false}; }
};

using Branch = BranchResult (*)(const GenerationRequest& request, const DrawContext& context);

// The branch of a mode tag; null for tags that run no branch.
Branch branchFor(const QString& modeTag);

BranchResult runRangeBranch(const GenerationRequest& request, const DrawContext& context);
BranchResult runListBranch(const GenerationRequest& request, const DrawContext& context);
BranchResult runPasswordBranch(const GenerationRequest& request, const DrawContext& context);
BranchResult runMultiDimensionBranch(const GenerationRequest& request, const DrawContext& context);
BranchResult runCombinationBranch(const GenerationRequest& request, const DrawContext& context);
BranchResult runArithmeticBranch(const GenerationRequest& request, const DrawContext& context);
BranchResult runEquationBranch(const GenerationRequest& request, const DrawContext& context);

// Where an exclusion is set and the feasibility count is exact, the outcome it settles before drawing:
// every value excluded, or (without repeats) fewer values left than `count`. The drawing loop counts
// only small sets of candidates itself; beyond them such a request would draw until stopped.
std::optional<BranchResult> refusalByCount(const GenerationRequest& request, std::uint64_t count,
                                           int context);

// Turns a drawing-loop outcome into the branch's result for `context`.
BranchResult resultFromDrawing(const DrawOutcome& outcome, int context);
