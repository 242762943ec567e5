// The collateral item page (o.4) in the advice wizard opened on one
// property: the proposals from the market value and their overrides, a new
// build with and without a valuation report, the guarantee costs with their
// floor and for bank staff, an own rented home, the checks of the property
// tax, the building year and the postcode, the address typed key by key
// with the postcode lookup that asks nothing, the valuation-request tab, and
// the guarantee of the fund that brings the bank-guarantee page.

#include "pages/housing/OnderpandItemPage.h"

#include "tests/pages/PageTestSupport.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/maximum/Executiewaarde.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "model/WoningOZB.h"
#include "model/databases/PostcodeDatabase.h"
#include "pages/housing/BankgarantiePage.h"
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "ui/controls/DravelinControls.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QPushButton>

#include <cmath>
#include <functional>

namespace {

using namespace page_test;

class OnderpandItemPage : public ::testing::Test
{
public:
    OnderpandItemPage() : t(MakeDate(14, 6, 2026) + 0.4)
    {
        algemeen().BurgerlijkeStaat.setValue(2); // single
        algemeen().PartnerAanwezig.setValue(false);
    }
    AnalyseAlgemeenDataT &algemeen() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    OnderpandItemDataT &onderpand()
    {
        return t.hs().OnderpandGegevens.getAnalyseOnderpand().getOnderpand().getOnderpandItem();
    }
    OnderpandViewPlaneT &p() { return t.page<OnderpandItemPageControllerT>()->Plane(); }

    OnderpandItemPageControllerT &openPage()
    {
        t.openAndEnter(dmNieuwOnderpand);
        auto *page = t.page<OnderpandItemPageControllerT>();
        if (!page)
            throw ETarvoError(QStringLiteral("o.4 is niet getoond: ") + t.dialogs.texts().join(QLatin1Char('|')));
        return *page;
    }
    static void typeEnVerlaat(FloatControlAdapterT &anAdapter, double aWaarde)
    {
        PageWizardT::type(anAdapter, aWaarde);
        anAdapter.DoExit();
    }
    void kiesTaxatieVia(int aWaarde)
    {
        p().TaxatieVia->SetValue(aWaarde);
        p().TaxatieVia->DoChange();
    }
    static void vink(BooleanControlAdapterT &aBox, bool aWaarde = true) { PageWizardT::tick(aBox, aWaarde); }
    // Validation as leaving the page runs it; the messages it showed.
    QStringList valideer()
    {
        t.dialogs.clear();
        t.page<OnderpandItemPageControllerT>()->Validate();
        return t.dialogs.texts();
    }
    static double ozbVoor(double aWOZ)
    {
        return std::trunc(aWOZ / 2500)
               * InstellingenObjectT::getInstance().getWaarde(QStringLiteral("_OZBPer2500Default"));
    }

    PageWizardT t;
};

TEST_F(OnderpandItemPage, TheProposalsOfAnExistingBuild)
{
    OnderpandItemPageControllerT &page = openPage();
    EXPECT_EQ(page.Plane().Form().lblFrmNummer()->text(), QStringLiteral("o.4"));
    EXPECT_EQ(page.Plane().Form().titleLabel()->text(), OnderpandItemPageControllerT::kTitel);
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabOnderpand);
    EXPECT_EQ(p().SoortWoning->GetValueName(), QStringLiteral("Eengezinswoning"));
    EXPECT_EQ(p().Bewoning->GetValueName(), QStringLiteral("Hoofdverblijf"));
    EXPECT_FALSE(p().Bewoning->GetEnabled());
    EXPECT_FALSE(p().Eigendomspercentage->GetVisible()) << "single: the whole property is the client's";

    typeEnVerlaat(*p().VVW, 300000);
    EXPECT_EQ(p().Executiewaarde->GetValue(), 270000);
    EXPECT_EQ(p().WOZwaarde->GetValue(), 300000);
    EXPECT_EQ(p().OZB->GetValue(), ozbVoor(300000));
    EXPECT_FALSE(p().Waarborg->GetVisible());
    vink(*p().Bankgarantie);
    EXPECT_TRUE(p().Waarborg->GetVisible());
    EXPECT_EQ(p().Bankgarantiebedrag->GetValue(), 30000);
    EXPECT_EQ(p().BankgarantieKosten->GetValue(), 300);
    EXPECT_TRUE(p().Bankgarantiebedrag->IsHighlighted());
}

TEST_F(OnderpandItemPage, AnOverriddenProposalIsStoredAndStays)
{
    openPage();
    typeEnVerlaat(*p().VVW, 200000);
    typeEnVerlaat(*p().Executiewaarde, 150000);
    ASSERT_NE(p().Executiewaarde->ResetButton(), nullptr);
    EXPECT_FALSE(p().Executiewaarde->ResetButton()->isHidden());
    typeEnVerlaat(*p().VVW, 210000);
    EXPECT_EQ(p().Executiewaarde->GetValue(), 150000) << "overridden";
    EXPECT_EQ(p().WOZwaarde->GetValue(), 210000) << "follows";
    t.forward();
    ASSERT_TRUE(t.leftTheStepOn(tabOnderpand)) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(onderpand().VVW.getValue(), 210000);
    EXPECT_EQ(onderpand().Executiewaarde.getValue(), 150000);
    EXPECT_TRUE(onderpand().ExecutiewaardeNotDefault.getValue());
    EXPECT_FALSE(onderpand().WOZwaardeNotDefault.getValue());

    t.reread();
    openPage();
    EXPECT_EQ(p().Executiewaarde->GetValue(), 150000);
    EXPECT_FALSE(p().Executiewaarde->ResetButton()->isHidden());
    p().Executiewaarde->ResetButton()->click();
    EXPECT_EQ(p().Executiewaarde->GetValue(), 189000);
}

