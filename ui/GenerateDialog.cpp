// The generate dialog: its fields, the preview and the maze handed to the form.
#include "GenerateDialog.h"

#include "MazeLimits.h"
#include "RussianCount.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Collects the options for a maze, generates it and previews it, then hands it over as maze data.
// Each edit in the fields emits Changed, which makes the dialog run Remake: the fields are read
// into options, GenerateMaze fills FResult, and the preview, the info line and the OK button
// follow from it. Maze() reads that same FResult, so the caller gets the maze that was previewed
// rather than a new one. This array sets the order of kinds in the list; the choice is read back
// from item data, not from the position.
constexpr TGenKind KindsInOrder[] = {TGenKind::Perfect, TGenKind::Prim, TGenKind::Division,
                                     TGenKind::RandomWalls};

// Russian needs three forms here: 1 клетка, 2 клетки, 5 клеток.
QString CellCount(int N) {
    return QString::fromStdString(Counted(N, "клетка", "клетки", "клеток"));
}

} // namespace

// The upper bound is exclusive, so seeds run from 1 to 999999. The seed field itself accepts far
// larger numbers.
std::uint64_t FreshSeed() {
    return QRandomGenerator::global()->bounded(1U, 1000000U);
}

TMazePreview::TMazePreview(QWidget* Parent) : QWidget(Parent) {
    setMinimumSize(200, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Makes an image of one pixel a cell and leaves scaling to the painting. The maze must be square,
// as its row count serves for both sides. Start is tested before finish, and both before walls, so
// the ends show whatever their cells hold. An empty maze gives a null image, which clears the
// preview.
void TMazePreview::Show(const TMatr& Cells, TCellPos Start, TCellPos Finish) {
    const auto N = static_cast<int>(Cells.size());
    FPicture = QImage(N, N, QImage::Format_RGB32);
    for (int R = 0; R < N; ++R) {
        for (int C = 0; C < N; ++C) {
            const TCellPos P{R, C};
            const QColor Colour = P == Start                 ? QColor(0, 128, 0)
                                  : P == Finish              ? QColor(255, 0, 0)
                                  : Cells[At(R)][At(C)] != 0 ? QColor(Qt::black)
                                                             : QColor(Qt::white);
            // The image takes x first, so the column comes before the row.
            FPicture.setPixelColor(C, R, Colour);
        }
    }
    update();
}

// The largest centred square for the picture. With 400 pixels of room and 41 cells, a cell gets
// 400 / 41 = 9 pixels, the side is 369 and the margin 15. With 500 cells, the side is simply 400.
QRect TMazePreview::Placement() const {
    if (FPicture.isNull()) {
        return {};
    }
    const int N = FPicture.width();
    const int Room = std::min(width(), height());
    // Whole pixels a cell keep the cells equal; a larger maze than room still fits, blurred.
    const int Side = Room >= N ? Room / N * N : Room;
    return {(width() - Side) / 2, (height() - Side) / 2, Side, Side};
}

void TMazePreview::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.fillRect(rect(), palette().window());
    if (!FPicture.isNull()) {
        P.drawImage(Placement(), FPicture);
    }
}

TGenerateFields::TGenerateFields(int Size, std::uint64_t Seed, QWidget* Parent) : QWidget(Parent) {
    cbKind = new QComboBox(this);
    for (const TGenKind Kind : KindsInOrder) {
        cbKind->addItem(QString::fromUtf8(GenKindTitle(Kind).data(),
                                          static_cast<qsizetype>(GenKindTitle(Kind).size())),
                        static_cast<int>(Kind));
    }
    seSize = new QSpinBox(this);
    // The smallest maze the generator makes, the largest the window holds.
    seSize->setRange(MinGenSide, MaxSize);
    // A size from outside the range is moved to the nearest limit. The signals are connected
    // further down, so setting first values does not emit Changed.
    seSize->setValue(std::clamp(Size, MinGenSide, MaxSize));
    edSeed = new QLineEdit(QString::number(Seed), this);
    // The largest 64-bit number has 20 digits, but so do some that are too large; those pass here
    // and are refused in Options.
    edSeed->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{1,20}"), edSeed));
    btnNewSeed = new QPushButton("Другое", this);
    cbEnds = new QComboBox(this);
    cbEnds->addItem("В углах");
    cbEnds->addItem("Самые далёкие клетки");
    seWallShare = new QSpinBox(this);
    seWallShare->setRange(0, 100);
    seWallShare->setValue(30);
    seWallShare->setSuffix(" %");
    chGrenades = new QCheckBox("Нужно гранат ровно:", this);
    seGrenades = new QSpinBox(this);
    seGrenades->setRange(MinGrenades, MaxGrenades);
    seGrenades->setValue(1);
    seMinLength = new QSpinBox(this);
    // A path that visits no cell twice cannot be longer than the number of cells in the largest
    // maze.
    seMinLength->setRange(0, MaxSize * MaxSize);
    seMinLength->setSuffix(" клеток");

    // These stand in rows of their own, where the row's caption is nobody's buddy.
    edSeed->setAccessibleName(tr("Зерно"));
    seGrenades->setAccessibleName(tr("Нужно гранат ровно"));
    auto* SeedRow = new QHBoxLayout;
    SeedRow->addWidget(edSeed, 1);
    SeedRow->addWidget(btnNewSeed);
    auto* GrenadeRow = new QHBoxLayout;
    GrenadeRow->addWidget(chGrenades);
    GrenadeRow->addWidget(seGrenades);
    GrenadeRow->addStretch(1);
    auto* Form = new QFormLayout(this);
    Form->setContentsMargins(0, 0, 0, 0);
    Form->addRow("Вид:", cbKind);
    Form->addRow("Размер:", seSize);
    Form->addRow("Зерно:", SeedRow);
    Form->addRow("Старт и финиш:", cbEnds);
    Form->addRow("Доля стен:", seWallShare);
    Form->addRow("Сложность:", GrenadeRow);
    Form->addRow("Путь не короче:", seMinLength);

    // Updates which fields can be edited, then reports the change. A disabled box keeps its value,
    // so it is back when the option is chosen again.
    auto Refresh = [this] {
        seWallShare->setEnabled(cbKind->currentData().toInt() ==
                                static_cast<int>(TGenKind::RandomWalls));
        seGrenades->setEnabled(chGrenades->isChecked());
        emit Changed();
    };
    connect(cbKind, &QComboBox::currentIndexChanged, this, Refresh);
    connect(cbEnds, &QComboBox::currentIndexChanged, this, Refresh);
    connect(chGrenades, &QCheckBox::toggled, this, Refresh);
    for (QSpinBox* Box : {seSize, seWallShare, seGrenades, seMinLength}) {
        connect(Box, &QSpinBox::valueChanged, this, Refresh);
    }
    connect(edSeed, &QLineEdit::textChanged, this, Refresh);
    // Setting the text fires textChanged, so a new seed reaches Refresh in the same way as a typed
    // one.
    connect(btnNewSeed, &QPushButton::clicked, this,
            [this] { edSeed->setText(QString::number(FreshSeed())); });
    // Matches the first values: the first kind in KindsInOrder is not RandomWalls, and the grenade
    // box starts unchecked. Change these lines along with either of them.
    seWallShare->setEnabled(false);
    seGrenades->setEnabled(false);
}

// Returns false with Error set and Options untouched if the seed is empty or too large, such as 20
// nines. On success Error is left as it was, so the caller should pass it in empty.
bool TGenerateFields::Options(TGenerateOptions& Options, QString& Error) const {
    bool Ok = false;
    const std::uint64_t Seed = edSeed->text().toULongLong(&Ok);
    if (!Ok) {
        Error = "Зерно — целое число от 0 до 18446744073709551615.";
        return false;
    }
    Options.Kind = static_cast<TGenKind>(cbKind->currentData().toInt());
    Options.Size = seSize->value();
    Options.Seed = Seed;
    Options.FarthestEnds = cbEnds->currentIndex() == 1;
    // The field holds percent, the option a fraction: 30 becomes 0.3.
    Options.WallShare = seWallShare->value() / 100.0;
    // Options may come in with an old value, and an unchecked box must mean no demand at all.
    Options.GrenadesNeeded.reset();
    if (chGrenades->isChecked()) {
        Options.GrenadesNeeded = seGrenades->value();
    }
    Options.MinLength = seMinLength->value();
    return true;
}

TGenerateDialog::TGenerateDialog(int Size, std::uint64_t Seed, QWidget* Parent) : QDialog(Parent) {
    setWindowTitle("Сгенерировать лабиринт");
    Fields = new TGenerateFields(Size, Seed, this);
    Preview = new TMazePreview(this);
    Preview->setAccessibleName(tr("Лабиринт, который получится"));
    lblInfo = new QLabel(this);
    lblInfo->setWordWrap(true);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setText("Взять");
    Buttons->button(QDialogButtonBox::Cancel)->setText("Отмена");
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Fields);
    Layout->addWidget(Preview, 1);
    Layout->addWidget(lblInfo);
    Layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Fields, &TGenerateFields::Changed, this, &TGenerateDialog::Remake);
    // The first maze is made here, as no field has changed yet. It must come last, because Remake
    // uses the fields, the preview, the label and the buttons.
    Remake();
}

