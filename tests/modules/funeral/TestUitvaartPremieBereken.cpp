// The premium page with a calculate button (UV.93): the duration offers by
// age and insurer, the term rule, activation by insurer, the calculation of
// Klaverblad, Dela and Onderlinge (through calls the test puts in place),
// its refusals and failures, the recalculation mark and storing each row
// into its own record.

#include "core/platform/Registry.h"
#include "tests/insurers/SoapTestSupport.h"
#include "tests/support/StandinDienst.h"
#include "core/base/Dates.h"
#include "insurers/dela/UitvaartDela.h"
#include "insurers/klaverblad/UitvaartKlaverblad.h"
#include "insurers/onderlinge/OnderlingeBegrafenisverzekering.h"
#include "model/ModelUitvaart.h"
#include "modules/funeral/UitvaartPremieBerekenPage.h"
#include "modules/funeral/UitvaartPremieBerekenRegels.h"
#include "tests/products/ProductDbTestSupport.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardPageController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <QTimer>

#include <gtest/gtest.h>

namespace {

const TDateTime kPbIngang = MakeDate(1, 1, 2027);

// Born on 1 January, so the age at the start is exact.
UitvaartDekkingPerVerzekerdeDataT &pbVerzekerde(UitvaartVerzekeringDataT &aPolis, const QString &aNaam, int aLeeftijd,
                                              double aTeDoen, int aGeslacht = 1)
{
    auto &d = static_cast<UitvaartDekkingPerVerzekerdeDataT &>(aPolis.UitvaartDekkingPerVerzekerde.addNew());
    d.Achternaam.setValue(aNaam);
    d.Voorletters.setValue(QStringLiteral("J."));
    d.GeboorteDatum.setValue(MakeDate(1, 1, 2027 - aLeeftijd));
    d.Geslacht.setValue(aGeslacht);
    d.TeDoen.setValue(aTeDoen);
    // A new record starts as a child policy.
    d.Kinderpolis.setValue(false);
    return d;
}

void pbPolis(UitvaartVerzekeringDataT &aPolis, int aVerzekeraar, int aTermijn = 1)
{
    static const char *const kCodes[] = {"YUV", "NWUV", "CUV", "KBUV", "DLUV", "OGUV"};
    aPolis.Maatschappij.setValue(aVerzekeraar);
    aPolis.Product.setValue(QLatin1String(kCodes[aVerzekeraar]));
    aPolis.IngangsDatum.setValue(kPbIngang);
    aPolis.termijn.setValue(aTermijn);
}

UitvaartBerekenStandT pbGeladen(const UitvaartVerzekeringDataT &aPolis)
{
    UitvaartBerekenStandT s;
    LaadPremieBereken(s, aPolis);
    ActiveerPremieBereken(s);
    return s;
}

// What the calls of one calculation saw.
struct pbAanroepenT
{
    struct KlaverbladT
    {
        double kapitaal;
        int maanden;
        int leeftijd;
        int geslacht;
        int termijn;
        bool pva;
    };
    std::vector<KlaverbladT> klaverblad;
    std::vector<DelaBBT *> dela;
    TDateTime delaIngang = 0;
    std::array<double, 10> delaKapitalen{};
    std::array<TDateTime, 10> delaGeboorte{};
    int delaDuurKeuze = -1;
    int onderlingeAantal = 0;
    TDateTime onderlingeIngang = 0;
    TDateTime onderlingeGeboorte = 0;
    int onderlingeMaanden = 0;
    // Klaverblad's row (1-based call) that fails, 0: none.
    int faaltBij = 0;

