// Runs the four searches on one maze and says in a sentence what their figures show.
#include "Compare.h"

#include "PlainBfs.h"
#include "ULabirint.h"
#include "WallDijkstra.h"
#include "ZeroOneBfs.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>

namespace {

// The wave's figures as its observer reports them; the two queues counted together, as the
// deque of the 0-1 search holds both kinds of cell.
struct TWaveCounter final : TSearchObserver {
    // Layer 0 is passed over, so its counts come from CellMarked alone. In later layers the seeds
    // replace the old wave count in one go, without passing through CellMarked here, so the wave's
    // peak has to be checked at this point too.
    void LayerStarted(std::int32_t Grenades, const std::vector<TCellPos>& Seeds) override {
        if (Grenades > 0) { // the touched walls move from one queue to the other
            InWave = static_cast<std::int64_t>(Seeds.size());
            InWalls = 0;
            WavePeak = std::max(WavePeak, InWave);
        }
    }
    void CellTaken(TCellPos) override {
        ++Figures.Examined;
        --InWave;
    }
    void CellMarked(TCellPos, bool IsWall, std::int32_t, std::int32_t) override {
        // The conditional picks the counter itself, and ++ changes that one. PeakQueue is the sum
        // at one moment, while the other two peaks may fall at different times: from 3 wave and 1
        // wall cells to 1 and 2, PeakQueue stays 4 though the separate peaks are 3 and 2.
        ++(IsWall ? InWalls : InWave);
        Figures.PeakQueue = std::max(Figures.PeakQueue, InWave + InWalls);
        WavePeak = std::max(WavePeak, InWave);
        WallPeak = std::max(WallPeak, InWalls);
    }
    void FinishReached(std::int32_t Grenades) override {
        Figures.Found = true;
        Figures.Grenades = Grenades;
    }
    // Length is the number of these calls, with blown walls and free cells counted alike.
    void WayPainted(TCellPos, bool) override { ++Figures.Length; }

    TSearchFigures Figures;
    std::int64_t InWave = 0;
    std::int64_t InWalls = 0;
    std::int64_t WavePeak = 0;
    std::int64_t WallPeak = 0;
};

// A run shorter than a millisecond is repeated for a few milliseconds and the mean kept, so the
// small mazes of the window give steady figures, and a coarse clock (a browser's) still counts.
double Milliseconds(const std::function<void()>& Run) {
    using TClock = std::chrono::steady_clock;
    const auto Begin = TClock::now();
    Run();
    const auto First = TClock::now();
    const double Once = std::chrono::duration<double, std::milli>(First - Begin).count();
    if (Once >= 1.0) {
        return Once;
    }
    int Runs = 1;
    double Total = Once;
    // Total is measured anew from Begin, not summed, so the first run is part of it. At 0.4 ms a
    // run the loop ends after 13 runs with 5.2 ms, and the mean is 0.4. If the clock still reads
    // 0, the loop goes on until it ticks; the cap on Runs bounds the wait if it does not.
    while (Total < 5.0 && Runs < 100000) {
        Run();
        ++Runs;
        Total = std::chrono::duration<double, std::milli>(TClock::now() - Begin).count();
    }
    return Total / Runs;
}

// The closing zeros are the two separate queue peaks; CompareSearches fills them in afterwards for
// the layered wave.
TCompareRow Row(TSearchKind Kind, const TSearchFigures& F, double Ms) {
    return {Kind, F.Found, F.Grenades, F.Length, F.Examined, F.PeakQueue, Ms, 0, 0};
}

constexpr TCountWords GrenadeCount{"{n} граната", "{n} гранаты", "{n} гранат", "{n} grenade",
                                   "{n} grenades"};

} // namespace

std::vector<TCompareRow> CompareSearches(const TMatr& Map, std::int32_t N, TCellPos Start,
                                         TCellPos Finish, std::int32_t Limit) {
    // Input that can't be flattened gives no rows, which CompareVerdict turns into None and
    // CompareConclusion into an empty string.
    if (!FlattenMaze(Map, N, Start, Finish)) {
        return {};
    }
    std::vector<TCompareRow> Rows;
    TNullSurface Screen;
    TWaveCounter Counter;
    // The counter is passed to this one run and not to the timed ones: it only adds up, so
    // repeated runs would multiply Examined and Length.
    FindExit(Screen, Map, Limit, N, Start, Finish, Screen, &Counter);
    Rows.push_back(Row(TSearchKind::LayeredWave, Counter.Figures, Milliseconds([&] {
                           FindExit(Screen, Map, Limit, N, Start, Finish, Screen);
                       })));
    Rows.back().WaveQueuePeak = Counter.WavePeak;
    Rows.back().WallQueuePeak = Counter.WallPeak;

    // Shared by the three searches below. Each time is taken into a variable before Row is called,
    // because the order in which arguments are evaluated is not fixed and Row could otherwise be
    // given its time before Figures was filled. Row copies the values, so the next search may
    // overwrite them.
    TSearchFigures Figures;
    const double ZeroOne =
        Milliseconds([&] { Figures = SearchZeroOneBfs(Map, N, Start, Finish, Limit); });
    Rows.push_back(Row(TSearchKind::ZeroOneBfs, Figures, ZeroOne));
    const double Dijkstra =
        Milliseconds([&] { Figures = SearchWallDijkstra(Map, N, Start, Finish, Limit); });
    Rows.push_back(Row(TSearchKind::WallDijkstra, Figures, Dijkstra));
    // Takes no Limit, as this search blows no walls. Its row must stay fourth: CompareVerdict
    // finds it by position.
    const double Plain = Milliseconds([&] { Figures = SearchPlainBfs(Map, N, Start, Finish); });
    Rows.push_back(Row(TSearchKind::PlainBfs, Figures, Plain));
    return Rows;
}