// Runs in full on each change, so the dialog shows the maze for the present fields. FResult is
// emptied first, so that bad input cannot leave the former maze to be taken.
void TGenerateDialog::Remake() {
    TGenerateOptions Options;
    QString Error;
    FResult = {};
    if (Fields->Options(Options, Error)) {
        FResult = GenerateMaze(Options);
        Error = QString::fromStdString(FResult.Error);
    } else {
        FResult.Error = Error.toStdString();
    }
    // Error now holds either the complaint about the fields or the one from the generator; OK is
    // available only when both had nothing to say.
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(Error.isEmpty());
    if (!Error.isEmpty()) {
        Preview->Show({}, {}, {});
        lblInfo->setText(Error);
        return;
    }
    Preview->Show(FResult.Map, FResult.Start, FResult.Finish);
    lblInfo->setText("Гранат нужно: " + QString::number(FResult.Grenades) + "; путь поиска — " +
                     CellCount(FResult.Length) + ".");
}

// Rows and columns both come from the row count, since a generated maze is square. The grenade
// count is passed on as it is; limiting it is left to the caller.
TMazeData GeneratedFile(const TGenerated& Maze) {
    TMazeData File;
    File.Rows = static_cast<std::int32_t>(Maze.Map.size());
    File.Cols = File.Rows;
    File.Cells = Maze.Map;
    File.Start = Maze.Start;
    File.Finish = Maze.Finish;
    File.Grenades = Maze.Grenades;
    return File;
}

// The stored count is brought within MinGrenades and MaxGrenades, the same limits as the grenade
// field, while the info line shows the number as generated. Meant for after OK, which is disabled
// while FResult holds an error.
TMazeData TGenerateDialog::Maze() const {
    TMazeData Maze = GeneratedFile(FResult);
    Maze.Grenades = std::clamp(FResult.Grenades, MinGrenades, MaxGrenades);
    return Maze;
}
