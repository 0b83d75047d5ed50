// The modal message: the text, one OK button, no icon, the program's title, centred on screen.
#pragma once

#include "Paint.h"

#include <QString>

class QMessageBox;
class QObject;
class QWidget;

void ShowModalMessage(QWidget* Parent, const QString& Text);

// What a title bar takes beside its title, about: the window's icon and its buttons.
constexpr int TitleBarRoom = 140;
// Widens Box, before it is shown, so that a title bar has room for its whole title (in the box's
// font, bold, as title bars show it): a short message would otherwise get an elided title.
void KeepTitleWhole(QMessageBox& Box);
// Does so for every message box shown while Owner lives, whoever shows it.
void KeepMessageTitlesWhole(QObject* Owner);

// The solver's way of telling the user its result.
class TMessageBoxOut final : public TMessageOut {
public:
    explicit TMessageBoxOut(QWidget* Parent) : FParent(Parent) {}
    void ShowMessage(const std::string& Text) override;

private:
    QWidget* FParent;
};
