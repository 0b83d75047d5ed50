// The dialog «Сгенерировать лабиринт»: a kind, a size, a seed, the ends and a difficulty, with the
// maze they make shown as they change.
#pragma once

#include "Generate.h"
#include "MazeFile.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

// A maze drawn small: walls black, free cells white, the start green and the finish red. The
// picture is made when the maze changes; painting only scales it into the widget.
class TMazePreview : public QWidget {
public:
    explicit TMazePreview(QWidget* Parent = nullptr);
    // An empty maze clears the preview.
    void Show(const TMatr& Cells, TCellPos Start, TCellPos Finish);
    const QImage& Picture() const { return FPicture; }
    // Where the picture lands in the widget: centred, square, whole pixels a cell when it fits.
    QRect Placement() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QImage FPicture;
};

// The kind, size, seed, ends and difficulty a maze is generated with, as controls. Both the
// generate dialog and the class variants dialog use one.
class TGenerateFields : public QWidget {
    Q_OBJECT

public:
    // Size within the window's 1..50; Seed the one shown at first.
    TGenerateFields(int Size, std::uint64_t Seed, QWidget* Parent = nullptr);

    // The options as the fields give them; false, with the reason, when the seed is not a number.
    bool Options(TGenerateOptions& Options, QString& Error) const;

    // The choices of the last time under Group in the settings (the kind, the ends, the share of
    // walls, the target, the least length, and the size when WithSize), and keeping them there.
    void Restore(const QString& Group, bool WithSize);
    void Remember(const QString& Group, bool WithSize) const;

    QComboBox* cbKind;
    QSpinBox* seSize;
    QLineEdit* edSeed;
    QPushButton* btnNewSeed; // «Другое»: a new seed at random
    QComboBox* cbEnds;       // in the corners, or the farthest apart
    QSpinBox* seWallShare;   // percent, random walls only
    QCheckBox* chGrenades;   // a grenade target, or the maze as the kind makes it
    QSpinBox* seGrenades;
    QSpinBox* seMinLength;

signals:
    void Changed();

private:
    // The rows of the form, then what each field's change tells; made once, by the constructor.
    void LayOut();
    void ConnectFields();
};

// Sizes a dialog whose fields sit in Scroll to show them whole where there is room, never
// beyond Room (the screen's available area when empty): what does not fit scrolls, and the
// parts outside Scroll (the buttons) stay in view. Wide enough for its title not to be cut.
void FitDialog(QDialog& Dialog, QScrollArea& Scroll, QRect Room = {});

class TGenerateDialog : public QDialog {
    Q_OBJECT

public:
    // The kind and difficulty of the last maze taken come back; Size is the window's maze's.
    TGenerateDialog(int Size, std::uint64_t Seed, QWidget* Parent = nullptr);

    // The maze made, as the form loads it: its limit the grenades it needs (at most the window's
    // 10). Only meaningful when the dialog was accepted.
    TMazeData Maze() const;
    const TGenerated& Result() const { return FResult; }

    TGenerateFields* Fields;
    QScrollArea* Scroll; // around the fields, on a screen too small for them
    TMazePreview* Preview;
    QLabel* lblInfo; // what the maze needs, or why it cannot be made
    QDialogButtonBox* Buttons;

    void accept() override;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // Makes the maze for the fields as they are now; OK only when there is one.
    void Remake();

    TGenerated FResult;
};

// A seed for a new maze: small enough to read out and type again.
[[nodiscard]] std::uint64_t FreshSeed();

// A generated maze as a file holds it, the grenades it needs as its limit.
[[nodiscard]] TMazeData GeneratedFile(const TGenerated& Maze);
