// Zwitserleven's modules on "zleven.dll": the records by offset, the term
// life with its tariff code, discount and minimums, the savings plans with
// their checks, result codes and year values, against in-process fakes of the
// two entries and against the demonstration library the build writes.

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "products/bridge/UitwisselLog.h"
#include "insurers/zwitserleven/ZLBibliotheek.h"
#include "products/productdb/BlackboxSettings.h"
#include "insurers/zwitserleven/ZLRecords.h"
#include "insurers/zwitserleven/ZLRisico.h"
#include "insurers/zwitserleven/ZLSpaarPlan.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/products/bridge/BridgeTestSupport.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <QtEndian>

namespace {

struct NepZlevenT
{
    float premie = 0;
    QList<int> resultaten = {0};
    double premieUit = 0;
    double extra = 0;
    QString fout;
    QString maandWaarden;
    QList<QByteArray> records;
    QList<QStringList> teksten;
    static NepZlevenT &huidig()
    {
        static NepZlevenT theNep;
        return theNep;
    }
    int volgendResultaat()
    {
        return resultaten.size() > 1 ? resultaten.takeFirst() : resultaten.value(0);
    }
};

QStringList zlNepTeksten(const TarvoUtf16 *const *aTeksten, int32_t anAantal)
{
    QStringList t;
    for (int i = 0; i < anAantal; ++i)
        t << QString::fromUtf16(reinterpret_cast<const char16_t *>(aTeksten[i]));
    return t;
}

void zlNepGebied(const QString &aTekst, TarvoUtf16 *aGebied, int32_t aCapaciteit)
{
    const int n = std::min<int>(int(aTekst.size()), aCapaciteit - 1);
    for (int i = 0; i < n; ++i)
        aGebied[i] = aTekst.at(i).unicode();
    aGebied[n] = 0;
}

int32_t nepRisico(uint8_t *aRecord, int32_t aGrootte, const TarvoUtf16 *const *aTeksten, int32_t anAantal,
                  TarvoUtf16 *const *, const int32_t *, int32_t)
{
    NepZlevenT &n = NepZlevenT::huidig();
    QByteArray r(reinterpret_cast<const char *>(aRecord), aGrootte);
    n.records << r;
    n.teksten << zlNepTeksten(aTeksten, anAantal);
    zleven::zetSingle(r, zleven::risico::kPremie, n.premie);
    zleven::zetInt(r, zleven::risico::kResultaat, n.volgendResultaat());
    std::memcpy(aRecord, r.constData(), std::size_t(aGrootte));
    return TARVO_ANTWOORD_GEREED;
}

int32_t nepRecu(uint8_t *aRecord, int32_t aGrootte, const TarvoUtf16 *const *aTeksten, int32_t anAantal,
                TarvoUtf16 *const *aGebieden, const int32_t *aCapaciteiten, int32_t anAantalGebieden)
{
    NepZlevenT &n = NepZlevenT::huidig();
    QByteArray r(reinterpret_cast<const char *>(aRecord), aGrootte);
    n.records << r;
    n.teksten << zlNepTeksten(aTeksten, anAantal);
    zleven::zetDouble(r, zleven::recu::kPremieUit, n.premieUit);
    zleven::zetDouble(r, zleven::recu::kExtra, n.extra);
    zleven::zetInt(r, zleven::recu::kResultaat, n.volgendResultaat());
    std::memcpy(aRecord, r.constData(), std::size_t(aGrootte));
    EXPECT_EQ(anAantalGebieden, 9);
    zlNepGebied(n.fout, aGebieden[1], aCapaciteiten[1]);
    zlNepGebied(n.maandWaarden, aGebieden[2], aCapaciteiten[2]);
    return TARVO_ANTWOORD_GEREED;
}

class NepZlevenT_Bibliotheek
{
public:
    NepZlevenT_Bibliotheek() : fScope(fOpener)
    {
        NepZlevenT::huidig() = NepZlevenT{};
        fMap.leegBestand(QStringLiteral("zleven.dll"));
        fOpener.voegToe(QStringLiteral("zleven.dll"), {{ZL_INGANG_RISICO, reinterpret_cast<void *>(&nepRisico)},
                                                        {ZL_INGANG_RECU, reinterpret_cast<void *>(&nepRecu)}});
    }
    NepZlevenT &nep() const { return NepZlevenT::huidig(); }
    const QByteArray &record() const { return nep().records.last(); }
    const QStringList &teksten() const { return nep().teksten.last(); }

private:
    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fOpener;
    ScopedBibliotheekOpenerT fScope;
};

int32_t zlI32(const QByteArray &r, int anOffset)
{
    return zleven::leesInt(r, anOffset);
}

double zlF64(const QByteArray &r, int anOffset)
{
    return zleven::leesDouble(r, anOffset);
}

QString zlTekst(const QByteArray &r, int anOffset, const QStringList &t)
{
    const int n = zlI32(r, anOffset);
    return n >= 1 && n <= t.size() ? t.at(n - 1) : QStringLiteral("<geen>");
}

std::unique_ptr<VerzekeringBlackboxT> zlRisicoGeval(double aBedrag = 250000, const QString &aDekking = QStringLiteral("Gelijkblijvend"))
{
    auto m = maakModule("ZLRISP");
    zetClient(*m, 0, geborenOpLeeftijd(40), aDekking, aBedrag);
    zetLooptijd(*m, 240);
    return m;
}

std::unique_ptr<VerzekeringBlackboxT> zlPlanGeval(const char *aCode, int aMaanden = 240)
{
    auto m = maakModule(aCode);
    zetClient(*m, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 50000);
    zetLooptijd(*m, aMaanden);
    m->set(&InvoerT::invoerKEW, false);
    m->set(&InvoerT::invoerPremie, 200.0);
    m->set(&InvoerT::invoerRendement, 4.0);
    return m;
}

} // namespace

