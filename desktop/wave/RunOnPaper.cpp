// The playback's run handed to the paper and picture makers of the files room.
#include "RunOnPaper.h"

#include "Application.h"
#include "WaveExplain.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolButton>

// The menu's texts are found under this name.
class TRunOnPaper {
    Q_DECLARE_TR_FUNCTIONS(TRunOnPaper)
};

namespace {

// What the picture of a layer's end, or of the run's last step, says under it.
QString MomentWords(const WaveExplain::TExplanation& Step, bool LayerEnd, std::int32_t K) {
    using WaveExplain::TEvent;
    const QString Where = TRunOnPaper::tr("шаг %1").arg(K);
    // Step.Layer counts from 0, so a value of 2 is told as layer 3 with 2 grenades spent.
    if (LayerEnd) {
        return TRunOnPaper::tr("Слой %1 исчерпан, гранат потрачено: %2 · %3")
            .arg(Step.Layer + 1)
            .arg(Step.Layer)
            .arg(Where);
    }
    // Both events mean the run ended without a way; here the grenades come from Spent. What passes
    // this test is told as a way found.
    if (Step.Event == TEvent::Hopeless || Step.Event == TEvent::NothingLeft) {
        return TRunOnPaper::tr("Слой %1 исчерпан: пути нет, гранат потрачено: %2 · %3")
            .arg(Step.Layer + 1)
            .arg(Step.Spent)
            .arg(Where);
    }
    // The way's last step is at the start, in layer 1; the finish was reached in the last layer.
    return TRunOnPaper::tr("Путь найден в слое %1, гранат потрачено: %2 · %3")
        .arg(Step.Spent + 1)
        .arg(Step.Spent)
        .arg(Where);
}

// The folder the file dialogs start in. The empty name is tested first because QDir of an empty
// string is the current directory, which exists and would pass. A documents folder that is named
// but absent on disk falls back to the home folder.
QString Documents() {
    const QString Folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !Folder.isEmpty() && QDir(Folder).exists() ? Folder : QDir::homePath();
}

std::vector<TLegendItem> LegendOf(std::int32_t Limit) {
    std::vector<TLegendItem> Legend;
    for (const auto& [Colour, Label] : WaveColours::Legend(Limit)) {
        Legend.push_back({Colour, Label});
    }
    return Legend;
}

// Asks for a folder, builds the moments, then warns about names already there before writing any
// picture. Moments owns the replays and overlays being drawn, so it has to live until
// SaveMomentPictures returns.
void SaveLayerPictures(TWavePlayback& Playback, QWidget* Parent) {
    const QString Folder = QFileDialog::getExistingDirectory(
        Parent, TRunOnPaper::tr("Папка для картинок слоёв"), Documents());
    // An empty folder means the dialog was cancelled. The replay is looked up only after the
    // dialog, whose event loop may have let the playback stop meanwhile.
    if (Folder.isEmpty() || Playback.Replay() == nullptr) {
        return;
    }
    const TWaveReplay& Shown = *Playback.Replay();
    const TLayerMoments Moments = LayerMoments(Shown.Trace(), Shown.Side(), Playback.Limit());
    const QString Base = TRunOnPaper::tr("слой", "the pictures' file names");
    // Pictures of an earlier run in the same folder are replaced only when the user says so.
    QStringList Taken;
    // Names depend on the position and on the number of pictures as well as on Base, so each is
    // asked for with the same three values the saving gets.
    for (std::size_t I = 0; I < Moments.Moments.size(); ++I) {
        const QString Name = MomentPictureName(Base, I, Moments.Moments.size());
        if (QFileInfo::exists(QDir(Folder).filePath(Name))) {
            Taken << Name;
        }
    }
    // The default answer is No, and anything but Yes drops the whole export, also the pictures
    // whose names are free. The two-string arg() fills both places in one pass, so a "%2" inside
    // the folder's name is left as it is.
    if (!Taken.isEmpty() &&
        QMessageBox::question(
            Parent, ProgramTitle(),
            TRunOnPaper::tr("В папке «%1» уже есть картинки с этими именами: %2. Заменить их?")
                .arg(QDir::toNativeSeparators(Folder), Taken.join(", ")),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    QString Error;
    const int Written = SaveMomentPictures(Playback.Grid(), Moments.Moments, Folder, Base,
                                           DefaultPictureCell, Error);
    // A non-empty Error is the sign of failure; its text goes into the warning, and the number
    // written is not reported then.
    if (!Error.isEmpty()) {
        QMessageBox::warning(Parent, ProgramTitle(),
                             TRunOnPaper::tr("Не удалось сохранить картинку %1").arg(Error));
        return;
    }
    // The folder is filled in last, so a percent sign in its path cannot be taken for a place
    // still to fill.
    QMessageBox::information(Parent, ProgramTitle(),
                             TRunOnPaper::tr("Картинок сохранено: %1, в папку «%2».")
                                 .arg(Written)
                                 .arg(QDir::toNativeSeparators(Folder)));
}

// Opens a print preview of the same moments the folder export saves, with the colours' legend
// added.
void PrintLayerPictures(TWavePlayback& Playback, QWidget* Parent) {
    if (Playback.Replay() == nullptr) {
        return;
    }
    const TWaveReplay& Shown = *Playback.Replay();
    const TLayerMoments Moments = LayerMoments(Shown.Trace(), Shown.Side(), Playback.Limit());
    const QString Title = TRunOnPaper::tr("Волна по слоям");
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setDocName(Title);
    QPrintPreviewDialog Preview(&Printer, Parent);
    Preview.setWindowTitle(TRunOnPaper::tr("Картинки слоёв: просмотр перед печатью"));
    // The preview emits this again whenever the page setup changes, so the moments are drawn anew
    // on the printer it passes. Capturing locals by reference works because exec() returns only
    // when the dialog has closed, with all of them still in scope.
    QObject::connect(&Preview, &QPrintPreviewDialog::paintRequested, &Preview, [&](QPrinter* On) {
        PrintMoments(Playback.Grid(), *On, Title, Moments.Moments, LegendOf(Playback.Limit()));
    });
    Preview.exec();
}

} // namespace

// Walks the run once from step 1 and adds a moment at each layer's end and one at the last step: a
// run with two layer ends gives three. The vectors are filled together, so one index means the
// same moment in each. A run of no steps gives no moments.
TLayerMoments LayerMoments(const TWaveTrace& Trace, std::int32_t N, std::int32_t Limit) {
    TLayerMoments Out;
    TWaveReplay Walk(Trace, N);
    // Each moment gets a replay of its own, put at step K. With Walk shared, the overlays would
    // all follow it to the end of the run.
    const auto Add = [&](std::int32_t K, const QString& Words) {
        auto Replay = std::make_unique<TWaveReplay>(Trace, N);
        Replay->GoTo(K);
        auto Overlay = std::make_unique<TWaveOverlay>();
        Overlay->SetReplay(Replay.get(), Limit);
        // The moment keeps a plain pointer to the overlay, as the overlay does to the replay.
        // Moving the unique_ptrs into the vectors leaves the objects at their addresses, so these
        // pointers hold for as long as Out's vectors own them.
        Out.Moments.push_back({Overlay.get(), {Words, {}}});
        Out.Replays.push_back(std::move(Replay));
        Out.Overlays.push_back(std::move(Overlay));
        Out.Steps.push_back(K);
    };
    for (std::int32_t K = 1; K <= Walk.Steps(); ++K) {
        Walk.GoTo(K);
        const WaveExplain::TExplanation Step = WaveExplain::Explain(Walk);
        // The layer's end is the moment before its walls start the next one.
        if (Step.Event == WaveExplain::TEvent::LayerEnd) {
            // If step 40 is the layer's end, the picture and its words stand at step 39, while the
            // layer is read from the explanation of step 40.
            Add(K - 1, MomentWords(Step, true, K - 1));
        }
        // The last step is added whatever its event, so a run with any steps has at least one
        // picture.
        if (K == Walk.Steps()) {
            Add(K, MomentWords(Step, false, K));
        }
    }
    return Out;
}

TTraceSheet RunSheet(const TWavePlayback& Playback) {
    const TMazeData& Maze = Playback.Maze();
    TTraceSheet Sheet{{TRunOnPaper::tr("Шаги волны"), Maze.Cells, Maze.Rows, Maze.Start,
                       Maze.Finish, Playback.Limit()},
                      {}};
    if (const TWaveReplay* Shown = Playback.Replay()) {
        // A second replay over the same trace: making the table then leaves the step on screen
        // alone. With no replay playing, the sheet keeps an empty table.
        TWaveReplay Replay(Shown->Trace(), Shown->Side());
        Sheet.Table = TraceTable(Replay, AppLanguage());
    }
    return Sheet;
}

QMenu* MakeRunOnPaperMenu(TWavePlayback& Playback, QWidget* Parent) {
    auto* Menu = new QMenu(TRunOnPaper::tr("Волна на бумагу"), Parent);
    Menu->setObjectName("mnuRunOnPaper");
    // Worked out once, when the menu is made, and copied into the two actions that use it.
    const QString CsvName = QDir(Documents()).filePath(TRunOnPaper::tr("шаги волны") + ".csv");
    // The frame may delete the playback before the panel.
    const QPointer<TWavePlayback> Play(&Playback);
    // Ties an action to Act through the guarded pointer. Act runs only if the playback still
    // exists and has a replay at the moment of the click, so the functions above may dereference
    // it on entry.
    const auto Add = [&](const char* Name, const QString& Text, auto Act) {
        QAction* Action = Menu->addAction(Text);
        Action->setObjectName(Name);
        QObject::connect(Action, &QAction::triggered, Menu, [Play, Act] {
            if (Play != nullptr && Play->Replay() != nullptr) {
                Act(*Play);
            }
        });
    };
    Add("actTracePrint", TRunOnPaper::tr("Таблица шагов: печать…"),
        [Parent, CsvName](TWavePlayback& P) { PreviewTrace(Parent, RunSheet(P), CsvName); });
    Add("actTraceCsv", TRunOnPaper::tr("Таблица шагов в CSV…"),
        [Parent, CsvName](TWavePlayback& P) { SaveTraceCsv(Parent, RunSheet(P).Table, CsvName); });
    Menu->addSeparator();
    Add("actLayerPictures", TRunOnPaper::tr("Картинки конца каждого слоя в папку…"),
        [Parent](TWavePlayback& P) { SaveLayerPictures(P, Parent); });
    Add("actLayerPrint", TRunOnPaper::tr("Картинки конца каждого слоя: печать…"),
        [Parent](TWavePlayback& P) { PrintLayerPictures(P, Parent); });
    // Only the wave's run has these tables and layers.
    const auto Follow = [Menu, &Playback] {
        for (QAction* Action : Menu->actions()) {
            Action->setEnabled(Playback.Replay() != nullptr);
        }
    };
    QObject::connect(&Playback, &TWavePlayback::Changed, Menu, Follow);
    // Sets the first state, as no Changed signal has reached the new menu yet.
    Follow();
    return Menu;
}

QWidget* MakeRunOnPaperButton(TWavePlayback& Playback, QWidget* Parent) {
    // A margin around it, so that as a tab bar's corner it stays clear of the frame's edge.
    auto* Holder = new QWidget(Parent);
    auto* Row = new QHBoxLayout(Holder);
    Row->setContentsMargins(0, 1, 6, 1);
    auto* Button = new QToolButton(Holder);
    Row->addWidget(Button);
    Button->setText(TRunOnPaper::tr("На бумагу", "a menu: the run printed or saved"));
    Button->setObjectName("RunOnPaper");
    // The button has no action of its own: a press opens the menu at once.
    Button->setPopupMode(QToolButton::InstantPopup);
    Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // setMenu() does not take ownership, so the menu is made a child of the button and goes with
    // it. The button is thereby also the parent of the dialogs the menu opens.
    Button->setMenu(MakeRunOnPaperMenu(Playback, Button));
    // Repeats the menu's test for the button itself, so a disabled button explains by its tip how
    // to get a run; the tip is cleared once there is one.
    const auto Follow = [Button, &Playback] {
        Button->setEnabled(Playback.Replay() != nullptr);
        Button->setToolTip(
            Playback.Replay() != nullptr
                ? QString()
                : TRunOnPaper::tr("Начните показ волны «Пошагово»: здесь — её шаги."));
    };
    QObject::connect(&Playback, &TWavePlayback::Changed, Button, Follow);
    Follow();
    return Holder;
}
