// The client profiles: their fields in the order of the questionnaire, what a
// new profile holds, the marital status page 1 writes, the owners and model
// XML, and the mapping of every field to the column of its name.

#include "core/model/ModelXml.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBerekeningItemBuren.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "tests/model/ProductModelTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace product_model_test;

namespace {

struct VeldVolgordeT
{
    const char *klasse;
    std::function<std::unique_ptr<DataObjectT>()> maak;
    QStringList namen;
};

template <class T> std::unique_ptr<DataObjectT> maak() { return std::make_unique<T>(); }

const VeldVolgordeT kVolgorden[] = {
    {"KlantProfielNewDataT", maak<KlantProfielNewDataT>, {
        "BurgerlijkeStaat", "KlantProfielOn", "KlantProfielKeuze", "LidKHB", "LidGIDI", "LidGHF", "Algemeen",
        "Doelstellingen", "Inkomensvoorzieningen", "Risicobereidheid", "Hypotheken1", "Hypotheken2",
        "Vermogensopbouw", "Arbeidsongeschiktheid", "Pensioen", "Nabestaanden", "Werkloosheid", "Dynamisch1",
        "Dynamisch2", "Dynamisch3", "Algemeen1Vraag1", "Algemeen1Vraag2", "Algemeen1Vraag2a", "Algemeen1Vraag3",
        "Algemeen1Vraag3a", "Algemeen1Vraag4", "Algemeen1Vraag4a", "Algemeen1Vraag5", "DoelstellingVraag1",
        "DoelstellingVraag1a", "DoelstellingVraag2_1", "DoelstellingVraag2_2", "DoelstellingVraag2_3",
        "DoelstellingVraag2_4", "DoelstellingVraag2_5", "DoelstellingVraag2a", "DoelstellingVraag3",
        "DoelstellingVraag4", "DoelstellingVraag5", "InkomenVraag1", "InkomenVraag2", "InkomenVraag2a",
        "InkomenVraag3", "InkomenVraag3a", "InkomenVraag3b", "InkomenVraag4", "InkomenVraag4a", "InkomenVraag5",
        "InkomenVraag5a", "InkomenVraag5b", "InkomenVraag6", "RisicoVraag1", "RisicoVraag2", "RisicoVraag3",
        "RisicoVraag3a", "RisicoVraag4", "RisicoVraag4a", "Hypotheken1Vorm1", "Hypotheken1Vorm2",
        "Hypotheken1Vorm3", "Hypotheken1Vorm4", "Hypotheken1Vorm5", "Hypotheken1Vorm6", "Hypotheken1Vorm7",
        "Hypotheken1Vorm8", "Hypotheken2Vraag1", "Hypotheken2Vraag1a", "Hypotheken2Vraag2", "Hypotheken2Vraag3",
        "Hypotheken2Vraag4", "Hypotheken2Vraag5_1", "Hypotheken2Vraag5_2", "Hypotheken2Vraag5_3",
        "Hypotheken2Vraag5_4", "Hypotheken2Vraag5a", "Hypotheken2Vraag6_1", "Hypotheken2Vraag6_2",
        "Hypotheken2Vraag6_3", "Hypotheken2Vraag6_4", "Hypotheken2Vraag6a", "Hypotheken2Vraag7_1",
        "Hypotheken2Vraag7_2", "Hypotheken2Vraag7_3", "Hypotheken2Vraag7_4", "Hypotheken2Vraag7_5",
        "Hypotheken2Vraag7_6", "Hypotheken2Vraag7_7", "Hypotheken2Vraag7a", "Hypotheken2Vraag8",
        "Hypotheken2Vraag9", "Hypotheken2Vraag10", "Hypotheken2Vraag11", "Hypotheken2Vraag12", "VermogenVraag1",
        "VermogenVraag1a", "VermogenVraag2_1", "VermogenVraag2_2", "VermogenVraag2_3", "VermogenVraag2_4",
        "VermogenVraag2_5", "VermogenVraag3", "VermogenVraag4", "VermogenVraag5", "VermogenVraag6",
        "VermogenVraag7", "VermogenVraag7a", "VermogenVraag8", "VermogenVraag9", "VermogenVraag10",
        "VermogenVraag11", "VermogenVraag11a", "ArbeidsongeschiktheidVraag1", "ArbeidsongeschiktheidVraag1a",
        "ArbeidsongeschiktheidVraag2", "ArbeidsongeschiktheidVraag2a", "ArbeidsongeschiktheidVraag3",
        "ArbeidsongeschiktheidVraag4", "ArbeidsongeschiktheidVraag5", "ArbeidsongeschiktheidVraag6",
        "ArbeidsongeschiktheidVraag7", "ArbeidsongeschiktheidVraag8", "PensioenVraag1", "PensioenVraag1a",
        "PensioenVraag2", "PensioenVraag2a", "PensioenVraag3", "PensioenVraag3a", "PensioenVraag4",
        "PensioenVraag5", "PensioenVraag6", "PensioenVraag7", "PensioenVraag8", "PensioenVraag9",
        "PensioenVraag9a", "NabestaandenVraag1", "NabestaandenVraag1a", "NabestaandenVraag2_1",
        "NabestaandenVraag2_2", "NabestaandenVraag2_3", "NabestaandenVraag2_4", "NabestaandenVraag2_5",
        "NabestaandenVraag2_6", "NabestaandenVraag2_7", "NabestaandenVraag2a", "NabestaandenVraag3",
        "NabestaandenVraag4", "NabestaandenVraag5", "WerkloosheidVraag1", "WerkloosheidVraag1a",
        "WerkloosheidVraag2", "WerkloosheidVraag3", "WerkloosheidVraag4", "WerkloosheidVraag6",
        "WerkloosheidVraag5", "DynGroep1", "DynVraag1", "DynAntwoord1", "DynGroep2", "DynVraag2",
        "DynAntwoord2", "DynGroep3", "DynVraag3", "DynAntwoord3", "DynGroep4", "DynVraag4", "DynAntwoord4",
        "DynGroep5", "DynVraag5", "DynAntwoord5", "DynGroep6", "DynVraag6", "DynAntwoord6", "DynGroep7",
        "DynVraag7", "DynAntwoord7", "DynGroep8", "DynVraag8", "DynAntwoord8", "DynGroep9", "DynVraag9",
        "DynAntwoord9", "DynVraag1PFA", "DynVraag2PFA", "DynVraag3PFA", "DynVraag4PFA", "DynVraag5PFA",
        "DynVraag6PFA", "DynVraag7PFA", "DynVraag8PFA", "DynVraag9PFA", "KFDMotivatie", "OverzichtWaardering",
        "OverzichtObligaties", "OverzichtVormEx", "OverzichtVorm", "OverzichtOverlijden", "OverzichtAandelen",
        "OverzichtAflossingsvrij", "VrijVeld1", "VrijVeld2", "VrijVeld3", "VrijVeld4", "VrijVeld5", "VrijVeld6",
        "PensioenAdvies", "TweedeHyp", "PensioenOpbouw", "VermogensAdvies", "AankoopBestaandeBouw",
        "Echtscheiding", "ArbeidsOngAdvies", "VermogensOpbouwAdvies", "NabestaandeAdvies", "AankoopNieuwBouw",
        "HypotheekAdvies", "VerbouwingWoning", "KlantprofielVrij",
    }},
    {"KlantProfielDataT", maak<KlantProfielDataT>, {
        "KlantProfielMemo", "KlantProfielOn", "KlantProfielKeuze", "KlantProfielOnNew", "LidKHB", "LidGHF",
        "LidSEH", "WijzigingHypotheek4", "PensioenAdvies", "WijzigingHypotheek3", "WijzigingHypotheek1",
        "TweedeHypotheek", "PensioenOpbouw", "VermogensAdvies", "AankoopBestaandeBouw", "Echtscheiding",
        "ArbeidsOngeschiktheidAdvies", "VermogensOpbouw", "NabestaandeAdvies", "AankoopNieuwBouw",
        "WijzigingHypotheek2", "HypotheekAdvies", "VerbouwingWoning", "Algemeen1Vraag1Antw1",
        "Algemeen1Vraag1Antw2", "Algemeen1Vraag1Antw3", "Algemeen1Vraag1Antw4", "Algemeen1Vraag1Antw5",
        "Algemeen1Vraag1", "Algemeen1Vraag2", "Algemeen1Vraag3", "Algemeen1Vraag4", "Algemeen1exVraag4",
        "Algemeen1Vraag5", "Algemeen1Vraag6", "Algemeen2Vraag1", "Algemeen2Vraag2", "Algemeen2exVraag2",
        "Algemeen2Vraag3", "Algemeen2Vraag4", "InkomenVraag1", "InkomenVraag1a", "InkomenVraag2",
        "InkomenVraag2a", "InkomenVraag2b", "InkomenVraag3", "InkomenVraag3a", "InkomenVraag4",
        "InkomenVraag4a", "InkomenVraag4b", "AlgRisicoBVraag1", "AlgRisicoBVraag2", "AlgRisicoBVraag3",
        "AlgRisicoBVraag4", "Hypotheek1Vorm1", "Hypotheek1Vorm2", "Hypotheek1Vorm3", "Hypotheek1Vorm4",
        "Hypotheek1Vorm5", "Hypotheek1Vorm6", "Hypotheek1Vorm7", "Hypotheek1Vorm8", "Hypotheek2Vraag1",
        "Hypotheek2Vraag2a", "Hypotheek2Vraag2Antw1", "Hypotheek2Vraag2Antw2", "Hypotheek2Vraag2Antw3",
        "Hypotheek2Vraag2Antw4", "Hypotheek2Vraag2Antw5", "Hypotheek2Vraag2Antw6", "Hypotheek2Vraag2Antw7",
        "Hypotheek2Vraag2Antw7a", "Hypotheek2Vraag2", "Hypotheek2Vraag3", "Hypotheek3Vraag1",
        "Hypotheek3Vraag2", "Hypotheek3Vraag3", "Hypotheek3Vraag4", "Hypotheek3Vraag5", "Hypotheek3Vraag6",
        "Hypotheek4Vraag1", "Vermogen1Vraag1", "Vermogen1Vraag2", "Vermogen1Vraag3", "Vermogen1Vraag4",
        "Vermogen2Vraag1", "Vermogen2Vraag2", "ArbeidsOngVraag1", "ArbeidsOngVraag2", "ArbeidsOngVraag3",
        "ArbeidsOngVraag4", "ArbeidsOngVraag5", "Pensioen1Vraag1", "Pensioen1Vraag2", "Pensioen1Vraag3",
        "Pensioen1Vraag4", "Pensioen2Vraag1", "Pensioen2Vraag2", "Pensioen2Vraag3", "Pensioen2Vraag4",
        "Pensioen2Vraag5", "Pensioen3Vraag1", "NabestaandenVraag1", "NabestaandenVraag2", "NabestaandenVraag3",
        "NabestaandenVraag4", "DisclaimerAfdrukkenAlgemeen", "DisclaimerAfdrukkenArbeidsOng",
        "DisclaimerAfdrukkenVrijeTxt", "DisclaimerAlgemeen", "DisclaimerArbeidsOng", "DisclaimerVrijeTekst",
        "DisclaimerAlgemeenTxt", "DisclaimerArbeidsOngTxt", "DisclaimerVrijeTekstTxt", "DisclaimerAandacht1",
        "DisclaimerAandacht2", "DisclaimerAandacht3", "DisclaimerAandacht4", "DisclaimerAandacht5",
        "DisclaimerAandacht6", "DisclaimerAandacht7", "DisclaimerAandacht8", "OverzichtWaardering",
        "OverzichtObligaties", "OverzichtVormEx", "OverzichtVorm", "OverzichtOverlijden", "OverzichtAandelen",
        "OverzichtAflossingsvrij", "BurgerlijkeStaat", "KFDMotivatie", "KlantprofielVrij",
    }},
    {"KlantProfielMemoDataT", maak<KlantProfielMemoDataT>, {
        "KHBConstructie", "KHBAanbieder", "KHBRentevastperiode", "KHBAflossingsvrijdeel", "KHBCCHFNorm",
        "KHBRiscoverz", "KHBGeldverstrekker", "KHBRenteVast", "KHBBreakEvenPoint", "KHBLangLeven",
    }},
    {"ProfielDataT", maak<ProfielDataT>, {
        "AegonQ1", "AegonQ2", "AegonQ3", "AegonQ4", "AegonQ5", "AegonQ6", "AegonQ7", "PuntenAantal",
    }},
};

// The simple fields of an object that hold a value, by name.
QStringList gevuldeVelden(const DataObjectT &anObject)
{
    QStringList namen;
    for (int i = 0; i < anObject.getFieldCount(); ++i)
        if (const auto *veld = dynamic_cast<const DataSimpleFieldT *>(&anObject.getFields(i)); veld && !veld->isNull())
            namen << veld->getName();
    return namen;
}

TEST(KlantProfiel, FieldsInTheirOrder)
{
    for (const VeldVolgordeT &v : kVolgorden) {
        SCOPED_TRACE(v.klasse);
        EXPECT_EQ(mappedFieldPaths(*v.maak()), v.namen);
    }
}

TEST(KlantProfiel, ANewProfileHasOnlyItsNinePrintFlagsOn)
{
    const KlantProfielNewDataT profiel;
    const QStringList aan = gevuldeVelden(profiel);
    EXPECT_EQ(aan, (QStringList{"DynVraag1PFA", "DynVraag2PFA", "DynVraag3PFA", "DynVraag4PFA", "DynVraag5PFA",
                                "DynVraag6PFA", "DynVraag7PFA", "DynVraag8PFA", "DynVraag9PFA"}));
    for (const QString &naam : aan)
        EXPECT_TRUE(static_cast<const DataBooleanFieldT *>(profiel.getFieldForPath(naam))->getValue()) << qPrintable(naam);
    EXPECT_TRUE(profiel.LidGHF.isNull());
    EXPECT_TRUE(profiel.KlantProfielOn.isNull());
}

TEST(KlantProfiel, ANewOlderProfileHasOnlyKlantProfielOnAndAnEmptyMemo)
{
    const KlantProfielDataT profiel;
    EXPECT_EQ(gevuldeVelden(profiel), QStringList{QStringLiteral("KlantProfielOn")});
    EXPECT_TRUE(profiel.KlantProfielOn.getValue());
    EXPECT_FALSE(profiel.KlantProfielOnNew.getValue()) << "neither questionnaire is chosen";
    EXPECT_FALSE(profiel.KlantprofielVrij.getValue());
    const KlantProfielMemoDataT &memo = profiel.KlantProfielMemo.getKlantProfielMemo();
    EXPECT_EQ(memo.getFieldCount(), 10);
    EXPECT_TRUE(gevuldeVelden(memo).isEmpty());
}

TEST(KlantProfiel, MaritalStatusOfTheFirstAnswer)
{
    KlantProfielNewDataT profiel;
    profiel.zetBurgerlijkeStaatUitAntwoord();
    EXPECT_EQ(profiel.BurgerlijkeStaat.getValue(), 0) << "no answer";
    EXPECT_FALSE(profiel.BurgerlijkeStaat.isNull());

    const EnumerationT &antwoorden = profiel.Algemeen1Vraag1.getEnumeration();
    ASSERT_EQ(antwoorden.count(), 12);
    for (int i = 0; i < antwoorden.count(); ++i) {
        const int antwoord = antwoorden.valueForIndex(i);
        profiel.Algemeen1Vraag1.setValue(antwoord);
        profiel.zetBurgerlijkeStaatUitAntwoord();
        EXPECT_EQ(profiel.BurgerlijkeStaat.getValue(), antwoord == 0 ? 0 : -1)
            << qPrintable(antwoorden.displayNameForIndex(i));
    }
    profiel.Algemeen1Vraag1.setValue(11);
    profiel.zetBurgerlijkeStaatUitAntwoord();
    EXPECT_EQ(profiel.BurgerlijkeStaat.getValue(), -1) << "about to live together is no longer single";
    profiel.Algemeen1Vraag1.clear();
    profiel.zetBurgerlijkeStaatUitAntwoord();
    EXPECT_EQ(profiel.BurgerlijkeStaat.getValue(), 0);
}

TEST(KlantProfiel, AFilledProfileKeepsEveryValueThroughModelXml)
{
    for (const VeldVolgordeT &v : kVolgorden) {
        SCOPED_TRACE(v.klasse);
        const auto gevuld = v.maak();
        fillTree(*gevuld);
        const auto terug = v.maak();
        ModelXml::readDocument(*terug, ModelXml::toDocument(*gevuld, QStringLiteral("Profiel")));
        DataDiffListT verschillen;
        EXPECT_FALSE(terug->differs(*gevuld, &verschillen));
        EXPECT_EQ(gevuldeVelden(*terug).size(), gevuldeVelden(*gevuld).size());
    }
    // A print flag switched off stays off (a new profile has it on).
    KlantProfielNewDataT profiel;
    profiel.DynVraag4PFA.setValue(false);
    profiel.Hypotheken2Vraag1.setValue(39);
    KlantProfielNewDataT terug;
    ModelXml::readDocument(terug, ModelXml::toDocument(profiel, QStringLiteral("Profiel")));
    EXPECT_FALSE(terug.DynVraag4PFA.getValue());
    EXPECT_TRUE(terug.DynVraag5PFA.getValue());
    EXPECT_EQ(terug.Hypotheken2Vraag1.getValue(), 39);
    EXPECT_EQ(terug.Hypotheken2Vraag1.getDisplayName(), QStringLiteral("Waaruit blijkt dat?"));
}

TEST(KlantProfiel, GeneralDataOwnsBothProfilesAndReadsThemBack)
{
    AnalyseAlgemeenDataT alg;
    KlantProfielMemoDataT &memo = alg.KlantProfiel.getKlantProfiel().KlantProfielMemo.getKlantProfielMemo();
    memo.KHBGeldverstrekker.setValue(QStringLiteral("Gekozen om de \"lage\" rente, 4,1 % vast."));
    alg.KlantProfiel.getKlantProfiel().KlantProfielOnNew.setValue(true);
    alg.KlantProfiel.getKlantProfiel().BurgerlijkeStaat.setValue(1);
    alg.KlantProfielNew.getKlantProfielNew().KFDMotivatie.setValue(true);

    AnalyseAlgemeenDataT terug;
    ModelXml::readDocument(terug, ModelXml::toDocument(alg, QStringLiteral("Algemeen")));
    const KlantProfielDataT &profiel = terug.KlantProfiel.getKlantProfiel();
    EXPECT_EQ(profiel.KlantProfielMemo.getKlantProfielMemo().KHBGeldverstrekker.getValue(),
              memo.KHBGeldverstrekker.getValue());
    EXPECT_TRUE(profiel.KlantProfielMemo.getKlantProfielMemo().KHBLangLeven.isNull());
    EXPECT_TRUE(profiel.KlantProfielOnNew.getValue());
    EXPECT_EQ(profiel.BurgerlijkeStaat.getValue(), 1);
    EXPECT_TRUE(terug.KlantProfielNew.getKlantProfielNew().KFDMotivatie.getValue());
}

TEST(KlantProfiel, RegisteredAndMapped)
{
    RegisterHuishoudenClasses();
    registerBerekeningItemClasses();
    const MappingT fragments = readHypdbFragments();
    const auto *tabellen = fragments.section(QStringLiteral("Table names"));
    ASSERT_NE(tabellen, nullptr);
    const std::pair<const DataClassT *, const char *> klassen[] = {
        {&KlantProfielDataT::staticDataClass(), "KlantProfiel"},
        {&KlantProfielMemoDataT::staticDataClass(), "KlantProfielMemo"},
        {&KlantProfielNewDataT::staticDataClass(), "KLProfKlant"},
        {&ProfielDataT::staticDataClass(), "Profiel"}};
    for (const auto &[klasse, tabel] : klassen) {
        SCOPED_TRACE(klasse->name().toStdString());
        EXPECT_EQ(ClassRegistryT::getInstance().getClassForName(klasse->name()), klasse);
        EXPECT_EQ(tabellen->value(klasse->name().toUpper()), QString::fromLatin1(tabel));
        const auto *sectie = fragments.section(klasse->name());
        ASSERT_NE(sectie, nullptr);
        const auto object = klasse->create();
        for (const QString &pad : mappedFieldPaths(*object))
            EXPECT_EQ(sectie->value(pad.toUpper()), pad) << pad.toStdString();
    }
}

} // namespace
