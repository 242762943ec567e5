// Which policy a document describes: the document-subject dialog with its
// kind words and position suffixes, the three choice helpers over the
// generator's policy lists, and the dialog's warning.

#include "GeneratorTestSupport.h"

#include "model/ModelAOV.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/documents/comparison/VerzekeringUitvoerKeuze.h"
#include "reports/generator/advice/DocumentOnderwerp.h"
#include "reports/generator/advice/PolisKeuze.h"
#include "ui/controls/FormRunner.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace generator_test;

// A product module that only tells its name.
class OnderwerpModuleT : public VerzekeringBlackboxT
{
public:
    explicit OnderwerpModuleT(QString aNaam) : fNaam(std::move(aNaam)) {}
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT info;
        info.naam = fNaam;
        return info;
    }

private:
    QString fNaam;
};

// What the dialog showed, and the answer scripted for it.
struct OnderwerpDialoogT
{
    int kies = 0;          // the item to pick
    bool eerstLeeg = false; // press Ok once without a choice first
    int getoond = 0;
    QString document{};
    QString titel{};
    QString waarschuwing{};
    bool waarschuwingZichtbaar = false;
    bool blijftOpen = false;
    QStringList items{};
};

class DocumentOnderwerpTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        opname.diensten.MaakVerzekeringModule = [](const QString &aCode) -> std::unique_ptr<VerzekeringBlackboxT> {
            if (aCode == QLatin1String("ONBEKEND"))
                return nullptr;
            return std::make_unique<OnderwerpModuleT>(QStringLiteral("Polis ") + aCode);
        };
        opname.diensten.BeleggingsProductNaam = [](const QString &aCode) {
            return QStringLiteral("Rekening ") + aCode;
        };
        generator = opname.generator(QStringLiteral("Aanvraag.dotx"), *dossier, &advies());
    }

    // Runs aKies with the dialog scripted by d.
    template <class F> int metDialoog(OnderwerpDialoogT &d, F aKies)
    {
        ScopedFormRunnerT runner([&](QDialog &aForm) {
            auto &form = dynamic_cast<TfrmVerzekeringUitvoerKeuze &>(aForm);
            ++d.getoond;
            d.document = form.lblDocument->text();
            d.titel = form.rgKeuzes->title();
            for (QRadioButton *knop : form.rgKeuzes->findChildren<QRadioButton *>())
                d.items << knop->text();
            form.show();
            if (d.eerstLeeg) {
                form.btnOK->click();
                d.waarschuwing = form.lblWarning->text();
                d.waarschuwingZichtbaar = !form.lblWarning->isHidden();
                d.blijftOpen = form.isVisible();
            }
            form.setItemIndex(d.kies);
            form.btnOK->click();
            return form.result();
        });
        return aKies();
    }

    GeneratorOpnameT opname{{}};
    std::unique_ptr<ReportGeneratorT> generator;
};

TEST(DocumentOnderwerpTeksten, KindWordsAndPositionSuffixesAsRows)
{
    struct GevalT
    {
        OnderwerpSoortT soort;
        int positie;
        const char *achtervoegsel;
    };
    const GevalT gevallen[] = {
        {OnderwerpSoortT::Verzekering, 0, ", losse verzekering"},
        {OnderwerpSoortT::Verzekering, 1, ", behorende bij leningdeel 1"},
        {OnderwerpSoortT::Verzekering, 5, ", behorende bij leningdeel 5"},
        {OnderwerpSoortT::Verzekering, 6, ", losse verzekering 1 om tekort op te lossen"},
        {OnderwerpSoortT::Verzekering, 7, ", losse verzekering 2 om tekort op te lossen"},
        {OnderwerpSoortT::Beleggingsrekening, 0, ", losse beleggingsrekening"},
        {OnderwerpSoortT::Beleggingsrekening, 3, ", behorende bij leningdeel 3"},
        {OnderwerpSoortT::Woonlastenbeschermer, 0, ", meegefinancieerde koopsom van AOV-polis 1"},
        {OnderwerpSoortT::Woonlastenbeschermer, 1, ", meegefinancieerde koopsom van AOV-polis 2"},
        {OnderwerpSoortT::Woonlastenbeschermer, 2, ", losse AOV-polis 1"},
        {OnderwerpSoortT::Woonlastenbeschermer, 3, ", losse AOV-polis 2"},
        {OnderwerpSoortT::Verzekering, 8, ""},
        {OnderwerpSoortT::Verzekering, -1, ""},
    };
    for (const GevalT &g : gevallen)
        EXPECT_EQ(OnderwerpPositieAchtervoegsel(g.soort, g.positie), QString::fromUtf8(g.achtervoegsel))
            << int(g.soort) << "/" << g.positie;

    EXPECT_EQ(OnderwerpKeuzeTitel(OnderwerpSoortT::Woonlastenbeschermer),
              QStringLiteral(" Kies de gewenste Woonlastenbeschermer waarvoor het document gegenereerd moet worden "));
    EXPECT_EQ(OnderwerpWaarschuwing(OnderwerpSoortT::Beleggingsrekening),
              QStringLiteral(" Er moet een beleggingsrekening worden gekozen ! "));
    EXPECT_EQ(OnderwerpDocumentLabel(QStringLiteral("Offerte")), QStringLiteral("Document - Offerte"));
}

