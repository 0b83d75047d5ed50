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
    void LayerStarted(std::int32_t Grenades, const std::vector<TCellPos>& Seeds) override {
        // For the layer of zero grenades nothing is reset. PeakQueue is left alone, since moving
        // cells between queues does not raise their sum.
        if (Grenades > 0) { // the touched walls move from one queue to the other
            InWave = static_cast<std::int64_t>(Seeds.size());
            InWalls = 0;
            WavePeak = std::max(WavePeak, InWave);
        }
    }
    void CellTaken(TCellPos) override {
        // A taken cell counts as examined and leaves the wave queue; wall cells leave theirs only
        // when a new layer starts.
        ++Figures.Examined;
        --InWave;
    }
    void CellMarked(TCellPos, bool IsWall, std::int32_t, std::int32_t) override {
        // The cell joins one queue by its kind, and the peaks are updated at once, because this is
        // where the queues grow.
        ++(IsWall ? InWalls : InWave);
        Figures.PeakQueue = std::max(Figures.PeakQueue, InWave + InWalls);
        WavePeak = std::max(WavePeak, InWave);
        WallPeak = std::max(WallPeak, InWalls);
    }
    void FinishReached(std::int32_t Grenades) override {
        Figures.Found = true;
        Figures.Grenades = Grenades;
    }
    // The length of the way is the number of cells the search reports as painted.
    void WayPainted(TCellPos, bool) override { ++Figures.Length; }

    TSearchFigures Figures;
    std::int64_t InWave = 0;
    std::int64_t InWalls = 0;
    std::int64_t WavePeak = 0;
    std::int64_t WallPeak = 0;
};

// A run shorter than a millisecond is repeated for a few milliseconds and its least time kept,
// so the small mazes of the window give steady figures.
double Milliseconds(const std::function<void()>& Run) {
    using TClock = std::chrono::steady_clock;
    const auto Begin = TClock::now();
    double Least = 0;
    for (int Runs = 0;; ++Runs) {
        const auto From = TClock::now();
        Run();
        const auto To = TClock::now();
        const double Took = std::chrono::duration<double, std::milli>(To - From).count();
        // The first run sets Least outright; taking the minimum against the initial 0 would always
        // give 0.
        Least = Runs == 0 ? Took : std::min(Least, Took);
        // A run of 1 ms or more ends the loop at once, so a slow search is normally run just once.
        // Runs of 0.1 ms go on for about 50 rounds until 5 ms have passed, and the cap on Runs
        // stops the very shortest.
        if (Took >= 1.0 || std::chrono::duration<double, std::milli>(To - Begin).count() >= 5.0 ||
            Runs >= 1000) {
            return Least;
        }
    }
}

TCompareRow Row(const char* Name, const TSearchFigures& F, double Ms) {
    // The values go in by position and must follow the field order of TCompareRow. The two closing
    // zeros are the queue peaks, which only the wave's row fills in later.
    return {Name, F.Found, F.Grenades, F.Length, F.Examined, F.PeakQueue, Ms, 0, 0};
}

} // namespace

std::vector<TCompareRow> CompareSearches(const TMatr& Map, std::int32_t N, TCellPos Start,
                                         TCellPos Finish, std::int32_t Limit) {
    // The flattened maze itself is not kept; the call only decides whether there is anything to
    // compare. The empty result makes CompareConclusion return an empty sentence.
    if (!FlattenMaze(Map, N, Start, Finish)) {
        return {};
    }
    std::vector<TCompareRow> Rows;
    TNullSurface Screen;
    TWaveCounter Counter;
    // The counted run is apart from the timed ones: repeated runs would add to the same counters,
    // and the observer's calls would add to the time.
    FindExit(Screen, Map, Limit, N, Start, Finish, Screen, &Counter);
    Rows.push_back(Row("Послойная волна (эта программа)", Counter.Figures, Milliseconds([&] {
                           FindExit(Screen, Map, Limit, N, Start, Finish, Screen);
                       })));
    Rows.back().WaveQueuePeak = Counter.WavePeak;
    Rows.back().WallQueuePeak = Counter.WallPeak;

    // One variable serves three searches. Each run assigns it afresh, so repeats do not add up,
    // but its row must be pushed before the next search overwrites it.
    TSearchFigures Figures;
    const double ZeroOne =
        Milliseconds([&] { Figures = SearchZeroOneBfs(Map, N, Start, Finish, Limit); });
    Rows.push_back(Row("0-1 поиск в ширину (дек)", Figures, ZeroOne));
    const double Dijkstra =
        Milliseconds([&] { Figures = SearchWallDijkstra(Map, N, Start, Finish, Limit); });
    Rows.push_back(Row("Дейкстра (стена стоит 1)", Figures, Dijkstra));
    // This search takes no limit, as it never goes through walls.
    const double Plain = Milliseconds([&] { Figures = SearchPlainBfs(Map, N, Start, Finish); });
    Rows.push_back(Row("Поиск в ширину без гранат", Figures, Plain));
    // CompareConclusion finds the rows by position: the wave first, the plain search fourth.
    return Rows;
}

std::string CompareConclusion(const std::vector<TCompareRow>& Rows) {
    if (Rows.size() < 4) {
        return {};
    }
    const TCompareRow& Wave = Rows[0];
    const TCompareRow& Plain = Rows[3];
    // The three that may blow walls must agree: a disagreement is a fault of one of them.
    const bool Agree = std::all_of(Rows.begin() + 1, Rows.begin() + 3, [&](const TCompareRow& R) {
        // Grenades is compared even when neither search found a way, so all of them need to leave
        // the same figure in that case.
        return R.Found == Wave.Found && R.Grenades == Wave.Grenades;
    });
    // The plain search must find a way exactly when the wave needs no grenades. If it finds one
    // while the wave reports 2, or finds none while the wave reports 0, the figures contradict
    // each other.
    const bool Consistent = Agree && (!Plain.Found || (Wave.Found && Wave.Grenades == 0)) &&
                            (!Wave.Found || Wave.Grenades > 0 || Plain.Found);
    if (!Consistent) {
        std::string Text = "Поиски расходятся:";
        for (std::size_t I = 0; I < 4; ++I) {
            const TCompareRow& R = Rows[I];
            Text += (I == 0 ? " «" : ", «") + R.Name + "» — " +
                    (R.Found ? "гранат " + std::to_string(R.Grenades) : std::string("пути нет"));
        }
        return Text + "; один из них ошибается.";
    }
    // Speaking for all four is justified by the checks above: the blowing searches agree, and a
    // plain way without a wave way was already ruled out.
    if (!Wave.Found) {
        return "В пределах данных гранат пути нет: его не находит ни один из четырёх поисков.";
    }
    // The wave did find a way, so by the same checks its count is above zero here.
    if (!Plain.Found) {
        return "Без гранат пути нет: простой поиск в ширину его не находит, а послойная волна, "
               "0-1 поиск и Дейкстра сходятся на наименьшем числе гранат — " +
               std::to_string(Wave.Grenades) + ".";
    }
    // Only reached when all four found a way, so their examined counts describe the same task. On
    // a tie the earlier row is named.
    const auto Fewest =
        std::min_element(Rows.begin(), Rows.end(), [](const TCompareRow& A, const TCompareRow& B) {
            return A.Examined < B.Examined;
        });
    return "Стены взрывать не нужно: путь без гранат находят все четыре поиска, а меньше всего "
           "клеток осмотрено у «" +
           Fewest->Name + "» — " + std::to_string(Fewest->Examined) + ".";
}