// 240000 × 100 / 120; with a report the valued amount.
TEST_F(OnderpandItemPage, ANewBuildWithAndWithoutValuationReport)
{
    openPage();
    vink(*p().Nieuwbouw);
    EXPECT_EQ(p().VVWLabel->GetCaption(), QStringLiteral("Koop- aanneemsom"));
    typeEnVerlaat(*p().VVW, 240000);
    EXPECT_EQ(p().Executiewaarde->GetValue(), 200000);
    EXPECT_FALSE(p().Executiewaarde->GetVisible());
    EXPECT_TRUE(p().EWbijNieuwbouw->GetVisible());
    EXPECT_FALSE(p().Bouwjaar->GetEnabled());
    EXPECT_TRUE(p().Opleverdatum->GetEnabled());

    vink(*p().TaxatieRapport);
    EXPECT_TRUE(p().ExecutiewaardeTaxatie->GetVisible());
    EXPECT_TRUE(p().ExecutiewaardeTaxatie->GetEnabled());
    EXPECT_TRUE(p().Taxatiedatum->GetEnabled());
    typeEnVerlaat(*p().ExecutiewaardeTaxatie, 210000);
    EXPECT_EQ(p().Executiewaarde->GetValue(), 210000);

    vink(*p().Nieuwbouw, false);
    EXPECT_EQ(p().VVWLabel->GetCaption(), QStringLiteral("Marktwaarde"));
    EXPECT_TRUE(p().Executiewaarde->GetVisible());
    EXPECT_EQ(p().Executiewaarde->GetValue(), 216000);
}

// A new build's forced-sale value in a calculation: once a lender is chosen
// the page shows that lender's value, the figure the advice report prints
// (price 395.000 with 18.500 of extra work: 413.500 / 1,2 without the
// lender's own tables), not the page's own proposal of the price alone;
// before that, only the note that it is calculated.
TEST_F(OnderpandItemPage, ANewBuildShowsTheForcedSaleValueOfTheChosenLender)
{
    const OnderpandGeldverstrekkerBronT vorige =
        OnderpandItemPageControllerT::setGeldverstrekkerBron([](const QString &anId) -> std::optional<OnderpandGeldverstrekkerT> {
            if (anId == QLatin1String("KL"))
                return OnderpandGeldverstrekkerT{86, QStringLiteral("Kustlicht")};
            return std::nullopt;
        });
    const struct
    {
        const char *naam;
        const char *arrangement;
        bool rapport;
        QString verwacht;
    } gevallen[] = {
        {"no lender chosen", "", false, OnderpandItemPageControllerT::kEWAutomatisch},
        {"an arrangement no lender has", "XX", false, OnderpandItemPageControllerT::kEWAutomatisch},
        {"Kustlicht chosen", "KL", false, QStringLiteral("€ 344.583 (berekend volgens Kustlicht)")},
        {"Kustlicht chosen, with a valuation report", "KL", true, QStringLiteral("€ 350.000 (uit het taxatierapport)")},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        t.open(dmNieuwOnderpand);
        HypotheekBerekeningItemDataT *berekening = t.wizard->GetBerekeningItem();
        ASSERT_NE(berekening, nullptr);
        berekening->SoortScenario.setValue(ssAankoopNieuwbouw);
        berekening->AankoopNieuwbouw.getObject().Meerwerk.setValue(18500.0);
        berekening->ArrangementId.setValue(QString::fromLatin1(g.arrangement));
        t.forward();
        auto *page = t.page<OnderpandItemPageControllerT>();
        ASSERT_NE(page, nullptr) << t.dialogs.texts().join('|').toStdString();
        vink(*p().Nieuwbouw);
        typeEnVerlaat(*p().VVW, 395000);
        if (g.rapport) {
            vink(*p().TaxatieRapport);
            typeEnVerlaat(*p().ExecutiewaardeTaxatie, 350000);
        }
        ASSERT_TRUE(p().EWbijNieuwbouw->GetVisible());
        EXPECT_EQ(p().EWbijNieuwbouw->GetCaption(), g.verwacht);
        if (QLatin1String(g.arrangement) == QLatin1String("KL")) {
            // The advice report's figure of the stored property at the same lender.
            page->StoreOnderpand();
            const double document = berekening->getExecutiewaardeOnderpand(
                t.dossier().HuidigeSituatie, 86,
                [](bool aBereken, int aMaatschappij, bool aRapport, double aMarktwaarde, double aA, double aB,
                   double aVerbouwing, double aC, double aRapportWaarde, double aD) {
                    return BerekenExecutiewaarde(aBereken, aMaatschappij, aRapport, aMarktwaarde, aA, aB, aVerbouwing,
                                                 aC, aRapportWaarde, aD);
                });
            EXPECT_TRUE(g.verwacht.startsWith(FormatBedragKaal(document, true) + QLatin1Char(' ')))
                << document;
        }
        // Unticked, the existing home shows its own proposal again.
        vink(*p().Nieuwbouw, false);
        EXPECT_FALSE(p().EWbijNieuwbouw->GetVisible());
    }
    OnderpandItemPageControllerT::setGeldverstrekkerBron(vorige);
}

TEST_F(OnderpandItemPage, TheGuaranteeCostsHaveAFloorAndBankStaffPayNothing)
{
    openPage();
    typeEnVerlaat(*p().VVW, 80000);
    vink(*p().Bankgarantie);
    EXPECT_EQ(p().Bankgarantiebedrag->GetValue(), 8000);
    EXPECT_EQ(p().BankgarantieKosten->GetValue(), 100);
    t.close();

    algemeen().ClientGegevens.SNSpersoneelslid.setValue(true);
    openPage();
    typeEnVerlaat(*p().VVW, 150000);
    vink(*p().Bankgarantie);
    EXPECT_EQ(p().Bankgarantiebedrag->GetValue(), 15000);
    EXPECT_EQ(p().BankgarantieKosten->GetValue(), 0);
    EXPECT_EQ(valideer(), QStringList{}) << "0 is accepted for bank staff";
}