TEST(ZLRecords, TheRiskRecordByOffset)
{
    zleven::RisicoRecordT r;
    r.tariefCode = QStringLiteral("3120");
    r.geslacht1 = QStringLiteral("M");
    r.geboorte1 = zleven::datumVelden(MakeDate(3, 3, 1965));
    r.start = zleven::datumVelden(MakeDate(1, 1, 2026));
    r.looptijdJaren = 20;
    r.bedrag = 250000;
    const zleven::GeschrevenRecordT g = zleven::schrijf(r);
    ASSERT_EQ(g.bytes.size(), 192);
    EXPECT_EQ(zlI32(g.bytes, 40), 19);
    EXPECT_EQ(zlI32(g.bytes, 44), 65);
    EXPECT_EQ(zlI32(g.bytes, 48), 3);
    EXPECT_EQ(zlI32(g.bytes, 52), 3);
    EXPECT_EQ(zlI32(g.bytes, 76), 20);
    EXPECT_EQ(zlI32(g.bytes, 80), 26);
    EXPECT_EQ(zlI32(g.bytes, 92), 20);
    EXPECT_EQ(zlTekst(g.bytes, 0, g.teksten), QStringLiteral("18.14"));
    EXPECT_EQ(zlTekst(g.bytes, 12, g.teksten), QStringLiteral("BRT"));
    EXPECT_EQ(zlTekst(g.bytes, 16, g.teksten), QStringLiteral(" "));
    EXPECT_EQ(zlTekst(g.bytes, 32, g.teksten), QStringLiteral("3120"));
    EXPECT_EQ(zlTekst(g.bytes, 56, g.teksten), QStringLiteral(" "));
    EXPECT_EQ(zleven::leesSingle(g.bytes, 164), 250000.0f);
    EXPECT_EQ(zlI32(g.bytes, 184), 0);
    EXPECT_EQ(zlI32(g.bytes, 188), 0);
}

