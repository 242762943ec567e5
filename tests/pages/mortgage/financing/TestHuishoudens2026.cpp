// Thirteen households through the figures of 2026, each worked by hand from
// the published rules: the test income, the monthly charges (the DUO
// instalment grossed up, alimony), the maximum on income of the general
// norm and of Kustlicht's rule (lender 86: the general ratio tables, an
// administration cost of 12,50 a month without NHG, its own ratio of 25 %
// from the state-pension age), the transfer tax, NHG and Kustlicht's rate.
//
// The rules the figures come from (all of 2026):
// - Ratio: the financing-cost table of the Tijdelijke regeling hypothecair
//   krediet (Stcrt. 2025, 36471, bijlage 1) as the shipped data hold it
//   (financieringslast-2026.txt, SCHATTING there): the row of the income
//   (a row runs to the next one), the column of the test rate (bands
//   "t/m 1,5", "1,501-2,0", ... "3,501-4,0" is the sixth, "4,001-4,5" the
//   seventh, "4,501-5,0" the eighth). Two incomes count in full (value 411
//   = 1,0). Partner alimony paid comes off the payer's income.
// - Housing cost: income x ratio a year; the loan is the room a month
//   times the annuity's present value over 360 months at the test rate,
//   A(r) = (1 - (1 + r/1200)^-360) / (r/1200): A(3,60) = 219,9517,
//   A(3,80) = 214,6075, A(4,10) = 206,9494.
// - A fixed period of ten years tests at its own rate; under ten years at
//   least at the AFM's 5 %.
// - Outside the test: the label's amount (lid 3: C/D 5.000, A/B 10.000,
//   A++++ with a guarantee of ten years 40.000) and, for an existing home,
//   the measures up to lid 4's most (G 20.000, C/D 15.000); for a single
//   consumer above 30.000 (29.000 from the state-pension age) 17.000.
// - Student loan (art. 3a): DUO's annuity of the debt over 35 (SF35) or 15
//   (SF15) years at DUO's rate, x 12 x the factor of the mortgage's debit
//   rate (3,501-4,000 %: 1,25; SCHATTING in the shipped data).
// - Transfer tax: 2 % of a home to live in; the starter of 18 to 35 is
//   exempt for his or her share of a home of at most 555.000.
// - NHG: at most 470.000 (498.200 with measures) and 100 % of the value
//   (106 % with measures); the fee 0,4 % of the loan.
// - Kustlicht's ten-year sheet: without NHG 3,80 to 60 %, 3,95 to 80 %,
//   4,10 to 100 % of the value, the upper bound in the band, nothing above
//   100 % (-2: no rate for the loan-to-value); with NHG 3,60 over 90 %.

#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "calculation/maximum/Studieschuld.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "pages/mortgage/financing/common/NHGGrenzen.h"
#include "calculation/maximum/Overdrachtsbelasting.h"
#include "tests/analysis/maximum/VerscheeptRegelsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr int kKustlicht = 86;

struct StudieT
{
    double schuld = 0;
    double rente = 0;
    int systeem = 0; // 0 SF35, 1 SF15
    bool partner = false;
};

struct HuishoudenRijT
{
    const char *naam;
    // The household.
    std::uint8_t soort; // 1 new build, 2 existing home, 4 increase
    bool nhg;
    TDateTime geboorteClient;
    TDateTime geboortePartner; // 0: single
    double salarisClient, salarisPartner;
    double pensioenClient; // a year, with the state pension
    double alimentatieOntvangen; // a year, by the client
    double alimentatieClient, alimentatiePartner; // paid to an ex-partner, a month
    StudieT studie;
    double waarde;     // price and market value (after the renovation)
    double lening;     // the whole loan (for an increase with the 150.000 that stays)
    double nieuw;      // the new part, at the band's rate for ten years
    double rente;      // that rate, worked by hand from Kustlicht's sheet
    std::uint8_t label; // 1 G, 3 E, 4 D, 5 C, 6 B, 7 A, 13 A++++ with the guarantee
    double voorzieningen;
    double aandeelClient; // the client's share of the home bought
    // Worked by hand.
    double toetsinkomenNorm, toetsinkomenKustlicht;
    double duoTermijn;      // a month, 0 without a loan
    double studieLastJaar;  // the grossed-up yearly charge
    double maxNorm, maxKustlicht;
    double overdrachtsbelasting; // -1: no purchase of an existing home
    double nhgProvisie;          // 0 without NHG
    const char *nhgMelding;
    double renteKustlicht;
};