TEST_F(OnderpandItemPage, GuaranteeCostsBelowTheMinimumAreRefused)
{
    openPage();
    typeEnVerlaat(*p().VVW, 150000);
    vink(*p().Bankgarantie);
    typeEnVerlaat(*p().BankgarantieKosten, 0);
    EXPECT_EQ(valideer(), QStringList{QStringLiteral("Het veld [Bankgarantiekosten] moet groter dan nul zijn.")});
    typeEnVerlaat(*p().BankgarantieKosten, 99);
    EXPECT_EQ(valideer(),
              QStringList{QStringLiteral(" De kosten van bankgarantie bij SNS bank hebben een minimum van 100 euro.")});
}

// A buy-off date ends the second group before the guarantee is looked at.
TEST_F(OnderpandItemPage, TheLeaseholdBranchEndsTheSecondGroup)
{
    openPage();
    typeEnVerlaat(*p().VVW, 150000);
    vink(*p().Erfpacht);
    EXPECT_TRUE(p().Erfpachtcanon->IsHighlighted());
    typeEnVerlaat(*p().Erfpachtcanon, 500);
    p().ErfpachtAfgekochtTot->SetValue(Today() + 400);
    vink(*p().Bankgarantie);
    typeEnVerlaat(*p().Bankgarantiebedrag, 0);
    EXPECT_EQ(valideer(), QStringList{});
    p().ErfpachtAfgekochtTot->SetValue(Today() - 1);
    EXPECT_EQ(valideer(), QStringList{QStringLiteral("De datum van afkopen erfpacht ligt in het verleden.")});
    p().ErfpachtAfgekochtTot->Clear();
    EXPECT_EQ(valideer(), QStringList{QStringLiteral("Het veld [Bankgarantiebedrag] moet groter dan nul zijn.")});
}

TEST_F(OnderpandItemPage, AnOwnRentedHomeTakesTheCurrentAddressAndPaysNoTax)
{
    PersoonsGegevensFieldT &client = algemeen().ClientGegevens;
    client.Straat.setValue(QStringLiteral("Dorpsstraat"));
    client.Huisnummer.setValue(QStringLiteral("12"));
    client.Huisnummertoevoeging.setValue(QStringLiteral("a"));
    client.Postcode.setValue(QStringLiteral("1234 AB"));
    client.Plaats.setValue(QStringLiteral("Ergenshuizen"));
    openPage();
    typeEnVerlaat(*p().VVW, 200000);
    ASSERT_GT(p().OZB->GetValue(), 0);
    vink(*p().EigenHuurwoning);
    EXPECT_TRUE(t.page<OnderpandItemPageControllerT>()->EigenHuurwoning());
    EXPECT_EQ(p().OZB->GetValue(), 0);
    EXPECT_FALSE(p().OZB->GetVisible());
    EXPECT_EQ(p().Straatnaam->GetText(), QStringLiteral("Dorpsstraat"));
    EXPECT_EQ(p().Huisnummer->GetText(), QStringLiteral("12"));
    EXPECT_EQ(p().HuisnummerToevoeging->GetText(), QStringLiteral("a"));
    EXPECT_EQ(p().Postcode->GetText(), QStringLiteral("1234 AB"));
    EXPECT_EQ(p().Plaats->GetText(), QStringLiteral("Ergenshuizen"));
    for (ControlAdapterT *adres : std::initializer_list<ControlAdapterT *>{
             p().Straatnaam, p().Huisnummer, p().HuisnummerToevoeging, p().Postcode, p().Plaats})
        EXPECT_FALSE(adres->GetEnabled());
    for (ControlAdapterT *nieuwbouw : std::initializer_list<ControlAdapterT *>{
             p().Nieuwbouw, p().Bouwnummer, p().Situatienummer, p().GIWGarantie, p().Opleverdatum})
        EXPECT_FALSE(nieuwbouw->GetVisible());
    // The forced-sale value of an own rented home is the market value.
    typeEnVerlaat(*p().VVW, 180000);
    EXPECT_EQ(p().Executiewaarde->GetValue(), 180000);
    EXPECT_EQ(p().OZB->GetValue(), 0);
}

// The page proposes the property tax the calculation's year rows take: on
// the WOZ value the adviser types, not on the market value (a home of
// € 425.000 with a WOZ value of € 410.000 pays on the € 410.000). A typed
// tax stays, on the page and in the year rows.
TEST_F(OnderpandItemPage, ThePropertyTaxIsTheOneTheYearRowsTakeOnTheWOZValue)
{
    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    openPage();
    typeEnVerlaat(*p().VVW, 425000);
    ASSERT_EQ(p().WOZwaarde->GetValue(), 425000);
    typeEnVerlaat(*p().WOZwaarde, 410000);
    const double opWOZ = OnroerendGoedCalculationObjectT::BerekenOZB(cijfers, 410000);
    ASSERT_LT(opWOZ, OnroerendGoedCalculationObjectT::BerekenOZB(cijfers, 425000));
    EXPECT_EQ(p().OZB->GetValue(), opWOZ) << "the proposal follows the WOZ value";
    t.forward();
    ASSERT_TRUE(t.leftTheStepOn(tabOnderpand)) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(onderpand().OZB.getValue(), OZBPerJaar(onderpand())) << "the page shows what the year rows take";
    EXPECT_EQ(OZBPerJaar(onderpand()), opWOZ);

    t.reread();
    openPage();
    typeEnVerlaat(*p().OZB, 500);
    typeEnVerlaat(*p().WOZwaarde, 400000);
    EXPECT_EQ(p().OZB->GetValue(), 500) << "typed over the proposal";
    t.forward();
    ASSERT_TRUE(t.leftTheStepOn(tabOnderpand)) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(OZBPerJaar(onderpand()), 500);
}

