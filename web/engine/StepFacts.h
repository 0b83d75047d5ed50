// What the page's panel shows of a step beside its sentence, the same for the wave and the other
// searches: the pseudocode's variables in words, and the stop point a run forward aims at.
#pragma once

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

// The page's stop kinds: 0 the finish reached, 1 the next wall touched, 2 the cell (Row, Col)
// taken from the queue.
inline TStopPoint StopOf(std::int32_t Kind, std::int32_t Row, std::int32_t Col) {
    const TStopKind Stop = Kind == 1   ? TStopKind::Wall
                           : Kind == 2 ? TStopKind::Cell
                                       : TStopKind::Finish;
    return {Stop, {Row, Col}};
}

} // namespace web