TEST(ZLRecords, TheSavingsRecordByOffset)
{
    zleven::RecuRecordT r;
    r.variant = QStringLiteral("P41");
    r.soort = QStringLiteral("K");
    r.kapitaal = 80000;
    r.perKapitaal = 100 / 80000.0;
    r.maandenPerTermijn = 3;
    const zleven::GeschrevenRecordT g = zleven::schrijf(r);
    ASSERT_EQ(g.bytes.size(), 500);
    EXPECT_EQ(zlTekst(g.bytes, 0, g.teksten), QStringLiteral("6.00"));
    EXPECT_EQ(zlTekst(g.bytes, 8, g.teksten), QStringLiteral("P41"));
    EXPECT_EQ(zlTekst(g.bytes, 24, g.teksten), QStringLiteral("K"));
    EXPECT_EQ(zlTekst(g.bytes, 68, g.teksten), QStringLiteral("0065"));
    EXPECT_EQ(zlI32(g.bytes, 76), 9999);
    EXPECT_EQ(zlI32(g.bytes, 104), 3);
    EXPECT_EQ(zlF64(g.bytes, 148), 80000);
    EXPECT_EQ(zlF64(g.bytes, 180), 10.0);
    EXPECT_EQ(zlF64(g.bytes, 200), 100 / 80000.0);
    EXPECT_EQ(zlI32(g.bytes, 240), 2);
    EXPECT_EQ(zlI32(g.bytes, 244), 12);
    EXPECT_EQ(zlTekst(g.bytes, 248, g.teksten), QStringLiteral("0.5,0.5,0.5,"));
    // The answer areas 0 to 8 as places 1 to 9.
    const int gebieden[][2] = {{252, 1}, {292, 2}, {296, 3}, {300, 4}, {304, 5}, {308, 6}, {312, 7}, {316, 8}, {496, 9}};
    for (const auto &g2 : gebieden)
        EXPECT_EQ(zlI32(g.bytes, g2[0]), g2[1]) << g2[0];
    EXPECT_EQ(zlI32(g.bytes, 320), 0);
}

TEST(ZLRisico, TariffCodes)
{
    NepZlevenT_Bibliotheek bib;
    auto m = zlRisicoGeval(100000, QStringLiteral("9% anuitair dalend"));
    auto &z = alsModule<ZLrisicoBBT>(m);
    zetPartner(*m, 1, geborenOpLeeftijd(38), QStringLiteral("9% anuitair dalend"), 100000);
    m->set(&InvoerT::invoerRookgedragClient, 3);
    m->set(&InvoerT::invoerRookgedragPartner, 4);
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 180);
    ASSERT_TRUE(z.kiesTariefCode()) << m->foutmelding.toStdString();
    EXPECT_EQ(m->TariefCode, QStringLiteral("3439"));

    m->set(&InvoerT::invoerPartnerBedrag, 90000.0);
    EXPECT_FALSE(z.kiesTariefCode());
    EXPECT_EQ(m->foutmelding,
              QStringLiteral("Beide verzekerden moeten dezelfde risicodekking en kapitaal bij overlijden hebben."));

    struct Geval
    {
        const char *dekking;
        int maanden, premieMaanden;
        const char *code;
        QString tekst;
    };
    const Geval gevallen[] = {
        {"Gelijkblijvend", 240, 240, "3120", QString()},
        {"Gelijkblijvend", 240, 239, nullptr,
         QStringLiteral("De premieduur moet gelijk zijn aan de looptijd (bij gelijkblijvende dekking).")},
        {"Lineair dalend", 130, 82, "3320", QString()},
        {"Lineair dalend", 130, 94, nullptr,
         QStringLiteral("Bij deze risicodekking en looptijd moet de looptijdpremiebetaling 4 jaar eerder stoppen dan de "
                        "verzekering.")},
        {"Lineair dalend", 156, 96, "3320", QString()},
        {"Lineair dalend", 59, 59, "3320", QString()},
        {"12% anuitair dalend", 179, 119, nullptr,
         QStringLiteral("Bij deze risicodekking is een looptijd korter dan 15 jaar niet mogelijk.")},
        {"5% anuitair dalend", 361, 301, nullptr,
         QStringLiteral("Bij deze risicodekking is een looptijd langer dan 30 jaar niet mogelijk.")},
        {"7% anuitair dalend", 240, 180, "3327", QString()},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.dekking << " " << g.maanden << " " << g.premieMaanden);
        auto een = zlRisicoGeval(100000, QString::fromLatin1(g.dekking));
        zetLooptijd(*een, g.maanden);
        een->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, g.premieMaanden);
        EXPECT_EQ(alsModule<ZLrisicoBBT>(een).kiesTariefCode(), g.code != nullptr);
        EXPECT_EQ(een->foutmelding, g.tekst);
        if (g.code) {
            EXPECT_EQ(een->TariefCode, QLatin1String(g.code));
        }
    }
}

