// The radio group: items laid out evenly below the caption, Click only on a real change.
#include "RadioGroup.h"

#include "Accessible.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

TRadioGroup::TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent)
    : QGroupBox(Caption, Parent), FGroup(new QButtonGroup(this)) {
    for (int I = 0; I < Items.size(); ++I) {
        auto* Button = new QRadioButton(Items[I], this);
        FGroup->addButton(Button, I);
        FButtons.push_back(Button);
    }
    FGroup->setExclusive(true);
    // The caption may carry a designer's trailing blank; a screen reader is given the words.
    setAccessibleName(AccessibleCaption(Caption));
    connect(FGroup, &QButtonGroup::idToggled, this, [this](int Id, bool Checked) {
        if (!Checked || FSetting || Id == FItemIndex) {
            return;
        }
        FItemIndex = Id;
        UpdateTabStop();
        emit Click();
    });
    Layout();
    UpdateTabStop();
}

void TRadioGroup::SetItemIndex(int Index) {
    if (Index < -1 || Index >= Count()) {
        Index = -1;
    }
    FSetting = true;
    if (Index < 0) {
        // An exclusive group cannot uncheck its last button.
        FGroup->setExclusive(false);
        for (QRadioButton* Button : FButtons) {
            Button->setChecked(false);
        }
        FGroup->setExclusive(true);
    } else {
        FButtons[static_cast<std::size_t>(Index)]->setChecked(true);
    }
    FItemIndex = Index;
    FSetting = false;
    UpdateTabStop();
}

void TRadioGroup::UpdateTabStop() {
    // As in any exclusive group, Tab lands on the checked item (the first while none is) and the
    // arrow keys move within the group.
    const std::size_t Stop = FItemIndex < 0 ? 0 : static_cast<std::size_t>(FItemIndex);
    for (std::size_t I = 0; I < FButtons.size(); ++I) {
        FButtons[I]->setFocusPolicy(I == Stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

QRadioButton* TRadioGroup::Item(int Index) const {
    return FButtons.at(static_cast<std::size_t>(Index));
}

void TRadioGroup::resizeEvent(QResizeEvent* Event) {
    QGroupBox::resizeEvent(Event);
    Layout();
}

void TRadioGroup::Layout() {
    if (FButtons.empty()) {
        return;
    }
    // Items share the inside of the frame evenly, below its top line and the caption.
    QStyleOptionGroupBox Option;
    initStyleOption(&Option);
    const QRect Inside =
        style()->subControlRect(QStyle::CC_GroupBox, &Option, QStyle::SC_GroupBoxContents, this);
    const int Step = Inside.height() / Count();
    const int Tall = std::min(Step, fontMetrics().height() + 4);
    for (int I = 0; I < Count(); ++I) {
        const int Y = Inside.top() + I * Step + (Step - Tall) / 2;
        FButtons[static_cast<std::size_t>(I)]->setGeometry(6, Y, width() - 10, Tall);
    }
}
