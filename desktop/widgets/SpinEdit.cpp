// The spin field: free typing, clamped reading, one-step arrows and the focus-out correction.
#include "SpinEdit.h"

#include "Accessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

TSpinEdit::TSpinEdit(int MinValue, int MaxValue, int Value, QWidget* Parent)
    : QAbstractSpinBox(Parent), FMin(MinValue), FMax(MaxValue) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    lineEdit()->setText(QString::number(std::clamp(Value, FMin, FMax)));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        // The arrows' enabled look follows the value at once, not at the next hover.
        update();
        QAccessibleValueChangeEvent Told(this, this->Value());
        TellAssistiveTools(Told);
        emit Change();
    });
}

QString TSpinEdit::Text() const {
    return lineEdit()->text();
}

void TSpinEdit::SetText(const QString& Text) {
    lineEdit()->setText(Text);
}

int TSpinEdit::Value() const {
    const QString Text = lineEdit()->text().trimmed();
    qsizetype I = 0;
    bool Negative = false;
    if (I < Text.size() && (Text[I] == u'-' || Text[I] == u'+')) {
        Negative = Text[I] == u'-';
        ++I;
    }
    if (I == Text.size()) {
        return FMin;
    }
    // Saturates instead of overflowing: past the range every digit counts the same.
    long long Magnitude = 0;
    for (; I < Text.size(); ++I) {
        const QChar C = Text[I];
        if (C < u'0' || C > u'9') {
            return FMin;
        }
        Magnitude = std::min(Magnitude * 10 + (C.unicode() - u'0'), 1LL << 40);
    }
    const long long Spelled = Negative ? -Magnitude : Magnitude;
    return static_cast<int>(std::clamp<long long>(Spelled, FMin, FMax));
}

void TSpinEdit::SetValue(int Value) {
    const QString Text = QString::number(std::clamp(Value, FMin, FMax));
    if (Text != lineEdit()->text()) {
        lineEdit()->setText(Text);
    }
    if (lineEdit()->hasFocus() || hasFocus()) {
        lineEdit()->selectAll();
    }
}

void TSpinEdit::stepBy(int Steps) {
    SetValue(Value() + Steps);
    selectAll();
}

QValidator::State TSpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    StepEnabled Enabled = StepNone;
    if (Value() < FMax) {
        Enabled |= StepUpEnabled;
    }
    if (Value() > FMin) {
        Enabled |= StepDownEnabled;
    }
    return Enabled;
}

void TSpinEdit::focusOutEvent(QFocusEvent* Event) {
    const QString Plain = QString::number(Value());
    if (lineEdit()->text() != Plain) {
        lineEdit()->setText(Plain);
    }
    QAbstractSpinBox::focusOutEvent(Event);
}

namespace {

bool IsUndoOrRedo(const QKeyEvent& Key) {
    return Key.matches(QKeySequence::Undo) || Key.matches(QKeySequence::Redo);
}

} // namespace

bool TSpinEdit::event(QEvent* Event) {
    // The line edit claims these keys for undoing its own typing, which would keep them from the
    // window; a text put back that way would also resize the maze as a new edit.
    if (Event->type() == QEvent::ShortcutOverride &&
        IsUndoOrRedo(*static_cast<QKeyEvent*>(Event))) {
        Event->ignore();
        return false;
    }
    return QAbstractSpinBox::event(Event);
}

void TSpinEdit::keyPressEvent(QKeyEvent* Event) {
    if (IsUndoOrRedo(*Event)) {
        Event->ignore();
        return;
    }
    // Only Up and Down step; a page of ten would be a surprise here.
    if (Event->key() == Qt::Key_PageUp || Event->key() == Qt::Key_PageDown) {
        Event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(Event);
}

void TSpinEdit::wheelEvent(QWheelEvent* Event) {
    // Scrolling past the field must not resize the maze and lose it.
    Event->ignore();
}
