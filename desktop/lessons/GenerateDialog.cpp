// The generate dialog: its fields, the preview and the maze handed to the form.
#include "GenerateDialog.h"

#include "Application.h"
#include "MazeLimits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Reads maze options from a set of fields, generates a maze from them at once and shows it small
// beside them. A changed field emits Changed; the dialog answers in Remake, which reads the fields
// through Options, runs the generator, keeps the outcome in FResult and updates the preview, the
// text below and the OK button together. Choices come back from the settings before the first
// Remake and are written when the dialog is accepted. FitDialog sizes the dialog when it is shown,
// and Maze turns the last FResult into the data the form loads.
constexpr TGenKind KindsInOrder[] = {TGenKind::Perfect, TGenKind::Prim, TGenKind::Division,
                                     TGenKind::RandomWalls};

// The noun alone, for a spin box's suffix that follows its number.
QString CellNoun(int N) {
    // The phrase is translated together with its number so that the plural form agrees, then cut
    // from the first space on: a translation giving "5 клеток" leaves " клеток", its space parting
    // it from the spin box's number.
    const QString Both = TGenerateFields::tr("%n клетка(и)", "", N);
    return Both.mid(Both.indexOf(' '));
}

} // namespace

// The upper bound is exclusive, so the seed runs from 1 to 999999, six digits at most.
std::uint64_t FreshSeed() {
    return QRandomGenerator::global()->bounded(1U, 1000000U);
}

TMazePreview::TMazePreview(QWidget* Parent) : QWidget(Parent) {
    setMinimumSize(160, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Draws one pixel a cell and leaves the scaling to paintEvent. Cells must be square, since its row
// count serves for both sides. With no rows the image is null, which Placement and paintEvent
// check for. The start is tested first, so it wins over a finish or a wall in the same cell.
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
            // The image takes x before y, hence the column first.
            FPicture.setPixelColor(C, R, Colour);
        }
    }
    update();
}

QRect TMazePreview::Placement() const {
    if (FPicture.isNull()) {
        return {};
    }
    const int N = FPicture.width();
    const int Room = std::min(width(), height());
    // Whole pixels a cell keep the cells equal; a larger maze than room still fits, blurred.
    const int Side = Room >= N ? Room / N * N : Room;
    // In a widget of 160 by 160, a maze of 50 has 160 / 50 = 3 pixels a cell, a side of 150 and
    // margins of 5.
    return {(width() - Side) / 2, (height() - Side) / 2, Side, Side};
}

void TMazePreview::paintEvent(QPaintEvent*) {
    QPainter P(this);
    // The background is painted even without a picture, so a cleared preview shows nothing of the
    // maze before.
    P.fillRect(rect(), palette().window());
    if (!FPicture.isNull()) {
        P.drawImage(Placement(), FPicture);
    }
}

TGenerateFields::TGenerateFields(int Size, std::uint64_t Seed, QWidget* Parent) : QWidget(Parent) {
    cbKind = new QComboBox(this);
    for (const TGenKind Kind : KindsInOrder) {
        // The kind travels as the item's data, so reading it back depends neither on the row nor
        // on the translated title.
        cbKind->addItem(
            QString::fromUtf8(GenKindTitle(Kind, AppLanguage()).data(),
                              static_cast<qsizetype>(GenKindTitle(Kind, AppLanguage()).size())),
            static_cast<int>(Kind));
    }
    seSize = new QSpinBox(this);
    // The smallest maze the generator makes, the largest the window holds.
    seSize->setRange(MinGenSide, MaxSize);
    seSize->setValue(std::clamp(Size, MinGenSide, MaxSize));
    edSeed = new QLineEdit(QString::number(Seed), this);
    // Twenty digits are what the largest 64-bit number takes, but some numbers of twenty digits
    // are larger still, and the field may also stand empty while it is edited; Options refuses
    // both.
    edSeed->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{1,20}"), edSeed));
    btnNewSeed = new QPushButton(tr("Другое", "another seed"), this);
    // Told apart by index here, in Options and in the settings: 0 is the corners, 1 the farthest
    // cells. Another order would change what stored choices mean.
    cbEnds = new QComboBox(this);
    cbEnds->addItem(tr("В углах"));
    cbEnds->addItem(tr("Самые далёкие клетки"));
    seWallShare = new QSpinBox(this);
    seWallShare->setRange(0, 100);
    seWallShare->setValue(30);
    seWallShare->setSuffix(" %");
    chGrenades = new QCheckBox(tr("Нужно гранат ровно:"), this);
    seGrenades = new QSpinBox(this);
    seGrenades->setRange(MinGrenades, MaxGrenades);
    seGrenades->setValue(1);
    seMinLength = new QSpinBox(this);
    seMinLength->setRange(0, MaxSize * MaxSize);
    // The value starts at 0 without a change signal, so the first suffix is set by hand.
    seMinLength->setSuffix(CellNoun(0));
    connect(seMinLength, &QSpinBox::valueChanged, this,
            [this](int N) { seMinLength->setSuffix(CellNoun(N)); });

    LayOut();
    // Connected last, so that the starting values above emit no Changed.
    ConnectFields();
}

