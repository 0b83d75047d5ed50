// The form's layout and handlers: maze state, hand and random input, search launch.
#include "UGeneral.h"

#include "Application.h"
#include "ApplicationEvents.h"
#include "Fonts.h"
#include "Label.h"
#include "MessageBox.h"
#include "RadioGroup.h"
#include "RandomMaze.h"
#include "SearchObserver.h"
#include "SpinEdit.h"
#include "StringGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QUndoStack>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

TMatr Map;
TCellPos StartPos{-1, -1};
TCellPos FinishPos{-1, -1};
TForm1* Form1 = nullptr;

namespace {

// The sizes below are of the whole window, a frame of 16 x 38 pixels included; Qt sizes what is
// inside the frame, so the frame is taken off.
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 38;
constexpr int ClientWidth = 552 - FrameWidth;
constexpr int ClientHeight = 491 - FrameHeight;
constexpr QRect GridBox(200, 8, 322, 433);

QFont FormFont(int PixelHeight) {
    QFont Font(TForm1::FaceFamily());
    Font.setPixelSize(PixelHeight);
    return Font;
}

} // namespace

QString TForm1::FaceFamily() {
    static const QString Family = ResolveFamily("Tahoma", {"/usr/share/wine/fonts/tahoma.ttf"},
                                                {"DejaVu Sans Condensed", "DejaVu Sans"});
    return Family;
}

TForm1::TForm1(QWidget* Parent)
    : QWidget(Parent), FHistory(new TMazeHistory(*this, this)),
      FScale(DesktopFontScale(QApplication::font())) {
    setWindowTitle(ProgramTitle());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    CreateControls();
    ApplyScale();
    resize(Scaled(ClientWidth), Scaled(ClientHeight));
    move(Scaled(204), Scaled(136));
    SetTabOrder();
    ConnectHandlers();

    FormCreate();
    bool Done = true;
    aplctnvnts1Idle(Done);
    // The start has nothing to lose: coming back to it is not an unsaved change.
    FHistory->MarkClean();
}

int TForm1::Scaled(int Designed) const {
    return static_cast<int>(std::lround(Designed * FScale));
}

QRect TForm1::Scaled(const QRect& Designed) const {
    return {Scaled(Designed.left()), Scaled(Designed.top()), Scaled(Designed.width()),
            Scaled(Designed.height())};
}

void TForm1::CreateControls() {
    // The statement is one text, its line breaks and trailing blanks as designed.
    lbl3 = new TLabel(tr("УСЛОВИЕ:\n"
                         "Волновой алгоритм в лабиринте. \n"
                         "Поиск пути выхода. \n"
                         "Несколько стенок можно разрушить\n"
                         "с помощью гранат. Найти выход из \n"
                         "лабиринта, не экономя гранаты\n"
                         "\n"
                         "ПОСЛЕ РЕШЕНИЯ: \n"
                         "выводится путь, \n"
                         "красные ячейки - разрушеные стены, \n"
                         "зеленые- просто путь по свободным"),
                      {}, this);
    lbl4 = new TLabel(tr("РЕШЕНИЕ:"), {}, this);
    lbl1 = new TLabel(tr("Размер лабиринта"), {}, this);
    lbl2 = new TLabel(tr("Кол-во гранат"), {}, this);

    rg_inputtype = new TRadioGroup(tr("Способ ввода "), {tr("Вручную"), tr("Рандомно")}, this);
    rg_components = new TRadioGroup(tr("Компоненты"),
                                    {tr("Старт", "component"), tr("Финиш", "component"),
                                     tr("Стена", "component"), tr("Пусто", "component")},
                                    this);
    rg_components->SetItemIndex(cmEmpty);
    rg_components->hide();

    se_size = new TSpinEdit(MinSize, MaxSize, 5, this);
    se_countGrenade = new TSpinEdit(MinGrenades, MaxGrenades, 0, this);

    btn_Task = new QPushButton(tr("Задача", "the button that solves"), this);
    btn_clear = new QPushButton(tr("Очистить"), this);
    btn_exit = new QPushButton(tr("Выход"), this);

    SG_Map = new TStringGrid(this);
    QFont Letters = FormFont(7);
    // Crisp pixels keep 7-pixel letters legible on green and white alike.
    Letters.setStyleStrategy(QFont::NoAntialias);
    SG_Map->setFont(Letters);
    SG_Map->SetColCount(5);
    SG_Map->SetRowCount(5);
    SG_Map->SetCellDescriber([this](int ACol, int ARow) { return CellWords(ACol, ARow); });
    // The fields' captions are labels of their own beside them: a screen reader needs them here.
    se_size->setAccessibleName(lbl1->Caption());
    se_countGrenade->setAccessibleName(lbl2->Caption());

    aplctnvnts1 = new TApplicationEvents(this);
}

