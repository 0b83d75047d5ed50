// A static text of one or more lines, drawn from the top-left at a fixed line pitch. Like a
// designer's auto-sized label it grows to hold its text whole when the face runs wider.
#pragma once

#include <QWidget>

#include <optional>

class TLabel : public QWidget {
    Q_OBJECT

public:
    // Designed is the box the form gives it; the label only ever grows from there.
    TLabel(const QString& Caption, const QRect& Designed, QWidget* Parent = nullptr);
    QString Caption() const { return FCaption; }
    QStringList Lines() const;
    // The distance between the tops of two lines: about 1.2 em, never less than the face's height.
    int LinePitch() const;
    // The smallest size that holds every line whole, in the label's font.
    QSize TextSize() const;

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void Grow();

    QString FCaption;
    // Measured once a font: shaping every line again costs more than the label's painting.
    mutable std::optional<QSize> FTextSize;
};
