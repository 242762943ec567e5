// The savings check's main page BESP.1 and its process in the advice wizard
// on a real dossier: which pages follow the choices, the yearly costs,
// savings, totals and percentages, the solar row (a loss keeps its sign),
// the two refusals and what a return to the page shows.

#include "tests/pages/PageTestSupport.h"

#include "model/BespaarRapport.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLosseProducten.h"
#include "model/ModelUitgaven.h"
#include "modules/savingscheck/BesparenProcess.h"
#include "modules/savingscheck/BesparenSpecificatie.h"

#include <QLabel>

namespace {

using page_test::PageWizardT;

constexpr int dmBesparenMode = 8;

// A page for a later slot: records what it is handed and gives back the
// savings-report text with one value changed.
class ProefPaginaT : public WizardPageControllerT, public BesparenPaginaT
{
public:
    explicit ProefPaginaT(QString aCode) : fCode(std::move(aCode)) {}
    void Laad(const BesparenPaginaDataT &aData) override
    {
        ++geladen;
        rapport = aData.rapport;
        partner = aData.heeftPartner;
    }
    QString Bewaar() override
    {
        BespaarRapportXML r;
        r.FromXML(rapport);
        r.SetValue(35, fCode);
        return r.ToXML();
    }
    int geladen = 0;
    QString rapport;
    bool partner = false;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        return std::make_unique<WizardPageViewT>(std::make_unique<ViewPlaneT>(new TbaseForm, true, fCode));
    }

private:
    QString fCode;
};

const char *const kCodes[kBesparenSlots] = {"BESP.1", "BESP.2", "BR.h", "BR.wv", "BR.a",
                                            "BR.m",   "BR.tp",  "BR.GD", "BP.1", "BP.2"};

class Besparen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            auto proces = std::make_unique<BesparenProcessControllerT>();
            for (int slot = 1; slot < kBesparenSlots; ++slot) {
                auto pagina = std::make_unique<ProefPaginaT>(QString::fromLatin1(kCodes[slot]));
                paginas[slot] = pagina.get();
                proces->Plaats(BesparenSlotT(slot), std::move(pagina));
            }
            this->proces = proces.get();
            aSituatie.AddTab(tabBesparen, std::move(proces));
        };
    }

    BesparenPageControllerT *open()
    {
        w.openAndEnter(dmBesparenMode);
        return hoofd();
    }
    BesparenPageControllerT *hoofd() const { return w.page<BesparenPageControllerT>(); }
    QString huidigeCode() const
    {
        for (int slot = 1; slot < kBesparenSlots; ++slot)
            if (w.wizard->CurrentPage() == paginas[slot])
                return QString::fromLatin1(kCodes[slot]);
        return hoofd() ? QStringLiteral("BESP.1") : QString();
    }
    // The pages visited going forward from the main page until the step
    // is left (the savings tab is the dossier's last step in this mode, so
    // forward from the last page stays there and asks to close).
    QStringList vooruit()
    {
        QStringList bezocht;
        for (int i = 0; i < kBesparenSlots; ++i) {
            w.forward();
            const QString code = huidigeCode();
            if (code.isEmpty() || code == QLatin1String("BESP.1") || bezocht.value(bezocht.size() - 1) == code)
                break;
            bezocht << code;
        }
        return bezocht;
    }
    BespaarRapportXML rapport() const
    {
        BespaarRapportXML r;
        r.FromXML(w.dossier().Besparingen.getItems(0).BespaarRapportXML.getValue());
        return r;
    }
    void zetRapport(const BespaarRapportXML &aRapport)
    {
        if (w.dossier().Besparingen.getCount() == 0)
            w.dossier().Besparingen.addNew();
        w.dossier().Besparingen.getItems(0).BespaarRapportXML.setValue(aRapport.ToXML());
    }
    static QString tekst(CaptionControlAdapterT *aLabel) { return aLabel->GetCaption(); }

    PageWizardT w;
    BesparenProcessControllerT *proces = nullptr;
    std::array<ProefPaginaT *, kBesparenSlots> paginas{};
};

// Cost-row indexes of the page.
constexpr int kInboedel = 0, kAV = 1, kAuto = 5, kZorg = 7, kTV = 9;

} // namespace

