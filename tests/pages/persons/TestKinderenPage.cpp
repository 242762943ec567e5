// The children page on a household of its own: the rows it shows for the
// client's number of children, adding and deleting rows, what it stores into
// the list and the persons, the surname suggestions, the carer choice, the
// checks of the rows, and a household with more children than rows.

#include "pages/persons/KinderenPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/inventory/KeuzeKnoppen.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class HostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

class KinderenPage : public ::testing::Test
{
protected:
    KinderenPage() { page.SetHost(&host); }

    // The household's client counts aAantal children; the list holds the
    // named ones.
    void huishoudenMet(int aAantal, const QStringList &someNamen)
    {
        h.ClientGegevens.HOKinderAantal.setValue(aAantal);
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        for (const QString &naam : someNamen) {
            KindDataT &kind = h.KinderenGegevens.addNew();
            kind.Roepnaam.setValue(naam);
            kind.Achternaam.setValue(QStringLiteral("Jansen"));
            kind.Voorletters.setValue(naam.left(1) + QLatin1Char('.'));
            kind.GeboorteDatum.setValue(MakeDate(1, 1, 2015));
            kind.Geslacht.setValue(1);
            kind.KindVan.setValue(10);
        }
    }
    void open()
    {
        page.LoadKinderen(h);
        page.Activate();
    }
    KinderenViewPlaneT &p() { return page.Plane(); }
    bool getoond(int n) { return !p().Form().rijen[size_t(n - 1)].pnlKind->isHidden(); }
    int aantalGetoond()
    {
        int aantal = 0;
        for (int n = 1; n <= TfrmKinderen::kRijen; ++n)
            aantal += getoond(n) ? 1 : 0;
        return aantal;
    }
    bool kanToevoegen() { return p().Form().btnAdd->isEnabled(); }
    QString namen(int aTot)
    {
        QStringList lijst;
        for (int i = 0; i < aTot; ++i)
            lijst << h.KinderenGegevens.getKind(i).Roepnaam.getValue();
        return lijst.join(QLatin1Char(','));
    }

    ScopedClockOverrideT klok{MakeDate(14, 6, 2024) + 0.4};
    AnalyseAlgemeenDataT h;
    HostT host;
    KinderenPageControllerT page;
};

TEST_F(KinderenPage, ThePageShowsTheCountedChildrenAndStoresThatMany)
{
    huishoudenMet(3, {"Anna", "Bram", "Cas", "Daan", "Eva"});
    open();
    EXPECT_EQ(p().Form().lblFrmNummer()->text(), QStringLiteral("K.1.K"));
    EXPECT_EQ(p().Form().titleLabel()->text(), QStringLiteral("Kinderen"));
    EXPECT_EQ(aantalGetoond(), 3);
    EXPECT_EQ(p().Roepnaam(3).GetText(), QStringLiteral("Cas"));
    EXPECT_EQ(p().eigenaar(1).GetValueName(), QStringLiteral("Beiden"));
    page.StoreKinderen(h);
    EXPECT_EQ(h.KinderenGegevens.getCount(), 3);
    EXPECT_EQ(namen(3), QStringLiteral("Anna,Bram,Cas"));
    EXPECT_EQ(h.ClientGegevens.HOKinderAantal.getValue(), 3);
    EXPECT_EQ(h.PartnerGegevens.HOKinderAantal.getValue(), 3);
}

TEST_F(KinderenPage, AddingAFourthAppendsOne)
{
    huishoudenMet(3, {"Anna", "Bram", "Cas"});
    open();
    p().ButtonAdd().Click();
    EXPECT_TRUE(getoond(4));
    EXPECT_TRUE(p().Roepnaam(4).IsEmpty()) << "a new row starts empty";
    EXPECT_EQ(p().Geslacht(4).GetValue(), 0);
    p().Roepnaam(4).SetText(QStringLiteral("Dirk"));
    p().Geboortedatum(4).SetValue(MakeDate(2, 2, 2020));
    page.StoreKinderen(h);
    EXPECT_EQ(h.KinderenGegevens.getCount(), 4);
    EXPECT_EQ(namen(4), QStringLiteral("Anna,Bram,Cas,Dirk"));
    EXPECT_EQ(h.KinderenGegevens.getKind(3).GeboorteDatum.getValue(), MakeDate(2, 2, 2020));
    EXPECT_EQ(h.ClientGegevens.HOKinderAantal.getValue(), 4);
}