TEST(ZLRisico, TheWorkedPremiumExample)
{
    NepZlevenT_Bibliotheek bib;
    bib.nep().premie = 600;
    auto m = zlRisicoGeval(250000);
    m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(3, 3, 1965));
    zetLooptijd(*m, 120);
    ASSERT_EQ(m->bereken(22), 0) << m->foutmelding.toStdString();
    // D = 600 x (50,000 x 0.45 + 100,000 x 0.66 + 55,000 x 0.35) / 250,000 =
    // 258.6; Y = 375.4, rounded 375; 375 / 12 x 1.056 = 33.
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 33);
    EXPECT_DOUBLE_EQ(ZLrisicoBBT::kortingGroteSom(600, 250000, false, MakeDate(1, 1, 2026)), 258.6);
    const QByteArray &r = bib.record();
    EXPECT_EQ(zlI32(r, 40), 19);
    EXPECT_EQ(zlI32(r, 44), 65);
    EXPECT_EQ(zlI32(r, 48), 3);
    EXPECT_EQ(zlI32(r, 52), 3);
    EXPECT_EQ(zlTekst(r, 32, bib.teksten()), QStringLiteral("3120"));
    // No office: the insurer's 63 % commission.
    EXPECT_EQ(zleven::leesSingle(r, 28), 37.0f);

    // Yearly and quarterly, with their minimums.
    m->set(&InvoerT::invoerPremieTermijn, 5);
    ASSERT_EQ(m->bereken(22), 0);
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 375);
    bib.nep().premie = 20;
    m->set(&InvoerT::invoerClientBedrag, 20000.0);
    m->set(&InvoerT::invoerPremieTermijn, 3);
    EXPECT_EQ(m->bereken(22), 0);
    // (20 + 34) / 4 x 1.03 = 13.9: 14, above the quarterly minimum of 12.
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 14);
    bib.nep().premie = 5;
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 10);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Minimaal mogelijke kwartaalpremie is 12 euro. Kies voor halfjaar betaling"));
}

TEST(ZLRisico, ResultCodesLimitsAndTheWaiver)
{
    NepZlevenT_Bibliotheek bib;
    bib.nep().premie = 600;
    bib.nep().resultaten = {30098};
    auto m = zlRisicoGeval();
    EXPECT_EQ(m->bereken(22), 0) << m->foutmelding.toStdString();
    bib.nep().resultaten = {17};
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De berekening is niet succesvol verlopen\rDe rekenmodule van Zwitserleven "
                                            "geeft de volgende foutcode terug bij de berekening: 17"));
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);

    bib.nep().resultaten = {0};
    m->set(&InvoerT::invoerClientBedrag, 4999.0);
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Het minimaal te verzekeren bedrag is € 5.000,- "));
    m->set(&InvoerT::invoerClientBedrag, 250000.0);
    m->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(56));
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De verzekerde mag op einddatum niet ouder zijn dan 75."));
    zetLooptijd(*m, 48);
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Minimale duur van de verzekering is 5 jaar"));

    // The waiver: a second call with tariff 4470 for the yearly premium.
    const int calls = int(bib.nep().records.size());
    auto w = zlRisicoGeval();
    w->set(&InvoerT::invoerPremievrijstellingAOClient, true);
    ASSERT_EQ(w->bereken(22), 0);
    ASSERT_EQ(bib.nep().records.size(), calls + 2);
    const QByteArray &r = bib.record();
    EXPECT_EQ(zlTekst(r, 32, bib.teksten()), QStringLiteral("4470"));
    EXPECT_EQ(zlI32(r, 140), 12);
    EXPECT_EQ(zleven::leesSingle(r, 164), 375.0f);
    // The client is 40 and insured to 60: the waiver runs the whole term.
    EXPECT_EQ(zlI32(r, 92), 20);
    // Yearly premium and waiver each to the month, rounded apart.
    EXPECT_EQ(w->uitvoer().uitvoerPremie, RoundHalfEven(375 / 12.0 * 1.056) + RoundHalfEven(600 / 12.0 * 1.056));
}

TEST(ZLRisico, AMissingLibrary)
{
    const bridgetest::ProgrammaMapT map;
    auto m = zlRisicoGeval();
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Het bestand ") + map.map()
                                  + QStringLiteral("zleven.dll is niet gevonden. Berekeningen voor Zwitserleven zijn onmogelijk."));
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_TRUE(m->foutmelding.startsWith(QStringLiteral("Het bestand ")));
}

