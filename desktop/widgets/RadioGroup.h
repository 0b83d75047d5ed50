// A framed group of radio items with one selected item or none.
#pragma once

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent = nullptr);

    // -1 when no item is selected.
    int ItemIndex() const { return FItemIndex; }
    // Raises no Click, also when it selects none.
    void SetItemIndex(int Index);
    QRadioButton* Item(int Index) const;
    int Count() const { return static_cast<int>(FButtons.size()); }

signals:
    // The user chose an item other than the selected one.
    void Click();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Layout();
    void UpdateTabStop();

    QButtonGroup* FGroup;
    std::vector<QRadioButton*> FButtons;
    int FItemIndex = -1;
    bool FSetting = false;
};
