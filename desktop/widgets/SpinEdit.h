// A whole-number field with arrow buttons that lets the user type freely.
#pragma once

#include <QAbstractSpinBox>

// Any text may be typed. Value() is the whole number the text spells, or MinValue when it spells
// none, brought within the range; it never overflows, however long the text. Leaving the field
// puts back a plain number within the range when the text is not one. Undo and redo keys are
// not the field's own: they reach the window's shortcuts, which undo what the user did.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // Read by assistive tools, which know a spin box by these three.
    Q_PROPERTY(int value READ Value NOTIFY Change)
    Q_PROPERTY(int minimum READ MinValue CONSTANT)
    Q_PROPERTY(int maximum READ MaxValue CONSTANT)

public:
    TSpinEdit(int MinValue, int MaxValue, int Value, QWidget* Parent = nullptr);

    int MinValue() const { return FMin; }
    int MaxValue() const { return FMax; }
    int Value() const;
    // Shows the value brought within the range; while the field has the focus its text is then
    // selected, so the next key typed replaces it.
    void SetValue(int Value);
    QString Text() const;
    void SetText(const QString& Text);

    void stepBy(int Steps) override;
    QValidator::State validate(QString& Input, int& Pos) const override;

signals:
    void Change(); // on every change of the text, typed or set

protected:
    bool event(QEvent* Event) override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    int FMin;
    int FMax;
};
