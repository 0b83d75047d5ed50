// The observer's calls do nothing unless a watcher overrides them.
#include "SearchObserver.h"

// Empty bodies instead of pure virtual calls let a watcher override just the events it needs.
void TSearchObserver::SearchStarted(TCellPos, TCellPos, std::int32_t) {}
void TSearchObserver::LayerStarted(std::int32_t, const std::vector<TCellPos>&) {}
void TSearchObserver::CellTaken(TCellPos) {}
void TSearchObserver::NeighbourLooked(TCellPos, std::int32_t, TLook) {}
void TSearchObserver::CellMarked(TCellPos, bool, std::int32_t, std::int32_t) {}
void TSearchObserver::FinishReached(std::int32_t) {}
void TSearchObserver::LimitRunOut(std::int32_t) {}
void TSearchObserver::WayPainted(TCellPos, bool) {}
// Marks is only a reference, so the header's forward declarations are enough here.
void TSearchObserver::SearchEnded(const TMatrMap&) {}
