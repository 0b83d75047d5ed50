// A static text of one or more lines, drawn from the top-left at a fixed line pitch.
#pragma once

#include <QWidget>

class TLabel : public QWidget {
    Q_OBJECT

public:
    explicit TLabel(const QString& Caption, QWidget* Parent = nullptr);
    QString Caption() const { return FCaption; }
    QStringList Lines() const;
    // The distance between the tops of two lines: the face's height without its leading.
    int LinePitch() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QString FCaption;
};
