// Qt's own buttons and dialogs speak Dutch once the program's translations
// are installed, and go back when they are removed.

#include "shell/startup/StandardTranslations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString knop(QDialogButtonBox::StandardButton aButton)
{
    QDialogButtonBox box(aButton);
    return box.button(aButton)->text().remove(QLatin1Char('&'));
}

} // namespace

TEST(StandardTranslations, StandardButtonsAndTheSaveDialogAreDutch)
{
    ASSERT_EQ(knop(QDialogButtonBox::Cancel), QStringLiteral("Cancel")) << "English before";
    {
        StandardTranslationsT dutch;
        ASSERT_GE(dutch.installed(), 1) << "the Dutch translation of Qt's base module";
        const struct
        {
            QDialogButtonBox::StandardButton button;
            const char *tekst;
        } knoppen[] = {{QDialogButtonBox::Cancel, "Annuleren"},
                       {QDialogButtonBox::Save, "Opslaan"},
                       {QDialogButtonBox::Yes, "Ja"},
                       {QDialogButtonBox::No, "Nee"},
                       {QDialogButtonBox::Close, "Sluiten"}};
        for (const auto &k : knoppen)
            EXPECT_EQ(knop(k.button), QString::fromUtf8(k.tekst));

        // The save dialog of the CSV export, as Qt draws it itself.
        QFileDialog dialog(nullptr, QStringLiteral("Exporteren"), QString(), QStringLiteral("CSV-bestanden (*.csv)"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QStringList knopTeksten;
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            knopTeksten << button->text().remove(QLatin1Char('&'));
        EXPECT_TRUE(knopTeksten.contains(QStringLiteral("Opslaan"))) << knopTeksten.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(knopTeksten.contains(QStringLiteral("Annuleren"))) << knopTeksten.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(knopTeksten.contains(QStringLiteral("Save")));
        EXPECT_FALSE(knopTeksten.contains(QStringLiteral("Cancel")));
    }
    EXPECT_EQ(knop(QDialogButtonBox::Cancel), QStringLiteral("Cancel")) << "removed again";
}