std::string SearchName(TSearchKind Kind, TLanguage Language) {
    switch (Kind) {
    case TSearchKind::LayeredWave:
        return Say(Language, {"Послойная волна (эта программа)", "Layered wave (this program)"});
    case TSearchKind::ZeroOneBfs:
        return Say(Language, {"0-1 поиск в ширину (дек)", "0-1 breadth-first search (deque)"});
    case TSearchKind::WallDijkstra:
        return Say(Language, {"Дейкстра (стена стоит 1)", "Dijkstra (a wall costs 1)"});
    case TSearchKind::PlainBfs:
        return Say(Language, {"Поиск в ширину без гранат", "Breadth-first search, no grenades"});
    }
    return {};
}

// Works by position: row 0 is the layered wave, rows 1 and 2 the others that may blow walls, row 3
// the plain search. The tests run from contradiction to no way to grenades needed, and each later
// one relies on the earlier ones having failed.
TCompareVerdict CompareVerdict(const std::vector<TCompareRow>& Rows) {
    using TKind = TCompareVerdict::TKind;
    if (Rows.size() < 4) {
        return {};
    }
    const TCompareRow& Wave = Rows[0];
    const TCompareRow& Plain = Rows[3];
    // The three that may blow walls must agree: a disagreement is a fault of one of them.
    const bool Agree = std::all_of(Rows.begin() + 1, Rows.begin() + 3, [&](const TCompareRow& R) {
        return R.Found == Wave.Found && R.Grenades == Wave.Grenades;
    });
    // Beyond the agreement of the three, the plain search must find a way exactly when the wave
    // finds one with 0 grenades. A plain way beside a wave result of 2 grenades is a
    // contradiction, and so is a wave result of 0 with no plain way.
    const bool Consistent = Agree && (!Plain.Found || (Wave.Found && Wave.Grenades == 0)) &&
                            (!Wave.Found || Wave.Grenades > 0 || Plain.Found);
    if (!Consistent) {
        return {TKind::Disagree};
    }
    if (!Wave.Found) {
        return {TKind::NoWay};
    }
    // The wave has found a way here and the plain search has not, so the check above guarantees
    // that Grenades is more than 0.
    if (!Plain.Found) {
        return {TKind::NeedsGrenades, Wave.Grenades};
    }
    // On a tie min_element keeps the earliest row, so the layered wave is named before the others
    // when the counts are equal.
    const auto Fewest =
        std::min_element(Rows.begin(), Rows.end(), [](const TCompareRow& A, const TCompareRow& B) {
            return A.Examined < B.Examined;
        });
    return {TKind::NoGrenadesNeeded, 0, Fewest->Kind, Fewest->Examined};
}

std::string CompareConclusion(const std::vector<TCompareRow>& Rows, TLanguage Language) {
    using TKind = TCompareVerdict::TKind;
    const TCompareVerdict Verdict = CompareVerdict(Rows);
    switch (Verdict.Kind) {
    case TKind::None:
        return {};
    case TKind::Disagree: {
        std::string Results;
        // Disagree is returned only when there are at least four rows, so these indexes exist.
        // Later entries bring their own leading comma, and a search without a way shows "no way"
        // in place of a count.
        for (std::size_t I = 0; I < 4; ++I) {
            const TCompareRow& R = Rows[I];
            Results += Say(
                Language,
                {I == 0 ? "«{1}» — {2}" : ", «{1}» — {2}", I == 0 ? "“{1}”: {2}" : ", “{1}”: {2}"},
                {SearchName(R.Kind, Language), R.Found ? Count(Language, R.Grenades, GrenadeCount)
                                                       : Say(Language, {"пути нет", "no way"})});
        }
        return Say(Language,
                   {"Поиски расходятся: {1}; один из них ошибается.",
                    "The searches disagree: {1}; one of them is wrong."},
                   {Results});
    }
    case TKind::NoWay:
        return Say(Language,
                   {"В пределах данных гранат пути нет: его не находит ни один из четырёх поисков.",
                    "No way within the grenades given: none of the four searches finds one."});
    // Just one count is named, because this verdict is given only after the three searches agreed
    // on it.
    case TKind::NeedsGrenades:
        return Say(Language,
                   {"Без гранат пути нет: простой поиск в ширину его не находит, а послойная "
                    "волна, 0-1 поиск и Дейкстра сходятся на наименьшем числе гранат — {1}.",
                    "Without grenades there is no way: the plain breadth-first search finds none, "
                    "while the layered wave, the 0-1 search and Dijkstra agree on the fewest "
                    "grenades: {1}."},
                   {std::to_string(Verdict.Grenades)});
    case TKind::NoGrenadesNeeded:
        return Say(Language,
                   {"Стены взрывать не нужно: путь без гранат находят все четыре поиска, а меньше "
                    "всего клеток осмотрено у «{1}» — {2}.",
                    "No wall needs blowing: all four searches find a way without grenades, and "
                    "“{1}” examines the fewest cells: {2}."},
                   {SearchName(Verdict.Fewest, Language), std::to_string(Verdict.Examined)});
    }
    return {};
}