void TForm1::ApplyScale() {
    // Positions, sizes and the face grow together, as the form would at a higher resolution; the
    // grid's letters grow with its cells.
    setFont(FormFont(Scaled(11)));
    setMinimumSize(Scaled(500 - FrameWidth), Scaled(450 - FrameHeight));
    const std::pair<QWidget*, QRect> Places[] = {
        {lbl3, {8, 8, 196, 143}},           {lbl4, {8, 168, 52, 13}},
        {lbl1, {8, 184, 92, 13}},           {lbl2, {8, 224, 73, 13}},
        {rg_inputtype, {104, 184, 89, 81}}, {rg_components, {8, 280, 81, 97}},
        {se_size, {8, 200, 65, 22}},        {se_countGrenade, {8, 240, 65, 22}},
        {btn_Task, {104, 288, 81, 25}},     {btn_clear, {104, 320, 81, 25}},
        {btn_exit, {104, 352, 81, 25}},
    };
    for (const auto& [Control, Designed] : Places) {
        Control->setGeometry(Scaled(Designed));
    }
    // A label still grows to hold its text whole.
    for (TLabel* Label : {lbl1, lbl2, lbl3, lbl4}) {
        Label->resize(Label->size().expandedTo(Label->TextSize()));
    }
    PlaceGrid();
    SG_Map->SetCellSize(Scaled(TStringGrid::DesignedCellSize));
}

void TForm1::SetTabOrder() {
    // Each group is one stop (its checked item); its items follow one another for the arrows.
    std::vector<QWidget*> Order;
    for (TRadioGroup* Group : {rg_inputtype, rg_components}) {
        for (int I = 0; I < Group->Count(); ++I) {
            Order.push_back(Group->Item(I));
        }
    }
    for (QWidget* W : std::initializer_list<QWidget*>{se_size, se_countGrenade, btn_Task, btn_clear,
                                                      btn_exit, SG_Map}) {
        Order.push_back(W);
    }
    for (std::size_t I = 0; I + 1 < Order.size(); ++I) {
        setTabOrder(Order[I], Order[I + 1]);
    }
}

void TForm1::ConnectHandlers() {
    connect(SG_Map, &TStringGrid::DrawCell, this, &TForm1::SG_MapDrawCell);
    connect(SG_Map, &TStringGrid::SelectCell, this, &TForm1::SG_MapSelectCell);
    connect(se_size, &TSpinEdit::Change, this, &TForm1::se_sizeChange);
    connect(se_countGrenade, &TSpinEdit::Change, this, &TForm1::se_countGrenadeChange);
    connect(rg_inputtype, &TRadioGroup::Click, this, &TForm1::rg_inputtypeClick);
    connect(btn_Task, &QPushButton::clicked, this, &TForm1::btn_TaskClick);
    connect(btn_clear, &QPushButton::clicked, this, &TForm1::btn_clearClick);
    connect(btn_exit, &QPushButton::clicked, this, &TForm1::btn_exitClick);
    connect(aplctnvnts1, &TApplicationEvents::Idle, this, &TForm1::aplctnvnts1Idle);
    connect(FHistory, &TMazeHistory::ActionDone, this, &TForm1::ActionDone);
    for (TSpinEdit* Field : {se_size, se_countGrenade}) {
        connect(Field, &QAbstractSpinBox::editingFinished, FHistory, &TMazeHistory::EndTyping);
    }
    ConnectComponentKeys();
}

void TForm1::ConnectComponentKeys() {
    // Digits rather than letters: they are the same on a Russian and a Latin layout. They act
    // in the grid only, so the two fields keep their digits.
    const Qt::Key Keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (int I = 0; I < rg_components->Count(); ++I) {
        const QKeySequence Key(Keys[I]);
        auto* Shortcut = new QShortcut(Key, SG_Map, nullptr, nullptr, Qt::WidgetShortcut);
        connect(Shortcut, &QShortcut::activated, this, [this, I] { ChooseComponent(I); });
        rg_components->Item(I)->setToolTip(
            tr("Клавиша %1 в лабиринте; пробел или Enter ставит выбранное в клетку")
                .arg(Key.toString(QKeySequence::NativeText)));
    }
    SG_Map->setToolTip(GridKeys());
}

