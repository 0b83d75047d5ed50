// Times a class set: forty variants made, written as files and as a PDF with the answer key.
#include "Application.h"
#include "VariantsDialog.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Arguments: the side, the grenades needed.
void BM_FortyVariantsToPdf(benchmark::State& State) {
    // Made once, outside the loop, so every pass writes to the same two paths and the directory
    // goes away when the function returns.
    QTemporaryDir Dir;
    TGenerateOptions Options{.Kind = TGenKind::Division,
                             .Size = static_cast<std::int32_t>(State.range(0)),
                             .GrenadesNeeded = static_cast<std::int32_t>(State.range(1))};
    for (auto _ : State) {
        // A new seed for each pass, so the time is not that of one set repeated.
        ++Options.Seed;
        QString Error;
        const std::vector<TVariant> Variants = MakeVariants(Options, 40, Error);
        const bool Saved = Error.isEmpty() && SaveVariants(Variants, Dir.filePath("class"), Error);
        const int Pages =
            Saved ? WriteVariantsPdf(Variants, Dir.filePath("class.pdf"), 1, Error) : 0;
        // Zero pages stands for a failure at any of the three steps, since each runs only if the
        // one before it left no error.
        if (Pages == 0) {
            State.SkipWithError(Error.toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(Pages);
    }
}

} // namespace

BENCHMARK(BM_FortyVariantsToPdf)->Args({20, 2})->Args({50, 5})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Set before QGuiApplication is constructed, which is when Qt picks its platform; a value
    // given by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    PrepareLocale();
    QGuiApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
