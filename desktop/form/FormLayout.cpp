// The form's designed layout: its controls made, placed and scaled with the desktop's font, the
// tab order, and the handlers connected.
#include "UGeneral.h"

#include "ApplicationEvents.h"
#include "Fonts.h"
#include "Label.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "StringGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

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

int TForm1::Scaled(int Designed) const {
    return static_cast<int>(std::lround(Designed * FScale));
}

QRect TForm1::Scaled(const QRect& Designed) const {
    return {Scaled(Designed.left()), Scaled(Designed.top()), Scaled(Designed.width()),
            Scaled(Designed.height())};
}

void TForm1::PlaceForm() {
    resize(Scaled(ClientWidth), Scaled(ClientHeight));
    move(Scaled(204), Scaled(136));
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
    SG_Map->SetCellDescriber([this](int ACol, int ARow, const TKeptCell* Painted) {
        return CellWords(ACol, ARow, Painted);
    });
    // The fields' captions are labels of their own beside them: a screen reader needs them here.
    se_size->setAccessibleName(lbl1->Caption());
    se_countGrenade->setAccessibleName(lbl2->Caption());

    aplctnvnts1 = new TApplicationEvents(this);
}

void TForm1::ApplyFace() {
    setFont(FormFont(Scaled(11)));
}

void TForm1::ApplyScale() {
    // Positions, sizes and the face grow together, as the form would at a higher resolution; the
    // grid's letters grow with its cells.
    ApplyFace();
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
    connect(SG_Map, &TStringGrid::SelectCell, this, &TForm1::HintHiddenComponent);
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