TEST_F(DocumentOnderwerpTest, AtMostOneCandidateIsTakenWithoutADialog)
{
    struct GevalT
    {
        QStringList kandidaten;
        int verwacht;
    };
    const GevalT gevallen[] = {
        {{"", "", "", "A", "", ""}, 3},
        {{"", "", "", "", "", ""}, 0},
        {{}, 0},
        // A candidate beyond the highest index does not count.
        {{"A", "", "", "", "", "", "B"}, 0},
    };
    for (const GevalT &g : gevallen) {
        ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Accepted); });
        EXPECT_EQ(ChooseDocumentSubject(*generator, g.kandidaten, 5, OnderwerpSoortT::Verzekering), g.verwacht);
        EXPECT_TRUE(runner.shown().isEmpty());
    }
}

TEST_F(DocumentOnderwerpTest, TwoInsurancesAreOfferedByProductNameAndPosition)
{
    const QStringList kandidaten{"TESTA", "", "TESTB", "", "", ""};
    for (int kies : {0, 1}) {
        OnderwerpDialoogT d{kies};
        const int positie = metDialoog(d, [&] {
            return ChooseDocumentSubject(*generator, kandidaten, 5, OnderwerpSoortT::Verzekering);
        });
        EXPECT_EQ(positie, kies == 0 ? 0 : 2);
        EXPECT_EQ(d.getoond, 1);
        EXPECT_EQ(d.document, QStringLiteral("Document - Document"));
        EXPECT_EQ(d.titel,
                  QStringLiteral(" Kies de gewenste verzekering waarvoor het document gegenereerd moet worden "));
        EXPECT_EQ(d.items, (QStringList{QStringLiteral("Polis TESTA, losse verzekering"),
                                        QStringLiteral("Polis TESTB, behorende bij leningdeel 2")}));
    }
}

TEST_F(DocumentOnderwerpTest, ItemsByKind)
{
    struct GevalT
    {
        OnderwerpSoortT soort;
        QStringList kandidaten;
        QStringList items;
    };
    const GevalT gevallen[] = {
        {OnderwerpSoortT::Woonlastenbeschermer,
         {"", "Woonlastenbeschermer Basis", "", "Woonlastenbeschermer Plus", "", ""},
         {"Woonlastenbeschermer Basis, meegefinancieerde koopsom van AOV-polis 2",
          "Woonlastenbeschermer Plus, losse AOV-polis 2"}},
        {OnderwerpSoortT::Beleggingsrekening,
         {"", "BEL1", "", "", "BEL4", ""},
         {"Rekening BEL1, behorende bij leningdeel 1", "Rekening BEL4, behorende bij leningdeel 4"}},
        // A code without a product module is shown as itself.
        {OnderwerpSoortT::Verzekering,
         {"", "ONBEKEND", "", "", "", "", "ORV", ""},
         {"ONBEKEND, behorende bij leningdeel 1", "Polis ORV, losse verzekering 1 om tekort op te lossen"}},
    };
    for (const GevalT &g : gevallen) {
        OnderwerpDialoogT d{1};
        const int positie = metDialoog(d, [&] {
            return ChooseDocumentSubject(*generator, g.kandidaten, int(g.kandidaten.size()) - 1, g.soort);
        });
        EXPECT_EQ(d.items, g.items);
        EXPECT_EQ(positie, OnderwerpPosities(g.kandidaten, int(g.kandidaten.size()) - 1).at(1));
    }
}

TEST_F(DocumentOnderwerpTest, OkWithoutAChoiceWarnsAndTheDialogStays)
{
    OnderwerpDialoogT d{1, true};
    const int positie = metDialoog(d, [&] {
        return ChooseDocumentSubject(*generator, {"A", "B", "", "", "", ""}, 5, OnderwerpSoortT::Verzekering);
    });
    EXPECT_EQ(d.waarschuwing, QStringLiteral(" Er moet een verzekering worden gekozen ! "));
    EXPECT_TRUE(d.waarschuwingZichtbaar);
    EXPECT_TRUE(d.blijftOpen);
    EXPECT_EQ(positie, 1);
}

