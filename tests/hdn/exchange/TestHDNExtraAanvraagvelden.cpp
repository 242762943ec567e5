// The intermediary organisation's section "WFD" of an exported application:
// the reward choices, both applicants' employments (always three each) and
// the financing breakdown by kind.

#include "hdn/exchange/HDNExtraAanvraagvelden.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace hdn_wfd_test {

namespace {

class WFDTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HypotheekBerekeningItemDataT &b = fDossier.Scenarios.addNew();
        NewDossierDataT::initialiseBerekening(b);
        fDossier.setHuidigeBerekening(&b);
    }

    HypotheekBerekeningItemDataT &berekening() { return *fDossier.getHypotheekBerekening(); }
    AnalyseInkomenDataT &inkomen()
    {
        return fDossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    }

    QDomElement schrijf()
    {
        fDocument = QDomDocument();
        QDomElement wortel = fDocument.createElement(QStringLiteral("OfferteAanvraag"));
        fDocument.appendChild(wortel);
        QDomElement wfd = fDocument.createElement(QStringLiteral("WFD"));
        wortel.appendChild(wfd);
        SchrijfExtraAanvraagvelden(fDocument, wfd, fDossier);
        return wfd;
    }
    // The text at a path of child names below the element.
    static QString tekst(QDomElement anElement, const QStringList &aPad)
    {
        for (const QString &naam : aPad)
            anElement = anElement.firstChildElement(naam);
        return anElement.isNull() ? QStringLiteral("(ontbreekt)") : anElement.text();
    }
    static QList<QDomElement> alle(const QDomElement &anElement, const QString &aNaam)
    {
        QList<QDomElement> lijst;
        for (QDomElement e = anElement.firstChildElement(aNaam); !e.isNull();
             e = e.nextSiblingElement(aNaam))
            lijst << e;
        return lijst;
    }

    NewDossierDataT fDossier;
    QDomDocument fDocument;
};

} // namespace