TEST_F(OnderpandItemPage, ThePropertyTaxMayBeZeroButNotNegative)
{
    openPage();
    typeEnVerlaat(*p().VVW, 200000);
    typeEnVerlaat(*p().OZB, 0);
    EXPECT_EQ(valideer(), QStringList{});
    typeEnVerlaat(*p().OZB, -1);
    EXPECT_EQ(valideer(), QStringList{QStringLiteral("Het veld [OZB] moet groter dan nul zijn.")});
    typeEnVerlaat(*p().OZB, 10);
    p().VVW->Clear();
    EXPECT_EQ(valideer(), QStringList{QStringLiteral("Het veld [Marktwaarde] dient ingevuld te worden.")});
}

// The home's figures are amounts in euros, each shown with its sign: a bare
// "467" for the property tax beside "€ 425.000" reads as a count.
TEST_F(OnderpandItemPage, TheHomesAmountsShowTheirEuroSign)
{
    openPage();
    typeEnVerlaat(*p().VVW, 425000);
    typeEnVerlaat(*p().WOZwaarde, 410000);
    typeEnVerlaat(*p().OZB, 467);
    const struct
    {
        FloatControlAdapterT *veld;
        const char *tekst;
    } kVelden[] = {{p().VVW, "€ 425.000"}, {p().WOZwaarde, "€ 410.000"}, {p().OZB, "€ 467"}};
    for (const auto &v : kVelden) {
        auto *edit = qobject_cast<TQDWCustomNumEdit *>(v.veld->GetControl());
        ASSERT_NE(edit, nullptr) << v.tekst;
        // As it reads when the adviser is not typing in it.
        EXPECT_EQ(edit->formatValue(v.veld->GetValue(), false), QString::fromUtf8(v.tekst));
    }
    auto *executiewaarde = qobject_cast<TQDWCustomNumEdit *>(p().Executiewaarde->GetControl());
    ASSERT_NE(executiewaarde, nullptr);
    EXPECT_TRUE(executiewaarde->ShowCurrency()) << "the forced-sale value beside them too";
}

// The lookup's longest message (an unknown postcode whose town is guessed)
// stands whole in the line under the address, on the collateral's page and
// on both parties of the bank guarantee: a cut "vul de straat" tells the
// adviser nothing.
TEST(PostcodeMeldingRuimte, TheLongestMessageStandsWhole)
{
    const QString langste = QStringLiteral("De postcode 3521 AB komt niet voor in de postcodegegevens. Geschatte plaats: "
                                           "'s-Hertogenbosch; vul de straat zelf in.");
    OnderpandViewPlaneT onderpand;
    NatWaarborgBGViewPlaneT garantie;
    for (QWidget *form : {static_cast<QWidget *>(&onderpand.Form()), static_cast<QWidget *>(&garantie.Form())}) {
        form->resize(900, 1000);
        form->show();
        QApplication::processEvents();
        int regels = 0;
        for (QLabel *regel : form->findChildren<QLabel *>()) {
            if (!regel->objectName().startsWith(QLatin1String("lblPostcodeMelding")))
                continue;
            ++regels;
            regel->setText(langste);
            regel->show();
            QApplication::processEvents();
            EXPECT_GE(regel->height(), regel->heightForWidth(regel->width()))
                << form->objectName().toStdString() << " " << regel->objectName().toStdString() << ": "
                << regel->width() << " px wide, " << regel->height() << " px high";
        }
        EXPECT_GT(regels, 0) << form->objectName().toStdString();
        form->hide();
    }
}

TEST_F(OnderpandItemPage, TheBuildingYear)
{
    openPage();
    typeEnVerlaat(*p().VVW, 200000);
    p().Bouwjaar->SetValue(1000);
    EXPECT_EQ(valideer(), QStringList{QStringLiteral("Het bouwjaar moet minimaal 1001 zijn of leeg.")});
    p().Bouwjaar->SetValue(CurrentYear() + 3);
    EXPECT_EQ(valideer(), QStringList{QStringLiteral("Het bouwjaar mag maximaal %1 zijn.").arg(CurrentYear() + 2)});
    p().Bouwjaar->SetValue(CurrentYear() + 2);
    EXPECT_EQ(valideer(), QStringList{});
    p().Bouwjaar->Clear();
    EXPECT_EQ(valideer(), QStringList{}) << "empty without the required-field check";
}

