// Fills the compare window's table and sentence from the solver's compare rows.
#include "CompareView.h"

#include "Application.h"
#include "Compare.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Runs the searches on one maze and sets their figures side by side in a table, with a concluding
// sentence below. The constructor builds the widgets without data; each call of Compare then
// replaces the rows and the sentence together and sizes the window to them. The menu action keeps
// one dialog and refills it before showing it again. The column constants index the cells and must
// stay in the order of the header labels, with colCount last because it serves as the number of
// columns.
enum TColumn { colName, colFound, colGrenades, colLength, colExamined, colPeak, colTime, colCount };

// Returns an item nobody owns yet: setItem hands it to the table, which deletes the item that
// stood in that cell before.
QTableWidgetItem* Item(const QString& Text, Qt::Alignment Align = Qt::AlignRight) {
    auto* Cell = new QTableWidgetItem(Text);
    Cell->setTextAlignment(Align | Qt::AlignVCenter);
    // Leaving out ItemIsEditable keeps the text from being edited while the row can still be
    // selected.
    Cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return Cell;
}

// The wave's largest queue is told apart from the one the panel «Алгоритм» shows.
QString QueuesNote() {
    // A free function has no tr of its own; borrowing the dialog's keeps this text in the same
    // translation context as the rest of the window.
    return TCompareView::tr(
        "У послойной волны две очереди, клеток волны и задетых стен: «Наибольшая очередь» считает "
        "обе вместе в один момент, как дек 0-1 поиска, а в скобках — наибольшую у каждой "
        "из них, как на панели «Алгоритм».");
}

} // namespace

TCompareView::TCompareView(QWidget* Parent) : QDialog(Parent) {
    setObjectName("CompareView");
    setWindowTitle(tr("Сравнение поисков"));
    FTable = new QTableWidget(0, colCount, this);
    FTable->setHorizontalHeaderLabels({tr("Поиск"), tr("Путь"), tr("Гранат"), tr("Длина пути"),
                                       tr("Осмотрено клеток"), tr("Наибольшая очередь"),
                                       tr("Время, мс")});
    FTable->verticalHeader()->hide();
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FConclusion = new QLabel(this);
    FConclusion->setWordWrap(true);
    FConclusion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(FTable);
    Layout->addWidget(FConclusion);
    Layout->addWidget(Buttons);
}

void TCompareView::Compare(const TMazeData& Maze) {
    const std::vector<TCompareRow> Rows =
        CompareSearches(Maze.Cells, Maze.Rows, Maze.Start, Maze.Finish, Maze.Grenades.value_or(0));
    // Rows must exist before setItem can fill them. With no results this is 0, which drops the
    // rows of the previous call and skips the loop.
    FTable->setRowCount(static_cast<int>(Rows.size()));
    // Names, verdict and decimal commas or points, all in the window's language.
    const TLanguage Language = AppLanguage();
    const QLocale Numbers(Language == TLanguage::Russian ? QLocale::Russian : QLocale::English);
    for (int R = 0; R < FTable->rowCount(); ++R) {
        const TCompareRow& Row = Rows[static_cast<std::size_t>(R)];
        const QString None = "—";
        FTable->setItem(
            R, colName,
            Item(QString::fromStdString(SearchName(Row.Kind, Language)), Qt::AlignLeft));
        FTable->setItem(
            R, colFound,
            Item(Row.Found ? tr("найден", "a way") : tr("нет", "no way"), Qt::AlignLeft));
        // Grenades and length describe a way, so without one they show a dash; the cells examined,
        // the queue and the time are shown either way.
        FTable->setItem(R, colGrenades, Item(Row.Found ? QString::number(Row.Grenades) : None));
        FTable->setItem(R, colLength, Item(Row.Found ? QString::number(Row.Length) : None));
        FTable->setItem(R, colExamined, Item(QString::number(Row.Examined)));
        // Two queues: both together, then each at its own fullest, as the panel counts them.
        const bool TwoQueues = Row.WaveQueuePeak > 0 || Row.WallQueuePeak > 0;
        // With peaks 12, 9 and 5 the cell reads "12 (волны 9, стен 5)". The parts may add up to
        // more than the first figure, since each queue can be fullest at a different moment.
        FTable->setItem(R, colPeak,
                        Item(TwoQueues ? tr("%1 (волны %2, стен %3)",
                                            "the largest queue: both together (the wave's, the "
                                            "walls')")
                                             .arg(Row.PeakQueue)
                                             .arg(Row.WaveQueuePeak)
                                             .arg(Row.WallQueuePeak)
                                       : QString::number(Row.PeakQueue)));
        // Three decimals: 0.0417 shows as 0,042 in Russian and 0.042 in English.
        FTable->setItem(R, colTime, Item(Numbers.toString(Row.Milliseconds, 'f', 3)));
    }
    // Needs the filled cells, and must precede the width sum below, which reads the header's
    // length.
    FTable->resizeColumnsToContents();
    FConclusion->setText(
        Rows.empty()
            ? tr("Поставьте старт и финиш на разные клетки, чтобы сравнить поиски.")
            : QString::fromStdString(CompareConclusion(Rows, Language)) + "\n" + QueuesNote());
    // Wide enough for every column, as far as the screen allows.
    const int Wanted = FTable->horizontalHeader()->length() + FTable->frameWidth() * 2 +
                       layout()->contentsMargins().left() + layout()->contentsMargins().right();
    // The width only grows: a window 900 wide stays so when 700 would do. The height is taken anew
    // from the hint, after the sentence has its text.
    resize(std::max(width(), Wanted), sizeHint().height());
}

QAction* AddCompareAction(QMenu* Menu, QWidget* Owner, std::function<TMazeData()> CurrentMaze) {
    QAction* Action = Menu->addAction(TCompareView::tr("Сравнить"));
    Action->setStatusTip(
        TCompareView::tr("Сравнить послойную волну с другими поисками на этом лабиринте"));
    // Owner is the context of the connection, so the handler goes with it. The lambda is mutable
    // because it keeps View from one trigger to the next.
    QObject::connect(
        Action, &QAction::triggered, Owner,
        [Owner, CurrentMaze = std::move(CurrentMaze), View = QPointer<TCompareView>()]() mutable {
            // Closing only hides the dialog, so it is normally found here again; QPointer turns
            // null if the dialog was destroyed, and a new one is made.
            if (View == nullptr) {
                View = new TCompareView(Owner);
            }
            // Filled first, so the window appears with its new figures and size. The searches
            // finish within this call.
            View->Compare(CurrentMaze());
            View->show();
            // A window already open behind others is not brought forward by show alone.
            View->raise();
            View->activateWindow();
        });
    return Action;
}
