// «Угадай шаг» on the grid: the cells and walls the student picks, framed over the playback's
// marks, and the clicks and keys that pick them.
#include "QuizMode.h"

#include "GridClicks.h"
#include "QuizWords.h"
#include "StringGrid.h"
#include "WavePlayback.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <utility>

namespace {

// Turns clicks and keys on the grid into answers to the waiting question. The event filter passes
// a cell to Pick, which answers a cell question at once but, for a question of walls, only toggles
// the cell in the picked list and has ShowPicked refresh the label; Enter then sends the collected
// walls through AnswerFromControls. The picked list lives in an overlay laid over the one the grid
// had before, which it keeps in Under to paint first and to put back afterwards.
QString Words(const std::string& Text) {
    return QString::fromStdString(Text);
}

bool Picks(const TQuestion* Q) {
    return Q != nullptr && (Q->Kind == TQuestionKind::Cell || Q->Kind == TQuestionKind::Walls);
}

} // namespace

// A cell question hides the wave queue, a question of walls the wall queue; any other kind, or no
// question, hides neither.
TQueuesHidden QueuesHiddenFor(const TQuestion* Waiting) {
    if (Waiting == nullptr) {
        return {};
    }
    return {Waiting->Kind == TQuestionKind::Cell, Waiting->Kind == TQuestionKind::Walls};
}

void TPickedOverlay::PaintCell(QPainter& P, const QRect& Rect, int ACol, int ARow,
                               const QFont& Font, const QString& Text) const {
    if (Under != nullptr) {
        Under->PaintCell(P, Rect, ACol, ARow, Font, Text);
    }
    // TCellPos takes the row first, while the overlay's calls pass the column first.
    if (std::find(Picked.begin(), Picked.end(), TCellPos{ARow, ACol}) == Picked.end()) {
        return;
    }
    // Black inside white, so the frame shows on the lightest tint and on the darkest.
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(Qt::white, 1));
    P.drawRect(Rect.adjusted(0, 0, -1, -1));
    P.setPen(QPen(Qt::black, 3));
    P.drawRect(Rect.adjusted(2, 2, -2, -2));
}

QString TPickedOverlay::CellWords(int ACol, int ARow) const {
    const QString Below = Under != nullptr ? Under->CellWords(ACol, ARow) : QString();
    if (std::find(Picked.begin(), Picked.end(), TCellPos{ARow, ACol}) == Picked.end()) {
        return Below;
    }
    const QString Mark = TQuizMode::tr("выбрана");
    return Below.isEmpty() ? Mark : Below + ", " + Mark;
}

void TQuizMode::Pick(TCellPos Cell) {
    const TQuestion* Q = FQuiz.Question();
    if (Q == nullptr || FPlayback.State() == TPlayState::Stopped) {
        return;
    }
    if (Q->Kind == TQuestionKind::Cell) {
        Give(TAnswer::OfCell(Cell));
        return;
    }
    if (Q->Kind != TQuestionKind::Walls) {
        return;
    }
    auto& Picked = FPicked.Picked;
    // A second pick takes the wall back, and the others keep their order: A, B, A leaves B, and
    // one more A gives B, A.
    if (const auto Found = std::find(Picked.begin(), Picked.end(), Cell); Found != Picked.end()) {
        Picked.erase(Found);
    } else {
        Picked.push_back(Cell);
    }
    ShowPicked(true);
    RepaintCells({Cell});
}

void TQuizMode::ShowPicked(bool On) {
    if (FGridAlive.isNull()) {
        return;
    }
    lblPicked->setVisible(On);
    if (On) {
        // ShowPicked runs after every pick, so the overlay is put in place once. Saving it again
        // would make it its own Under, and PaintCell would call itself without end.
        if (FGrid.Overlay() != &FPicked) {
            FPicked.Under = FGrid.Overlay();
            FGrid.SetOverlay(&FPicked);
        }
        QStringList Names;
        for (const TCellPos P : FPicked.Picked) {
            Names << Words(WaveExplain::CellName(P));
        }
        lblPicked->setText(Names.isEmpty() ? tr("Выбранных стен нет.")
                                           : tr("Выбраны: %1.").arg(Names.join(", ")));
        return;
    }
    // The list is emptied before the repaint, and the old cells are kept aside so that just those
    // are redrawn without their frames.
    const std::vector<TCellPos> Was = std::exchange(FPicked.Picked, {});
    if (FGrid.Overlay() == &FPicked) {
        // A stopped playback has let its overlay go: nothing of it is put back.
        FGrid.SetOverlay(FPlayback.State() != TPlayState::Stopped ? FPicked.Under : nullptr);
    }
    FPicked.Under = nullptr;
    RepaintCells(Was);
}

bool TQuizMode::eventFilter(QObject* Watched, QEvent* Event) {
    // The number field is served before the FActive test, and Enter is consumed here so the field
    // does not handle it as well.
    if (Watched == seNumber) {
        if (Event->type() == QEvent::KeyPress) {
            const int Key = static_cast<QKeyEvent*>(Event)->key();
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
                AnswerFromControls();
                return true;
            }
        }
        return false;
    }
    if (!FActive) {
        return false;
    }
    // Nothing is drawn or dragged on the maze while it is being guessed.
    if (const auto Mouse = TakeGridMouse(FGrid, Watched, Event, Picks(FQuiz.Question()),
                                         [this](TCellPos Cell) { Pick(Cell); })) {
        // A value means the mouse event is settled and is the filter's result; an empty one lets
        // the event go on to the keys below.
        return *Mouse;
    }
    switch (Event->type()) {
    case QEvent::KeyPress: {
        if (Watched != &FGrid) {
            return false;
        }
        const auto* Key = static_cast<QKeyEvent*>(Event);
        switch (Key->key()) {
        case Qt::Key_Space:
            Pick({FGrid.Row(), FGrid.Col()});
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (const TQuestion* Q = FQuiz.Question();
                Q != nullptr && Q->Kind == TQuestionKind::Walls) {
                AnswerFromControls();
            }
            // Enter is swallowed on the grid even when the question is not about walls.
            return true;
        default:
            return false;
        }
    }
    default:
        return false;
    }
}
