// The radio group: items laid out evenly below the caption, Click only on a real change.
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStyle>

// Keeps a column of radio buttons whose ids in the group are their item indexes, with FItemIndex
// as the last accepted choice, -1 for none. A user's toggle goes through the handler here, which
// stores the index before it emits Click.
TRadioGroup::TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent)
    : QGroupBox(Caption, Parent), FGroup(new QButtonGroup(this)) {
    for (int I = 0; I < Items.size(); ++I) {
        auto* Button = new QRadioButton(Items[I], this);
        FGroup->addButton(Button, I);
        FButtons.push_back(Button);
    }
    FGroup->setExclusive(true);
    connect(FGroup, &QButtonGroup::idToggled, this, [this](int Id, bool Checked) {
        // One choice toggles two buttons, the old one off and the new one on, so the unchecked
        // half is ignored.
        if (!Checked || FSetting || Id == FItemIndex) {
            return;
        }
        FItemIndex = Id;
        emit Click();
    });
    Layout();
}

void TRadioGroup::SetItemIndex(int Index) {
    if (Index < -1 || Index >= Count()) {
        Index = -1;
    }
    // While this is set the toggles caused below are not taken for the user's, so setting the
    // index from code emits no Click.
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
}

QRadioButton* TRadioGroup::Item(int Index) const {
    return FButtons.at(static_cast<std::size_t>(Index));
}

void TRadioGroup::resizeEvent(QResizeEvent* Event) {
    QGroupBox::resizeEvent(Event);
    Layout();
}

// Each button is centred in an equal share of the height. With a height of 100, a font height of
// 16 and three items, Step is 80 / 3 = 26, Tall is 20, and the tops are 19, 45 and 71.
void TRadioGroup::Layout() {
    if (FButtons.empty()) {
        return;
    }
    const int Top = fontMetrics().height();
    const int Inner = height() - Top - 4;
    const int Step = Inner / Count();
    const int Tall = fontMetrics().height() + 4;
    for (int I = 0; I < Count(); ++I) {
        const int Y = Top + I * Step + (Step - Tall) / 2;
        FButtons[static_cast<std::size_t>(I)]->setGeometry(6, Y, width() - 10, Tall);
    }
}