TEST_F(DocumentOnderwerpTest, AClosedDialogWithoutAChoiceTakesTheLastCandidate)
{
    ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Rejected); });
    EXPECT_EQ(ChooseDocumentSubject(*generator, {"A", "", "B", "", "", ""}, 5, OnderwerpSoortT::Verzekering), 2);
}

TEST(VerzekeringUitvoerKeuzeWaarschuwing, TheWarningHidesAgainWhenItsTimerRunsOut)
{
    TfrmVerzekeringUitvoerKeuze form;
    form.setKeuzes(QStringLiteral("Keuze"), {QStringLiteral("A"), QStringLiteral("B")});
    form.show();
    form.btnOK->click();
    ASSERT_FALSE(form.lblWarning->isHidden());
    EXPECT_TRUE(form.tmrWarning->isActive());
    EXPECT_TRUE(form.tmrWarning->isSingleShot());
    form.tmrWarningTimer(); // what the timer does when it runs out
    EXPECT_TRUE(form.lblWarning->isHidden());
    EXPECT_TRUE(form.isVisible());
}

// ---- The choice helpers

TEST_F(DocumentOnderwerpTest, MixedPoliciesWithAnEmptyProductAreNoCandidates)
{
    GemengdeVerzekeringDataT een, drie;
    een.Product.setValue(QStringLiteral("KAP1"));
    const std::array<GemengdeVerzekeringDataT *, 6> lijst{nullptr, &een, nullptr, &drie, nullptr, nullptr};
    ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Accepted); });
    EXPECT_EQ(ChooseGemengdeVerzekering(*generator, lijst, 5), 1);
    const std::array<GemengdeVerzekeringDataT *, 6> leeg{};
    EXPECT_EQ(ChooseGemengdeVerzekering(*generator, leeg, 5), 0);
    EXPECT_TRUE(runner.shown().isEmpty());
}

TEST_F(DocumentOnderwerpTest, TermLifePoliciesAtZeroAndSixOfferTwoItems)
{
    RisicoVerzekeringDataT los, gat;
    los.Product.setValue(QStringLiteral("ORVA"));
    gat.Product.setValue(QStringLiteral("ORVB"));
    const std::array<RisicoVerzekeringDataT *, 8> lijst{&los, nullptr, nullptr, nullptr, nullptr, nullptr, &gat, nullptr};
    for (const auto &[kies, verwacht] : {std::pair{0, 0}, std::pair{1, 6}}) {
        OnderwerpDialoogT d{kies};
        EXPECT_EQ(metDialoog(d, [&] { return ChooseRisicoVerzekering(*generator, lijst, 7); }), verwacht);
        EXPECT_EQ(d.items, (QStringList{QStringLiteral("Polis ORVA, losse verzekering"),
                                        QStringLiteral("Polis ORVB, losse verzekering 1 om tekort op te lossen")}));
    }
}

TEST_F(DocumentOnderwerpTest, IncomeProtectionIsOfferedByItsProductsName)
{
    AOVDataT koopsom, los;
    koopsom.Product.setValue(8);
    los.Product.setValue(8);
    const std::array<AOVDataT *, 6> lijst{&koopsom, nullptr, &los, nullptr, nullptr, nullptr};
    OnderwerpDialoogT d{1};
    EXPECT_EQ(metDialoog(d, [&] { return ChooseAOVPolis(*generator, lijst, 5); }), 2);
    const QString naam = koopsom.Product.getDisplayName();
    ASSERT_FALSE(naam.isEmpty());
    EXPECT_EQ(d.items, (QStringList{naam + QStringLiteral(", meegefinancieerde koopsom van AOV-polis 1"),
                                    naam + QStringLiteral(", losse AOV-polis 1")}));
}

TEST_F(DocumentOnderwerpTest, TheCallerFillingTheVariablesTakesTheHighestPolicyWithoutAsking)
{
    GemengdeVerzekeringDataT een, drie;
    een.Product.setValue(QStringLiteral("KAP1"));
    drie.Product.setValue(QStringLiteral("KAP3"));
    const std::array<GemengdeVerzekeringDataT *, 6> lijst{nullptr, &een, nullptr, &drie, nullptr, nullptr};
    ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Accepted); });
    generator->PFAMode = true;
    EXPECT_EQ(KiesGerapporteerdePolis(*generator, std::span<GemengdeVerzekeringDataT *const>(lijst)), 3);
    EXPECT_TRUE(runner.shown().isEmpty());
}

} // namespace