TEST_F(Besparen, NewDossierGetsASavingsItemAndShowsNoTick)
{
    BesparenPageControllerT *p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(w.wizard->View()->GetSelectedTab(), tabBesparen);
    EXPECT_EQ(w.dossier().Besparingen.getCount(), 1);
    auto &v = p->Plane();
    EXPECT_FALSE(v.chkbxZonnepanelen->GetValue());
    EXPECT_FALSE(v.chkbxKostenLasten->GetValue());
    EXPECT_FALSE(v.grpRapport->GetVisible());
    EXPECT_FALSE(v.edtBespBankpakketten->GetVisible());
}

TEST_F(Besparen, CarChosenShowsCarAndDocumentPagesOnly)
{
    open();
    auto &v = hoofd()->Plane();
    PageWizardT::tick(*v.chkbxKostenLasten, true);
    EXPECT_TRUE(v.grpRapport->GetVisible());
    PageWizardT::tick(*v.Rijen[kAuto].vink, true);
    EXPECT_TRUE(w.dossier().BesparenSpecificatie.getValue());
    EXPECT_EQ(rapport().getWhole(136), 1);
    EXPECT_EQ(vooruit(), QStringList({"BR.a", "BR.GD"}));
    // The report pages were handed the text and their text came back.
    EXPECT_EQ(paginas[4]->geladen, 1);
    EXPECT_TRUE(paginas[4]->rapport.contains(QStringLiteral("<Auto>1</Auto>")));
    EXPECT_EQ(rapport().getText(35), QStringLiteral("BR.GD"));
}

TEST_F(Besparen, HealthAloneShowsTheEnergyPage)
{
    open();
    auto &v = hoofd()->Plane();
    PageWizardT::tick(*v.chkbxKostenLasten, true);
    PageWizardT::tick(*v.Rijen[kZorg].vink, true);
    EXPECT_EQ(vooruit(), QStringList({"BR.tp", "BR.GD"}));
}

TEST_F(Besparen, EveryChoiceShowsItsPages)
{
    open();
    auto &v = hoofd()->Plane();
    PageWizardT::tick(*v.chkbxZonnepanelen, true);
    PageWizardT::tick(*v.chkbxBankpakketten, true);
    PageWizardT::tick(*v.chkbxBankpakkettenZakelijk, true);
    PageWizardT::tick(*v.chkbxKostenLasten, true);
    PageWizardT::tick(*v.chkbxWonen, true);
    PageWizardT::tick(*v.Rijen[kInboedel].vink, true);
    PageWizardT::tick(*v.Rijen[kAV].vink, true);
    PageWizardT::tick(*v.Rijen[6].vink, true);
    PageWizardT::tick(*v.Rijen[kTV].vink, true);
    PageWizardT::tick(*v.Rijen[kAuto].vink, true);
    EXPECT_EQ(vooruit(), QStringList({"BESP.2", "BR.h", "BR.wv", "BR.a", "BR.m", "BR.tp", "BR.GD", "BP.1", "BP.2"}));
}

TEST_F(Besparen, YearlyCostsSavingsAndPercentage)
{
    BespaarRapportXML r;
    r.SetValue(37, 50.0);
    r.SetValue(146, 0); // "Maand"
    r.SetValue(56, 300.0);
    r.SetValue(147, 3); // "Jaar"
    r.SetValue(136, 1);
    zetRapport(r);
    w.dossier().BesparenSpecificatie.setValue(true);
    auto &v = open()->Plane();
    EXPECT_DOUBLE_EQ(v.Rijen[kAuto].huidig->GetValue(), 900.0);
    EXPECT_TRUE(v.Rijen[kAuto].huidig->GetVisible());
    EXPECT_DOUBLE_EQ(v.edtTotKostenLasten->GetValue(), 900.0);
    PageWizardT::type(*v.Rijen[kAuto].besparing, 90);
    EXPECT_DOUBLE_EQ(v.Rijen[kAuto].nieuw->GetValue(), 810.0);
    EXPECT_FALSE(v.Rijen[kAuto].nieuw->GetEnabled());
    EXPECT_DOUBLE_EQ(v.edtBespKostenLasten->GetValue(), 90.0);
    EXPECT_DOUBLE_EQ(v.edtNieuwKostenLasten->GetValue(), 810.0);
    EXPECT_EQ(tekst(v.lblPercKostenLasten), QStringLiteral("10%"));
    // Stored at once, in the Dutch format.
    EXPECT_EQ(rapport().getText(306), QStringLiteral("90"));
    EXPECT_EQ(rapport().getText(307), QStringLiteral("810"));
    EXPECT_EQ(rapport().getText(292), QStringLiteral("90"));
}

