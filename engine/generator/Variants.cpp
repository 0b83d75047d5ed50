// A class set of variants: one maze a student, each unlike the others.
#include "Generate.h"

#include "SeededRandom.h"

#include <algorithm>
#include <optional>
#include <utility>

std::uint64_t VariantSeed(std::uint64_t Base, std::int32_t I) {
    return Base + static_cast<std::uint64_t>(I);
}

namespace {

// A share of the cells that differ; the mazes are of one size.
double ShareDiffering(const TMatr& A, const TMatr& B) {
    std::size_t Differ = 0;
    for (std::size_t R = 0; R < A.size(); ++R) {
        for (std::size_t C = 0; C < A.size(); ++C) {
            Differ += A[R][C] != B[R][C] ? 1U : 0U;
        }
    }
    return static_cast<double>(Differ) / static_cast<double>(A.size() * A.size());
}

// Seeds tried for one variant before the one that differs most is kept.
constexpr std::int32_t VariantTries = 16;

} // namespace

std::vector<TVariantMaze> GenerateVariants(const TGenerateOptions& Options, std::int32_t Count) {
    std::vector<TVariantMaze> Made;
    for (std::int32_t I = 0; I < Count; ++I) {
        std::optional<TVariantMaze> Best;
        double BestShare = -1;
        for (std::int32_t Try = 0; Try < VariantTries; ++Try) {
            TGenerateOptions One = Options;
            One.Seed = Try == 0 ? VariantSeed(Options.Seed, I)
                                : MixSeed(VariantSeed(Options.Seed, I), At(Try));
            TVariantMaze Variant{One.Seed, GenerateMaze(One)};
            if (!Variant.Maze.Error.empty()) {
                Made.push_back(std::move(Variant));
                return Made;
            }
            double Least = 1;
            for (const TVariantMaze& Earlier : Made) {
                Least = std::min(Least, ShareDiffering(Earlier.Maze.Map, Variant.Maze.Map));
            }
            if (Least > BestShare) {
                BestShare = Least;
                Best = std::move(Variant);
            }
            // Without a target the set stays as its seeds in a row have always made it.
            if (BestShare >= VariantsDiffer || !Options.GrenadesNeeded) {
                break;
            }
        }
        Made.push_back(std::move(*Best));
    }
    return Made;
}