// The collateral's postcode is written as every postcode field writes it:
// four digits, a blank, two capitals ("1234 AB"), however it was stored or
// typed, so the documents find the client's own address in it.
TEST_F(OnderpandItemPage, ThePostcodeIsWrittenInCapitalsWithItsBlank)
{
    onderpand().Postcode.setValue(QStringLiteral("1071xx"));
    openPage();
    EXPECT_EQ(p().Postcode->GetText(), QStringLiteral("1071 XX")) << "a dossier stored without the blank";
    PageWizardT::type(*p().Postcode, QStringLiteral("1234ab"));
    p().Postcode->DoExit();
    EXPECT_EQ(p().Postcode->GetText(), QStringLiteral("1234 AB"));
    // Typed as it is written on a letter.
    t.dialogs.clear();
    PageWizardT::type(*p().Postcode, QStringLiteral("3512 ab"));
    p().Postcode->DoExit();
    EXPECT_EQ(p().Postcode->GetText(), QStringLiteral("3512 AB"));
    EXPECT_FALSE(t.dialogs.texts().contains(OnderpandItemPageControllerT::kPostcodeOngeldig))
        << t.dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(p().PostcodeMelding().Regel().isHidden());
    // A text that is no postcode is said in the line under it, not in a
    // question that would take the keys typed next; leaving the page it
    // keeps the adviser on the postcode.
    PageWizardT::type(*p().Postcode, QStringLiteral("12ab"));
    t.dialogs.clear();
    p().Postcode->DoExit();
    EXPECT_EQ(t.dialogs.texts(), QStringList{});
    EXPECT_FALSE(p().PostcodeMelding().Regel().isHidden());
    EXPECT_EQ(p().PostcodeMelding().Regel().text(), OnderpandItemPageControllerT::kPostcodeOngeldig);
    typeEnVerlaat(*p().VVW, 300000);
    t.dialogs.clear();
    EXPECT_FALSE(t.page<OnderpandItemPageControllerT>()->Validate());
    EXPECT_EQ(t.dialogs.texts(), QStringList{});
    EXPECT_TRUE(p().Form().Controls().find(QStringLiteral("edtPostcode"))->hasFocus());
    EXPECT_EQ(p().PostcodeMelding().Regel().text(), OnderpandItemPageControllerT::kPostcodeOngeldig);
    // Emptied, the postcode has nothing to be said of.
    PageWizardT::type(*p().Postcode, QString());
    p().Postcode->DoExit();
    EXPECT_TRUE(p().PostcodeMelding().Regel().isHidden());
    PageWizardT::type(*p().Plaats, QStringLiteral("amsterdam"));
    p().Plaats->DoExit();
    EXPECT_EQ(p().Plaats->GetText(), QStringLiteral("Amsterdam"));
}

// The address typed key by key as the adviser goes down the page: the
// lookup asks nothing, so no question takes the keys typed after the
// postcode. A known postcode fills an empty street and town; an address
// already on the page stays; what the lookup has to say stands under the
// postcode once postcode and house number are both typed, and once only.
struct AdresGevalT
{
    const char *postcode;
    const char *straatVooraf; // on the page before, in Utrecht ("" for none)
    const char *melding;
    const char *straatNa; // "" when the adviser types "Bouwkavel", Almere
    const char *plaatsNa;
};

class OnderpandMetPostcodes : public OnderpandItemPage
{
public:
    // The shipped postcodes in a folder of the test's own.
    QTemporaryDir fPostcodeMap;
    ScopedPostcodeDatabaseT fPostcodes{PostcodeDatabaseT::install(fPostcodeMap.path())};
};

class OnderpandAdresGetypt : public OnderpandMetPostcodes, public ::testing::WithParamInterface<AdresGevalT>
{
};

TEST_P(OnderpandAdresGetypt, NothingIsAskedAndEveryKeyStays)
{
    const AdresGevalT &geval = GetParam();
    const QString straatVooraf = QString::fromUtf8(geval.straatVooraf);
    if (!straatVooraf.isEmpty()) {
        onderpand().Straat.setValue(straatVooraf);
        onderpand().Plaats.setValue(QStringLiteral("Utrecht"));
    }
    openPage();
    const PageFormControlsT &c = p().Form().Controls();
    const QLabel &regel = p().PostcodeMelding().Regel();
    t.dialogs.clear();
    // Key by key over what stood there, each field left as her tab key
    // leaves it.
    const auto typ = [&c](const char *aNaam, SimpleDataControlAdapterT &anAdapter, const QString &aTekst) {
        auto *edit = c.get<QLineEdit>(QLatin1String(aNaam));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, aTekst);
        anAdapter.DoExit();
    };
    typ("edtPostcode", *p().Postcode, QString::fromUtf8(geval.postcode));
    EXPECT_TRUE(regel.isHidden()) << "nothing is said before the house number";
    typ("edtHuisnummer", *p().Huisnummer, QStringLiteral("12"));
    const QString melding = QString::fromUtf8(geval.melding);
    EXPECT_EQ(regel.isHidden(), melding.isEmpty());
    EXPECT_EQ(regel.text(), melding);
    // With TARVO_PAGES_SCREENSHOT set, the page with its line leaves a picture.
    if (const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !file.isEmpty()) {
        const QString geval = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        const QString naam = QStringLiteral("-o4-postcode-%1.png").arg(geval.section(QLatin1Char('/'), -1));
        t.wizard->View()->resize(1280, 800);
        QApplication::processEvents();
        EXPECT_TRUE(t.wizard->View()->grab().save(QString(file).replace(QStringLiteral(".png"), naam)));
    }
    typ("edtHuisnummerToevoeging", *p().HuisnummerToevoeging, QStringLiteral("bis"));
    const bool zelfTypen = !*geval.straatNa;
    if (zelfTypen) {
        typ("edtStraatnaam", *p().Straatnaam, QStringLiteral("Bouwkavel"));
        typ("edtPlaats", *p().Plaats, QStringLiteral("Almere"));
    }
    typ("edtVVW", *p().VVW, QStringLiteral("400000"));
    // Leaving the address again with the same postcode and number says
    // nothing again.
    const_cast<QLabel &>(regel).hide();
    p().Postcode->DoExit();
    p().Huisnummer->DoExit();
    EXPECT_TRUE(regel.isHidden());

    EXPECT_EQ(t.dialogs.texts(), QStringList{});
    // Typed without its blank, the postcode has it from the field's mask.
    EXPECT_EQ(p().Postcode->GetText(), QString::fromUtf8(geval.postcode).insert(4, u' '));
    EXPECT_EQ(p().Huisnummer->GetText(), QStringLiteral("12"));
    EXPECT_EQ(p().HuisnummerToevoeging->GetText(), QStringLiteral("bis"));
    EXPECT_EQ(p().Straatnaam->GetText(),
              zelfTypen ? QStringLiteral("Bouwkavel") : QString::fromUtf8(geval.straatNa));
    EXPECT_EQ(p().Plaats->GetText(), zelfTypen ? QStringLiteral("Almere") : QString::fromUtf8(geval.plaatsNa));
    EXPECT_EQ(p().VVW->GetValue(), 400000);
}

