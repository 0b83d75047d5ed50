// The grid as an accessible table with one named cell per maze cell, and the labels as texts.
#include "Accessible.h"

#include "Label.h"
#include "ScaledSlider.h"
#include "StringGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>

#include <map>

namespace {

// Tells assistive tools what the grid, the labels and the slider show. A factory given to Qt
// chooses an interface by the widget's class name. The grid's interface is a table that makes its
// cells when asked and keeps their ids, while a cell holds just its place and reads the rest from
// the grid at each call. Events pass through one function, to Qt first and then to a watcher if
// one is set. An announcement compares nothing: it sends the new text together with the one told
// before, which is remembered as a property on the source object.
class TGridAccessible;

// One cell, by its place: it stays valid while the grid has that cell.
class TGridCellAccessible final : public QAccessibleInterface,
                                  public QAccessibleTableCellInterface {
public:
    // The column comes before the row here, while cellAt() takes the row first.
    TGridCellAccessible(TStringGrid* Grid, int ACol, int ARow)
        : FGrid(Grid), FCol(ACol), FRow(ARow) {}

    // The guarded pointer turns null when the grid is destroyed, and the grid may also shrink:
    // from 10 columns to 5, the cells of columns 5 to 9 become invalid. Negative places are not
    // tested here because cellAt() refuses them.
    bool isValid() const override {
        return !FGrid.isNull() && FCol < FGrid->ColCount() && FRow < FGrid->RowCount();
    }
    // A cell has no QObject behind it, so Qt cannot find its interface by object; cellAt()
    // registers it by id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return isValid() ? FGrid->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(FGrid.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text Kind) const override {
        if (!isValid() || Kind != QAccessible::Name) {
            return {};
        }
        // Places are counted from 1 for the listener: column 2, row 0 reads as row 1, column 3.
        // The description is filled in last, so that a percent sign with a digit inside it is not
        // taken for a placeholder.
        return QCoreApplication::translate("TStringGrid", "строка %1, столбец %2: %3")
            .arg(FRow + 1)
            .arg(FCol + 1)
            .arg(FGrid->CellDescription(FCol, FRow));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // The visible part is in viewport coordinates, so its corner is mapped to the screen and
        // its size kept. A cell scrolled out of view has an empty rectangle.
        const QRect Visible = FGrid->VisibleCellRect(FCol, FRow);
        return Visible.isEmpty()
                   ? QRect()
                   : QRect(FGrid->viewport()->mapToGlobal(Visible.topLeft()), Visible.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State State;
        if (!isValid()) {
            // A tool may still hold the interface of a cell that is gone; this flag tells it so,
            // and nothing is read from the grid.
            State.invalid = true;
            return State;
        }
        State.focusable = true;
        State.selectable = true;
        // The current cell counts as focused only while the grid itself has the focus.
        State.focused = FGrid->hasFocus() && FGrid->Col() == FCol && FGrid->Row() == FRow;
        State.selected = isSelected();
        State.invisible = FGrid->VisibleCellRect(FCol, FRow).isEmpty();
        return State;
    }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        return Type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        // The selection is a rectangle in cells, with columns as x and rows as y.
        return isValid() && FGrid->Selection().contains(FCol, FRow);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return FCol; }
    int rowIndex() const override { return FRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<TStringGrid> FGrid;
    int FCol;
    int FRow;
};

// The grid: a table whose children are its cells, row by row. The cells' interfaces are made
// when first asked for and kept, so that a screen reader sees the same object each time.
class TGridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TGridAccessible(TStringGrid* Grid) : QAccessibleWidget(Grid, QAccessible::Table) {}
    // Qt gets no notice of a cell's end, as a cell has no QObject, so the table gives up each
    // registered interface by its id.
    ~TGridAccessible() override {
        for (const auto& Item : FCells) {
            QAccessible::deleteAccessibleInterface(Item.second);
        }
    }

    TStringGrid* Grid() const { return static_cast<TStringGrid*>(widget()); }

