// What the page's panel shows of a step beside its sentence, the same for the wave and the other
// searches: the pseudocode's variables in words, and the stop point a run forward aims at.
#pragma once

#include "CellPos.h"
#include "Json.h"
#include "WaveExplainFacts.h"
#include "Words.h"

#include <cstdint>
#include <vector>

namespace web {

// "variables":[{"name":"C","value":"(2, 3), wave 4"},...] in Language.
inline void VariablesJson(TJson& Out, const std::vector<TStepVariable>& Variables,
                          TLanguage Language) {
    Out.Key("variables").Open('[');
    for (const TStepVariable& Variable : Variables) {
        Out.Open('{').Key("name").String(VariableName(Variable.Name, Language));
        Out.Key("value").String(VariableValue(Variable, Language)).Close('}');
    }
    Out.Close(']');
}

// P when it is a cell of the N x N maze, else (-1, -1): a look may fall one beyond the maze, and
// the page frames only cells it has.
inline TCellPos OnGrid(TCellPos P, std::int32_t N) {
    return InsideMaze(P, N) ? P : TCellPos{};
}

// "cells":[...]: every cell of the N x N maze when Whole, else the Changed ones, each written by
// Look(Out, cell).
template <typename TLook>
void CellsJson(TJson& Out, std::int32_t N, bool Whole, const std::vector<TCellPos>& Changed,
               const TLook& Look) {
    Out.Key("cells").Open('[');
    if (Whole) {
        for (std::int32_t R = 0; R < N; ++R) {
            for (std::int32_t C = 0; C < N; ++C) {
                Look(Out, TCellPos{R, C});
            }
        }
    } else {
        for (const TCellPos P : Changed) {
            Look(Out, P);
        }
    }
    Out.Close(']');
}

// The page's stop kinds: 0 the finish reached, 1 the next wall touched, 2 the cell (Row, Col)
// taken from the queue.
inline TStopPoint StopOf(std::int32_t Kind, std::int32_t Row, std::int32_t Col) {
    const TStopKind Stop = Kind == 1   ? TStopKind::Wall
                           : Kind == 2 ? TStopKind::Cell
                                       : TStopKind::Finish;
    return {Stop, {Row, Col}};
}

} // namespace web