std::string adresGevalNaam(const ::testing::TestParamInfo<AdresGevalT> &anInfo)
{
    const char *namen[] = {"Onbekend", "AnderAdres", "TweeAdressen", "Gevonden"};
    return namen[anInfo.index];
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, OnderpandAdresGetypt,
    ::testing::Values(
        AdresGevalT{"9999ZZ", "",
                    "De postcode 9999 ZZ komt niet voor in de postcodegegevens: vul straat en plaats zelf in.",
                    "", ""},
        AdresGevalT{"1071XX", "Kerkstraat",
                    "Bij de postcode 1071 XX hoort Museumstraat, Amsterdam; de ingevoerde straat en plaats zijn "
                    "niet aangepast.",
                    "Kerkstraat", "Utrecht"},
        AdresGevalT{"1016GV", "",
                    "Bij de postcode 1016 GV horen twee adressen: Prinsengracht, Amsterdam; Westermarkt, "
                    "Amsterdam. Vul straat en plaats zelf in.",
                    "", ""},
        AdresGevalT{"1071XX", "", "", "Museumstraat", "Amsterdam"}),
    adresGevalNaam);

// What the lookup wrote into the collateral's address is a proposal, as on
// the person page: her first click into the field selects it, so what she
// types replaces it ("ZwolleZwolle" after the town of 8021's digits); after
// that first click the field edits as any other. A street she typed herself
// that the data hold as well stays hers.
struct OnderpandVoorstelT
{
    const char *naam;
    const char *postcode;
    const char *straatVooraf; // typed before the postcode ("" for none)
    const char *veld;         // the field she clicks into
    std::function<void(QLineEdit &, const std::function<void()> &)> na; // after the first click
    const char *verwacht;
};

void PrintTo(const OnderpandVoorstelT &aGeval, std::ostream *aStroom)
{
    *aStroom << aGeval.naam;
}

class OnderpandVoorstel : public OnderpandMetPostcodes, public ::testing::WithParamInterface<OnderpandVoorstelT>
{
public:
    // Typed key by key into the page as it shows, left as her tab key
    // leaves it.
    void typ(const char *aNaam, SimpleDataControlAdapterT &anAdapter, const QString &aTekst)
    {
        auto *edit = p().Form().Controls().get<QLineEdit>(QLatin1String(aNaam));
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, aTekst);
        anAdapter.DoExit();
    }
    // The page shown with postcode and house number typed.
    void adresGetypt(const QString &aPostcode, const QString &aStraat = QString())
    {
        openPage();
        p().Form().window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p().Form().window()));
        if (!aStraat.isEmpty())
            typ("edtStraatnaam", *p().Straatnaam, aStraat);
        typ("edtPostcode", *p().Postcode, aPostcode);
        typ("edtHuisnummer", *p().Huisnummer, QStringLiteral("27"));
    }
};

TEST_P(OnderpandVoorstel, EditsAsAnyFieldOnceEntered)
{
    const OnderpandVoorstelT &geval = GetParam();
    ASSERT_NO_FATAL_FAILURE(adresGetypt(QString::fromUtf8(geval.postcode), QString::fromUtf8(geval.straatVooraf)));
    auto &edit = *p().Form().Controls().get<QLineEdit>(QLatin1String(geval.veld));
    ASSERT_FALSE(edit.text().isEmpty()) << "the lookup filled nothing to click into";
    // Right of the text, where a click would leave the cursor after it.
    const auto klik = [&edit] {
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 4, edit.height() / 2));
    };
    klik();
    geval.na(edit, klik);
    EXPECT_EQ(edit.text(), QString::fromUtf8(geval.verwacht));
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, OnderpandVoorstel,
    ::testing::Values(
        OnderpandVoorstelT{"TheTownOfTheDigitsIsReplaced", "8021AB", "", "edtPlaats",
                           [](QLineEdit &e, const std::function<void()> &) { QTest::keyClicks(&e, "Zwolle"); },
                           "Zwolle"},
        OnderpandVoorstelT{"TheFoundStreetIsReplaced", "1071XX", "", "edtStraatnaam",
                           [](QLineEdit &e, const std::function<void()> &) { QTest::keyClicks(&e, "Paulus Potterstraat"); },
                           "Paulus Potterstraat"},
        OnderpandVoorstelT{"TheFoundTownIsReplaced", "1071XX", "", "edtPlaats",
                           [](QLineEdit &e, const std::function<void()> &) { QTest::keyClicks(&e, "Amstelveen"); },
                           "Amstelveen"},
        OnderpandVoorstelT{"EndKeepsTheTown", "8021AB", "", "edtPlaats",
                           [](QLineEdit &e, const std::function<void()> &) {
                               QTest::keyClick(&e, Qt::Key_End);
                               QTest::keyClicks(&e, "-Zuid");
                           },
                           "Zwolle-Zuid"},
        OnderpandVoorstelT{"ASecondClickPlacesTheCursor", "1071XX", "", "edtStraatnaam",
                           [](QLineEdit &e, const std::function<void()> &klik) {
                               klik();
                               QTest::keyClicks(&e, " 2");
                           },
                           "Museumstraat 2"},
        OnderpandVoorstelT{"HerOwnStreetIsNoProposal", "1071XX", "Museumstraat", "edtStraatnaam",
                           [](QLineEdit &e, const std::function<void()> &) { QTest::keyClicks(&e, " 2"); },
                           "Museumstraat 2"}),
    [](const ::testing::TestParamInfo<OnderpandVoorstelT> &anInfo) { return std::string(anInfo.param.naam); });