    int childCount() const override { return Grid()->ColCount() * Grid()->RowCount(); }
    QAccessibleInterface* child(int Index) const override {
        const int Cols = Grid()->ColCount();
        // This check also guards the division below: a grid without columns has no children, so
        // each index is refused before it is divided by zero. With 10 columns, index 23 is row 2,
        // column 3.
        if (Index < 0 || Index >= childCount()) {
            return nullptr;
        }
        return cellAt(Index / Cols, Index % Cols);
    }
    // The inverse of child(): row 2, column 3 of 10 columns gives 2 * 10 + 3 = 23. A null
    // interface, one of another type and a cell the grid no longer has give -1.
    int indexOfChild(const QAccessibleInterface* Child) const override {
        const auto* Cell = dynamic_cast<const TGridCellAccessible*>(Child);
        if (Cell == nullptr || !Cell->isValid()) {
            return -1;
        }
        return Cell->rowIndex() * Grid()->ColCount() + Cell->columnIndex();
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        // The point comes in screen coordinates, while the grid looks cells up in those of its
        // viewport.
        const auto Cell = Grid()->VisibleCellAt(Grid()->viewport()->mapFromGlobal(QPoint(X, Y)));
        return Cell ? cellAt(Cell->Row, Cell->Col) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return Grid()->hasFocus() ? cellAt(Grid()->Row(), Grid()->Col()) : nullptr;
    }
    QString text(QAccessible::Text Kind) const override {
        QString Text = QAccessibleWidget::text(Kind);
        // A name set on the widget goes first; this one is used only when there is none.
        if (Text.isEmpty() && Kind == QAccessible::Name) {
            Text = QCoreApplication::translate("TStringGrid", "Лабиринт");
        }
        if (Kind == QAccessible::Description) {
            // Its size first, then what its tool tip says (the keys, say).
            Text = Text.isEmpty()
                       ? QCoreApplication::translate("TStringGrid", "строк: %1, столбцов: %2")
                             .arg(Grid()->RowCount())
                             .arg(Grid()->ColCount())
                       : QCoreApplication::translate("TStringGrid", "строк: %1, столбцов: %2. %3")
                             .arg(Grid()->RowCount())
                             .arg(Grid()->ColCount())
                             .arg(Text);
        }
        return Text;
    }
    // Offers the table beside the interfaces the widget has anyway, so other requests go on to the
    // base class.
    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(Type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Column) const override {
        if (Row < 0 || Column < 0 || Row >= Grid()->RowCount() || Column >= Grid()->ColCount()) {
            return nullptr;
        }
        // The key is column first, in the order of the cell's constructor, and must stay the same
        // for finding and storing.
        const auto Key = std::pair{Column, Row};
        const auto Found = FCells.find(Key);
        if (Found != FCells.end()) {
            // What is kept is an id, not a pointer, so a cell that Qt has already dropped is found
            // to be null here and made anew. Entries outside a shrunken grid stay in the map and
            // serve again when it grows back.
            if (QAccessibleInterface* Kept = QAccessible::accessibleInterface(Found->second)) {
                return Kept;
            }
        }
        auto* Cell = new TGridCellAccessible(Grid(), Column, Row);
        // Registering hands the cell over to Qt, which keeps it until its id is deleted.
        FCells[Key] = QAccessible::registerAccessibleInterface(Cell);
        return Cell;
    }
    int selectedCellCount() const override {
        const QRect S = Grid()->Selection();
        // Both edges belong to the selection: columns 2 to 4 and rows 1 to 2 give 3 * 2 = 6, the
        // number of cells selectedCells() lists with its inclusive loops.
        return S.width() * S.height();
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> Cells;
        const QRect S = Grid()->Selection();
        for (int R = S.top(); R <= S.bottom(); ++R) {
            for (int C = S.left(); C <= S.right(); ++C) {
                Cells.append(cellAt(R, C));
            }
        }
        return Cells;
    }
    QString columnDescription(int Column) const override {
        return QCoreApplication::translate("TStringGrid", "столбец %1").arg(Column + 1);
    }
    QString rowDescription(int Row) const override {
        return QCoreApplication::translate("TStringGrid", "строка %1").arg(Row + 1);
    }
    // Selection is told cell by cell: whole columns and rows are reported as not selected even
    // when the selection covers them.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Grid()->ColCount(); }
    int rowCount() const override { return Grid()->RowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Selecting edits nothing here, but a screen reader must not draw walls by selecting.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to update: sizes and texts are read from the grid at each call, and the kept cells
    // check their own place.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Ids of the cells made so far, by column and row; mutable because the const cellAt() fills it
    // on demand.
    mutable std::map<std::pair<int, int>, QAccessible::Id> FCells;
};

// A label reads as the static text it shows, its lines joined by spaces.
class TLabelAccessible final : public QAccessibleWidget {
public:
    explicit TLabelAccessible(TLabel* Label) : QAccessibleWidget(Label, QAccessible::StaticText) {}
    QString text(QAccessible::Text Kind) const override {
        QString Text = QAccessibleWidget::text(Kind);
        if (Text.isEmpty() && Kind == QAccessible::Name) {
            // Simplifying also trims the ends and turns each run of blanks into one space, so an
            // empty line leaves no gap. An accessible name set on the label takes precedence.
            Text = static_cast<TLabel*>(widget())->Lines().join(u' ').simplified();
        }
        return Text;
    }
};

// Speaks in the values the slider shows, not in its inner positions: Shown() turns a position into
// such a value, and PositionOf() turns one back when a tool sets it. The range and the current
// value must go through the same conversion, or a tool would place the value wrongly within its
// range.
class TSliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TSliderAccessible(TScaledSlider* Slider)
        : QAccessibleWidget(Slider, QAccessible::Slider) {}
    TScaledSlider* Slider() const { return static_cast<TScaledSlider*>(widget()); }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(Type);
    }
    QString text(QAccessible::Text Kind) const override {
        if (Kind == QAccessible::Value) {
            return QString::number(Slider()->Shown(Slider()->value()));
        }
        return QAccessibleWidget::text(Kind);
    }
    QVariant currentValue() const override { return Slider()->Shown(Slider()->value()); }
    void setCurrentValue(const QVariant& Value) override {
        // The value arrives as a variant; one that cannot be read as a whole number becomes 0
        // before it is converted.
        Slider()->setValue(Slider()->PositionOf(Value.toInt()));
    }
    QVariant maximumValue() const override { return Slider()->Shown(Slider()->maximum()); }
    QVariant minimumValue() const override { return Slider()->Shown(Slider()->minimum()); }
    QVariant minimumStepSize() const override { return 1; }
};

