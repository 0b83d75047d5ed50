// Questions and verdicts put in words from their values, in one place for both languages.
#include "QuizWords.h"

namespace {

// Builds the quiz's sentences in Russian or English from question, verdict, score and fault
// values. Each public function picks a pair of templates by kind and lets Say choose the language
// and fill the numbered places; VerdictText passes the work to one helper per question kind.
// Phrases with a count come from tables of word forms used through Count. Small helpers return
// fragments without a capital or full stop, which the callers set into whole sentences. Nothing is
// stored between calls.
std::string Num(std::int32_t V) {
    return std::to_string(V);
}

// The layer as a person counts it: the search's layer 0 is the first.
std::string LayerName(std::int32_t Layer) {
    return Num(Layer + 1);
}

// Keeps the order of Cells, which matters when a verdict shows how the wall queue stands. An empty
// list gives an empty string.
std::string CellList(const std::vector<TCellPos>& Cells) {
    std::string Out;
    for (const TCellPos C : Cells) {
        Out += (Out.empty() ? "" : ", ") + WaveExplain::CellName(C);
    }
    return Out;
}

// Three Russian forms, as for 1, 2 and 5, then the English singular and plural. Whole phrases are
// kept because the verb changes with the count as well as the noun.
constexpr TCountWords GrenadesNeeded{"нужна {n} граната", "нужны {n} гранаты", "нужно {n} гранат",
                                     "{n} grenade is needed", "{n} grenades are needed"};
constexpr TCountWords WallsStart{"начинает {n} стена", "начинают {n} стены", "начинают {n} стен",
                                 "{n} wall starts", "{n} walls start"};
// After «в пределах» the noun is genitive: «1 гранаты», «2 гранат», «21 гранаты».
constexpr TCountWords WithinGrenades{"в пределах {n} гранаты", "в пределах {n} гранат",
                                     "в пределах {n} гранат", "within {n} grenade",
                                     "within {n} grenades"};

// A limit of 0 or less gets its own words instead of "within 0 grenades".
std::string Within(std::int32_t Limit, TLanguage Language) {
    return Limit <= 0 ? Say(Language, {"без гранат", "without grenades"})
                      : Count(Language, Limit, WithinGrenades);
}

// Gives a clause, not a sentence: GrenadesVerdict puts "Right:" or "Wrong:" before it and the full
// stop after. With Limit 0 it reads "there is no way without grenades: “No way out”".
std::string NoWayText(std::int32_t Limit, TLanguage Language) {
    return Say(Language, {"{1} пути нет — «Безысходность»", "there is no way {1}: “No way out”"},
               {Within(Limit, Language)});
}

// Both answers name the expected cell; a wrong answer's own cell is not repeated.
std::string CellVerdict(const TVerdict& V, TLanguage L) {
    const std::string Cell = WaveExplain::CellName(V.Expected.Cell);
    return V.Right ? Say(L, {"Верно: берём {1}.", "Right: {1} is taken."}, {Cell})
                   : Say(L, {"Неверно: следующей берём {1}.", "Wrong: {1} is taken next."}, {Cell});
}

// The cell comes from the question and the right wave from Expected. Given is read just for a
// wrong answer, where both waves are shown side by side.
std::string WaveVerdict(const TVerdict& V, TLanguage L) {
    const std::string Cell = WaveExplain::CellName(V.Question.Cell);
    const std::string Wave = WaveExplain::WaveName(V.Expected.Number);
    if (V.Right) {
        return Say(L, {"Верно: {1} получает волну {2}.", "Right: {1} gets wave {2}."},
                   {Cell, Wave});
    }
    return Say(L,
               {"Неверно: {1} получает волну {2}, а не {3}.", "Wrong: {1} gets wave {2}, not {3}."},
               {Cell, Wave, WaveExplain::WaveName(V.Given.Number)});
}

// Question.Layer is the layer used up, so the one that starts is one further, and LayerName adds
// one more for counting from 1: Question.Layer 0 is shown as layer 2. The places are numbered
// because the English puts the count {2} before the layer {1}.
std::string WallsVerdict(const TVerdict& V, TLanguage L) {
    const auto N = static_cast<std::int64_t>(V.Expected.Cells.size());
    const std::string Layer = LayerName(V.Question.Layer + 1);
    const std::string Walls = CellList(V.Expected.Cells);
    if (V.Right) {
        return Say(L, {"Верно: слой {1} {2}: {3}.", "Right: {2} layer {1}: {3}."},
                   {Layer, Count(L, N, WallsStart), Walls});
    }
    // Wrong, yet nothing missing and nothing extra: the order alone differs, so the queue's order
    // is shown instead of lists of faults. This must come before the general wrong answer, which
    // would not tell what was amiss.
    if (V.Missing.empty() && V.Extra.empty()) {
        return Say(
            L,
            {"Неверно: стены те, но в очереди стен они стоят так: {1}.",
             "Wrong: the walls are right, but the wall queue holds them in this order: {1}."},
            {Walls});
    }
    // Both additions below may follow this sentence, one after the other; each begins with its own
    // space so that they join cleanly.
    std::string Out = Say(L, {"Неверно: слой {1} {2}: {3}.", "Wrong: {2} layer {1}: {3}."},
                          {Layer, Count(L, N, WallsStart), Walls});
    if (!V.Missing.empty()) {
        Out += Say(L, {" Не названы: {1}.", " Not named: {1}."}, {CellList(V.Missing)});
    }
    if (!V.Extra.empty()) {
        Out += Say(L, {" Не из очереди стен: {1}.", " Not in the wall queue: {1}."},
                   {CellList(V.Extra)});
    }
    return Out;
}

std::string GrenadesVerdict(const TVerdict& V, TLanguage L) {
    const std::int32_t Limit = V.Question.Limit;
    // Handled first because Expected.Number is not used when there is no way. Right changes just
    // the opening word here, since the clause is the same for both outcomes.
    if (V.Expected.NoWay) {
        return Say(
            L, {V.Right ? "Верно: {1}." : "Неверно: {1}.", V.Right ? "Right: {1}." : "Wrong: {1}."},
            {NoWayText(Limit, L)});
    }
    const std::string Needed = Count(L, V.Expected.Number, GrenadesNeeded);
    if (V.Right) {
        return Say(L, {"Верно: {1}.", "Right: {1}."}, {Needed});
    }
    // The answer was "no way" although one exists, so the text says that before giving the count.
    // Any other wrong answer gets the needed count alone.
    if (V.Given.NoWay) {
        return Say(L, {"Неверно: путь есть, {1}.", "Wrong: there is a way, {1}."}, {Needed});
    }
    return Say(L, {"Неверно: {1}.", "Wrong: {1}."}, {Needed});
}

} // namespace

