// The variables' names and values in words, the same for every search.
#include "WaveExplainFacts.h"

#include "WaveExplain.h"

std::string VariableName(TVariable Name, TLanguage Language) {
    switch (Name) {
    case TVariable::C:
        return "C";
    case TVariable::B:
        return "B";
    case TVariable::P:
        return "P";
    case TVariable::Layer:
        return Say(Language, {"слой", "layer"});
    case TVariable::Spent:
        return Say(Language, {"потрачено", "spent"});
    case TVariable::Limit:
        return Say(Language, {"предел", "limit"});
    }
    return {};
}

std::string VariableValue(const TStepVariable& Variable, TLanguage Language) {
    const std::string Cell = WaveExplain::CellName(Variable.Cell);
    const std::string Wave = WaveExplain::WaveName(Variable.Value);
    switch (Variable.Measure) {
    case TMeasure::Number:
        return std::to_string(Variable.Value);
    case TMeasure::Wave:
        return Say(Language, {"{1}, волна {2}", "{1}, wave {2}"}, {Cell, Wave});
    case TMeasure::Cost:
        return Say(Language, {"{1}, стоимость {2}", "{1}, cost {2}"}, {Cell, Wave});
    case TMeasure::Distance:
        return Say(Language, {"{1}, расстояние {2}", "{1}, distance {2}"}, {Cell, Wave});
    case TMeasure::CellOnly:
        return Cell;
    case TMeasure::Outside:
        return Say(Language, {"{1}, за краем", "{1}, beyond the edge"}, {Cell});
    }
    return {};
}