// The 150.000 that stays in the increase: 3 % fixed for five years since
// 1-12-2013 over 360 months, 213 months left on 1-3-2026.
HuidigeWoonsituatieT huidigeLening()
{
    HuidigeWoonsituatieT h;
    BestaandLeningdeelT &d = h.Delen[0];
    d.BedragBox1 = 150000;
    d.Rente = 3.0;
    d.RVP = 60;
    d.IngangsDatum = MakeDate(1, 12, 2013);
    d.Looptijd = 360;
    d.SoortHypotheek = 1;
    return h;
}

void PrintTo(const HuishoudenRijT &h, std::ostream *os)
{
    *os << h.naam;
}

class Huishoudens2026 : public ::testing::TestWithParam<HuishoudenRijT>
{
protected:
    static TDateTime ingang() { return MakeDate(1, 3, 2026); }

    studieschuld::StudieleningT studielening(const HuishoudenRijT &h) const
    {
        studieschuld::StudieleningT s;
        s.schuld = h.studie.schuld;
        s.rente = h.studie.rente;
        s.aflossysteem = h.studie.systeem;
        return s;
    }

    std::unique_ptr<BlackboxMaximaalT> bereken(const HuishoudenRijT &h, int aMaatschappij)
    {
        auto t = std::make_unique<BlackboxMaximaalT>(&productDb);
        t->Ingangsdatum = ingang();
        t->SoortTransactie = h.soort;
        t->NHG = h.nhg;
        t->MetPartner = h.geboortePartner > 0;
        t->Alleenstaand = !t->MetPartner;
        t->GeboortedatumClient = h.geboorteClient;
        t->GeboortedatumPartner = h.geboortePartner;
        // Residents with a permanent permit: both incomes count under NHG.
        t->VerblijfsvergunningClient = t->VerblijfsvergunningPartner = 1;
        t->ClientEigenaar = true;
        t->PartnerEigenaar = t->MetPartner;
        // As the income page fills an employment typed in detail: its income
        // kinds are evaluated and count towards the fixed income; the hours
        // left empty count as 40. A pension is an employment of the kind
        // "pensioen" (7): its salary line holds the pension typed, and the
        // state pension is added to its pension amount, so that amount is the
        // household's pension with the state pension.
        auto loon = [metPartner = t->MetPartner](InkomenT &anInkomen, double aSalaris, double aPensioenInclAOW) {
            anInkomen.InLoondienst = true;
            InkomenPartT &p = anInkomen.GetInkomenUitVerband(anInkomen.AantalDienstverbanden++);
            p.Meetellen = true;
            p.Salaris = aSalaris;
            p.DertiendeMaand = false;
            p.UrenPerWeek = 40;
            p.InDienstSinds = MakeDate(1, 1, 2015);
            if (aPensioenInclAOW > 0) {
                p.SoortDienstverband = 7;
                p.Pensioen = aPensioenInclAOW;
                p.Salaris = aPensioenInclAOW - 12 * AOWCalculationObjectT::getAOWPerMaand(0, metPartner);
            }
        };
        loon(t->InkomenClient, h.salarisClient, h.pensioenClient);
        t->InkomenClient.AlimentatieOntvangen = h.alimentatieOntvangen;
        t->InkomenClient.AlimentatieDuurMaanden = h.alimentatieOntvangen > 0 ? 144 : 0;
        if (t->MetPartner)
            loon(t->InkomenPartner, h.salarisPartner, 0);
        t->AlimentatieClient = 12 * h.alimentatieClient;
        t->AlimentatiePartner = 12 * h.alimentatiePartner;
        if (h.studie.schuld > 0) {
            const double termijn = studieschuld::Maandtermijn(studielening(h), ingang());
            (h.studie.partner ? t->StudieschuldPartner : t->StudieschuldClient) = h.studie.schuld;
            (h.studie.partner ? t->StudieschuldMaandlastPartner : t->StudieschuldMaandlastClient) = termijn;
        }
        t->Marktwaarde = t->MarktwaardeVoorVerbouwing = h.waarde;
        t->Koopsom = h.soort == 4 ? 0 : h.waarde;
        t->Executiewaarde = 0.9 * h.waarde;
        t->ExecutiewaardeBekend = true;
        t->Hypotheekbedrag = h.lening;
        t->HypotheekBox1 = h.nieuw;
        t->LooptijdJaren = 30;
        t->LooptijdJarenToets = 30;
        t->ToetsRVPMaanden = 120;
        t->Energielabel = h.label;
        t->EnergieBesparendeVoorzieningen = h.voorzieningen;
        if (h.soort == 4) {
            t->HuidigeWoonsituatie = huidigeLening();
            // The current mortgage is Kustlicht's: the increase is asked there.
            t->HDNMaatschappijId = kKustlicht;
            t->HDNMaatschappijCode = QStringLiteral("KL");
            t->Verbouwingskosten = h.nieuw;
        } else if (h.voorzieningen > 0) {
            // The measures are work on the home: part of its renovation
            // costs, as the financing states them ("incl.").
            t->Verbouwingskosten = h.voorzieningen;
        }
        TLeningDeel deel;
        deel.Bedrag = h.nieuw;
        deel.RVPMaanden = 120;
        deel.Rente = h.rente;
        deel.LooptijdMaanden = 360;
        deel.SoortHypotheek = 1;
        t->Leningdelen = {deel};
        t->HeeftLeningdelen = true;
        t->BerekenMaximaal(aMaatschappij, QString(), nullptr, 0, 0, false);
        return t;
    }

