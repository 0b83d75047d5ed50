// The maze's mouse as a mode takes it for itself (the checking mode, «Угадай шаг»): one left press
// names a cell, and nothing is selected, dragged or edited meanwhile.
#pragma once

#include "CellPos.h"

#include <functional>
#include <optional>

class QEvent;
class QObject;
class TStringGrid;

// For a mouse press, release or move on Grid (its viewport watched): whether the event is eaten,
// handing a left press on a cell to OnCell when Takes. Nothing for any other event.
[[nodiscard]] std::optional<bool> TakeGridMouse(TStringGrid& Grid, QObject* Watched, QEvent* Event,
                                                bool Takes,
                                                const std::function<void(TCellPos)>& OnCell);