TEST_F(KinderenPage, DeletingARowMovesTheRowsBelowItUp)
{
    huishoudenMet(3, {"Anna", "Bram", "Cas"});
    h.KinderenGegevens.getKind(2).GeboorteDatum.setValue(MakeDate(3, 3, 2019));
    open();
    p().ButtonWisKind(2).Click();
    EXPECT_EQ(page.AantalGetoond(), 2);
    EXPECT_EQ(p().Roepnaam(2).GetText(), QStringLiteral("Cas"));
    EXPECT_EQ(p().Geboortedatum(2).GetValue(), MakeDate(3, 3, 2019));
    EXPECT_FALSE(getoond(3));
    EXPECT_EQ(h.KinderenGegevens.getCount(), 3) << "the list follows only when stored";
    page.StoreKinderen(h);
    EXPECT_EQ(namen(2), QStringLiteral("Anna,Cas"));
    EXPECT_EQ(h.KinderenGegevens.getCount(), 2);
}

TEST_F(KinderenPage, DeletingTheOnlyChildEmptiesItsRow)
{
    huishoudenMet(1, {"Anna"});
    open();
    p().ButtonWisKind(1).Click();
    EXPECT_TRUE(getoond(1));
    EXPECT_EQ(page.AantalGetoond(), 1);
    EXPECT_TRUE(p().Roepnaam(1).IsEmpty());
    EXPECT_TRUE(p().Geboortedatum(1).IsEmpty());
    EXPECT_FALSE(page.Validate());
    EXPECT_EQ(host.meldingen.value(0), QStringLiteral("Het veld [Roepnaam kind 1] dient ingevuld te worden."));
}

TEST_F(KinderenPage, TwelveRowsLeaveNoRoomToAdd)
{
    QStringList twaalf;
    for (int n = 1; n <= 12; ++n)
        twaalf << QStringLiteral("Kind%1").arg(n);
    huishoudenMet(12, twaalf);
    open();
    EXPECT_EQ(aantalGetoond(), 12);
    EXPECT_FALSE(kanToevoegen()) << "disabled right after the page is shown";
    p().ButtonWisKind(5).Click();
    EXPECT_TRUE(kanToevoegen());
    p().ButtonAdd().Click();
    EXPECT_FALSE(kanToevoegen());
}

TEST_F(KinderenPage, MoreThanTwelveChildrenAreKept)
{
    QStringList veertien;
    for (int n = 1; n <= 14; ++n)
        veertien << QStringLiteral("K%1").arg(n);
    huishoudenMet(14, veertien);
    open();
    EXPECT_EQ(aantalGetoond(), 12);
    EXPECT_FALSE(kanToevoegen());
    page.StoreKinderen(h);
    EXPECT_EQ(h.KinderenGegevens.getCount(), 14);
    EXPECT_EQ(h.ClientGegevens.HOKinderAantal.getValue(), 14);
    EXPECT_EQ(h.KinderenGegevens.getKind(13).Roepnaam.getValue(), QStringLiteral("K14"));

    // Deleting a shown child keeps those past the twelfth and counts them.
    open();
    p().ButtonWisKind(1).Click();
    EXPECT_FALSE(kanToevoegen());
    page.StoreKinderen(h);
    EXPECT_EQ(h.KinderenGegevens.getCount(), 13);
    EXPECT_EQ(h.ClientGegevens.HOKinderAantal.getValue(), 13);
    EXPECT_EQ(h.KinderenGegevens.getKind(0).Roepnaam.getValue(), QStringLiteral("K2"));
    EXPECT_EQ(h.KinderenGegevens.getKind(11).Roepnaam.getValue(), QStringLiteral("K13"));
    EXPECT_EQ(h.KinderenGegevens.getKind(12).Roepnaam.getValue(), QStringLiteral("K14"));
}

