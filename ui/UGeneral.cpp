// The main window's layout and handlers: maze state, hand and random input, search launch.
#include "UGeneral.h"

#include "ApplicationEvents.h"
#include "Fonts.h"
#include "Label.h"
#include "MessageBox.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "StringGrid.h"

#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <chrono>

// Lays out the main window at fixed coordinates and holds the maze that its controls edit. Walls
// live in a global matrix, the start and finish in two global positions, and their letters in the
// grid, so handlers have to keep the three in step; row -1 means that a point is not placed.
// Changing the size or clearing empties them all, random input refills them, and a click on the
// grid rewrites one cell. The idle handler enables the task button once both points are placed,
// and that button hands the whole state to FindExit.
TMatr Map;
TCellPos StartPos{-1, -1};
TCellPos FinishPos{-1, -1};
TForm1* Form1 = nullptr;

namespace {

// The form was laid out for a frame of 16 x 38 pixels; Qt sizes the inside of the frame.
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 38;
// 552 and 491 are outer sizes, so the inside is 536 by 453. resizeEvent takes the grid's margins
// from these two numbers.
constexpr int ClientWidth = 552 - FrameWidth;
constexpr int ClientHeight = 491 - FrameHeight;
constexpr QRect GridBox(200, 8, 322, 433);

const char* const TaskText = "УСЛОВИЕ:\n"
                             "Волновой алгоритм в лабиринте. \n"
                             "Поиск пути выхода. \n"
                             "Несколько стенок можно разрушить\n"
                             "с помощью гранат. Найти выход из \n"
                             "лабиринта, не экономя гранаты\n"
                             "\n"
                             "ПОСЛЕ РЕШЕНИЯ: \n"
                             "выводится путь, \n"
                             "красные ячейки - разрушеные стены, \n"
                             "зеленые- просто путь по свободным";

// The values are item indexes of the components group, so this order and the order of the captions
// in the constructor must change together.
enum TComponent { Start = 0, Finish = 1, Wall = 2, Empty = 3 };
enum TInputType { None = -1, ByHand = 0, AtRandom = 1 };

std::size_t At(int I) {
    return static_cast<std::size_t>(I);
}

QFont FormFont(int PixelHeight) {
    QFont Font(TForm1::FaceFamily());
    Font.setPixelSize(PixelHeight);
    return Font;
}

} // namespace

QString TForm1::FaceFamily() {
    // The font is looked up at the first call and kept, so later calls cost nothing.
    static const QString Family = ResolveFamily("Tahoma", {"/usr/share/wine/fonts/tahoma.ttf"},
                                                {"DejaVu Sans Condensed", "DejaVu Sans"});
    return Family;
}