TEST(ZLSpaarPlan, InputRules)
{
    NepZlevenT_Bibliotheek bib;
    bib.nep().premieUit = 200;
    struct Geval
    {
        const char *code;
        int maanden;
        bool kew;
        QString tekst;
    };
    const Geval gevallen[] = {
        {"ZLBSP", 480, false, QString()},
        {"ZLZWP", 480, false, QStringLiteral("De verzekering kan niet langer duren dan 30 jaar.")},
        {"ZLBSP", 372, true, QStringLiteral("De verzekering kan niet langer duren dan 30 jaar.")},
        {"ZLBSP", 59, false, QStringLiteral("De minimale looptijd van de verzekering is 5 jaar.")},
        {"ZLZWP", 179, false, QStringLiteral("De minimale looptijd van de verzekering is 15 jaar.")},
        {"ZLBSP", 420, false, QStringLiteral("De verzekerde mag op einddatum niet ouder zijn dan 75.")},
        {"ZLZWP", 420, true, QStringLiteral("De verzekerde mag op einddatum niet ouder zijn dat 75.")},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.code << " " << g.maanden);
        auto m = zlPlanGeval(g.code, g.maanden);
        m->set(&InvoerT::invoerKEW, g.kew);
        if (g.maanden == 420)
            m->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(41));
        if (g.maanden == 480)
            m->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(30));
        EXPECT_EQ(m->bereken(0), g.tekst.isEmpty() ? 0 : 1);
        EXPECT_EQ(m->foutmelding, g.tekst);
    }
    auto storting = zlPlanGeval("ZLZWP");
    storting->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 999.0);
    EXPECT_EQ(storting->bereken(1), 1);
    EXPECT_EQ(storting->foutmelding, QStringLiteral("De minimale eenmalige storing is 1000 euro."));
}

TEST(ZLSpaarPlan, TheRecordFundsAndDeposits)
{
    NepZlevenT_Bibliotheek bib;
    bib.nep().premieUit = 200;
    auto m = zlPlanGeval("ZLBSP");
    auto &fondsen = m->GetFondsController().fondsen();
    fondsen.at(0).Deelname = 60;
    fondsen.at(2).Deelname = 40;
    BlackBoxFondsT vreemd;
    vreemd.GUID = QStringLiteral("ZLX");
    vreemd.Deelname = 10;
    fondsen.push_back(vreemd);
    m->set(&InvoerT::invoerRendement, 9.0);
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 1234.5);
    ASSERT_EQ(m->bereken(1), 0) << m->foutmelding.toStdString();
    const QByteArray &r = bib.record();
    const QStringList &t = bib.teksten();
    EXPECT_EQ(zlTekst(r, 8, t), QStringLiteral("P41"));
    EXPECT_EQ(zlTekst(r, 20, t), QStringLiteral("1505"));
    EXPECT_EQ(zlTekst(r, 24, t), QStringLiteral("P"));
    EXPECT_EQ(zlI32(r, 40), 40);
    EXPECT_EQ(zlTekst(r, 56, t), QStringLiteral("N"));
    EXPECT_EQ(zlF64(r, 88), 200);
    // The chosen 9 % lowered to each fund's historical return plus costs; a
    // fund outside "3500" to "3509" is not sent.
    EXPECT_EQ(zlTekst(r, 108, t), QStringLiteral("60||40||||||||"));
    EXPECT_EQ(zlTekst(r, 112, t), QStringLiteral("5.80||3.70||||||||"));
    EXPECT_EQ(zlTekst(r, 228, t), QStringLiteral("0|0|0|0|0|"));
    EXPECT_EQ(zlTekst(r, 232, t), QStringLiteral("1234.50|0|0|0|0|"));
    EXPECT_EQ(zlTekst(r, 236, t), QStringLiteral("1|0|0|0|0|"));
    // No office: 100 % closing and no ongoing commission.
    EXPECT_EQ(zlF64(r, 164), 0);
    EXPECT_EQ(zlF64(r, 172), 0);

    // Every call writes a new record: a target of an earlier call is gone.
    m->set(&InvoerT::invoerKapitaal, 80000.0);
    m->HuidigeUitgangssituatie = 7;
    ASSERT_EQ(alsModule<ZLSpaarPlanBBT>(m).roepRecuAan(), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(zlTekst(bib.record(), 24, bib.teksten()), QStringLiteral("K"));
    EXPECT_EQ(zlF64(bib.record(), 148), 80000);
    EXPECT_EQ(zlF64(bib.record(), 88), 0);
    ASSERT_EQ(m->bereken(0), 0);
    EXPECT_EQ(zlF64(bib.record(), 148), 0);
}