// Qt asks with the object's class name and then with those of its base classes, so a class derived
// from one of these gets its interface too. The casts rely on that name; null leaves the object to
// Qt's other factories.
QAccessibleInterface* WidgetsFactory(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("TScaledSlider")) {
        return new TSliderAccessible(static_cast<TScaledSlider*>(Object));
    }
    if (ClassName == QLatin1String("TStringGrid")) {
        return new TGridAccessible(static_cast<TStringGrid*>(Object));
    }
    if (ClassName == QLatin1String("TLabel")) {
        return new TLabelAccessible(static_cast<TLabel*>(Object));
    }
    return nullptr;
}

} // namespace

void InstallAccessibleWidgets() {
    static bool Installed = false;
    if (!Installed) {
        QAccessible::installFactory(WidgetsFactory);
        Installed = true;
    }
}

namespace {
// A static inside the function is built at first use, so it is ready whenever an event is told.
// The reference lets WatchAccessibleEvents() replace the watcher in place.
TAccessibleWatcher& Watcher() {
    static TAccessibleWatcher Watching;
    return Watching;
}
} // namespace

void TellAssistiveTools(QAccessibleEvent& Event) {
    QAccessible::updateAccessibility(&Event);
    // Calling an empty std::function would throw, so an unset watcher is skipped.
    if (Watcher()) {
        Watcher()(Event);
    }
}

void WatchAccessibleEvents(TAccessibleWatcher Watching) {
    Watcher() = std::move(Watching);
}

void AnnounceChange(QObject* Source) {
    if (Source == nullptr) {
        return;
    }
    QAccessibleInterface* Told = QAccessible::queryAccessibleInterface(Source);
    // An object without an accessible interface has no name to tell; its remembered text is left
    // alone.
    if (Told == nullptr) {
        return;
    }
    // Qt's AT-SPI bridge passes these two on (an alert it drops): the new name, and the text
    // replaced whole, which a screen reader can speak for an object without the focus.
    const QString Text = Told->text(QAccessible::Name);
    const char* const Key = "toldText";
    // At the first announcement the property does not exist and reads as an empty text, so the
    // update tells of a pure insertion. Later, "Ready" followed by "Done" is told as "Ready"
    // replaced by "Done" at position 0.
    const QString Before = Source->property(Key).toString();
    // Stored before the events go out, so that an announcement made while one is handled starts
    // from the new text.
    Source->setProperty(Key, Text);
    QAccessibleEvent Name(Source, QAccessible::NameChanged);
    TellAssistiveTools(Name);
    QAccessibleTextUpdateEvent Update(Source, 0, Before, Text);
    TellAssistiveTools(Update);
}

QString AccessibleCaption(const QString& Caption) {
    QString Plain;
    for (qsizetype I = 0; I < Caption.size(); ++I) {
        // An ampersand at the very end marks nothing and is kept. The character after a skipped
        // one is copied unexamined: "&File" gives "File", and "A && B" gives "A & B".
        if (Caption[I] == u'&' && I + 1 < Caption.size()) {
            ++I; // "&&" is one ampersand; "&x" underlines x
        }
        Plain += Caption[I];
    }
    return Plain.trimmed();
}