TEST_F(WFDTest, TheChildrenComeInTheirOrder)
{
    const QDomElement wfd = schrijf();
    QStringList namen;
    for (QDomElement e = wfd.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        namen << e.tagName();
    EXPECT_EQ(namen, QStringList({"Algemeen", "Beloningstelsel", "Hypotheekgever", "Hypotheekgever",
                                  "FinancieringsOpzet"}));
    EXPECT_EQ(tekst(wfd, {"Algemeen", "Verzender"}), QStringLiteral("01 Welke FD"));
    QStringList opzet;
    for (QDomElement e =
             wfd.firstChildElement(QStringLiteral("FinancieringsOpzet")).firstChildElement();
         !e.isNull(); e = e.nextSiblingElement())
        opzet << e.tagName();
    EXPECT_EQ(opzet,
              QStringList({"Onderpand", "Verbouwingskosten", "Boeterente", "Meerwerk",
                           "MeerwerkVolumeVergrotend", "EBV", "NotariskostenHypotheek",
                           "Taxatiekosten", "Afsluitprovisie", "BorgtochtprovisieNHG",
                           "Makelaarscourtage", "Overdrachtsbelasting", "NotariskostenLevering",
                           "Bereidstellingsprovisie", "OverigeFinancieringskosten"}));
}

TEST_F(WFDTest, ASingleApplicantStillGivesTheSecondMortgagorWithThreeEmptyEmployments)
{
    // The client's employments only; the partner has none at all.
    inkomen().LoonInkomensClient.addNew();
    const QDomElement wfd = schrijf();
    const QList<QDomElement> gevers = alle(wfd, QStringLiteral("Hypotheekgever"));
    ASSERT_EQ(gevers.size(), 2);
    EXPECT_EQ(gevers[1].attribute(QStringLiteral("Volgnummer")), QStringLiteral("2"));
    EXPECT_EQ(gevers[1]
                  .firstChildElement(QStringLiteral("RefPartijNAWData"))
                  .attribute(QStringLiteral("IDREF")),
              QStringLiteral("ref3"));
    EXPECT_EQ(gevers[0]
                  .firstChildElement(QStringLiteral("RefPartijNAWData"))
                  .attribute(QStringLiteral("IDREF")),
              QStringLiteral("ref2"));
    for (const QDomElement &gever : gevers) {
        const QList<QDomElement> werk = alle(gever, QStringLiteral("Werksituatie"));
        ASSERT_EQ(werk.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(werk[i].attribute(QStringLiteral("Volgnummer")), QString::number(i + 1));
            for (const char *naam : {"DertiendeMaand", "VeertiendeMaand", "Brutojaarsalaris"})
                EXPECT_EQ(tekst(werk[i], {QString::fromLatin1(naam)}), QStringLiteral("0.00"))
                    << naam;
        }
    }
}

TEST_F(WFDTest, AThirteenthMonthIsTheMonthlyAmountAndAMissingFourteenthIsZero)
{
    inkomen().maakStandaardLoonInkomens();
    InkomenItemDataT &baan = inkomen().LoonInkomensClient.getItems(0);
    baan.Inkomen.setValue(3000.0);
    baan.InkomenTermijn.setValue(1); // a month
    baan.Maand13.setValue(true);
    baan.Maand14.setValue(false);
    InkomenItemDataT &partner = inkomen().LoonInkomensPartner.getItems(2);
    partner.Inkomen.setValue(1250.5);
    partner.InkomenTermijn.setValue(1);
    partner.Maand14.setValue(true);
    const QDomElement wfd = schrijf();
    const QList<QDomElement> gevers = alle(wfd, QStringLiteral("Hypotheekgever"));
    ASSERT_EQ(gevers.size(), 2);
    const QDomElement eerste = gevers[0].firstChildElement(QStringLiteral("Werksituatie"));
    EXPECT_EQ(tekst(eerste, {"DertiendeMaand"}), QStringLiteral("3000.00"));
    EXPECT_EQ(tekst(eerste, {"VeertiendeMaand"}), QStringLiteral("0.00"));
    EXPECT_EQ(tekst(eerste, {"Brutojaarsalaris"}), QStringLiteral("36000.00"));
    const QDomElement derde = alle(gevers[1], QStringLiteral("Werksituatie")).value(2);
    EXPECT_EQ(tekst(derde, {"DertiendeMaand"}), QStringLiteral("0.00"));
    EXPECT_EQ(tekst(derde, {"VeertiendeMaand"}), QStringLiteral("1250.50"));
    EXPECT_EQ(tekst(derde, {"Brutojaarsalaris"}), QStringLiteral("15006.00"));
}

TEST_F(WFDTest, TheRewardChoicesByValue)
{
    const struct
    {
        int match;
        bool overrule;
        int uitbetaling;
        int beloning;
        const char *matchTekst;
        const char *overruleTekst;
        const char *uitbetalingTekst;
        const char *beloningTekst;
    } gevallen[] = {
        {0, true, 1, 2, "01 Complex", "J Ja", "02 Niet Complex", "03 Disagio"},
        {1, false, 0, 1, "02 Niet Complex", "N Nee", "01 Complex", "01 Provisie"},
        {5, false, 7, 0, "", "N Nee", "", "02 Netto"},
        {0, false, 0, 9, "01 Complex", "N Nee", "01 Complex", ""},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.beloning);
        HypotheekBerekeningVervolgItemDataT &v = berekening().getScenariosVervolg();
        v.AdviesMatch.setValue(geval.match);
        v.AdviesmatchOveruleAanwezig.setValue(geval.overrule);
        v.UitbetalingSoort.setValue(geval.uitbetaling);
        v.BeloningVariant.setValue(geval.beloning);
        const QDomElement wfd = schrijf();
        EXPECT_EQ(tekst(wfd, {"Beloningstelsel", "AdviesMatch"}),
                  QString::fromUtf8(geval.matchTekst));
        EXPECT_EQ(tekst(wfd, {"Beloningstelsel", "AdviesOverruleAanwezig"}),
                  QString::fromUtf8(geval.overruleTekst));
        EXPECT_EQ(tekst(wfd, {"Beloningstelsel", "Uitbetaling"}),
                  QString::fromUtf8(geval.uitbetalingTekst));
        EXPECT_EQ(tekst(wfd, {"Beloningstelsel", "BeloningVariant"}),
                  QString::fromUtf8(geval.beloningTekst));
    }
}