QString TForm1::GridKeys() {
    return tr("В лабиринте: стрелки, Page Up, Page Down, Home, End (и с Ctrl) — перейти, ничего "
              "не меняя; пробел или Enter — поставить в клетку выбранное в «Компоненты»; "
              "1 — «Старт», 2 — «Финиш», 3 — «Стена», 4 — «Пусто». Щелчок ставит выбранное "
              "сразу. F9 — «Проверить мой путь».");
}

void TForm1::ChooseComponent(int Component) {
    rg_components->SetItemIndex(Component);
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    PlaceGrid();
}

void TForm1::PlaceGrid() {
    // The grid keeps its distance to all four sides of the window.
    const QRect Box = Scaled(GridBox);
    const int Right = Scaled(ClientWidth - GridBox.right() - 1);
    const int Bottom = Scaled(ClientHeight - GridBox.bottom() - 1);
    SG_Map->setGeometry(Box.left(), Box.top(), std::max(1, width() - Box.left() - Right),
                        std::max(1, height() - Box.top() - Bottom));
}

bool TForm1::event(QEvent* Event) {
    // The desktop's font changed while the window is open: the form follows it at once.
    if (Event->type() == QEvent::ApplicationFontChange) {
        const double Scale = DesktopFontScale(QApplication::font());
        if (Scale != FScale) {
            const QSize Designed(Scaled(ClientWidth), Scaled(ClientHeight));
            const QSize Now = size();
            FScale = Scale;
            ApplyScale();
            // A window at its designed size stays so; a window the user sized keeps its growth.
            resize((Now - Designed) + QSize(Scaled(ClientWidth), Scaled(ClientHeight)));
        }
    }
    return QWidget::event(Event);
}

int TForm1::SizeN() const {
    return std::clamp(se_size->Value(), MinSize, MaxSize);
}

void TForm1::FormCreate() {
    StartPos = {-1, -1};
    FinishPos = {-1, -1};
    init_map(Map);
}

void TForm1::init_map(TMatr& M) {
    const int N = SizeN();
    M.assign(At(N), std::vector<std::int32_t>(At(N), 0));
}

void TForm1::clearinfo() {
    for (int C = 0; C < SG_Map->ColCount(); ++C) {
        SG_Map->ClearColumn(C);
    }
    SG_Map->MazeChanged();
    StartPos = {-1, -1};
    FinishPos = {-1, -1};
}

void TForm1::SG_MapDrawCell(int ACol, int ARow, const QRect& Rect, TGridCanvas& Canvas) {
    // The grid may be larger than the maze for a moment while the size changes.
    const bool Wall = ARow < static_cast<int>(Map.size()) &&
                      ACol < static_cast<int>(Map[At(ARow)].size()) && Map[At(ARow)][At(ACol)] == 1;
    Canvas.SetBrushColor(Wall ? QColor(Qt::black) : QColor(Qt::white));
    Canvas.FillRect(Rect);
    const QPoint At = SG_Map->TextOrigin(Rect);
    Canvas.TextOut(At.x(), At.y(), SG_Map->Cells(ACol, ARow));
}

QString TForm1::CellWords(int ACol, int ARow) const {
    if (ARow >= static_cast<int>(Map.size()) || ACol >= static_cast<int>(Map[At(ARow)].size())) {
        return {};
    }
    QStringList Words{Map[At(ARow)][At(ACol)] == 1 ? tr("стена") : tr("пусто")};
    if (StartPos.Row == ARow && StartPos.Col == ACol) {
        Words << tr("старт");
    }
    if (FinishPos.Row == ARow && FinishPos.Col == ACol) {
        Words << tr("финиш");
    }
    if (const TKeptCell* Painted = SG_Map->PaintedLayer().Find({ACol, ARow})) {
        Words << tr("путь");
        if (Painted->Fill == ToQColor(clPathWall)) {
            Words << tr("взорвана");
        }
    }
    return Words.join(", ");
}

void TForm1::btn_exitClick() {
    // The whole window closes, also when the form sits inside a frame with a menu bar.
    window()->close();
}