    UitvaartModuleAanroepT aanroep()
    {
        UitvaartModuleAanroepT a;
        a.klaverblad = [this](KlaverbladBBT &m) {
            klaverblad.push_back({m.Kapitaal, m.Premieduur, m.Leeftijd, m.Geslacht, m.PremieTermijn, m.Pva});
            if (int(klaverblad.size()) == faaltBij) {
                m.Premie = 0;
                m.Foutmelding = QStringLiteral("Leeftijd niet verzekerbaar");
                return 1;
            }
            m.Premie = m.Kapitaal / 1000;
            return 0;
        };
        a.dela = [this](DelaBBT &m) {
            delaIngang = m.Ingangsdatum;
            delaKapitalen = m.Kapitalen;
            delaGeboorte = m.Geboortedatums;
            delaDuurKeuze = m.PremieduurKeuze;
            if (faaltBij) {
                m.Foutmelding = QStringLiteral("Dela weigert");
                return 1;
            }
            for (int i = 0; i < 10; ++i)
                m.PeriodiekePremies[i] = m.Kapitalen[i] / 500;
            m.Premie = 0;
            for (double p : m.PeriodiekePremies)
                m.Premie += p;
            return 0;
        };
        a.onderlinge = [this](OnderlingeBegrafenisverzekeringBBT &m) {
            ++onderlingeAantal;
            onderlingeIngang = m.Ingangsdatum;
            onderlingeGeboorte = m.Geboortedatum;
            onderlingeMaanden = m.Premieduur;
            m.Premie = 21.5;
            return 0;
        };
        a.maakOnderlinge = [] { return std::make_unique<OnderlingeBegrafenisverzekeringBBT>(sharedTestProductDb()); };
        return a;
    }
};

class pbBerekenHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override { ++wachten; }
    void EndWait() override {}
    QStringList meldingen;
    int wachten = 0;
};

std::vector<int> pbAanbod(std::initializer_list<int> aWaarden)
{
    return std::vector<int>(aWaarden);
}

} // namespace