void TGenerateFields::LayOut() {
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
    Form->addRow(tr("Вид:", "the kind of maze"), cbKind);
    Form->addRow(tr("Размер:"), seSize);
    Form->addRow(tr("Зерно:"), SeedRow);
    Form->addRow(tr("Старт и финиш:"), cbEnds);
    Form->addRow(tr("Доля стен:"), seWallShare);
    Form->addRow(tr("Сложность:"), GrenadeRow);
    Form->addRow(tr("Путь не короче:"), seMinLength);
}

void TGenerateFields::ConnectFields() {
    // The dependent fields are enabled or disabled before Changed goes out, so a listener finds
    // them already up to date. A disabled field keeps its value.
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
    // textChanged also fires when the text is set by code, so the button for another seed needs
    // only to set the text to have the maze remade.
    connect(edSeed, &QLineEdit::textChanged, this, Refresh);
    connect(btnNewSeed, &QPushButton::clicked, this,
            [this] { edSeed->setText(QString::number(FreshSeed())); });
    // Matches the first kind in the list and the unchecked box, as no signal has run Refresh yet.
    seWallShare->setEnabled(false);
    seGrenades->setEnabled(false);
}

// A missing number falls back to what its field holds now, and the spin boxes pull one out of
// range to the nearest bound. The seed is not among the stored choices. Fields that change here
// emit Changed one by one, so a listener is best connected afterwards.
void TGenerateFields::Restore(const QString& Group, bool WithSize) {
    TSettings& Store = Settings();
    const QString Kind = Store.Value(Group + "/kind").toString();
    for (int I = 0; I < cbKind->count(); ++I) {
        // Compared by name: a missing or unknown name matches no item and leaves the kind as it
        // is.
        if (GenKindName(static_cast<TGenKind>(cbKind->itemData(I).toInt())) == Kind.toStdString()) {
            cbKind->setCurrentIndex(I);
        }
    }
    // An index outside the list would leave the box with nothing chosen.
    cbEnds->setCurrentIndex(std::clamp(Store.Value(Group + "/ends", 0).toInt(), 0, 1));
    seWallShare->setValue(Store.Value(Group + "/wallShare", seWallShare->value()).toInt());
    chGrenades->setChecked(Store.Value(Group + "/grenadesNeeded", false).toBool());
    seGrenades->setValue(Store.Value(Group + "/grenades", seGrenades->value()).toInt());
    seMinLength->setValue(Store.Value(Group + "/minLength", seMinLength->value()).toInt());
    if (WithSize) {
        seSize->setValue(Store.Value(Group + "/size", seSize->value()).toInt());
    }
}

void TGenerateFields::Remember(const QString& Group, bool WithSize) const {
    TSettings& Store = Settings();
    const std::string_view Kind = GenKindName(static_cast<TGenKind>(cbKind->currentData().toInt()));
    Store.SetValue(Group + "/kind",
                   QString::fromUtf8(Kind.data(), static_cast<qsizetype>(Kind.size())));
    Store.SetValue(Group + "/ends", cbEnds->currentIndex());
    Store.SetValue(Group + "/wallShare", seWallShare->value());
    Store.SetValue(Group + "/grenadesNeeded", chGrenades->isChecked());
    Store.SetValue(Group + "/grenades", seGrenades->value());
    Store.SetValue(Group + "/minLength", seMinLength->value());
    if (WithSize) {
        Store.SetValue(Group + "/size", seSize->value());
    }
}

// Measures the dialog with the fields at full size, then relaxes that minimum so that the result
// can be cut to the screen. Needs a dialog with a layout and a Scroll that already holds its
// widget.
void FitDialog(QDialog& Dialog, QScrollArea& Scroll, QRect Room) {
    if (Room.isEmpty()) {
        const QScreen* Screen =
            Dialog.screen() != nullptr ? Dialog.screen() : QGuiApplication::primaryScreen();
        Room = Screen->availableGeometry();
    }
    // The window manager's frame and title bar take a little of the room.
    const QSize Most = Room.size() - QSize(16, 40);
    // The whole of the fields as the size wanted, then the scroll area let shrink below it.
    const int Frame = 2 * Scroll.frameWidth();
    // A scroll area's own size hint is capped, so the fields' full size is imposed as a minimum
    // for the dialog's hint to include it.
    Scroll.setMinimumSize(Scroll.widget()->sizeHint() + QSize(Frame, Frame));
    // Makes the layout measure again with the new minimum instead of answering from cached sizes.
    Dialog.layout()->invalidate();
    const QSize Whole = Dialog.sizeHint();
    // Only what does not fit may scroll: the fields keep their width where it fits.
    Scroll.setMinimumSize(Whole.width() <= Most.width() ? Scroll.minimumWidth() : 0, 0);
    Dialog.layout()->invalidate();
    // The title as the window manager shows it, with room for its icon and buttons.
    const QString Title = Dialog.windowTitle() + " — " + QGuiApplication::applicationDisplayName();
    // A title 300 pixels wide asks for 300 * 6 / 5 + 160 = 520.
    const int TitleWidth = QFontMetrics(Dialog.font()).horizontalAdvance(Title) * 6 / 5 + 160;
    // The screen's bound comes last and so wins over the title: a whole of 500 by 900, a title
    // width of 520 and a limit of 1008 by 728 give 520 by 728.
    Dialog.resize(Whole.expandedTo(QSize(TitleWidth, 0)).boundedTo(Most));
}