TEST_F(KinderenPage, TheRowsAreCheckedInOrder)
{
    huishoudenMet(3, {"Anna", "Bram", "Cas"});
    open();
    struct
    {
        int rij;
        TDateTime datum; // 0: empty
        const char *melding;
    } const gevallen[] = {
        {2, MakeDate(15, 6, 2024), "Geboortedatum kind2 mag niet in de toekomst liggen"},
        {2, MakeDate(14, 6, 2024), ""},
        {3, 0, "Het veld [Geboortedatum 3] dient ingevuld te worden."},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.melding);
        open();
        if (geval.datum == 0)
            p().Geboortedatum(geval.rij).Clear();
        else
            p().Geboortedatum(geval.rij).SetValue(geval.datum);
        host.meldingen.clear();
        EXPECT_EQ(page.Validate(), QString::fromUtf8(geval.melding).isEmpty());
        EXPECT_EQ(host.meldingen.value(0), QString::fromUtf8(geval.melding));
    }
    open();
    p().Achternaam(2).SetText(QString());
    p().Voorletters(1).SetText(QString());
    host.meldingen.clear();
    EXPECT_FALSE(page.Validate());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Het veld [Voorletters 1] dient ingevuld te worden.")});
}

TEST_F(KinderenPage, NamesAndInitialsAreNormalised)
{
    huishoudenMet(1, {"anna"});
    open();
    p().Voorletters(1).SetText(QStringLiteral("a b c d e f g h"));
    p().Voorletters(1).DoExit();
    EXPECT_EQ(p().Voorletters(1).GetText(), QStringLiteral("A.B.C.D.E.F."));
    p().Voorletters(1).SetText(QStringLiteral("a b c d e f g h"));
    p().Roepnaam(1).SetText(QStringLiteral("anna"));
    EXPECT_TRUE(page.Validate());
    EXPECT_EQ(p().Voorletters(1).GetText(), QStringLiteral("A.B.C.D.E.F.G.H."));
    EXPECT_EQ(p().Roepnaam(1).GetText(), QStringLiteral("Anna"));
}

TEST_F(KinderenPage, SurnamesAreSuggestedInEveryRow)
{
    huishoudenMet(2, {"Anna", "Bram"});
    h.ClientGegevens.Geboortenaam.setValue(QStringLiteral("Bakker"));
    h.PartnerGegevens.Achternaam.setValue(QString());
    h.PartnerGegevens.Geboortenaam.setValue(QStringLiteral("Visser"));
    h.BurgerlijkeStaat.setValue(0);
    open();
    EXPECT_EQ(page.Achternamen(), (QStringList{"Jansen", "Bakker", "Visser"}));
    p().Achternaam(1).SetText(QStringLiteral("de boer"));
    p().Achternaam(1).DoExit();
    EXPECT_EQ(p().Achternaam(1).GetText(), QStringLiteral("De boer"));
    EXPECT_EQ(page.Achternamen(), (QStringList{"Jansen", "Bakker", "Visser", "De boer"}));
    QComboBox *twaalfde = p().Form().rijen[11].cmbbxAchternaam;
    EXPECT_EQ(twaalfde->findText(QStringLiteral("De boer")), 3);
    p().Achternaam(2).SetText(QStringLiteral("jansen"));
    p().Achternaam(2).DoExit();
    EXPECT_EQ(page.Achternamen().size(), 4) << "a name already suggested, whatever its case";
}

TEST_F(KinderenPage, TheCarerChoiceAndTheSexDefault)
{
    huishoudenMet(1, {"Anna"});
    h.KinderenGegevens.getKind(0).Geslacht.setNull();
    open();
    EXPECT_EQ(p().eigenaar(1).Inner().GetAllowedValues(), (ValueSetT{3, 8, 9, 10, 11, 12, 13}));
    QComboBox *box = p().Form().rijen[0].cmbbxVerzorgende;
    QStringList teksten;
    for (int i = 0; i < box->count(); ++i)
        teksten << box->itemText(i);
    EXPECT_EQ(teksten, (QStringList{"Co-ouder", "Cliënt", "Partner (huidige)", "Beiden", "Voogd", "Ex-partner",
                                    "Uitwonend"}));
    EXPECT_EQ(p().Geslacht(1).GetValue(), 0) << "an empty sex shows Man";
    EXPECT_EQ(p().Form().rijen[0].rbtnM->text(), QStringLiteral("M"));
}

} // namespace