TEST(ZLSpaarPlan, ResultCodesAndTheMinimumPremium)
{
    NepZlevenT_Bibliotheek bib;
    bib.nep().premieUit = 200;
    bib.nep().fout = QStringLiteral("kosten te hoog");
    auto m = zlPlanGeval("ZLZWP");
    bib.nep().resultaten = {2};
    EXPECT_EQ(m->bereken(0), 0) << m->foutmelding.toStdString();
    bib.nep().resultaten = {3};
    EXPECT_EQ(m->bereken(0), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("3 kosten te hoog"));
    bib.nep().resultaten = {33};
    EXPECT_EQ(m->bereken(0), 1);
    EXPECT_TRUE(m->foutmelding.startsWith(QStringLiteral("33 kosten te hoog\rBij de vaststelling")));
    EXPECT_TRUE(m->foutmelding.endsWith(QStringLiteral("Hoe deze berekening tot stand komt gaat te ver om uit te leggen.")));

    bib.nep().resultaten = {0};
    bib.nep().premieUit = 49;
    auto b = zlPlanGeval("ZLBSP");
    EXPECT_EQ(b->bereken(0), 1);
    EXPECT_EQ(b->foutmelding, QStringLiteral("De minimale premie is 50 euro. De (berekende) premie is te laag."));
}

TEST(ZLSpaarPlan, YearValuesLessSurrenderCosts)
{
    NepZlevenT_Bibliotheek bib;
    bib.nep().premieUit = 100;
    QString waarden;
    for (int m = 1; m <= 36; ++m)
        waarden += (m % 2 ? QStringLiteral("%1.5|") : QStringLiteral("%1,5|")).arg(1000 * m);
    bib.nep().maandWaarden = waarden;
    auto p = zlPlanGeval("ZLBSP", 36);
    p->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 3, 2026));
    p->set(&InvoerT::invoerMaandenLooptijd, 60);
    p->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 60);
    ASSERT_EQ(p->bereken(0), 0) << p->foutmelding.toStdString();
    const auto &jaren = p->uitvoerJaarResultaten();
    // A March start: Decembers at months 10, 22 and 34 (the list ends at 36;
    // the months after it count as 0), then 46, 58 and the last month.
    ASSERT_EQ(jaren.size(), 6u);
    // 0.5 % of the value, 50, and 2 % of the premiums still due up to the
    // end of the 60 premium months (none after them).
    const auto afkoop = [](int m, double v) { return 0.005 * v + 50 + 0.02 * 100 * (60 - m + 1); };
    EXPECT_NEAR(jaren[0].KapitaalKeuze, 10000.5 - afkoop(10, 10000.5), 1e-9);
    EXPECT_NEAR(jaren[1].KapitaalKeuze, 22000.5 - afkoop(22, 22000.5), 1e-9);
    EXPECT_NEAR(jaren[2].KapitaalKeuze, 34000.5 - afkoop(34, 34000.5), 1e-9);
    EXPECT_EQ(jaren[3].KapitaalKeuze, 0);
    EXPECT_EQ(jaren[5].Jaar, 5);
    EXPECT_EQ(jaren[5].KapitaalKeuze, 0);
    // The premium for position 0 is the one given.
    EXPECT_EQ(p->uitvoer().uitvoerPremie, 200);

    // A comma and a point read alike.
    EXPECT_EQ(ZLSpaarPlanBBT::leesBedrag(QStringLiteral("1234,5")), ZLSpaarPlanBBT::leesBedrag(QStringLiteral("1234.5")));
    EXPECT_EQ(ZLSpaarPlanBBT::leesBedrag(QStringLiteral("geen")), 0);
    EXPECT_EQ(ZLSpaarPlanBBT::bedragTekst(1234.5), QStringLiteral("1234.50"));
}