// The line that asked her to fill in the street goes once she has typed it
// beside the town the digits gave; it stays while the street is empty.
TEST_F(OnderpandMetPostcodes, TheLineGoesOnceSheHasTypedTheStreet)
{
    openPage();
    const PageFormControlsT &c = p().Form().Controls();
    const QLabel &regel = p().PostcodeMelding().Regel();
    const auto typ = [&c](const char *aNaam, SimpleDataControlAdapterT &anAdapter, const QString &aTekst) {
        auto *edit = c.get<QLineEdit>(QLatin1String(aNaam));
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, aTekst);
        anAdapter.DoExit();
    };
    typ("edtPostcode", *p().Postcode, QStringLiteral("8021AB"));
    typ("edtHuisnummer", *p().Huisnummer, QStringLiteral("27"));
    ASSERT_EQ(p().Plaats->GetText(), QStringLiteral("Zwolle"));
    ASSERT_FALSE(regel.isHidden());
    EXPECT_TRUE(regel.text().contains(QStringLiteral("vul de straat zelf in"))) << regel.text().toStdString();
    typ("edtHuisnummerToevoeging", *p().HuisnummerToevoeging, QStringLiteral("a"));
    EXPECT_FALSE(regel.isHidden()) << "the street is still to be typed";
    typ("edtStraatnaam", *p().Straatnaam, QStringLiteral("Assendorperstraat"));
    EXPECT_TRUE(regel.isHidden());
    EXPECT_EQ(p().Straatnaam->GetText(), QStringLiteral("Assendorperstraat"));
    EXPECT_EQ(p().Plaats->GetText(), QStringLiteral("Zwolle"));
}

// The price limits are yearly figures; 2026 has none, so a home of today
// passes whatever its price.
TEST_F(OnderpandItemPage, NoPriceLimitIn2026)
{
    openPage();
    for (const bool nieuwbouw : {false, true})
        for (const double marktwaarde : {50000.0, 450000.0, 1250000.0}) {
            vink(*p().Nieuwbouw, nieuwbouw);
            typeEnVerlaat(*p().VVW, marktwaarde);
            EXPECT_EQ(valideer(), QStringList{}) << nieuwbouw << " " << marktwaarde;
        }
}

// An office that works with a scheme's price limits sets them in
// LCIJFERS.INI; the messages name the limits it set.
TEST_F(OnderpandItemPage, ThePriceLimitsOfTheFigures)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    QFile lokaal(map.filePath(QStringLiteral("LCIJFERS.INI")));
    ASSERT_TRUE(lokaal.open(QIODevice::WriteOnly));
    lokaal.write("[Cijfers]\r\n_OnderpandMinimumPrijs=95000\r\n_OnderpandMaximumPrijsBestaand=224000\r\n"
                 "_OnderpandMaximumPrijsNieuwbouw=232000\r\n");
    lokaal.close();
    InstellingenObjectT::herlaad(map.path());
    struct Herstel
    {
        ~Herstel() { InstellingenObjectT::vergeet(); }
    } herstel;

    openPage();
    struct GevalT
    {
        bool nieuwbouw;
        double marktwaarde;
        QString melding;
    };
    const GevalT gevallen[] = {
        {false, 94999, QStringLiteral("De minimale prijs van de woning is 95.000 euro.")},
        {false, 95000, QString()},
        {false, 224000, QString()},
        {false, 224001, QStringLiteral("De maximale prijs van een bestaande bouw woning is 224.000 euro.")},
        {true, 232000, QString()},
        {true, 232001, QStringLiteral("De maximale prijs van een nieuwbouw woning is 232.000 euro.")},
    };
    for (const GevalT &g : gevallen) {
        vink(*p().Nieuwbouw, g.nieuwbouw);
        typeEnVerlaat(*p().VVW, g.marktwaarde);
        EXPECT_EQ(valideer(), g.melding.isEmpty() ? QStringList{} : QStringList{g.melding}) << g.marktwaarde;
    }
}

// The request tab follows the chosen valuation service while the
// required-field check is on.
TEST_F(OnderpandItemPage, TheValuationServiceShowsTheRequestTab)
{
    t.open(dmNieuwOnderpand);
    t.wizard->SetRequiredCheck(true);
    t.forward();
    ASSERT_NE(t.page<OnderpandItemPageControllerT>(), nullptr);
    EXPECT_TRUE(p().TaxatieVia->GetVisible());
    EXPECT_TRUE(p().HelpTaxatieVia->GetEnabled());
    kiesTaxatieVia(2); // "NTS"
    EXPECT_TRUE(t.wizard->View()->IsTabVisible(tabNTS));
    kiesTaxatieVia(0); // "Geen taxatie aanvraag"
    EXPECT_FALSE(t.wizard->View()->IsTabVisible(tabNTS));
    t.dialogs.clear();
    p().HelpTaxatieVia->OnClick(p().HelpTaxatieVia);
    EXPECT_EQ(t.dialogs.texts(), QStringList{OnderpandItemPageControllerT::kTaxatieViaHelp});
    // A report makes the request pointless.
    vink(*p().TaxatieRapport);
    EXPECT_FALSE(p().TaxatieVia->GetEnabled());
    EXPECT_TRUE(p().TaxatieVia->IsEmpty());
}

