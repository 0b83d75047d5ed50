// The observer's calls do nothing unless a watcher overrides them.
#include "SearchObserver.h"

void TSearchObserver::LayerStarted(std::int32_t, const std::vector<TCellPos>&) {}
void TSearchObserver::CellTaken(TCellPos) {}
void TSearchObserver::CellMarked(TCellPos, bool, std::int32_t, std::int32_t) {}
void TSearchObserver::FinishReached(std::int32_t) {}
void TSearchObserver::LimitRunOut(std::int32_t) {}
void TSearchObserver::WayPainted(TCellPos, bool) {}
void TSearchObserver::SearchEnded(const TMatrMap&) {}