    static QString uitleg(const BlackboxMaximaalT &t) { return t.Uitleg.join(QLatin1Char('\n')); }
    static std::string status(const BlackboxMaximaalT &t)
    {
        return "status " + std::to_string(int(t.Status)) + ": " +
               (t.StatusTekst + QLatin1Char(' ') + t.StatusUitleg.join(QLatin1Char(' '))).toStdString();
    }

    // The AFM's test rate of the shipped data (5 %), as start-up installs it.
    Huishoudens2026()
        : fVorigeBron(BlackboxMaximaalT::setKapitaalrenteBron(MaakKapitaalrenteBron(verscheeptDb().db(), {})))
    {
    }
    ~Huishoudens2026() override { BlackboxMaximaalT::setKapitaalrenteBron(fVorigeBron); }

    BlackboxMaximaalT::KapitaalrenteBronT fVorigeBron;
    ScopedClockOverrideT klok{MakeDate(15, 1, 2026)};
    ProgrammaRegelsT regels{verscheeptDb().db()};
    MaximaalProductDbT productDb{verscheeptDb().db()};
};

TEST_P(Huishoudens2026, TheFiguresOf2026AsWorkedByHand)
{
    const HuishoudenRijT &h = GetParam();

    // The DUO instalment.
    if (h.studie.schuld > 0) {
        EXPECT_NEAR(studieschuld::Maandtermijn(studielening(h), ingang()), h.duoTermijn, 0.005);
    }

    // The general norm (NHG's norm tables) and Kustlicht's rule.
    const auto norm = bereken(h, 0);
    const auto kust = bereken(h, kKustlicht);
    EXPECT_NEAR(norm->ToetsinkomenTotaal, h.toetsinkomenNorm, 0.01) << status(*norm);
    EXPECT_NEAR(kust->ToetsinkomenTotaal, h.toetsinkomenKustlicht, 0.01) << status(*kust);
    EXPECT_NEAR(norm->StudieschuldLastClient + norm->StudieschuldLastPartner, h.studieLastJaar, 0.01);
    EXPECT_NEAR(kust->StudieschuldLastClient + kust->StudieschuldLastPartner, h.studieLastJaar, 0.01);
    EXPECT_NEAR(norm->MaxHypotheekInkomen, h.maxNorm, 1.0) << uitleg(*norm).toStdString();
    EXPECT_NEAR(kust->MaxHypotheekInkomen, h.maxKustlicht, 1.0) << uitleg(*kust).toStdString();

    // Kustlicht's rate of the loan-to-value.
    EXPECT_DOUBLE_EQ(kust->RenteMaatschappij, h.renteKustlicht) << "LTV " << kust->RenteLtv();

    // The transfer tax, the starter exemption from the birth dates.
    if (h.overdrachtsbelasting >= 0) {
        const OverdrachtsbelastingNormenT normen = OverdrachtsbelastingNormenT::uit(&productDb);
        std::vector<KoperT> kopers{{h.aandeelClient, StartersleeftijdOpOverdracht(h.geboorteClient, ingang(), normen)}};
        if (h.geboortePartner > 0)
            kopers.push_back({1 - h.aandeelClient, StartersleeftijdOpOverdracht(h.geboortePartner, ingang(), normen)});
        const OverdrachtsbelastingUitkomstT uit =
            BerekenOverdrachtsbelasting(h.waarde, h.waarde, VerkrijgingT::EigenWoning, kopers, normen);
        EXPECT_DOUBLE_EQ(uit.bedrag, h.overdrachtsbelasting);
    }

    // NHG: the fee where the loan has it, the limits' message for every loan.
    const NHGGrensUitkomstT grenzen =
        ToetsNHGGrenzen({h.lening, h.waarde, h.voorzieningen, 0, {}}, NHGGrenzenT::uit(&productDb));
    EXPECT_EQ(grenzen.melding, QString::fromUtf8(h.nhgMelding));
    if (h.nhg) {
        EXPECT_NEAR(NormWaarde::Lees(productDb, NormWaarde::BorgtochtprovisieNHG) * h.lening, h.nhgProvisie, 0.005);
    }
}

