// «Импорт»: the user says which characters of a file mean walls, free cells, the start and the
// finish, and sees at once the first rows as they will be read.
#pragma once

#include "MazeFile.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Why the window cannot take what was read: the reader's fault, or a maze larger than the
// window holds, said with the window's limit; nothing when it can.
std::optional<TMazeError> WindowFault(const TReadResult& Read);

class TImportDialog : public QDialog {
    Q_OBJECT

public:
    // The rows shown in each preview.
    static constexpr int PreviewRows = 12;

    // Bytes are the file's (or its beginning); Initial are the choices to start from.
    TImportDialog(const QString& Name, std::string Bytes, const TCharMapping& Initial,
                  QWidget* Parent = nullptr);

    TCharMapping Mapping() const;
    // The file read with the choices as they stand.
    const TReadResult& Result() const { return FRead; }

    // The last choices made, and remembering them, in the settings.
    static TCharMapping LastMapping();
    static void RememberMapping(const TCharMapping& Mapping);

    QLineEdit* edWall;
    QLineEdit* edFree;
    QLineEdit* edStart;
    QLineEdit* edFinish;
    QCheckBox* chkInvert;
    QComboBox* cmbPointsFrom; // as the file decides, from 0, from 1 (TCharMapping::PointsFrom)
    QPlainTextEdit* txtFile;  // the first lines as the file holds them
    // The same lines as read: # wall, . free, s start, f finish; each row beside its own line,
    // lines that hold no row (a size line) left empty.
    QPlainTextEdit* txtMaze;
    QLabel* lblVerdict; // the size read, or why the file cannot be read so
    // Where the file leaves its reading open: one button a choice that settles it, which puts
    // that choice in the fields.
    QList<QPushButton*> btnSettles;
    QDialogButtonBox* Buttons;

private:
    // The fields of the choices, made from Initial, and the two previews side by side.
    QFormLayout* MakeChoices(const TCharMapping& Initial);
    QHBoxLayout* MakePreviews();
    void UpdatePreview();
    void ShowSettles(const std::vector<TCharMapping>& Settles);
    void Apply(const TCharMapping& Chosen);

    QWidget* FSettles; // the row of btnSettles, under its caption
    std::string FBytes;
    TReadResult FRead;
};
