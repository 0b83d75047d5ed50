// The import dialog's fields, its live preview and the remembered choices.
#include "ImportDialog.h"

#include "Application.h"
#include "MazeLimits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// Shows what an import would give while its choices are still being edited. A change in any field
// runs UpdatePreview, which gathers the choices with Mapping, reads the held bytes again into
// FRead and sets the right pane, the verdict, the Open button and the settling buttons from that
// result. A settling button goes through Apply, which only writes to the fields, so its choice
// takes the same path as typing. LastMapping and RememberMapping exchange choices with the
// settings and are left for the dialog's user to call.
const char* const WallKey = "import/wall";
const char* const FreeKey = "import/free";
const char* const StartKey = "import/start";
const char* const FinishKey = "import/finish";
const char* const InvertKey = "import/invert";
const char* const PointsFromKey = "import/points-from";

std::string Utf8(const QLineEdit* Field) {
    return Field->text().toStdString();
}

// The first rows of the file, as text, whatever its encoding does to a few of them.
QString FirstRows(const std::string& Bytes, int Rows) {
    // Only the first 64 KB are decoded, so a huge file costs no more than a small one; a character
    // cut in two at that point spoils only the end of the text.
    const QStringList Lines =
        QString::fromUtf8(Bytes.data(),
                          static_cast<qsizetype>(std::min<std::size_t>(Bytes.size(), 64 * 1024)))
            .split('\n');
    return Lines.mid(0, Rows).join('\n');
}

QString RowText(const TMazeData& Maze, int R) {
    QString Line;
    for (int C = 0; C < Maze.Cols; ++C) {
        const TCellPos P{R, C};
        // The start and the finish are tested before the cell's value, so they show even where the
        // cell itself holds 1.
        Line += P == Maze.Start                                                             ? 's'
                : P == Maze.Finish                                                          ? 'f'
                : Maze.Cells[static_cast<std::size_t>(R)][static_cast<std::size_t>(C)] == 1 ? '#'
                                                                                            : '.';
    }
    return Line;
}

// The rows read, each on the line of the file it came from, so the two panes agree line for
// line; where rows share a line (a bracketed array) they follow one another instead.
QString ReadRows(const TReadResult& Read, int Lines) {
    // There must be a maze here: UpdatePreview calls this only when WindowFault found nothing, and
    // a missing maze is a fault there.
    const TMazeData& Maze = *Read.Maze;
    const std::vector<std::int32_t>& At = Read.RowLines;
    const bool OwnLines =
        static_cast<int>(At.size()) == Maze.Rows &&
        std::adjacent_find(At.begin(), At.end(), std::greater_equal<>()) == At.end();
    QStringList Out;
    if (!OwnLines) {
        for (int R = 0; R < std::min(Lines, Maze.Rows); ++R) {
            Out << RowText(Maze, R);
        }
        return Out.join('\n');
    }
    for (int R = 0; R < Maze.Rows && At[static_cast<std::size_t>(R)] <= Lines; ++R) {
        while (Out.size() + 1 < At[static_cast<std::size_t>(R)]) {
            Out << QString();
        }
        Out << RowText(Maze, R);
    }
    return Out.join('\n');
}

// A field's characters as a user reads them: "пробел, G".
QString Characters(const std::string& Utf8Text) {
    QStringList Out;
    for (const QChar C : QString::fromStdString(Utf8Text)) {
        Out << (C == ' ' ? TImportDialog::tr("пробел", "the space character") : QString(C));
    }
    return Out.join(", ");
}

// The fields' names in the order TMappingNames holds them: walls, free, start, finish.
QStringList FieldNames() {
    return {TImportDialog::tr("Стены", "the wall characters"),
            TImportDialog::tr("Свободно", "the free cell characters"),
            TImportDialog::tr("Старт", "the start character"),
            TImportDialog::tr("Финиш", "the finish character")};
}