// Born on the 1st of June: the age on 1-3-2026 is the year's difference less one.
TDateTime leeftijd(int aJaren)
{
    return MakeDate(1, 6, 2025 - aJaren);
}

INSTANTIATE_TEST_SUITE_P(
    Huishoudens, Huishoudens2026,
    ::testing::Values(
        // 1. The couple of 29 and 31, 41.000 and 36.000, the partner's DUO
        // loan of 25.000 on SF35 at 0,46 %, buying 320.000 (label C) with
        // NHG and 10.000 of own funds: 320.000 + 8.399 costs - 10.000 =
        // 318.399 (both starters: no transfer tax, 2 % x 320.000 = 6.400
        // exempt, 0 due).
        // DUO: i = 0,0046 / 12 = 0,000383333, n = 420, (1 + i)^-420 = 0,851318,
        // 25.000 x i / 0,148682 = 64,455 a month; debit rate 3,60 % -> factor
        // 1,25: 64,455 x 12 x 1,25 = 966,83 a year.
        // Income 77.000 (no administration cost with NHG), row 77.000, band
        // 3,501-4,0: 24,9 %; 77.000 x 0,249 = 19.173; - 966,83 = 18.206,17;
        // / 12 = 1.517,18 x 219,9517 = 333.706 + label C 5.000 = 338.706.
        // LTV 318.399 / 320.000 = 99,5 %: NHG 3,60. Fee 0,4 % x 318.399 =
        // 1.273,60. Within both NHG limits.
        HuishoudenRijT{"stel 29/31 met studieschuld", 2, true, leeftijd(29), leeftijd(31), 41000, 36000, 0, 0, 0, 0,
                       {25000, 0.46, 0, true}, 320000, 318399, 318399, 3.60, 5, 0, 0.5, 77000, 77000, 64.455,
                       966.83, 338706, 338706, 0, 1273.60, "", 3.60},
        // 2. The single parent of 47, 48.000, paying 300 a month (3.600 a
        // year) partner alimony: 44.400 (Kustlicht 44.400 - 150 = 44.250).
        // Increase at Kustlicht, the current lender, of 150.000 by 40.000
        // (15.000 measures) on 300.000, label D: LTV 190.000 / 300.000 =
        // 63,33 %: 3,95. The old part, fixed for five years, tests at 5 %
        // over the 213 months from 1-3-2026 to 1-12-2043: (150.000 x 5 x 213
        // + 40.000 x 3,95 x 360) / (150.000 x 213 + 40.000 x 360) = 4,67 %,
        // band 4,501-5,0, row 44.000: 24,6 %. The old part costs 12 x
        // 1.063,73 = 12.764,73 a year, the new one 12 x 189,81 = 2.277,78.
        // Norm: 44.400 x 0,246 = 10.922,40; room -4.120,11; beside the old
        // loan: 2.277,78 - 4.120,11 = -1.842,33, at its 150.000 / 12.764,73 =
        // 11,7511 per euro: 150.000 - 21.649 = 128.351; + label D 5.000 +
        // measures 15.000 + the single amount 17.000 = 165.351.
        // Kustlicht: 44.250 x 0,246 = 10.885,50; room -4.157,01; beside
        // -1.879,23: 150.000 - 22.083 = 127.917 + 37.000 = 164.917.
        // The row caught a fault, since mended: the general norm gave no
        // maximum at all, "Verhoging niet mogelijk ... alleen mogelijk bij de
        // geldverstrekker van de huidige hypotheek", though the norm is no
        // lender and the household's room is the same wherever it borrows.
        HuishoudenRijT{"alleenstaande ouder 47, verhoging", 4, false, leeftijd(47), 0, 48000, 0, 0, 0, 300, 0, {},
                       300000, 190000, 40000, 3.95, 4, 15000, 1, 44400, 44250, 0, 0, 165351, 164917, -1, 0, "",
                       3.95},
        // 3. A single starter of 30, 70.000, buying 600.000 (label B) above
        // the value limit, no NHG, 540.000 (90 %): 4,10. Tax 2 % x 600.000 =
        // 12.000, nothing exempt. Norm: row 70.000, band 4,001-4,5: 24,5 %;
        // 17.150 / 12 x 206,9494 = 295.772 + B 10.000 + 17.000 = 322.772.
        // Kustlicht: 69.850, row 69.000: 24,3 %; 16.973,55 / 12 x 206,9494 =
        // 292.729 + 27.000 = 319.729. NHG: 70.000 over the cost limit.
        // The row caught a fault, since mended: the general norm gave 0
        // ("Max.waarde onderpand overschreden"), testing every loan under
        // NHG's limits, where the income norm binds a loan without NHG alone.
        HuishoudenRijT{"starter boven de waardegrens", 2, false, leeftijd(30), 0, 70000, 0, 0, 0, 0, 0, {}, 600000,
                       540000, 540000, 4.10, 6, 0, 1, 70000, 69850, 0, 0, 322772, 319729, 12000, 0,
                       "NHG is niet mogelijk: de lening van € 540.000 is € 70.000 hoger dan de kostengrens van NHG "
                       "(€ 470.000). Verlaag de lening met ten minste € 70.000 (meer \"Inbreng eigen "
                       "vermogen\" of lagere kosten op deze pagina) of zet NHG uit.",
                       4.10},
        // 4. A couple of 34 and 36, 50.000 and 45.000, half each of 400.000
        // (label A) with NHG, 380.000 (95 %): 3,60. Tax 8.000, the
        // 34-year-old's half exempt: 4.000. Row 95.000, band 3,501-4,0:
        // 25,9 %; 24.605 / 12 x 219,9517 = 450.993 + A 10.000 = 460.993.
        // Fee 1.520.
        HuishoudenRijT{"stel 34/36", 2, true, leeftijd(34), leeftijd(36), 50000, 45000, 0, 0, 0, 0, {}, 400000,
                       380000, 380000, 3.60, 7, 0, 0.5, 95000, 95000, 0, 0, 460993, 460993, 4000, 1520, "", 3.60},
        // 5. A single of 28, 55.000, DUO 20.000 on SF15 at 2,29 %: i =
        // 0,00190833, n = 180, (1 + i)^-180 = 0,709529, 38,1667 / 0,290471 =
        // 131,39 a month; x 12 x 1,25 = 1.970,85. 350.000 (label C) with
        // NHG, 330.000 (94,3 %): 3,60. Starter: 7.000 exempt, 0 due.
        // Row 55.000, band 3,501-4,0: 22,6 %; 12.430 - 1.970,85 = 10.459,15;
        // / 12 x 219,9517 = 191.709 + C 5.000 + 17.000 = 213.709. Fee 1.320.
        HuishoudenRijT{"studieschuld op 15 jaar", 2, true, leeftijd(28), 0, 55000, 0, 0, 0, 0, 0,
                       {20000, 2.29, 1, false}, 350000, 330000, 330000, 3.60, 5, 0, 1, 55000, 55000, 131.39,
                       1970.85, 213709, 213709, 0, 1320, "", 3.60},
        // 6. A single of 40, 38.000 and 6.000 partner alimony received a year:
        // 44.000. 280.000 (label D) with NHG, 275.000: 3,60. Tax 2 % x
        // 280.000 = 5.600. Row 44.000: 22,6 %; 9.944 / 12 x 219,9517 =
        // 182.267 + D 5.000 + 17.000 = 204.267. Fee 1.100.
        // Found: the alimony received counted for nothing (test income
        // 38.000, maximum 179.412 = 38.000 x 0,226 / 12 x 219,9517 +
        // 22.000), though it runs for twelve more years: the shipped rules
        // gave partner alimony no percentage.
        HuishoudenRijT{"ontvangen alimentatie", 2, true, leeftijd(40), 0, 38000, 0, 0, 6000, 0, 0, {}, 280000,
                       275000, 275000, 3.60, 4, 0, 1, 44000, 44000, 0, 0, 204267, 204267, 5600, 1100, "", 3.60},
        // 7. A couple of 45 and 44, 60.000 and 30.000, the partner paying 250
        // a month (3.000 a year): 87.000 (Kustlicht 86.850). 450.000 (label
        // B), no NHG, 405.000 (90 %): 4,10. Tax 9.000. Norm: row 87.000,
        // band 4,001-4,5: 26,6 %; 23.142 / 12 x 206,9494 = 399.111 + 10.000
        // = 409.111. Kustlicht row 86.000: 26,5 %; 23.015,25 -> 396.925 +
        // 10.000 = 406.925.
        HuishoudenRijT{"betaalde alimentatie partner", 2, false, leeftijd(45), leeftijd(44), 60000, 30000, 0, 0, 0,
                       250, {}, 450000, 405000, 405000, 4.10, 6, 0, 0.5, 87000, 86850, 0, 0, 409111, 406925, 9000,
                       0, "", 4.10},
        // 8. A single of 70 (past the state-pension age), a pension of
        // 32.000 with the state pension, buying 300.000 (label B) without NHG,
        // 150.000 (50 %): 3,80. Tax 6.000. Norm: the table from the
        // state-pension age, row 32.000, band 3,501-4,0: 23,4 %; 7.488 / 12
        // x 214,6075 = 133.918 + 10.000 + 17.000 (above 29.000) = 160.918.
        // Kustlicht: no lender may lend more than the norm's ratio, so its
        // own 25 % from that age is capped by the general table at its test
        // income of 31.850: row 31.000, band 3,501-4,0: 22,5 %; 7.166,25 /
        // 12 x 214,6119 = 128.164 + 27.000 = 155.164.
        // Found: the test's employment was not filled as the income page
        // fills it (without its income kinds evaluated only the single state
        // pension of 20.929,44 a year counted, 1.637,57 + 106,55 holiday
        // allowance, x 12); as the page fills it, the pension counts.
        HuishoudenRijT{"alleenstaande na AOW-leeftijd", 2, false, leeftijd(70), 0, 0, 0, 32000, 0, 0, 0, {}, 300000,
                       150000, 150000, 3.80, 6, 0, 1, 32000, 31850, 0, 0, 160918, 155164, 6000, 0, "", 3.80},
        // 9. A couple of 30 and 32, 60.000 and 40.000, a new build of 450.000
        // A++++ with the energy-performance guarantee, NHG, 450.000 (100 %):
        // 3,60; no transfer tax on a new build. Row 100.000, band 3,501-4,0:
        // 26,1 %; 26.100 / 12 x 219,9517 = 478.395 + 40.000 = 518.395. Fee
        // 1.800, at 100 % of the value and under 470.000.
        // The costs under NHG's norm, 450.000 x 1,05 = 472.500, lie above the
        // limit, the loan does not: the limit bounds the loan (both runs once
        // stopped here at "Max.waarde onderpand overschreden").
        HuishoudenRijT{"nieuwbouw A++++ met garantie", 1, true, leeftijd(30), leeftijd(32), 60000, 40000, 0, 0, 0,
                       0, {}, 450000, 450000, 450000, 3.60, 13, 0, 0.5, 100000, 100000, 0, 0, 518395, 518395, -1,
                       1800, "", 3.60},
        // 10. A single of 33, 50.000, an existing home of 250.000 at label G
        // with 20.000 of measures, NHG, 265.000 = 106 % of the value: 3,60.
        // Starter: 5.000 exempt, 0 due. Row 50.000: 22,6 %; 11.300 / 12 x
        // 219,9517 = 207.121 + G 0 + measures 20.000 + 17.000 = 244.121.
        // Fee 1.060; within 106 %.
        // The row caught a fault, since mended: both runs stopped at "NHG-norm
        // overschreden", without the 106 % that the measures allow.
        HuishoudenRijT{"label G met voorzieningen", 2, true, leeftijd(33), 0, 50000, 0, 0, 0, 0, 0, {}, 250000,
                       265000, 265000, 3.60, 1, 20000, 1, 50000, 50000, 0, 0, 244121, 244121, 0, 1060, "", 3.60},
        // 11. A couple of 40 and 42, 80.000 and 60.000, 480.000 (label D)
        // with 28.200 of measures, NHG at the cost limit with measures:
        // 470.000 + 28.200 = 498.200 (103,8 %; on the value 480.000 +
        // 28.200 = 508.200): 3,60. Tax 9.600. Row 125.000 (the highest row
        // holds every higher income), band 3,501-4,0: 27,4 %; 38.360 / 12 x
        // 219,9517 = 703.112 + D 5.000 + measures 15.000 (the most at D) =
        // 723.112. Fee 1.992,80.
        // The row caught a fault, since mended: both runs stopped at "NHG-norm
        // overschreden", without the cost limit with measures (498.200).
        HuishoudenRijT{"NHG op de kostengrens met voorzieningen", 2, true, leeftijd(40), leeftijd(42), 80000, 60000,
                       0, 0, 0, 0, {}, 480000, 498200, 498200, 3.60, 4, 28200, 0.5, 140000, 140000, 0, 0, 723112,
                       723112, 9600, 1992.80, "", 3.60},
        // 12. A single of 26, 45.000, a loan of 101 % of a home of 300.000
        // (label E): NHG stops at 3.000 over 100 %; without NHG Kustlicht has
        // no band above 100 % (-2), tested at 4,10. Starter: 0 due. Norm: row
        // 45.000, band 4,001-4,5: 23,6 %; 10.620 / 12 x 206,9494 = 183.155 +
        // 17.000 = 200.155. Kustlicht 44.850, row 44.000: 23,6 %; 10.584,60
        // -> 182.544 + 17.000 = 199.544.
        // Kustlicht's rate is the annuity's sheet's: its linear product's
        // ten-year sheet runs to 110 % (4,00), but that band is not the
        // annuity's (Kustlicht once answered 4,00 here).
        // The row caught a fault, since mended: the general norm gave 0
        // ("NHG-norm overschreden") for a loan without NHG, as in household 3.
        HuishoudenRijT{"lening van 101 %", 2, false, leeftijd(26), 0, 45000, 0, 0, 0, 0, 0, {}, 300000, 303000,
                       303000, 4.10, 3, 0, 1, 45000, 44850, 0, 0, 200155, 199544, 0, 0,
                       "NHG is niet mogelijk: de lening van € 303.000 is € 3.000 hoger dan 100% van de marktwaarde "
                       "(€ 300.000). Verlaag de lening met ten minste € 3.000 (meer \"Inbreng eigen "
                       "vermogen\" of lagere kosten op deze pagina) of zet NHG uit.",
                       -2},
        // 13. Kustlicht's band crossed: a couple of 31 and 33, 55.000 and
        // 25.000, 300.000 (label C), no NHG, 240.030 = 80,01 %: out of the
        // band to 80 % (3,95) into 4,10. Both starters: 0 due. Norm: row
        // 80.000, band 4,001-4,5: 26,3 %; 21.040 / 12 x 206,9494 = 362.860 +
        // 5.000 = 367.860. Kustlicht 79.850, row 79.000: 26,2 %; 20.920,70 ->
        // 360.802 + 5.000 = 365.802.
        HuishoudenRijT{"renteband overschreden", 2, false, leeftijd(31), leeftijd(33), 55000, 25000, 0, 0, 0, 0, {},
                       300000, 240030, 240030, 4.10, 5, 0, 0.5, 80000, 79850, 0, 0, 367860, 365802, 0, 0, "",
                       4.10}));

} // namespace
