// The words of «Угадай шаг»: each question, each verdict and the score, in Russian and English;
// rows, columns and layers counted from 1.
#pragma once

#include "Quiz.h"
#include "QuizRecord.h"
#include "Words.h"

#include <string>

// The kind as the panel's options name it: «Какую клетку берём», "Which cell is taken" ...
[[nodiscard]] std::string QuizKindName(TQuestionKind Kind, TLanguage Language);

// How often, as the panel's options say it: «на каждом 3-м шаге», "once every 3 steps".
[[nodiscard]] std::string QuizFrequencyName(TQuizFrequency Frequency, std::int32_t K,
                                            TLanguage Language);

// The question as the student reads it.
[[nodiscard]] std::string QuestionText(const TQuestion& Question, TLanguage Language);

// Right or wrong, with the right answer; the step's sentence (from Verdict.Why) comes after it.
[[nodiscard]] std::string VerdictText(const TVerdict& Verdict, TLanguage Language);

// «Верных ответов: 7 из 10.»
[[nodiscard]] std::string ScoreText(TQuizScore Score, TLanguage Language);

// Why a quiz's text was refused, with its line: «Строка 2: строка дана дважды.» Empty when it
// was read.
[[nodiscard]] std::string QuizRecordFaultText(const TQuizRecordRead& Read, TLanguage Language);