TEST_F(Besparen, YearlyAmountRules)
{
    EXPECT_EQ(BesparenPageControllerT::getJaarbedrag(QStringLiteral("50"), -1), 0.0);
    EXPECT_EQ(BesparenPageControllerT::getJaarbedrag(QString(), 0), 0.0);
    EXPECT_EQ(BesparenPageControllerT::getJaarbedrag(QStringLiteral("12,5"), 1), 50.0);
    EXPECT_EQ(BesparenPageControllerT::getJaarbedrag(QStringLiteral("10"), 2), 20.0);
    EXPECT_EQ(BesparenPageControllerT::getJaarbedrag(QStringLiteral("10"), 4), 0.0);

    const auto &tv = BesparenKostenRijen()[kTV];
    BespaarRapportXML r;
    r.SetValue(84, 60.0);
    r.SetValue(155, 0);
    r.SetValue(85, 20.0);
    r.SetValue(156, 0);
    EXPECT_DOUBLE_EQ(BesparenPageControllerT::JaarkostenVan(r, tv), 720.0);
    r.SetValue(84, QString());
    r.SetValue(86, 100.0);
    r.SetValue(157, 3);
    EXPECT_DOUBLE_EQ(BesparenPageControllerT::JaarkostenVan(r, tv), 340.0);
    // A monthly premium without a term counts 0.
    BespaarRapportXML auto_;
    auto_.SetValue(37, 50.0);
    EXPECT_DOUBLE_EQ(BesparenPageControllerT::JaarkostenVan(auto_, BesparenKostenRijen()[kAuto]), 0.0);
    EXPECT_EQ(BesparenPageControllerT::PercentageTekst(1, 8), QStringLiteral("12,5%"));
    EXPECT_EQ(BesparenPageControllerT::PercentageTekst(5, 0), QStringLiteral("0%"));
}

TEST_F(Besparen, SolarRowKeepsTheSignOfALoss)
{
    w.dossier().ZonnePanelenSpecificatie.setValue(true);
    w.dossier().Besparingen.addNew();
    auto &item = w.dossier().Besparingen.getItems(0);
    item.BesparingZonnepanelen.setValue(QStringLiteral("-1200"));
    item.LooptijdInMnd.setValue(120);
    w.hs().UitgavenGegevens.getAnalyseUitgaven().Electriciteit.setValue(1000);
    auto &v = open()->Plane();
    EXPECT_TRUE(v.edtBespZonnepanelen->GetVisible());
    EXPECT_DOUBLE_EQ(v.edtBespZonnepanelen->GetValue(), -120.0);
    EXPECT_DOUBLE_EQ(v.edtNieuwZonnepanelen->GetValue(), 1120.0);
    EXPECT_EQ(tekst(v.lblPercZonnepanelen), QStringLiteral("-12%"));
}

TEST_F(Besparen, SolarWithoutElectricityCost)
{
    w.dossier().ZonnePanelenSpecificatie.setValue(true);
    w.dossier().Besparingen.addNew();
    auto &item = w.dossier().Besparingen.getItems(0);
    item.BesparingZonnepanelen.setValue(QStringLiteral("2400"));
    item.LooptijdInMnd.setValue(120);
    w.hs().UitgavenGegevens.getAnalyseUitgaven().Electriciteit.setValue(0);
    auto &v = open()->Plane();
    EXPECT_DOUBLE_EQ(v.edtBespZonnepanelen->GetValue(), 240.0);
    EXPECT_DOUBLE_EQ(v.edtNieuwZonnepanelen->GetValue(), 0.0);
    EXPECT_EQ(tekst(v.lblPercZonnepanelen), QStringLiteral("n.v.t."));
}