TForm1::TForm1(QWidget* Parent) : QWidget(Parent) {
    setWindowTitle("Проходчик");
    setFont(FormFont(11));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setMinimumSize(500 - FrameWidth, 450 - FrameHeight);
    resize(ClientWidth, ClientHeight);
    move(204, 136);

    lbl3 = new TLabel(TaskText, {8, 8, 196, 143}, this);
    lbl4 = new TLabel("РЕШЕНИЕ:", {8, 168, 52, 13}, this);
    lbl1 = new TLabel("Размер лабиринта", {8, 184, 92, 13}, this);
    lbl2 = new TLabel("Кол-во гранат", {8, 224, 73, 13}, this);

    rg_inputtype = new TRadioGroup("Способ ввода ", {"Вручную", "Рандомно"}, this);
    rg_inputtype->setGeometry(104, 184, 89, 81);
    rg_components = new TRadioGroup("Компоненты", {"Старт", "Финиш", "Стена", "Пусто"}, this);
    rg_components->setGeometry(8, 280, 81, 97);
    // With this item chosen from the beginning, a click on the grid frees a cell and places
    // nothing until another item is picked.
    rg_components->SetItemIndex(Empty);
    rg_components->hide();

    se_size = new TSpinEdit(MinSize, MaxSize, 5, this);
    se_size->setGeometry(8, 200, 65, 22);
    se_countGrenade = new TSpinEdit(0, 10, 0, this);
    se_countGrenade->setGeometry(8, 240, 65, 22);

    btn_Task = new QPushButton("Задача", this);
    btn_Task->setGeometry(104, 288, 81, 25);
    btn_clear = new QPushButton("Очистить", this);
    btn_clear->setGeometry(104, 320, 81, 25);
    btn_exit = new QPushButton("Выход", this);
    btn_exit->setGeometry(104, 352, 81, 25);

    SG_Map = new TStringGrid(this);
    SG_Map->setGeometry(GridBox);
    QFont Letters = FormFont(7);
    // Crisp pixels keep 7-pixel letters legible on green and white alike.
    Letters.setStyleStrategy(QFont::NoAntialias);
    SG_Map->setFont(Letters);
    // Set by hand to match the size box's first value of 5, since se_sizeChange is not connected
    // yet.
    SG_Map->SetColCount(5);
    SG_Map->SetRowCount(5);

    aplctnvnts1 = new TApplicationEvents(this);

    // Each call puts the second widget right after the first, so the chain must be built from its
    // beginning to its end.
    setTabOrder(rg_inputtype->Item(0), rg_inputtype->Item(1));
    setTabOrder(rg_inputtype->Item(1), rg_components->Item(0));
    for (int I = 0; I + 1 < rg_components->Count(); ++I) {
        setTabOrder(rg_components->Item(I), rg_components->Item(I + 1));
    }
    setTabOrder(rg_components->Item(rg_components->Count() - 1), se_size);
    setTabOrder(se_size, se_countGrenade);
    setTabOrder(se_countGrenade, btn_Task);
    setTabOrder(btn_Task, btn_clear);
    setTabOrder(btn_clear, btn_exit);
    setTabOrder(btn_exit, SG_Map);

    // Connected after the controls have their first values, so that setting those up runs no
    // handler on a half-built form.
    connect(SG_Map, &TStringGrid::DrawCell, this, &TForm1::SG_MapDrawCell);
    connect(SG_Map, &TStringGrid::SelectCell, this, &TForm1::SG_MapSelectCell);
    connect(se_size, &TSpinEdit::Change, this, &TForm1::se_sizeChange);
    connect(se_countGrenade, &TSpinEdit::Change, this, &TForm1::se_countGrenadeChange);
    connect(rg_inputtype, &TRadioGroup::Click, this, &TForm1::rg_inputtypeClick);
    connect(btn_Task, &QPushButton::clicked, this, &TForm1::btn_TaskClick);
    connect(btn_clear, &QPushButton::clicked, this, &TForm1::btn_clearClick);
    connect(btn_exit, &QPushButton::clicked, this, &TForm1::btn_exitClick);
    connect(aplctnvnts1, &TApplicationEvents::Idle, this, &TForm1::aplctnvnts1Idle);

    // Needs se_size, because init_map reads the size from it. The idle handler is then called once
    // directly, so the task button is already disabled when the window first shows.
    FormCreate();
    bool Done = true;
    aplctnvnts1Idle(Done);
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::resizeEvent(QResizeEvent* Event) {
    // QRect::right() is left + width - 1, hence the extra -1 below. The right margin is 536 - 521
    // - 1 = 14, so a window 636 wide inside gets a grid of 636 - 200 - 14 = 422.
    QWidget::resizeEvent(Event);
    // The grid keeps its distance to all four sides of the window.
    SG_Map->setGeometry(GridBox.left(), GridBox.top(),
                        width() - GridBox.left() - (ClientWidth - GridBox.right() - 1),
                        height() - GridBox.top() - (ClientHeight - GridBox.bottom() - 1));
}

int TForm1::SizeN() const {
    return std::clamp(se_size->Value(), MinSize, MaxSize);
}

void TForm1::FormCreate() {
    StartPos = {-1, -1};
    FinishPos = {-1, -1};
    init_map(Map);
}

// Makes every cell free at the current size. Letters and points are left alone, so callers that
// empty the maze pair this with clearinfo.
void TForm1::init_map(TMatr& M) {
    const int N = SizeN();
    M.assign(At(N), std::vector<std::int32_t>(At(N), 0));
}

// Clears letters and points but not the walls in Map, which the caller must reset or overwrite.
void TForm1::clearinfo() {
    for (int C = 0; C < SG_Map->ColCount(); ++C) {
        SG_Map->ClearColumn(C);
    }
    StartPos = {-1, -1};
    FinishPos = {-1, -1};
}

void TForm1::SG_MapDrawCell(int ACol, int ARow, const QRect& Rect, TGridCanvas& Canvas) {
    // The grid may be larger than the maze for a moment while the size changes.
    const bool Wall = ARow < static_cast<int>(Map.size()) &&
                      ACol < static_cast<int>(Map[At(ARow)].size()) && Map[At(ARow)][At(ACol)] == 1;
    Canvas.Brush = Wall ? Qt::black : Qt::white;
    Canvas.FillRect(Rect);
    Canvas.TextOut(Rect.left() + 2, Rect.top() + 2, SG_Map->Cells(ACol, ARow));
}

void TForm1::btn_exitClick() {
    close();
}

void TForm1::se_sizeChange() {
    if (se_size->Text().isEmpty()) {
        // Shows 1, which runs this handler again at once for size 1.
        se_size->SetValue(0);
    }
    const int N = SizeN();
    // The grid is resized before Map, and clearinfo comes after both so that it runs over the new
    // columns.
    SG_Map->SetColCount(N);
    SG_Map->SetRowCount(N);
    init_map(Map);
    clearinfo();
    rg_inputtype->SetItemIndex(None);
}

void TForm1::se_countGrenadeChange() {
    if (se_countGrenade->Text().isEmpty()) {
        se_countGrenade->SetValue(0);
    }
}

void TForm1::rg_inputtypeClick() {
    // Choosing hand input keeps the maze as it stands, ready for editing.
    if (rg_inputtype->ItemIndex() == ByHand) {
        rg_components->show();
    } else {
        RandomMaze();
    }
}

void TForm1::RandomMaze() {
    rg_components->hide();
    FRandom.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    clearinfo();
    const int N = SizeN();
    // The loops below write by index, so Map must have N rows by now. They overwrite every cell,
    // so nothing needs zeroing first.
    if (static_cast<int>(Map.size()) != N) {
        init_map(Map);
    }
    // The distribution includes both its ends, hence Bound - 1: Below(2) gives 0 or 1.
    auto Below = [this](int Bound) {
        return std::uniform_int_distribution<int>(0, Bound - 1)(FRandom);
    };
    for (int I = 0; I < N; ++I) {
        for (int J = 0; J < N; ++J) {
            Map[At(I)][At(J)] = Below(2);
        }
    }
    StartPos.Row = Below(N);
    StartPos.Col = Below(N);
    // The random fill may have put a wall here, so the cell is freed.
    Map[At(StartPos.Row)][At(StartPos.Col)] = 0;
    SG_Map->SetCells(StartPos.Col, StartPos.Row, "s");
    // One cell has room for the start alone: there is no finish to draw, so none is placed.
    if (N > 1) {
        // For N = 2 a draw hits the start one time in four and is repeated; for N = 1 the loop
        // could never end.
        do {
            FinishPos.Row = Below(N);
            FinishPos.Col = Below(N);
        } while (FinishPos == StartPos);
        Map[At(FinishPos.Row)][At(FinishPos.Col)] = 0;
        SG_Map->SetCells(FinishPos.Col, FinishPos.Row, "f");
    }
    SG_Map->Repaint();
}

void TForm1::SG_MapSelectCell(int ACol, int ARow, bool& CanSelect) {
    CanSelect = true;
    if (ARow < 0 || ACol < 0 || ARow >= static_cast<int>(Map.size()) ||
        ACol >= static_cast<int>(Map[At(ARow)].size())) {
        return;
    }
    const int Component = rg_components->ItemIndex();
    // Any component but a wall stores 0, so a start or finish placed on a wall removes it.
    Map[At(ARow)][At(ACol)] = Component == Wall ? 1 : 0;
    SG_Map->SetCells(ACol, ARow, QString());
    // Points standing in this cell are forgotten before a new one is placed, so the two never
    // share a cell: a finish put on the start leaves the start unplaced.
    CheckPoint(StartPos, ACol, ARow);
    CheckPoint(FinishPos, ACol, ARow);
    SG_Map->Repaint();
    if (Component == Start) {
        ChangeCell(StartPos, ACol, ARow, "s");
    } else if (Component == Finish) {
        ChangeCell(FinishPos, ACol, ARow, "f");
    }
}

void TForm1::CheckPoint(TCellPos& P, int ACol, int ARow) {
    if (P.Col == ACol && P.Row == ARow) {
        P = {-1, -1};
    }
}

void TForm1::ChangeCell(TCellPos& P, int ACol, int ARow, const QString& Letter) {
    if (P.Row != -1) {
        SG_Map->SetCells(P.Col, P.Row, QString());
    }
    // Positions take the row first, while the grid's calls take the column first.
    P = {ARow, ACol};
    SG_Map->SetCells(ACol, ARow, Letter);
}

void TForm1::btn_clearClick() {
    clearinfo();
    init_map(Map);
    rg_inputtype->SetItemIndex(None);
}

void TForm1::aplctnvnts1Idle(bool& Done) {
    Done = true;
    btn_Task->setEnabled(StartPos.Row != -1 && FinishPos.Row != -1);
}

void TForm1::btn_TaskClick() {
    TMessageBoxOut Messages(this);
    FindExit(*SG_Map, Map, se_countGrenade->Value(), SizeN(), StartPos, FinishPos, Messages);
}