TEST(UitvaartPremieBereken, RowDurationOffersByAgeAndInsurer)
{
    struct Geval
    {
        const char *product;
        int leeftijd0;
        int leeftijd;
        int rij;
        std::vector<int> verwacht;
    };
    const std::vector<int> alle = pbAanbod({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    const Geval gevallen[] = {
        {"KBUV", 70, 70, 0, pbAanbod({0})},
        {"KBUV", 70, 71, 1, pbAanbod({0, 2})},
        {"KBUV", 60, 60, 0, pbAanbod({0, 2})},
        {"KBUV", 59, 59, 0, pbAanbod({0, 2, 4})},
        {"KBUV", 45, 45, 0, pbAanbod({0, 2, 4, 6})},
        {"KBUV", 39, 39, 0, pbAanbod({2, 4, 6, 8})},
        {"DLUV", 30, 0, 1, alle},
        {"OGUV", 58, 58, 0, pbAanbod({1, 2, 3})},
        {"OGUV", 61, 61, 0, pbAanbod({1, 2})},
        {"OGUV", 55, 55, 0, pbAanbod({1, 2, 3, 4})},
        {"OGUV", 30, 30, 0, pbAanbod({1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"OGUV", 58, 40, 1, alle},
        {"OGUV", 0, 0, 0, alle},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(UitvaartRijDuurAanbod(QLatin1String(g.product), g.leeftijd0, g.leeftijd, g.rij), g.verwacht)
            << g.product << ' ' << g.leeftijd;
    EXPECT_EQ(UitvaartTotaalDuurAanbod(60, 30), pbAanbod({0, 10}));
    EXPECT_EQ(UitvaartTotaalDuurAanbod(30, 66), pbAanbod({0}));
    EXPECT_TRUE(UitvaartTotaalDuurAanbod(81, 30).empty());
}

TEST(UitvaartPremieBereken, LoadingOffersAndSelectsTheFirstDurationUnderAPeriodicTerm)
{
    UitvaartVerzekeringDataT p;
    pbPolis(p, 3);
    pbVerzekerde(p, QStringLiteral("Jansen"), 70, 6000).Premieduur.setValue(2);
    pbVerzekerde(p, QStringLiteral("Pietersen"), 71, 0); // nothing to insure: passed over
    pbVerzekerde(p, QStringLiteral("Klaassen"), 71, 4000).Premieduur.setValue(2);
    const UitvaartBerekenStandT s = pbGeladen(p);
    EXPECT_EQ(s.rijen[0].naam, QStringLiteral("Jansen, J."));
    EXPECT_EQ(s.rijen[1].naam, QStringLiteral("Klaassen, J."));
    EXPECT_EQ(s.rijen[1].record, 2);
    EXPECT_EQ(s.rijen[0].duur.aanbod, pbAanbod({0}));
    EXPECT_EQ(s.rijen[1].duur.aanbod, pbAanbod({0, 2}));
    // Entering with a periodic term selects the first offered value.
    EXPECT_EQ(s.rijen[0].duur.waarde, 0);
    EXPECT_EQ(s.rijen[1].duur.waarde, 0);
    EXPECT_FALSE(s.rijen[2].duur.aan);
    EXPECT_FALSE(s.herberekenen);
    EXPECT_TRUE(s.rijDuurZichtbaar);
    EXPECT_FALSE(s.dienstenZichtbaar);
    EXPECT_FALSE(s.totaalDuur.zichtbaar);
    EXPECT_EQ(s.termijn.aanbod, pbAanbod({0, 1, 2, 3, 4}));
}

TEST(UitvaartPremieBereken, ASinglePremiumEmptiesEveryDurationAndUnticksPva)
{
    UitvaartVerzekeringDataT p;
    pbPolis(p, 3);
    pbVerzekerde(p, QStringLiteral("Jansen"), 50, 6000);
    pbVerzekerde(p, QStringLiteral("Jansen"), 48, 6000);
    UitvaartBerekenStandT s = pbGeladen(p);
    s.pva = true;
    const std::optional<QString> melding = WijzigTermijn(s, 0);
    EXPECT_EQ(melding, QStringLiteral("PVA meeverzekeren is niet mogelijk i.c.m. koopsom."));
    EXPECT_FALSE(s.pva);
    EXPECT_FALSE(s.pvaAan);
    EXPECT_TRUE(s.herberekenen);
    EXPECT_FALSE(s.totaalDuur.aan);
    EXPECT_FALSE(s.totaalDuur.waarde);
    for (const UitvaartBerekenRijT &rij : s.rijen) {
        EXPECT_FALSE(rij.duur.aan);
        EXPECT_FALSE(rij.duur.waarde);
    }
    // Without PVA ticked nothing is said; back to a periodic term every
    // enabled duration takes its first offer again.
    EXPECT_FALSE(WijzigTermijn(s, 0));
    EXPECT_FALSE(WijzigTermijn(s, 4));
    EXPECT_TRUE(s.pvaAan);
    EXPECT_EQ(s.rijen[0].duur.waarde, 0);
    EXPECT_TRUE(s.rijen[1].duur.aan);
    EXPECT_FALSE(s.rijen[2].duur.aan);
}

TEST(UitvaartPremieBereken, ActivationByInsurer)
{
    {
        UitvaartVerzekeringDataT p;
        pbPolis(p, 4, 0); // a stored single premium, which Dela does not offer
        pbVerzekerde(p, QStringLiteral("Jansen"), 50, 6000).Diensten.setValue(true);
        pbVerzekerde(p, QStringLiteral("Jansen"), 8, 3000);
        const UitvaartBerekenStandT s = pbGeladen(p);
        EXPECT_EQ(s.termijn.aanbod, pbAanbod({1, 2, 3, 4}));
        EXPECT_EQ(s.termijn.waarde, 1);
        EXPECT_TRUE(s.totaalDuur.zichtbaar);
        EXPECT_TRUE(s.totaalDuur.aan);
        EXPECT_EQ(s.totaalDuur.aanbod, pbAanbod({10, 11}));
        EXPECT_FALSE(s.totaalDuur.waarde);
        EXPECT_FALSE(s.rijDuurZichtbaar);
        EXPECT_TRUE(s.dienstenZichtbaar);
        EXPECT_TRUE(s.rijen[0].dienstenAan);
        EXPECT_TRUE(s.rijen[0].diensten);
        EXPECT_FALSE(s.rijen[2].dienstenAan);
        EXPECT_TRUE(s.rijen[1].kindAan);
        EXPECT_FALSE(s.rijen[0].kindAan);
        EXPECT_FALSE(s.kinderInfo);
        EXPECT_FALSE(s.xtraInfo);
        // The term changed from what was stored: calculate first.
        EXPECT_TRUE(s.herberekenen);
    }
    {
        UitvaartVerzekeringDataT p;
        pbPolis(p, 5, 2); // a stored quarterly term, which Onderlinge does not offer
        pbVerzekerde(p, QStringLiteral("Jansen"), 58, 6000);
        p.indexatie.setValue(true);
        const UitvaartBerekenStandT s = pbGeladen(p);
        EXPECT_EQ(s.termijn.aanbod, pbAanbod({0, 1, 4}));
        EXPECT_EQ(s.termijn.waarde, 0);
        EXPECT_FALSE(s.rijen[0].duur.aan);
        EXPECT_EQ(s.rijen[0].duur.aanbod, pbAanbod({1, 2, 3}));
        EXPECT_FALSE(s.indexatie);
        EXPECT_TRUE(s.xtraInfo);
        EXPECT_FALSE(s.dienstenZichtbaar);
    }
}

TEST(UitvaartPremieBereken, KlaverbladAsksEveryAdultRowAndChildRowsCostNothing)
{
    UitvaartVerzekeringDataT p;
    pbPolis(p, 3);
    pbVerzekerde(p, QStringLiteral("Jansen"), 50, 6000, 1);
    pbVerzekerde(p, QStringLiteral("Jansen"), 45, 5000, 2);
    auto &kind = pbVerzekerde(p, QStringLiteral("Jansen"), 10, 3000, 2);
    kind.Kinderpolis.setValue(true);
    kind.PremiePM65.setValue(9.99);
    UitvaartBerekenStandT s = pbGeladen(p);
    s.rijen[1].duur.waarde = 2; // "10 jaar"
    s.pva = true;
    pbAanroepenT a;
    EXPECT_FALSE(BerekenPremieBereken(s, p, a.aanroep()));
    ASSERT_EQ(a.klaverblad.size(), 2u);
    // "Tot leeftijd 80": 960 less 12 times the age.
    EXPECT_EQ(a.klaverblad[0].maanden, 960 - 12 * 50);
    EXPECT_EQ(a.klaverblad[0].kapitaal, 6000);
    EXPECT_EQ(a.klaverblad[0].geslacht, 1);
    EXPECT_TRUE(a.klaverblad[0].pva);
    EXPECT_EQ(a.klaverblad[1].maanden, 120);
    EXPECT_EQ(a.klaverblad[1].leeftijd, 45);
    EXPECT_EQ(s.rijen[0].premie, 6);
    EXPECT_EQ(s.rijen[1].premie, 5);
    EXPECT_EQ(s.rijen[2].premie, 0);
    EXPECT_EQ(s.totaal, 11);
    EXPECT_FALSE(s.herberekenen);
}

TEST(UitvaartPremieBereken, TheRefusalsKeepTheMark)
{
    {
        UitvaartVerzekeringDataT p;
        pbPolis(p, 3);
        pbVerzekerde(p, QStringLiteral("Jansen"), 10, 3000).Kinderpolis.setValue(true);
        UitvaartBerekenStandT s = pbGeladen(p);
        MarkeerHerberekenen(s);
        pbAanroepenT a;
        EXPECT_EQ(BerekenPremieBereken(s, p, a.aanroep()), QStringLiteral("Kinderpolis is enkel mogelijk i.c.m. een ouder."));
        EXPECT_TRUE(a.klaverblad.empty());
        EXPECT_TRUE(s.herberekenen);
    }
    {
        UitvaartVerzekeringDataT p;
        pbPolis(p, 3);
        pbVerzekerde(p, QStringLiteral("Jansen"), 50, 6000);
        UitvaartBerekenStandT s = pbGeladen(p);
        s.rijen[0].duur.waarde.reset();
        s.totaal = 12;
        pbAanroepenT a;
        EXPECT_EQ(BerekenPremieBereken(s, p, a.aanroep()), QStringLiteral("Kies s.v.p. een betalingslooptijd."));
        EXPECT_TRUE(a.klaverblad.empty());
        EXPECT_EQ(s.totaal, 0);
        EXPECT_EQ(ValideerPremieBereken(s), std::nullopt); // nothing changed yet
        MarkeerHerberekenen(s);
        EXPECT_EQ(ValideerPremieBereken(s),
                  QStringLiteral("U moet eerst de berekening d.m.v. de berekenknop uitvoeren alvorens verder te kunnen gaan."));
        // A single premium needs no duration.
        WijzigTermijn(s, 0);
        EXPECT_FALSE(BerekenPremieBereken(s, p, a.aanroep()));
        ASSERT_EQ(a.klaverblad.size(), 1u);
        EXPECT_EQ(a.klaverblad[0].maanden, 960 - 12 * 50);
        EXPECT_EQ(a.klaverblad[0].termijn, 0);
        EXPECT_FALSE(ValideerPremieBereken(s));
    }
}

TEST(UitvaartPremieBereken, AFailedKlaverbladRowStopsTheRunAndKeepsTheMark)
{
    UitvaartVerzekeringDataT p;
    pbPolis(p, 3);
    for (int i = 0; i < 4; ++i)
        pbVerzekerde(p, QStringLiteral("Jansen"), 50 - i, 6000 + 1000 * i).PremiePM65.setValue(77);
    UitvaartBerekenStandT s = pbGeladen(p);
    MarkeerHerberekenen(s);
    pbAanroepenT a;
    a.faaltBij = 2;
    EXPECT_EQ(BerekenPremieBereken(s, p, a.aanroep()), QStringLiteral("Leeftijd niet verzekerbaar"));
    EXPECT_EQ(a.klaverblad.size(), 2u);
    EXPECT_EQ(s.rijen[0].premie, 6);
    EXPECT_EQ(s.rijen[1].premie, 0);
    // Rows 3 and on were not asked: no premium of an earlier run stays.
    EXPECT_EQ(s.rijen[2].premie, 0);
    EXPECT_EQ(s.rijen[3].premie, 0);
    EXPECT_EQ(s.totaal, 6);
    EXPECT_TRUE(s.herberekenen);
    EXPECT_TRUE(ValideerPremieBereken(s));
}

TEST(UitvaartPremieBereken, DelaGetsEveryRowsOwnInsuredAndThePolicyStart)
{
    UitvaartVerzekeringDataT p;
    pbPolis(p, 4);
    p.IngangsDatum.setValue(MakeDate(1, 3, 2027));
    // Twins: the same name and age, born on other days of the year.
    auto &a1 = pbVerzekerde(p, QStringLiteral("Jansen"), 30, 6000);
    a1.GeboorteDatum.setValue(MakeDate(5, 6, 1996));
    auto &a2 = pbVerzekerde(p, QStringLiteral("Jansen"), 30, 4000);
    a2.GeboorteDatum.setValue(MakeDate(5, 6, 1996) + 0.0);
    a2.Geslacht.setValue(2);
    UitvaartBerekenStandT s = pbGeladen(p);
    ASSERT_EQ(s.rijen[0].naam, s.rijen[1].naam);
    s.totaalDuur.waarde = 11;
    pbAanroepenT a;
    EXPECT_FALSE(BerekenPremieBereken(s, p, a.aanroep()));
    EXPECT_EQ(a.delaIngang, MakeDate(1, 3, 2027));
    EXPECT_EQ(a.delaKapitalen[0], 6000);
    EXPECT_EQ(a.delaKapitalen[1], 4000);
    EXPECT_EQ(a.delaDuurKeuze, 11);
    EXPECT_EQ(s.rijen[0].premie, 12);
    EXPECT_EQ(s.rijen[1].premie, 8);
    EXPECT_EQ(s.totaal, 20);
    BewaarPremieBereken(s, p);
    EXPECT_EQ(p.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(0).PremiePM65.getValue(), 12);
    EXPECT_EQ(p.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(1).PremiePM65.getValue(), 8);
    EXPECT_EQ(int(p.premieduur.getValue()), 11);
    EXPECT_EQ(p.totaalPremie.getValue(), 20);

    // The insurer's refusal: shown, every premium 0, and the page marked
    // for a new calculation.
    EXPECT_FALSE(s.herberekenen);
    a.faaltBij = 1;
    EXPECT_EQ(BerekenPremieBereken(s, p, a.aanroep()), QStringLiteral("Dela weigert"));
    EXPECT_EQ(s.rijen[0].premie, 0);
    EXPECT_EQ(s.totaal, 0);
    EXPECT_TRUE(s.herberekenen);
}

TEST(UitvaartPremieBereken, OnderlingeCalculatesOnlyRowZeroFromThePolicyStart)
{
    UitvaartVerzekeringDataT p;
    pbPolis(p, 5);
    pbVerzekerde(p, QStringLiteral("Jansen"), 58, 6000);
    pbVerzekerde(p, QStringLiteral("Jansen"), 55, 5000).PremiePM65.setValue(33);
    UitvaartBerekenStandT s = pbGeladen(p);
    EXPECT_EQ(s.rijen[0].duur.aanbod, pbAanbod({1, 2, 3}));
    EXPECT_EQ(s.rijen[0].duur.waarde, 1);
    s.rijen[0].duur.waarde = 3;
    pbAanroepenT a;
    EXPECT_FALSE(BerekenPremieBereken(s, p, a.aanroep()));
    EXPECT_EQ(a.onderlingeAantal, 1);
    EXPECT_EQ(a.onderlingeIngang, kPbIngang);
    EXPECT_EQ(a.onderlingeGeboorte, MakeDate(1, 1, 2027 - 58));
    EXPECT_EQ(a.onderlingeMaanden, 180);
    EXPECT_EQ(s.rijen[0].premie, 21.5);
    EXPECT_EQ(s.rijen[1].premie, 33);
    EXPECT_EQ(s.totaal, 21.5);
}

TEST(UitvaartPremieBereken, StoringWritesEveryRowIntoItsOwnRecord)
{
    UitvaartVerzekeringDataT p;
    pbPolis(p, 3);
    pbVerzekerde(p, QStringLiteral("Jansen"), 45, 6000);
    pbVerzekerde(p, QStringLiteral("Jansen"), 45, 5000);
    UitvaartBerekenStandT s = pbGeladen(p);
    s.rijen[1].duur.waarde = 4;
    pbAanroepenT a;
    ASSERT_FALSE(BerekenPremieBereken(s, p, a.aanroep()));
    BewaarPremieBereken(s, p);
    const auto &lijst = p.UitvaartDekkingPerVerzekerde;
    EXPECT_EQ(lijst.getUitvaartDekkingPerVerzekerde(0).PremiePM65.getValue(), 6);
    EXPECT_EQ(lijst.getUitvaartDekkingPerVerzekerde(1).PremiePM65.getValue(), 5);
    EXPECT_EQ(lijst.getUitvaartDekkingPerVerzekerde(1).Koopsom.getValue(), 5);
    EXPECT_EQ(int(lijst.getUitvaartDekkingPerVerzekerde(0).Premieduur.getValue()), 0);
    EXPECT_EQ(int(lijst.getUitvaartDekkingPerVerzekerde(1).Premieduur.getValue()), 4);
    EXPECT_FALSE(lijst.getUitvaartDekkingPerVerzekerde(1).eenmaligpolis.getValue());
    EXPECT_EQ(p.totaalPremie.getValue(), 11);
    EXPECT_EQ(int(p.PremieTotLeeftijd.getValue()), 1);
    EXPECT_EQ(p.hoogsteDekking.getValue(), 0);
}

TEST(UitvaartPremieBerekenPagina, TheFormShowsTheRowsAndTheButtonCalculates)
{
    ScriptedDialogServiceT dialogen;
    UitvaartVerzekeringDataT p;
    pbPolis(p, 3);
    pbVerzekerde(p, QStringLiteral("Jansen"), 71, 6000);
    pbVerzekerde(p, QStringLiteral("Jansen"), 10, 2000);
    UitvaartPremieMetBerekenKnopPageControllerT pagina;
    pbBerekenHostT host;
    pagina.SetHost(&host);
    pbAanroepenT a;
    pagina.SetAanroep(a.aanroep());
    pagina.SetData(p);
    pagina.Activate();
    TfrmUitvaartPremieMetBerekenKnop &f = pagina.Plane().Form();
    EXPECT_EQ(pagina.Plane().getPageCode(), QStringLiteral("UV.93"));
    EXPECT_EQ(f.Rijen[0].edtNaam->text(), QStringLiteral("Jansen, J."));
    EXPECT_EQ(f.Rijen[0].edtLeeftijd->text(), QStringLiteral("71"));
    EXPECT_EQ(f.Rijen[0].cmbxPremieLooptijd->count(), 2);
    EXPECT_EQ(f.Rijen[0].cmbxPremieLooptijd->itemText(1), QStringLiteral("10 jaar"));
    EXPECT_EQ(f.Rijen[0].cmbxPremieLooptijd->currentText(), QStringLiteral("Tot leeftijd 80"));
    EXPECT_EQ(f.cmbBetalingsTermijn->currentText(), QStringLiteral("Maand"));
    EXPECT_FALSE(f.Rijen[0].cbKinder->isVisibleTo(&f));
    EXPECT_TRUE(f.Rijen[1].cbKinder->isVisibleTo(&f));
    EXPECT_FALSE(f.Rijen[0].cbDiensten->isVisibleTo(&f));
    EXPECT_FALSE(f.cbPVA->isVisibleTo(&f));
    EXPECT_FALSE(f.cmbxPremieLooptijd->isVisibleTo(&f));
    EXPECT_TRUE(pagina.Validate());

    // A row duration changed: leaving is refused until calculated.
    f.Rijen[0].cmbxPremieLooptijd->setCurrentIndex(1);
    EXPECT_TRUE(pagina.Stand().herberekenen);
    EXPECT_FALSE(pagina.Validate());
    ASSERT_TRUE(f.Rijen[1].cbKinder->isEnabled());
    f.Rijen[1].cbKinder->click();
    EXPECT_TRUE(f.Rijen[1].cbKinder->isChecked());
    EXPECT_TRUE(pagina.Stand().rijen[1].kind);
    f.btnBereken->click();
    ASSERT_EQ(a.klaverblad.size(), 1u);
    EXPECT_EQ(a.klaverblad[0].maanden, 120);
    EXPECT_EQ(f.Rijen[0].edtPremie->EditValue(), 6.0);
    EXPECT_EQ(f.Rijen[1].edtPremie->EditValue(), 0.0);
    EXPECT_EQ(f.edtPremie->EditValue(), 6.0);
    EXPECT_TRUE(pagina.Validate());

    // The single premium with PVA stored: the plain message.
    f.cbPVA->setChecked(true);
    f.cmbBetalingsTermijn->setCurrentIndex(0);
    EXPECT_TRUE(dialogen.texts().contains(QStringLiteral("PVA meeverzekeren is niet mogelijk i.c.m. koopsom.")))
        << dialogen.texts().join('|').toStdString();
    EXPECT_FALSE(f.Rijen[0].cmbxPremieLooptijd->isEnabled());
    EXPECT_EQ(f.Rijen[0].cmbxPremieLooptijd->currentIndex(), -1);
    EXPECT_FALSE(f.cbPVA->isChecked());
    pagina.StoreData();
    EXPECT_EQ(int(p.termijn.getValue()), 0);
    EXPECT_TRUE(p.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(1).Kinderpolis.getValue());
}

TEST(UitvaartPremieBerekenPagina, TheModulesFailureTextIsShown)
{
    ScriptedDialogServiceT dialogen;
    UitvaartVerzekeringDataT p;
    pbPolis(p, 3);
    pbVerzekerde(p, QStringLiteral("Jansen"), 50, 6000);
    pbVerzekerde(p, QStringLiteral("Jansen"), 48, 5000);
    pbVerzekerde(p, QStringLiteral("Jansen"), 46, 4000);
    UitvaartPremieMetBerekenKnopPageControllerT pagina;
    pbBerekenHostT host;
    pagina.SetHost(&host);
    pbAanroepenT a;
    a.faaltBij = 2;
    pagina.SetAanroep(a.aanroep());
    pagina.SetData(p);
    pagina.Activate();
    TfrmUitvaartPremieMetBerekenKnop &f = pagina.Plane().Form();
    f.cbIndexatie->setChecked(true);
    f.btnBereken->click();
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Leeftijd niet verzekerbaar")});
    EXPECT_EQ(host.wachten, 1);
    EXPECT_TRUE(dialogen.texts().isEmpty()) << dialogen.texts().join('|').toStdString();
    EXPECT_EQ(f.Rijen[2].edtPremie->EditValue(), 0.0);
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(),
              QStringLiteral("U moet eerst de berekening d.m.v. de berekenknop uitvoeren alvorens verder te kunnen gaan."));
}

// Klaverblad's premium service never answering in time: the page asks it
// off the window's thread (its loop turns, a click meanwhile calculates
// nothing), shows the module's text and no premium, and asked once.
TEST(UitvaartPremieBerekenPagina, ASlowKlaverbladServiceKeepsTheWindowTurningAndIsAskedOnce)
{
    soaptest::InstellingenT instellingen;
    standintest::voorElkGedrag(
        QStringLiteral("standins/si-uws"), {{"traag", QStringLiteral("gaf geen antwoord binnen de tijd")}},
        {QStringLiteral("POST /goweb/services/UitvaartKostenVerzekering3 HTTP/1.1")},
        [&instellingen](standintest::StandinDienstT &aDienst, const standintest::GedragGevalT &g) {
            instellingen.zetAdres("Klaverblad", aDienst.host());
            RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("Klaverblad"),
                          true);
            EXPECT_TRUE(reg.writeString(QStringLiteral("CallerId"), QStringLiteral("0123456789")));
            ScriptedDialogServiceT dialogen;
            UitvaartVerzekeringDataT p;
            pbPolis(p, 3);
            pbVerzekerde(p, QStringLiteral("Jansen"), 50, 6000);
            UitvaartPremieMetBerekenKnopPageControllerT pagina;
            pbBerekenHostT host;
            pagina.SetHost(&host);
            pagina.SetData(p);
            pagina.Activate();
            TfrmUitvaartPremieMetBerekenKnop &f = pagina.Plane().Form();
            QTimer::singleShot(200, [&f] { f.btnBereken->click(); });
            const standintest::VensterMetingT meting = standintest::meetVenster([&f] { f.btnBereken->click(); }, false);
            EXPECT_EQ(host.meldingen.size(), 1);
            EXPECT_TRUE(host.meldingen.value(0).contains(g.tekst)) << host.meldingen.join('|').toStdString();
            EXPECT_EQ(f.Rijen[0].edtPremie->EditValue(), 0.0);
            return meting;
        });
}