std::string QuizKindName(TQuestionKind Kind, TLanguage Language) {
    switch (Kind) {
    case TQuestionKind::Cell:
        return Say(Language, {"Какую клетку возьмём", "Which cell is taken"});
    case TQuestionKind::Wave:
        return Say(Language, {"Какую волну получит клетка", "Which wave a cell gets"});
    case TQuestionKind::Walls:
        return Say(Language, {"Какие стены начнут слой", "Which walls start a layer"});
    case TQuestionKind::Grenades:
        return Say(Language, {"Сколько гранат нужно", "How many grenades are needed"});
    }
    // Reached only by a value outside the enumerators; the other switches here end in the same
    // empty string.
    return {};
}

std::string QuizFrequencyName(TQuizFrequency Frequency, std::int32_t K, TLanguage Language) {
    // The three Russian forms are alike because the ordinal «3-м» keeps its ending whatever the
    // number.
    constexpr TCountWords EveryKth{"на каждом {n}-м шаге", "на каждом {n}-м шаге",
                                   "на каждом {n}-м шаге", "at every step", "once every {n} steps"};
    switch (Frequency) {
    case TQuizFrequency::EveryStep:
        return Say(Language, {"на каждом шаге", "at every step"});
    case TQuizFrequency::EveryKth:
        // K of 1 or less means the same as every step and is worded so; K = 3 gives "once every 3
        // steps".
        return K <= 1 ? Say(Language, {"на каждом шаге", "at every step"})
                      : Count(Language, K, EveryKth);
    case TQuizFrequency::LayerEnds:
        return Say(Language, {"только в конце слоя", "only at a layer's end"});
    }
    return {};
}