// The seed is checked before anything is written, so a refusal leaves Options untouched; on
// success Error is not touched.
bool TGenerateFields::Options(TGenerateOptions& Options, QString& Error) const {
    bool Ok = false;
    const std::uint64_t Seed = edSeed->text().toULongLong(&Ok);
    if (!Ok) {
        Error =
            tr("Зерно — целое число от 0 до %1.").arg(std::numeric_limits<std::uint64_t>::max());
        return false;
    }
    Options.Kind = static_cast<TGenKind>(cbKind->currentData().toInt());
    Options.Size = seSize->value();
    Options.Seed = Seed;
    Options.FarthestEnds = cbEnds->currentIndex() == 1;
    Options.WallShare = seWallShare->value() / 100.0;
    // Cleared first, so that a target left in the caller's Options does not outlive an unchecked
    // box.
    Options.GrenadesNeeded.reset();
    if (chGrenades->isChecked()) {
        Options.GrenadesNeeded = seGrenades->value();
    }
    Options.MinLength = seMinLength->value();
    return true;
}

namespace {

constexpr const char* GenerateGroup = "generate";

} // namespace

TGenerateDialog::TGenerateDialog(int Size, std::uint64_t Seed, QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(tr("Сгенерировать лабиринт"));
    Fields = new TGenerateFields(Size, Seed, this);
    // Restored before Changed is connected, so the stored choices do not each generate a maze; the
    // one Remake at the end covers them all. The size is left out, as it comes from the caller.
    Fields->Restore(GenerateGroup, false);
    Scroll = new QScrollArea(this);
    Scroll->setWidget(Fields);
    Scroll->setWidgetResizable(true);
    Scroll->setFrameShape(QFrame::NoFrame);
    Preview = new TMazePreview(this);
    Preview->setAccessibleName(tr("Лабиринт, который получится"));
    lblInfo = new QLabel(this);
    lblInfo->setWordWrap(true);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setText(tr("Взять", "take the maze"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    // The preview beside the fields rather than under them: a low screen has room for both.
    auto* Top = new QHBoxLayout;
    Top->addWidget(Scroll, 0);
    Top->addWidget(Preview, 1);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Top, 1);
    Layout->addWidget(lblInfo);
    Layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Fields, &TGenerateFields::Changed, this, &TGenerateDialog::Remake);
    Remake();
}

// Cancelling does not come through here, so it leaves the remembered choices as they were.
void TGenerateDialog::accept() {
    Fields->Remember(GenerateGroup, false);
    QDialog::accept();
}

void TGenerateDialog::showEvent(QShowEvent* Event) {
    // A spontaneous show comes from the window system, as when a minimised window returns; fitting
    // then would undo the user's own resizing.
    if (!Event->spontaneous()) {
        FitDialog(*this, *Scroll);
    }
    QDialog::showEvent(Event);
}

void TGenerateDialog::Remake() {
    TGenerateOptions Options;
    QString Error;
    // Emptied first, so that a refused seed cannot leave the previous maze behind in Result.
    FResult = {};
    if (Fields->Options(Options, Error)) {
        FResult = GenerateMaze(Options);
        // The refusal as a value, told in the window's language.
        Error = FResult.Error.empty()
                    ? QString()
                    : QString::fromStdString(GenFaultText(FResult.Fault, AppLanguage()));
    } else {
        // The reason is kept in the result too, so Result tells of a bad seed as it does of a maze
        // that could not be made.
        FResult.Error = Error.toStdString();
    }
    // From here an empty Error is the one sign of success: it decides the button, the preview and
    // the text.
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(Error.isEmpty());
    if (!Error.isEmpty()) {
        Preview->Show({}, {}, {});
        lblInfo->setText(Error);
        return;
    }
    Preview->Show(FResult.Map, FResult.Start, FResult.Finish);
    // tr puts the length in place of %n and picks the plural form by it; the grenades fill %1
    // afterwards.
    lblInfo->setText(tr("Гранат нужно: %1; путь поиска — %n клетка(и).", "", FResult.Length)
                         .arg(FResult.Grenades));
}

// The generated map is square, so its row count gives both sides. The grenades are copied as they
// are, without the window's limits.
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

TMazeData TGenerateDialog::Maze() const {
    TMazeData Maze = GeneratedFile(FResult);
    // The limit must lie in the window's range: a maze needing fewer than MinGrenades gets
    // MinGrenades, and one needing more than MaxGrenades gets MaxGrenades. Result still holds the
    // exact need.
    Maze.Grenades = std::clamp(FResult.Grenades, MinGrenades, MaxGrenades);
    return Maze;
}