// The valuation service chosen is the calculation's valuation request: it
// is stored there, and shows again when the wizard comes back to the page
// instead of being asked anew.
TEST_F(OnderpandItemPage, TheChosenValuationServiceIsKeptWithTheCalculation)
{
    const auto openO4 = [this] {
        t.open(dmNieuwOnderpand);
        t.wizard->SetRequiredCheck(true);
        t.forward();
        return t.page<OnderpandItemPageControllerT>();
    };
    auto *page = openO4();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(p().TaxatieVia->IsEmpty());
    for (const int via : {2, 0}) { // "NTS", "Geen taxatie aanvraag"
        kiesTaxatieVia(via);
        page->StoreOnderpand();
        HypotheekBerekeningItemDataT *berekening = t.wizard->GetBerekeningItem();
        ASSERT_NE(berekening, nullptr);
        const auto &veld = berekening->Taxatieaanvraag.getTaxatie().TaxatieVia;
        ASSERT_FALSE(veld.isNull()) << via;
        EXPECT_EQ(int(veld.getValue()), via);

        page = openO4();
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(p().TaxatieVia->IsEmpty()) << via;
        EXPECT_EQ(p().TaxatieVia->GetValue(), via);
        EXPECT_EQ(t.wizard->View()->IsTabVisible(tabNTS), via != 0);
    }
}

// Both guarantee boxes: the amount and costs go to the bank-guarantee page,
// which comes next; its order is stored into the property.
TEST_F(OnderpandItemPage, TheFundsGuaranteeBringsTheBankGuaranteePage)
{
    openPage();
    typeEnVerlaat(*p().VVW, 200000);
    vink(*p().Bankgarantie);
    vink(*p().Waarborg);
    EXPECT_TRUE(t.wizard->ForwardEnabled()) << "the bank-guarantee page follows";
    EXPECT_FALSE(p().Bankgarantiebedrag->GetVisible());
    EXPECT_EQ(p().Bankgarantiebedrag->GetValue(), 0);
    EXPECT_EQ(p().BankgarantieKosten->GetValue(), 0);
    t.forward();
    auto *garantie = t.page<NatWaarborgBankgarantiePageControllerT>();
    ASSERT_NE(garantie, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabOnderpand);
    NatWaarborgBGViewPlaneT &g = garantie->Plane();
    // Opened on one property: the guarantee of a new build, 5 %.
    EXPECT_EQ(g.Product->GetValue(), NatWaarborgProduct::kNieuwbouw);
    EXPECT_EQ(g.Garantiebedrag->GetValue(), 10000);
    g.Ingangsdatum->SetValue(Today() + 10);
    g.Partij(0).achternaam->SetText(QStringLiteral("Verkoper"));
    g.Partij(0).postcode->SetText(QStringLiteral("1071XX"));
    g.Partij(0).huisnummer->SetValue(3);
    g.Partij(0).straat->SetText(QStringLiteral("Dorpsstraat"));
    g.Partij(0).woonplaats->SetText(QStringLiteral("Amsterdam"));
    t.forward();
    EXPECT_TRUE(t.leftTheStepOn(tabOnderpand)) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(onderpand().Bankgarantiebedrag.getValue(), 10000);
    EXPECT_DOUBLE_EQ(onderpand().Bankgarantiekosten.getValue(), 250);
    EXPECT_TRUE(onderpand().BankgarantiekostenNotDefault.getValue());
    EXPECT_EQ(onderpand().BankgarantieID.getBankgarantie().Achternaam1.getValue(), QStringLiteral("Verkoper"));
}

// The order's amount and costs belong to the bank-guarantee page: passing
// the property's page again, which stores every change at once in this
// mode, leaves them in the property; without the fund's guarantee the page's
// own proposal is stored again.
TEST_F(OnderpandItemPage, PassingThePropertyAgainKeepsTheOrderedGuarantee)
{
    OnderpandItemDataT &o = onderpand();
    o.VVW.setValue(200000);
    o.Bankgarantie.setValue(true);
    o.BankgarantieWaarborg.setValue(true);
    o.Bankgarantiebedrag.setValue(40000);
    o.BankgarantieNotDefault.setValue(true);
    o.Bankgarantiekosten.setValue(360);
    o.BankgarantiekostenNotDefault.setValue(true);
    openPage();
    EXPECT_FALSE(p().Bankgarantiebedrag->GetVisible());
    EXPECT_EQ(p().Bankgarantiebedrag->GetValue(), 0);
    typeEnVerlaat(*p().VVW, 210000);
    EXPECT_EQ(o.VVW.getValue(), 210000) << "stored at once";
    t.forward();
    ASSERT_NE(t.page<NatWaarborgBankgarantiePageControllerT>(), nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(o.Bankgarantiebedrag.getValue(), 40000);
    EXPECT_TRUE(o.BankgarantieNotDefault.getValue());
    EXPECT_EQ(o.Bankgarantiekosten.getValue(), 360);
    EXPECT_TRUE(o.BankgarantiekostenNotDefault.getValue());

    t.back();
    ASSERT_NE(t.page<OnderpandItemPageControllerT>(), nullptr) << t.dialogs.texts().join('|').toStdString();
    vink(*p().Waarborg, false);
    EXPECT_TRUE(p().Bankgarantiebedrag->GetVisible());
    t.forward();
    ASSERT_TRUE(t.leftTheStepOn(tabOnderpand)) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(o.Bankgarantiebedrag.getValue(), 21000);
    EXPECT_FALSE(o.BankgarantieNotDefault.getValue());
    EXPECT_EQ(o.Bankgarantiekosten.getValue(), 210);
}

} // namespace