std::string QuestionText(const TQuestion& Q, TLanguage L) {
    switch (Q.Kind) {
    case TQuestionKind::Cell:
        return Say(L, {"Какую клетку возьмём из очереди волны следующей?",
                       "Which cell is taken from the wave queue next?"});
    case TQuestionKind::Wave:
        return Say(L, {"Какую волну получит {1}?", "Which wave does {1} get?"},
                   {WaveExplain::CellName(Q.Cell)});
    case TQuestionKind::Walls:
        // Layer 0 reads "Layer 1 is used up. Which walls start layer 2?". The third place takes a
        // sentence already put in the same language, which tells whether order counts.
        return Say(L,
                   {"Слой {1} исчерпан. Какие стены начнут слой {2}? {3}",
                    "Layer {1} is used up. Which walls start layer {2}? {3}"},
                   {LayerName(Q.Layer), LayerName(Q.Layer + 1),
                    Q.InOrder ? Say(L, {"Назовите их по порядку очереди стен.",
                                        "Name them in the order of the wall queue."})
                              : Say(L, {"Порядок не важен.", "Any order will do."})});
    case TQuestionKind::Grenades:
        return Say(L,
                   {"Сколько гранат нужно на путь к финишу? Предел — {1}; если его не хватит, "
                    "ответ — «Безысходность».",
                    "How many grenades does the way to the finish need? The limit is {1}; if it "
                    "is not enough, the answer is “No way out”."},
                   {Num(Q.Limit)});
    }
    return {};
}

// Question.Kind decides which fields of Expected are read: Cell, Number, Cells, or NoWay with
// Number. The caller must have filled the ones that belong to the kind.
std::string VerdictText(const TVerdict& V, TLanguage Language) {
    switch (V.Question.Kind) {
    case TQuestionKind::Cell:
        return CellVerdict(V, Language);
    case TQuestionKind::Wave:
        return WaveVerdict(V, Language);
    case TQuestionKind::Walls:
        return WallsVerdict(V, Language);
    case TQuestionKind::Grenades:
        return GrenadesVerdict(V, Language);
    }
    return {};
}

std::string ScoreText(TQuizScore Score, TLanguage Language) {
    // Before the first question a plain sentence stands in for "0 of 0".
    if (Score.Asked == 0) {
        return Say(Language, {"Вопросов ещё не было.", "No questions yet."});
    }
    return Say(Language, {"Верных ответов: {1} из {2}.", "Right answers: {1} of {2}."},
               {Num(Score.Right), Num(Score.Asked)});
}

std::string QuizRecordFaultText(const TQuizRecordRead& Read, TLanguage Language) {
    // Holds the reason in both languages; the language is chosen once, at the end. The reasons
    // have no capital or full stop because they follow "Line N:".
    TWords What{"", ""};
    switch (Read.Fault) {
    case TQuizRecordFault::None:
        // Returns before the frame is built, so a text that was read gives an empty string and not
        // a line number with no reason.
        return {};
    case TQuizRecordFault::NoScore:
        What = {"счёт должен начинаться строкой «quiz ВЕРНО ЗАДАНО»",
                "the score must begin with the line “quiz RIGHT ASKED”"};
        break;
    case TQuizRecordFault::BadScore:
        What = {"счёт — два целых числа от 0, и верных не больше, чем заданных",
                "the score is two whole numbers from 0, no more right than asked"};
        break;
    case TQuizRecordFault::UnknownLine:
        What = {"неизвестная строка; после счёта идут ask, every и walls",
                "an unknown line; ask, every and walls follow the score"};
        break;
    case TQuizRecordFault::BadValue:
        What = {"значение, которого эта строка не допускает", "a value this line cannot take"};
        break;
    case TQuizRecordFault::Repeated:
        What = {"это уже было выше", "this was given above already"};
        break;
    }
    return Say(Language, {"Строка {1}: {2}.", "Line {1}: {2}."},
               {Num(Read.Line), Say(Language, What)});
}
