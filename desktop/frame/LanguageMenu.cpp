// The language menu: reads and remembers the choice through the application's settings.
#include "LanguageMenu.h"

#include "Application.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>

QMenu* AddLanguageMenu(QMenu* Menu, QWidget* Owner) {
    QMenu* Languages = Menu->addMenu(QCoreApplication::translate("LanguageMenu", "Язык"));
    Languages->setObjectName("LanguageMenu");
    auto* Group = new QActionGroup(Languages);
    const struct {
        TLanguageChoice Choice;
        QString Text;
    } Items[] = {
        {TLanguageChoice::System, QCoreApplication::translate("LanguageMenu", "Как в системе")},
        // Each language by its own name, so that a user lost in the other one finds theirs.
        {TLanguageChoice::Russian, QCoreApplication::translate("LanguageMenu", "Русский",
                                                               "the language's own name, in every "
                                                               "language")},
        {TLanguageChoice::English, QStringLiteral("English")},
    };
    const TLanguageChoice Chosen = LanguageChoice();
    for (const auto& Item : Items) {
        QAction* Action = Languages->addAction(Item.Text);
        Action->setCheckable(true);
        Action->setChecked(Item.Choice == Chosen);
        Action->setData(static_cast<int>(Item.Choice));
        Group->addAction(Action);
    }
    QObject::connect(Group, &QActionGroup::triggered, Owner, [Owner](QAction* Action) {
        const auto Choice = static_cast<TLanguageChoice>(Action->data().toInt());
        if (Choice == LanguageChoice()) {
            return;
        }
        SetLanguageChoice(Choice);
        const TLanguage Next = NextStartLanguage();
        if (Next == AppLanguage()) {
            return; // back to the language in use: nothing will change
        }
        // Said in the language in use and in the one to come, so that whoever chose it reads it.
        const char* Notice =
            QT_TRANSLATE_NOOP("LanguageMenu", "Язык сменится при следующем запуске программы.");
        QString Text = QCoreApplication::translate("LanguageMenu", Notice);
        QTranslator Coming;
        if (Next == TLanguage::Russian) {
            Text += '\n' + QString::fromUtf8(Notice);
        } else if (Coming.load("prokhodchik_en", ":/i18n")) {
            Text += '\n' + Coming.translate("LanguageMenu", Notice);
        }
        QMessageBox Box(QMessageBox::Information, QGuiApplication::applicationDisplayName(), Text,
                        QMessageBox::Ok, Owner);
        Box.setObjectName("LanguageNotice");
        Box.exec();
    });
    return Languages;
}
