// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <optional>

#include "engine/Exercise.h"
#include "engine/GenerationRequest.h"

namespace CliExit {
enum Code { Done = 0, NotGenerated = 1, Usage = 2, TimedOut = 3 };
}

void writeTo(std::FILE* stream, const QString& text);
// Keeps the reason (errno) of the first failed write to stdout; called right after writing to it.
// Failures stick to the stream (ferror), so the exit reports them once (main.cpp).
void noteStdoutWrite();
// The reason kept, or 0.
int stdoutWriteError();
// A message as the program shows it on stderr: a lone CR is a line break.
void printMessage(const QString& text);

// Runs one request through the generation job: the result on stdout, messages on stderr. Returns the
// exit code. With `certificatePath`, the draw runs on a fresh seed whose commitment is printed on
// stderr first, and the draw certificate is written there (DrawCertificate.h). In the exercise modes
// `printAnswers` adds a second line, the same exercises with every blank filled, and `exercises`
// (when given) receives them with their answers.
int runCliRequest(const GenerationRequest& request, const std::optional<QByteArray>& seed,
                  std::optional<int> timeoutMs, const QString& certificatePath = {},
                  bool printAnswers = false, ExerciseList* exercises = nullptr);