TEST_F(WFDTest, TheKindOfFinancingAndItsOwnAmounts)
{
    berekening().Oversluiten.getOversluiten().Boeterente.setValue(4321.5);
    berekening().AankoopNieuwbouw.getNieuwbouw().Meerwerk.setValue(12000.0);
    berekening().AankoopNieuwbouw.getNieuwbouw().VolumeMeerwerk.setValue(3000.0);
    const struct
    {
        int soort;
        const char *onderpand;
        const char *boeterente;
        const char *meerwerk;
        const char *volume;
    } gevallen[] = {
        {1, "01 Aankoop Bestaande bouw", "0.00", "0.00", "0.00"},
        {0, "02 Aankoop Nieuwbouw", "0.00", "12000.00", "3000.00"},
        {4, "03 Oversluiten Hypotheek", "4321.50", "0.00", "0.00"},
        {2, "04 Tweede Hypotheek", "0.00", "0.00", "0.00"},
        {3, "05 Onderhandse Verhoging", "0.00", "0.00", "0.00"},
        {9, "06 Eerste Hypotheek", "0.00", "0.00", "0.00"},
        {5, "", "0.00", "0.00", "0.00"},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.soort);
        berekening().SoortScenario.setValue(geval.soort);
        const QDomElement wfd = schrijf();
        const QDomElement onderpand = wfd.firstChildElement(QStringLiteral("FinancieringsOpzet"))
                                          .firstChildElement(QStringLiteral("Onderpand"));
        ASSERT_FALSE(onderpand.isNull());
        EXPECT_EQ(onderpand.text(), QString::fromUtf8(geval.onderpand));
        EXPECT_EQ(tekst(wfd, {"FinancieringsOpzet", "Boeterente"}),
                  QString::fromUtf8(geval.boeterente));
        EXPECT_EQ(tekst(wfd, {"FinancieringsOpzet", "Meerwerk"}),
                  QString::fromUtf8(geval.meerwerk));
        EXPECT_EQ(tekst(wfd, {"FinancieringsOpzet", "MeerwerkVolumeVergrotend"}),
                  QString::fromUtf8(geval.volume));
    }
}

TEST_F(WFDTest, TheCostsComeFromTheFinancingOfTheKind)
{
    berekening().AankoopBestaandeBouw.getBestaandeBouw().Taxatiekosten.setValue(695.0);
    berekening().AankoopBestaandeBouw.getBestaandeBouw().Overdrachtsbelasting.setValue(4000.0);
    berekening().SoortScenario.setValue(ssAankoopBestaandeBouw);
    QDomElement wfd = schrijf();
    EXPECT_EQ(tekst(wfd, {"FinancieringsOpzet", "Taxatiekosten"}), QStringLiteral("695.00"));
    EXPECT_EQ(tekst(wfd, {"FinancieringsOpzet", "Overdrachtsbelasting"}),
              QStringLiteral("4000.00"));
    // A second mortgage reads its own financing: none of the purchase's costs.
    berekening().SoortScenario.setValue(ssTweedeHypotheek);
    wfd = schrijf();
    EXPECT_EQ(tekst(wfd, {"FinancieringsOpzet", "Overdrachtsbelasting"}), QStringLiteral("0.00"));
}

} // namespace hdn_wfd_test
