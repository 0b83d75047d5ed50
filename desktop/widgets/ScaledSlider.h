// A slider whose positions are a scale of their own (a logarithm's, say), read by assistive tools
// as the values they stand for.
#pragma once

#include <QSlider>

#include <functional>

class TScaledSlider : public QSlider {
    Q_OBJECT

public:
    // Shown(position) is what a position stands for; it rises with the position.
    TScaledSlider(Qt::Orientation Orientation, std::function<int(int Position)> Shown,
                  QWidget* Parent = nullptr);
    int Shown(int Position) const { return FShown(Position); }
    // The first position that stands for at least Value.
    int PositionOf(int Value) const;

private:
    std::function<int(int)> FShown;
};