TEST_F(Besparen, HomeGroupNeedsAPartAndAPackageTerm)
{
    open();
    auto &v = hoofd()->Plane();
    PageWizardT::tick(*v.chkbxKostenLasten, true);
    PageWizardT::tick(*v.chkbxWonen, true);
    EXPECT_TRUE(v.Rijen[kInboedel].vink->GetEnabled());
    w.forward();
    EXPECT_EQ(w.dialogs.texts().value(0), QStringLiteral("U dient nog een van de onderdelen van Wonen aan te vinken."));
    EXPECT_EQ(hoofd(), w.wizard->CurrentPage());
    w.dialogs.clear();
    PageWizardT::tick(*v.Rijen[kAV].vink, true);
    PageWizardT::type(*v.edtPremieWoonpakket, 300);
    w.forward();
    EXPECT_EQ(w.dialogs.texts().value(0), QStringLiteral("U dient nog het termijn van de pakketpremie in te vullen."));
    EXPECT_EQ(hoofd(), w.wizard->CurrentPage());
    w.dialogs.clear();
    PageWizardT::choose(*v.cmbxTermijnWoonpakket, QStringLiteral("Jaar"));
    EXPECT_EQ(rapport().getIndex(150), 3);
    // Unticking "Wonen" unticks and disables its parts and clears the premium.
    PageWizardT::tick(*v.chkbxWonen, false);
    EXPECT_FALSE(v.Rijen[kAV].vink->GetValue());
    EXPECT_FALSE(v.Rijen[kAV].vink->GetEnabled());
    EXPECT_TRUE(v.edtPremieWoonpakket->IsEmpty());
    EXPECT_EQ(rapport().getWhole(78), 0);
    EXPECT_EQ(vooruit(), QStringList({"BR.GD"}));
}

TEST_F(Besparen, ReturningShowsStoredSavingsRecomputedCostsAndDates)
{
    BespaarRapportXML r;
    r.SetValue(209, 25.0);
    r.SetValue(210, 0); // contents 25 a month: 300 a year
    r.SetValue(103, 60.0);
    r.SetValue(151, 3);
    r.SetValue(273, QStringLiteral("01-03-2026"));
    r.SetValue(261, QStringLiteral("15-04-2026"));
    r.SetValue(274, QStringLiteral("02-03-2026"));
    zetRapport(r);
    open();
    auto &v = hoofd()->Plane();
    PageWizardT::tick(*v.chkbxKostenLasten, true);
    PageWizardT::tick(*v.chkbxWonen, true);
    PageWizardT::tick(*v.Rijen[kInboedel].vink, true);
    PageWizardT::tick(*v.Rijen[kAV].vink, true);
    PageWizardT::type(*v.Rijen[kInboedel].besparing, 30);
    PageWizardT::choose(*v.cmbxTermijnWoonpakket, QStringLiteral("Jaar"));
    w.forward(); // to BR.h
    ASSERT_EQ(huidigeCode(), QStringLiteral("BR.h"));
    // The house page changed the contents premium.
    BespaarRapportXML gewijzigd = rapport();
    gewijzigd.SetValue(209, 30.0);
    zetRapport(gewijzigd);
    paginas[2]->rapport = gewijzigd.ToXML();
    w.back();
    ASSERT_EQ(hoofd(), w.wizard->CurrentPage());
    EXPECT_DOUBLE_EQ(v.Rijen[kInboedel].huidig->GetValue(), 360.0);
    EXPECT_DOUBLE_EQ(v.Rijen[kInboedel].besparing->GetValue(), 30.0);
    EXPECT_DOUBLE_EQ(v.Rijen[kInboedel].nieuw->GetValue(), 330.0);
    EXPECT_EQ(tekst(v.Rijen[kInboedel].datum), QStringLiteral("Aangepast op 15-04-2026"));
    EXPECT_EQ(tekst(v.Rijen[kAV].datum), QStringLiteral("Eerste aanpassing op 02-03-2026"));
    // The home package defaults to the parts' current costs.
    EXPECT_DOUBLE_EQ(v.edtPremieWoonpakket->GetValue(), 420.0);
    EXPECT_DOUBLE_EQ(v.edtTotKostenLasten->GetValue(), 420.0);
    EXPECT_EQ(tekst(v.lblPercKostenLasten), QStringLiteral("7,1%"));
}

TEST_F(Besparen, TabJumpGoesToTheMainPageOnly)
{
    w.dossier().BesparenSpecificatie.setValue(true);
    w.openOnTab(dmBesparenMode, tabBesparen);
    ASSERT_NE(hoofd(), nullptr);
    w.wizard->SetTabJumpMode(true);
    EXPECT_FALSE(proces->SlaOver(BesparenSlotT::Specificatie));
    for (int slot = 1; slot < kBesparenSlots; ++slot)
        EXPECT_TRUE(proces->SlaOver(BesparenSlotT(slot))) << kCodes[slot];
    w.wizard->SetTabJumpMode(false);
    EXPECT_FALSE(proces->SlaOver(BesparenSlotT::RapportAanmaken));
    EXPECT_TRUE(proces->SlaOver(BesparenSlotT::RapportAuto));
}
