// The choice of the insurance a document is generated for: "Ok" closes the
// window only with a choice; without one the red warning shows.

#include "reports/documents/comparison/VerzekeringUitvoerKeuze.h"

#include "ui/controls/FormRunner.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

const QStringList kPolissen{QStringLiteral("Overlijdensrisicoverzekering"), QStringLiteral("Woonlastenverzekering")};

TEST(VerzekeringUitvoerKeuze, TheWindowAsTheCallerFillsIt)
{
    TfrmVerzekeringUitvoerKeuze form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kies een verzekering voor de uitvoer"));
    EXPECT_EQ(form.lblDocument->text(), QStringLiteral("Document - "));
    EXPECT_TRUE(form.lblDocument->font().bold());
    EXPECT_EQ(form.rgKeuzes->title(),
              QStringLiteral(" Kies de gewenste verzekering waarvoor uitvoer gegenereerd moet worden "));
    EXPECT_EQ(form.lblWarning->text(), QStringLiteral("Er moet een verzekering gekozen worden !"));
    EXPECT_TRUE(form.lblWarning->isHidden());
    EXPECT_EQ(form.btnOK->text(), QStringLiteral("Ok"));
    EXPECT_TRUE(form.btnOK->isDefault());

    form.setKeuzes(QStringLiteral("Polis"), kPolissen);
    form.setKeuzes(QStringLiteral("Verzekering"), kPolissen); // replaces, never adds
    EXPECT_EQ(form.rgKeuzes->title(), QStringLiteral("Verzekering"));
    EXPECT_EQ(form.rgKeuzes->findChildren<QRadioButton *>().size(), kPolissen.size());
    EXPECT_EQ(form.itemIndex(), -1);
}

TEST(VerzekeringUitvoerKeuze, OkWithoutChoiceWarnsAndStaysOpen)
{
    TfrmVerzekeringUitvoerKeuze form;
    form.setKeuzes(QStringLiteral("Verzekering"), kPolissen);
    form.show();
    form.btnOK->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.lblWarning->isHidden());
    EXPECT_FALSE(form.FormCloseQuery());
    form.reject(); // Escape: still open
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());

    form.setItemIndex(1);
    form.btnOK->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.itemIndex(), 1);
    EXPECT_TRUE(form.FormCloseQuery());
}

TEST(VerzekeringUitvoerKeuze, TheCallerGetsTheChosenInsuranceThroughTheFormRunner)
{
    struct GevalT
    {
        int keuze; // -1: the adviser presses Ok without a choice, then closes
        int antwoord;
    };
    for (const GevalT g : {GevalT{0, 0}, GevalT{1, 1}, GevalT{-1, -1}}) {
        QString document;
        bool gewaarschuwd = false;
        ScopedFormRunnerT runner([&](QDialog &aForm) {
            auto &form = dynamic_cast<TfrmVerzekeringUitvoerKeuze &>(aForm);
            document = form.lblDocument->text();
            form.show();
            if (g.keuze < 0) {
                form.btnOK->click();
                gewaarschuwd = !form.lblWarning->isHidden() && form.isVisible();
                return int(QDialog::Rejected);
            }
            form.setItemIndex(g.keuze);
            form.btnOK->click();
            return form.result();
        });
        EXPECT_EQ(KiesVerzekeringVoorUitvoer(QStringLiteral("Aanvraag ORV"), kPolissen), g.antwoord);
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmVerzekeringUitvoerKeuze")});
        EXPECT_EQ(document, QStringLiteral("Document - Aanvraag ORV"));
        EXPECT_EQ(gewaarschuwd, g.keuze < 0);
    }
}

} // namespace