TEST(ZLSpaarPlan, TheHighLowLimitOfAKewPolicy)
{
    NepZlevenT_Bibliotheek bib;
    bib.nep().premieUit = 100;
    auto m = zlPlanGeval("ZLZWP");
    m->set(&InvoerT::invoerKEW, true);
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 12000.0);
    EXPECT_EQ(m->bereken(1), 1);
    // (12,000 + 1,200) / 1,200 = 11.
    EXPECT_EQ(m->foutmelding, QStringLiteral("De hoog/laag verhouding is ") + ProgramFormatT().vast(11, 2)
                                  + QStringLiteral(". Bij een KEW-polis is een maximum van 10 toegestaan.\r"
                                                   "Verlaag de eerste storting of maak dit een box-3 polis."));
    EXPECT_TRUE(m->uitvoerJaarResultaten().empty());
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 10800.0);
    EXPECT_EQ(m->bereken(1), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerHoogLaagVerhouding, 10);
}

TEST(ZwitserlevenStandin, TheDemonstrationLibraryPricesTheProducts)
{
    const bridgetest::StandinProgrammaMapT map;
    auto risico = zlRisicoGeval(150000);
    ASSERT_EQ(risico->bereken(22), 0) << risico->foutmelding.toStdString();
    EXPECT_GT(risico->uitvoer().uitvoerPremie, 7);
    EXPECT_LT(risico->uitvoer().uitvoerPremie, 100);

    auto plan = zlPlanGeval("ZLBSP");
    ASSERT_EQ(plan->bereken(0), 0) << plan->foutmelding.toStdString();
    EXPECT_EQ(plan->uitvoerJaarResultaten().size(), 21u);
    EXPECT_GT(plan->uitvoer().uitvoerKapitaal, 40000);
    EXPECT_LT(plan->uitvoer().uitvoerKapitaal, 80000);

    auto doel = zlPlanGeval("ZLZWP");
    doel->set(&InvoerT::invoerKapitaal, 60000.0);
    doel->HuidigeUitgangssituatie = 7;
    ASSERT_EQ(alsModule<ZLSpaarPlanBBT>(doel).roepRecuAan(), 0) << doel->foutmelding.toStdString();
    EXPECT_NEAR(doel->uitvoer().uitvoerKapitaal, 60000, 5);

    const bridgetest::OmgevingT weigering("SI_SCENARIO", "weigering");
    EXPECT_EQ(plan->bereken(0), 1);
    EXPECT_TRUE(plan->foutmelding.startsWith(QStringLiteral("33 Demonstratie")));
}

TEST(ZwitserlevenBankSpaar, TheBankSavingsAccountIsARowOfTheBase)
{
    auto m = maakModule("ZLBSR");
    EXPECT_EQ(m->VerzekeringsNaam(), QStringLiteral("Zwitserleven - Bankspaarrekening (SEW)"));
    EXPECT_EQ(m->MaatschappijID(), 83);
    EXPECT_EQ(m->VerzekeringsVorm(), 8);
    EXPECT_FALSE(m->info().infoPremieDepotMogelijk);
}

TEST(ZLSpaarPlan, TheValueLogOnlyWithLoggingOnInTheLogFolder)
{
    QTemporaryDir logMap;
    BlackboxLogT::setFolderForTests(logMap.path());
    NepZlevenT_Bibliotheek bib;
    bib.nep().premieUit = 100;
    bib.nep().maandWaarden = QStringLiteral("100|200|300|400|500|600|700|800|900|1000|1100|1200|");
    auto m = zlPlanGeval("ZLBSP", 60);
    ASSERT_EQ(m->bereken(0), 0) << m->foutmelding.toStdString();
    EXPECT_FALSE(QFile::exists(UitwisselLogT::pad(QStringLiteral("dllsrecu.txt"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("dllsrecu.txt")));

    BlackboxSettingsT::setLogging(true);
    BlackboxSettingsT::setUitwisselingLog(true);
    ASSERT_EQ(m->bereken(0), 0);
    QFile log(UitwisselLogT::pad(QStringLiteral("dllsrecu.txt")));
    EXPECT_TRUE(log.fileName().startsWith(logMap.path()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(tekst.contains(QStringLiteral("==== Dravelin waarden ====")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("depot          :1200.00"))) << tekst.toStdString();
    // The record says the library may log.
    EXPECT_EQ(zlI32(bib.record(), 4), 4);
    EXPECT_FALSE(QFile::exists(QStringLiteral("dllsrecu.txt")));
    BlackboxSettingsT::setLogging(false);
    BlackboxSettingsT::setUitwisselingLog(false);
    BlackboxLogT::setFolderForTests(QString());
}