// What a choice changes in the fields, as its button says it.
QString ChangeText(const TCharMapping& From, const TCharMapping& To) {
    QStringList Out;
    const QStringList Names = FieldNames();
    // Pointers to members let one loop compare all four fields; each must stay paired with its own
    // entry of FieldNames.
    const std::pair<QString, std::string TCharMapping::*> Fields[] = {
        {Names[0], &TCharMapping::Wall},
        {Names[1], &TCharMapping::Free},
        {Names[2], &TCharMapping::Start},
        {Names[3], &TCharMapping::Finish}};
    for (const auto& [Name, Field] : Fields) {
        if (From.*Field != To.*Field) {
            Out << QString("%1: %2").arg(Name, Characters(To.*Field));
        }
    }
    // A negative count means the file decides, so a change to it adds no text; a change from -1 to
    // 1 adds "Номера от 1".
    if (From.PointsFrom != To.PointsFrom && To.PointsFrom >= 0) {
        Out << TImportDialog::tr("Номера от %1").arg(To.PointsFrom);
    }
    return Out.join("; ");
}

} // namespace

TImportDialog::TImportDialog(const QString& Name, std::string Bytes, const TCharMapping& Initial,
                             QWidget* Parent)
    : QDialog(Parent), FBytes(std::move(Bytes)) {
    setObjectName("ImportDialog");
    setWindowTitle(tr("Импорт — %1").arg(Name));
    auto* All = new QVBoxLayout(this);
    All->addLayout(MakeChoices(Initial));
    All->addLayout(MakePreviews());
    lblVerdict = new QLabel(this);
    lblVerdict->setWordWrap(true);
    All->addWidget(lblVerdict);
    FSettles = new QWidget(this);
    auto* SettlesRow = new QHBoxLayout(FSettles);
    SettlesRow->setContentsMargins(0, 0, 0, 0);
    SettlesRow->addWidget(new QLabel(tr("Прочитать так:"), FSettles));
    // The stretch stays last in this row: ShowSettles finds the place for its buttons by counting
    // back from it.
    SettlesRow->addStretch();
    FSettles->hide();
    All->addWidget(FSettles);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Open)->setText(tr("Открыть"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    All->addWidget(Buttons);
    // Comes last because it writes to the verdict, the buttons and the settling row, which must
    // all exist by then.
    UpdatePreview();
}

QFormLayout* TImportDialog::MakeChoices(const TCharMapping& Initial) {
    auto Field = [this](const std::string& Text, const QString& Tip) {
        auto* Edit = new QLineEdit(QString::fromStdString(Text), this);
        Edit->setToolTip(Tip);
        // Connected after the text is set, as the check box and the list below are after theirs: a
        // signal during construction would run UpdatePreview on widgets not yet made.
        connect(Edit, &QLineEdit::textChanged, this, &TImportDialog::UpdatePreview);
        return Edit;
    };
    // Each tip ends with the same sentence on how the field is read.
    const QString Each = tr("Каждый символ строки — один такой знак; пусто — как принято в файле.");
    // The lone % among the samples has no digit after it, so arg leaves it alone and fills only
    // %1.
    edWall = Field(Initial.Wall, tr("Символы стен (например: #, X, %). %1").arg(Each));
    edFree =
        Field(Initial.Free, tr("Символы свободных клеток (например: . или пробел). %1").arg(Each));
    edStart = Field(Initial.Start, tr("Символ старта, например S или A. %1").arg(Each));
    edFinish = Field(Initial.Finish, tr("Символ финиша, например F или B. %1").arg(Each));
    chkInvert = new QCheckBox(tr("Цифры наоборот: 1 — свободно, 0 — стена"), this);
    chkInvert->setChecked(Initial.Invert);
    connect(chkInvert, &QCheckBox::toggled, this, &TImportDialog::UpdatePreview);
    cmbPointsFrom = new QComboBox(this);
    // The item's data, not its index, is the value: Mapping reads -1, 0 or 1 back from it.
    cmbPointsFrom->addItem(tr("как решит файл"), -1);
    cmbPointsFrom->addItem(tr("от %1", "numbers counted from").arg(0), 0);
    cmbPointsFrom->addItem(tr("от %1", "numbers counted from").arg(1), 1);
    cmbPointsFrom->setToolTip(tr("Где файл называет старт и выход номерами строки и столбца: с "
                                 "какого числа они считаются."));
    // findData gives -1 for a value not in the list, and max turns that into the first item, where
    // the file decides.
    cmbPointsFrom->setCurrentIndex(std::max(0, cmbPointsFrom->findData(Initial.PointsFrom)));
    connect(cmbPointsFrom, &QComboBox::currentIndexChanged, this, &TImportDialog::UpdatePreview);

    auto* Choices = new QFormLayout;
    Choices->addRow(tr("Стены:"), edWall);
    Choices->addRow(tr("Свободно:", "the free cell characters"), edFree);
    Choices->addRow(tr("Старт:"), edStart);
    Choices->addRow(tr("Финиш:"), edFinish);
    Choices->addRow(chkInvert);
    Choices->addRow(tr("Номера старта и выхода:"), cmbPointsFrom);
    return Choices;
}

QHBoxLayout* TImportDialog::MakePreviews() {
    const QFont Fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto Preview = [this, &Fixed] {
        auto* Text = new QPlainTextEdit(this);
        Text->setReadOnly(true);
        // Without wrapping a long row stays on one line, which keeps the two panes level with each
        // other.
        Text->setLineWrapMode(QPlainTextEdit::NoWrap);
        Text->setFont(Fixed);
        Text->setMinimumSize(200, 160);
        return Text;
    };
    txtFile = Preview();
    // Filled once, as the bytes never change while the dialog lives; only the other pane is
    // rewritten.
    txtFile->setPlainText(FirstRows(FBytes, PreviewRows));
    txtMaze = Preview();
    auto* Side = new QHBoxLayout;
    for (auto [Title, Text] :
         {std::pair{tr("В файле:"), txtFile}, std::pair{tr("Будет прочитано:"), txtMaze}}) {
        auto* Column = new QVBoxLayout;
        Column->addWidget(new QLabel(Title, this));
        Column->addWidget(Text);
        Side->addLayout(Column);
    }
    return Side;
}

// The size is checked first, so its wording wins over the reader's own error. An empty result also
// promises that Read.Maze is set, which UpdatePreview relies on.
std::optional<TMazeError> WindowFault(const TReadResult& Read) {
    // The reader's refusal ends with where the limit holds; the reader words the rest.
    std::optional<TMazeError> Fault =
        SideFault(Read, MaxSize,
                  TImportDialog::tr("в окне (решатель в командной строке берёт до %1)")
                      .arg(MaxFileSide)
                      .toStdString());
    if (!Fault && !Read.Maze) {
        Fault = Read.Error;
    }
    return Fault;
}

// The values are matched by position, so their order here has to follow the fields of
// TCharMapping.
TCharMapping TImportDialog::Mapping() const {
    return {Utf8(edWall),   Utf8(edFree),           Utf8(edStart),
            Utf8(edFinish), chkInvert->isChecked(), cmbPointsFrom->currentData().toInt()};
}

void TImportDialog::UpdatePreview() {
    const TCharMapping Chosen = Mapping();
    // The bytes are read anew on each change, and FRead is what Result hands out, so it always
    // goes with the fields as they stand.
    FRead = ReadMaze(FBytes, Chosen);
    std::optional<TMazeError> Fault = WindowFault(FRead);
    // The same refusal as the command line's: the reader would pick one meaning silently.
    const QStringList Names = FieldNames();
    const std::array<std::string, 4> Words{Names[0].toStdString(), Names[1].toStdString(),
                                           Names[2].toStdString(), Names[3].toStdString()};
    if (std::optional<TMazeError> Clash =
            MappingClashFault(Chosen, {Words[0], Words[1], Words[2], Words[3]})) {
        // A clash replaces any fault found by reading. The maze is dropped and the error stored as
        // well, so that Result tells the same story as the verdict.
        Fault = std::move(Clash);
        FRead.Maze.reset();
        FRead.Error = *Fault;
    }
    const bool Read = !Fault;
    txtMaze->setPlainText(Read ? ReadRows(FRead, PreviewRows) : QString());
    lblVerdict->setText(
        Read ? tr("Лабиринт %1 × %2 (%3).")
                   .arg(FRead.Maze->Rows)
                   .arg(FRead.Maze->Cols)
                   .arg(QString::fromUtf8(
                       FormatName(FRead.Format, AppLanguage()).data(),
                       static_cast<qsizetype>(FormatName(FRead.Format, AppLanguage()).size())))
             : tr("Так не прочитать: %1")
                   .arg(QString::fromStdString(Fault->Describe(AppLanguage()))));
    Buttons->button(QDialogButtonBox::Open)->setEnabled(Read);
    // On success the empty list clears the buttons left from the previous reading and hides their
    // row.
    ShowSettles(Read ? std::vector<TCharMapping>() : Fault->Settles);
}

void TImportDialog::ShowSettles(const std::vector<TCharMapping>& Settles) {
    // The button pressed may be the one asking for this: it goes once its click is over.
    for (QPushButton* Button : btnSettles) {
        // Hidden at once because the deletion waits for the event loop, and the old button would
        // otherwise stand beside the new ones until then.
        Button->hide();
        Button->deleteLater();
    }
    btnSettles.clear();
    // The cast holds as long as the constructor gives FSettles a QHBoxLayout.
    auto* Row = static_cast<QHBoxLayout*>(FSettles->layout());
    // Captions name only what differs from the fields as they are now, so the buttons are made
    // again after each change.
    const TCharMapping Now = Mapping();
    for (const TCharMapping& Settle : Settles) {
        auto* Button = new QPushButton(ChangeText(Now, Settle), FSettles);
        // Push buttons in a dialog are auto-default; without this, Enter in a field could press
        // one of these.
        Button->setAutoDefault(false);
        // Settle is captured by value, since the click comes after the list passed in is gone.
        connect(Button, &QPushButton::clicked, this, [this, Settle] { Apply(Settle); });
        // The index of the stretch: with the caption and the stretch alone, count is 2 and the
        // button goes in at 1, the next one at 2, so they keep the order of the list.
        Row->insertWidget(Row->count() - 1, Button);
        btnSettles << Button;
    }
    FSettles->setVisible(!btnSettles.isEmpty());
}

// Each setter that changes its field runs UpdatePreview, so a few mixed choices are read on the
// way and the last change leaves the full one. The first such run already discards the pressed
// button, whose click handler owns Chosen; the deferred deletion is what keeps that reference
// valid to the end.
void TImportDialog::Apply(const TCharMapping& Chosen) {
    edWall->setText(QString::fromStdString(Chosen.Wall));
    edFree->setText(QString::fromStdString(Chosen.Free));
    edStart->setText(QString::fromStdString(Chosen.Start));
    edFinish->setText(QString::fromStdString(Chosen.Finish));
    chkInvert->setChecked(Chosen.Invert);
    cmbPointsFrom->setCurrentIndex(std::max(0, cmbPointsFrom->findData(Chosen.PointsFrom)));
}

// With nothing stored yet this gives empty characters, no inversion and a count of -1, which
// leaves the reading to the file.
TCharMapping TImportDialog::LastMapping() {
    TSettings& S = Settings();
    // A value edited by hand to anything else leaves the count to the file.
    int PointsFrom = S.Value(PointsFromKey, -1).toInt();
    PointsFrom = PointsFrom == 0 || PointsFrom == 1 ? PointsFrom : -1;
    return {S.Value(WallKey).toString().toStdString(),  S.Value(FreeKey).toString().toStdString(),
            S.Value(StartKey).toString().toStdString(), S.Value(FinishKey).toString().toStdString(),
            S.Value(InvertKey, false).toBool(),         PointsFrom};
}

// Empty fields are written too, so clearing one replaces the characters remembered before.
void TImportDialog::RememberMapping(const TCharMapping& Mapping) {
    TSettings& S = Settings();
    S.SetValue(WallKey, QString::fromStdString(Mapping.Wall));
    S.SetValue(FreeKey, QString::fromStdString(Mapping.Free));
    S.SetValue(StartKey, QString::fromStdString(Mapping.Start));
    S.SetValue(FinishKey, QString::fromStdString(Mapping.Finish));
    S.SetValue(InvertKey, Mapping.Invert);
    S.SetValue(PointsFromKey, Mapping.PointsFrom);
}
