// The scaled slider: its positions mapped to what they stand for, and told as such.
#include "ScaledSlider.h"

#include "Accessible.h"

#include <QAccessible>

TScaledSlider::TScaledSlider(Qt::Orientation Orientation, std::function<int(int Position)> Shown,
                             QWidget* Parent)
    : QSlider(Orientation, Parent), FShown(std::move(Shown)) {
    connect(this, &QAbstractSlider::valueChanged, this, [this](int At) {
        QAccessibleValueChangeEvent Event(this, FShown(At));
        TellAssistiveTools(Event);
    });
}

int TScaledSlider::PositionOf(int Value) const {
    int At = minimum();
    while (At < maximum() && FShown(At) < Value) {
        ++At;
    }
    return At;
}
