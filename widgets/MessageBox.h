// The modal message: the text, one OK button, no icon, the program's title, centred on screen.
#pragma once

#include "Paint.h"

#include <QString>

class QWidget;

void ShowModalMessage(QWidget* Parent, const QString& Text);

// The solver's way of telling the user its result.
class TMessageBoxOut final : public TMessageOut {
public:
    explicit TMessageBoxOut(QWidget* Parent) : FParent(Parent) {}
    void ShowMessage(const std::string& Text) override;

private:
    QWidget* FParent;
};
