// The check mode's marks: the maze a handed-in way belongs to, the marks over the grid, the
// status line's word of a stored way, and the marks' undoable steps.
#include "WayCheckMode.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUndoCommand>

#include <algorithm>

bool SameMaze(const TMazeData& A, const TMazeData& B) {
    return A.Rows == B.Rows && A.Cells == B.Cells && A.Start == B.Start && A.Finish == B.Finish;
}

void THandedWay::Opened(const TMazeData& Maze) {
    if (Maze.Way.empty()) {
        FMaze.reset();
    } else {
        FMaze = Maze;
    }
}

std::vector<TCellPos> THandedWay::For(const TMazeData& Now) const {
    return FMaze && SameMaze(*FMaze, Now) ? FMaze->Way : std::vector<TCellPos>{};
}

TStoredWayNote::TStoredWayNote(QWidget* Parent) : QWidget(Parent) {
    lblNote = new QLabel(this);
    // Short, so the wave's hint beside it keeps its room on a narrow window.
    btnCheck = new QPushButton(tr("Проверить"), this);
    btnCheck->setAccessibleName(tr("Проверить сохранённый путь"));
    btnCheck->setToolTip(tr("Лабиринт → Проверить мой путь"));
    auto* Row = new QHBoxLayout(this);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->addWidget(lblNote);
    Row->addWidget(btnCheck);
    connect(btnCheck, &QPushButton::clicked, this, &TStoredWayNote::CheckAsked);
}

void TStoredWayNote::SetCells(std::size_t Cells) {
    lblNote->setText(tr("Сохранён путь: %n клетка(и)", "", static_cast<int>(Cells)));
    btnCheck->setAccessibleDescription(lblNote->text());
}

void TWayOverlay::PaintCell(QPainter& P, const QRect& Rect, int ACol, int ARow, const QFont& Font,
                            const QString& Text) const {
    const TCellPos Cell{ARow, ACol};
    if (std::find(Answer.begin(), Answer.end(), Cell) != Answer.end()) {
        const bool Blown = Cells[At(ARow)][At(ACol)] != 0;
        P.fillRect(Rect, Blown ? QColor(255, 150, 150) : QColor(150, 220, 150));
        P.setFont(Font);
        P.setPen(Qt::black);
        P.drawText(Rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, Text);
    }
    if (std::find(Way.begin(), Way.end(), Cell) != Way.end()) {
        const int D = std::max(4, Rect.width() / 2);
        const QRect Dot(Rect.center().x() - D / 2 + 1, Rect.center().y() - D / 2 + 1, D, D);
        P.setRenderHint(QPainter::Antialiasing);
        // A ring over a letter keeps the letter readable; a dot everywhere else.
        if (Text.isEmpty()) {
            P.setPen(Qt::NoPen);
            P.setBrush(QColor(0, 70, 200));
        } else {
            P.setPen(QPen(QColor(0, 70, 200), 2));
            P.setBrush(Qt::NoBrush);
        }
        P.drawEllipse(Dot);
        P.setRenderHint(QPainter::Antialiasing, false);
    }
    if (Wrong && *Wrong == Cell) {
        P.setPen(QPen(QColor(255, 140, 0), 2));
        P.setBrush(Qt::NoBrush);
        P.drawRect(Rect.adjusted(1, 1, -1, -1));
    }
}

// One step of the marks: what it changed, the way's first FKept cells kept, then the old tail
// or the new one.
class TWayStep final : public QUndoCommand {
public:
    TWayStep(TWayCheckMode& Mode, const std::vector<TCellPos>& Before,
             const std::vector<TCellPos>& After, const QString& Name)
        : QUndoCommand(Name), FMode(Mode) {
        const auto [B, A] = std::mismatch(Before.begin(), Before.end(), After.begin(), After.end());
        FKept = static_cast<std::size_t>(B - Before.begin());
        FOld.assign(B, Before.end());
        FNew.assign(A, After.end());
    }
    void undo() override { Put(FNew, FOld); }
    void redo() override { Put(FOld, FNew); }

private:
    void Put(const std::vector<TCellPos>& Gone, const std::vector<TCellPos>& Come) {
        auto& Way = FMode.FOverlay.Way;
        Way.resize(FKept);
        Way.insert(Way.end(), Come.begin(), Come.end());
        std::vector<TCellPos> Cells(Gone);
        Cells.insert(Cells.end(), Come.begin(), Come.end());
        FMode.Changed(Cells);
    }

    TWayCheckMode& FMode;
    std::size_t FKept = 0;
    std::vector<TCellPos> FOld;
    std::vector<TCellPos> FNew;
};

void TWayCheckMode::SetWay(std::vector<TCellPos> Way, const QString& Name) {
    if (Way != FOverlay.Way) {
        FSteps.push(new TWayStep(*this, FOverlay.Way, Way, Name));
    }
}