void TForm1::se_sizeChange() {
    if (FHistory->Restoring()) {
        return;
    }
    TUserAction Action(*FHistory, QT_TRANSLATE_NOOP("TMazeHistory", "смену размера"),
                       TStepMerge::SizeTyping);
    if (se_size->Text().isEmpty()) {
        // Shows 1, which runs this handler again at once for size 1.
        se_size->SetValue(0);
    }
    const int N = SizeN();
    SG_Map->SetColCount(N);
    SG_Map->SetRowCount(N);
    init_map(Map);
    clearinfo();
    ShowInputType(itNone);
    FSizeText = se_size->Text();
}

void TForm1::se_countGrenadeChange() {
    if (FHistory->Restoring()) {
        return;
    }
    TUserAction Action(*FHistory, QT_TRANSLATE_NOOP("TMazeHistory", "смену числа гранат"),
                       TStepMerge::LimitTyping);
    if (se_countGrenade->Text().isEmpty()) {
        se_countGrenade->SetValue(0);
    }
    FGrenadesText = se_countGrenade->Text();
    // A way found under another limit would be printed beside this one as its answer.
    SG_Map->DropPaintedLayer();
}

void TForm1::rg_inputtypeClick() {
    // The group has already moved to the new item: the step must find the one it left.
    TUserAction Action(*FHistory, QT_TRANSLATE_NOOP("TMazeHistory", "случайный лабиринт"));
    FInputType = rg_inputtype->ItemIndex();
    if (rg_inputtype->ItemIndex() == itByHand) {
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
    TRandomMaze Maze = MakeRandomMaze(SizeN(), FRandom);
    Map = std::move(Maze.Map);
    StartPos = Maze.Start;
    FinishPos = Maze.Finish;
    LetterPoints();
    SG_Map->ShowTopLeft(); // a new maze is first seen from its start, not where the last one was
    SG_Map->Repaint();
}

void TForm1::LetterPoints() {
    for (const auto& [Pos, Letter] : {std::pair{StartPos, "s"}, std::pair{FinishPos, "f"}}) {
        if (Pos.Row != -1) {
            SG_Map->SetCells(Pos.Col, Pos.Row, Letter);
        }
    }
}

void TForm1::SG_MapSelectCell(int ACol, int ARow, bool& CanSelect) {
    CanSelect = true;
    if (FHistory->Restoring()) {
        return;
    }
    TUserAction Action(*FHistory, QT_TRANSLATE_NOOP("TMazeHistory", "правку клетки"));
    if (ARow < 0 || ACol < 0 || ARow >= static_cast<int>(Map.size()) ||
        ACol >= static_cast<int>(Map[At(ARow)].size())) {
        return;
    }
    const int Component = rg_components->ItemIndex();
    Map[At(ARow)][At(ACol)] = Component == cmWall ? 1 : 0;
    SG_Map->SetCells(ACol, ARow, QString());
    CheckPoint(StartPos, ACol, ARow);
    CheckPoint(FinishPos, ACol, ARow);
    SG_Map->MazeChangedAt({{ACol, ARow}});
    if (Component == cmStart) {
        ChangeCell(StartPos, ACol, ARow, "s");
    } else if (Component == cmFinish) {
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
    P = {ARow, ACol};
    SG_Map->SetCells(ACol, ARow, Letter);
}

void TForm1::btn_clearClick() {
    TUserAction Action(*FHistory, QT_TRANSLATE_NOOP("TMazeHistory", "очистку"));
    clearinfo();
    init_map(Map);
    ShowInputType(itNone);
}

void TForm1::aplctnvnts1Idle(bool& Done) {
    Done = true;
    btn_Task->setEnabled(!FTaskLocked && StartPos.Row != -1 && FinishPos.Row != -1);
}

void TForm1::SetTaskLocked(bool Locked) {
    FTaskLocked = Locked;
    bool Done = true;
    aplctnvnts1Idle(Done);
}

void TForm1::btn_TaskClick() {
    FHistory->EndTyping();
    emit SearchStarting();
    // Every search starts from the maze as drawn: an earlier way must not outlive a failure.
    SG_Map->DropPaintedLayer();
    // The search tells its outcome as a value; the box says it in the window's language, and the
    // message is kept as the user read it, for the printed answer.
    struct TOutcome final : TSearchObserver {
        std::optional<std::int32_t> Spent;
        void FinishReached(std::int32_t Grenades) override { Spent = Grenades; }
    } Outcome;
    struct TAnswerBox final : TMessageOut {
        TMessageBoxOut Box;
        const TOutcome& Told;
        QString& Kept;
        TAnswerBox(QWidget* Parent, const TOutcome& Outcome, QString& Into)
            : Box(Parent), Told(Outcome), Kept(Into) {}
        void ShowMessage(const std::string&) override {
            const std::string Line = AnswerLine(AppLanguage(), Told.Spent);
            Kept = QString::fromStdString(Line);
            Box.ShowMessage(Line);
        }
    } Messages(this, Outcome, FLastAnswer);
    FindExit(*SG_Map, Map, se_countGrenade->Value(), SizeN(), StartPos, FinishPos, Messages,
             &Outcome);
}

QString TForm1::LastAnswer() const {
    return SG_Map->HasPaintedLayer() ? FLastAnswer : QString();
}

QUndoStack* TForm1::Undo() const {
    return FHistory->Stack();
}

void TForm1::MarkClean() {
    FHistory->MarkClean();
}

TMazeState TForm1::TakeState() const {
    TMazeState State;
    State.Document = {FSizeText, Map, StartPos, FinishPos, FGrenadesText, FFileName};
    State.Look = {FInputType, !rg_components->isHidden()};
    return State;
}

void TForm1::PutState(const TMazeState& State) {
    const TMazeDocument& Document = State.Document;
    if (se_size->Text() != Document.SizeText) {
        se_size->SetText(Document.SizeText);
    }
    FSizeText = Document.SizeText;
    const int N = SizeN();
    SG_Map->SetColCount(N);
    SG_Map->SetRowCount(N);
    clearinfo();
    Map = Document.Map;
    StartPos = Document.Start;
    FinishPos = Document.Finish;
    LetterPoints();
    ShowInputType(State.Look.InputType);
    rg_components->setVisible(State.Look.ComponentsShown);
    if (se_countGrenade->Text() != Document.GrenadesText) {
        se_countGrenade->SetText(Document.GrenadesText);
    }
    FGrenadesText = Document.GrenadesText;
    SetFileName(Document.FileName);
}

void TForm1::ShowInputType(int Type) {
    rg_inputtype->SetItemIndex(Type);
    FInputType = Type;
}

void TForm1::SetFileName(const QString& Name) {
    if (Name != FFileName) {
        FFileName = Name;
        emit FileNameChanged();
    }
}

TMazeData TForm1::CurrentMaze() const {
    TMazeData Maze;
    Maze.Rows = SizeN();
    Maze.Cols = Maze.Rows;
    Maze.Cells = Map;
    Maze.Start = StartPos;
    Maze.Finish = FinishPos;
    Maze.Grenades = se_countGrenade->Value();
    return Maze;
}

void TForm1::LoadMaze(const TMazeData& Maze, const QString& Name) {
    // A maze made in the window (generated, say) comes with no file.
    TUserAction Action(*FHistory,
                       Name.isEmpty() ? QT_TRANSLATE_NOOP("TMazeHistory", "новый лабиринт")
                                      : QT_TRANSLATE_NOOP("TMazeHistory", "открытие файла"),
                       TStepMerge::Never, TRecording::Always);
    TMazeState State = TakeState();
    TMazeDocument& Document = State.Document;
    Document.SizeText = QString::number(Maze.Rows);
    Document.Map = Maze.Cells;
    Document.Start = Maze.Start;
    Document.Finish = Maze.Finish;
    Document.FileName = Name;
    // A layout with no limit of its own keeps the one set.
    if (Maze.Grenades) {
        Document.GrenadesText = QString::number(*Maze.Grenades);
    }
    State.Look.InputType = itNone;
    FHistory->Restore(State);
}

void TForm1::NewMaze() {
    TUserAction Action(*FHistory, QT_TRANSLATE_NOOP("TMazeHistory", "новый лабиринт"));
    TMazeState State = TakeState();
    const int N = SizeN();
    TMazeDocument& Document = State.Document;
    Document.SizeText = QString::number(N);
    Document.Map.assign(At(N), std::vector<std::int32_t>(At(N), 0));
    Document.Start = {-1, -1};
    Document.Finish = {-1, -1};
    Document.FileName.clear();
    State.Look = {itNone, false};
    rg_components->SetItemIndex(cmEmpty);
    FHistory->Restore(State);
}
