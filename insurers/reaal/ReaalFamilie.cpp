#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "insurers/reaal/ReaalBase.h"
#include "insurers/reaal/ReaalLijfrenteWs.h"
#include "products/controller/BlackboxRegistry.h"

namespace {

// Covers by their position in ReaalBaseBBT::ReaalDekkingen.
constexpr std::uint64_t kKapitaalDekkingen = nummers({1, 2, 3});
constexpr std::uint64_t kReaalRisicoDekkingen = nummers({7, 8, 9});
constexpr std::uint64_t kKapitaalPosities = nummers({0, 1, 7, 8, 23});

constexpr ModuleRijT reaalRij(const char *aCode, const char *aNaam, int aVorm, int anId = 1)
{
    return {aCode, aNaam, "REAAL BV", anId, aVorm};
}

// The capital members: the base's behaviour as it is.
constexpr ReaalRijT kKapitaalRijen[] = {
    {.module = reaalRij("NIABP", "BasisPolis", 1), .rekenkernProduct = "PPNBP", .productVorm = "OPSTAP",
     .dekkingen = kKapitaalDekkingen, .posities = kKapitaalPosities, .garantieKapitaal = true},
    {.module = reaalRij("REALCMFT", "REAAL Comfort (verouderd) Verzekering", 1), .rekenkernProduct = "HYBPP",
     .productVorm = "COMFORT", .dekkingen = nummers({1, 2, 3, 4, 5, 6}), .posities = kKapitaalPosities,
     .premieDepot = true, .garantieKapitaal = true},
    {.module = reaalRij("REALDRGR", "REAAL Doorgroei Verzekering", 1), .rekenkernProduct = "HYBPP", .productVorm = "DOORGROEI",
     .dekkingen = kKapitaalDekkingen, .posities = kKapitaalPosities, .premieDepot = true, .garantieKapitaal = true},
    {.module = reaalRij("REALOPST", "REAAL Opstap Verzekering", 1), .rekenkernProduct = "HYBPP", .productVorm = "OPSTAP",
     .dekkingen = kKapitaalDekkingen, .posities = kKapitaalPosities, .garantieKapitaal = true},
    {.module = reaalRij("FLHV", "Florius Hybrideverzekering", 1, 196), .rekenkernProduct = "PPHHV", .productVorm = "Florius",
     .dekkingen = kKapitaalDekkingen, .posities = kKapitaalPosities, .garantieKapitaal = true},
    {.module = reaalRij("REALKVB", "REAAL Kies Vrij Beleggingsverzekering 2.0", 1), .rekenkernProduct = "HYBLIFE",
     .productVorm = "KIESVRIJ2", .dekkingen = kKapitaalDekkingen, .posities = kKapitaalPosities, .garantieKapitaal = true},
    {.module = reaalRij("REALOHV", "REAAL Opstap Hypotheekverzekering 2.0", 1), .rekenkernProduct = "HYBLIFE",
     .productVorm = "OPSTAP2", .dekkingen = kKapitaalDekkingen, .posities = kKapitaalPosities, .garantieKapitaal = true},
};

// The term-life members and the interest-only mortgage cover.
constexpr ReaalRijT kRisicoRijen[] = {
    {.module = reaalRij("REALAVRIJ", "REAAL Aflossingsvrije Risicoverzekering", 4), .rekenkernProduct = "AVHYP",
     .dekkingen = nummers({7, 10}), .posities = nummers({7})},
    {.module = reaalRij("REALRIS", "REAAL Risicoverzekering (verouderd)", 4), .rekenkernProduct = "RISIC",
     .productVorm = "NIET HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .annuiteitenGelijk = true},
    {.module = reaalRij("REALHYPRIS", "REAAL Risicoverzekering", 4), .rekenkernProduct = "RISIC", .productVorm = "HYPOTHEEK",
     .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .annuiteitenGelijk = true},
    {.module = reaalRij("SNSRISPV", "SNS  Overlijdensrisicoverzekering (Personeel)", 4), .rekenkernProduct = "SNSPV",
     .productVorm = "NIET HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .annuiteitenGelijk = true},
    {.module = reaalRij("SNSRISHPV", "SNS Overlijdensrisicoverzekering hypotheek (Personeel)", 4),
     .rekenkernProduct = "SNSPV", .productVorm = "HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}),
     .annuiteitenGelijk = true},
    {.module = {"BLGRIS", "BLG Overlijdensrisicoverzekering", "BLG Hypotheken", 18, 4}, .rekenkernProduct = "RISIC",
     .productVorm = "NIET HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .annuiteitenGelijk = true},
    {.module = {"WLRISBR", "Woonlife Risicoverzekering (bruto)", "WoonLife", 365, 4}, .rekenkernProduct = "RISIC",
     .productVorm = "HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .premieSoort = 2,
     .annuiteitenGelijk = true},
    {.module = {"WLRISNET", "Woonlife Risicoverzekering", "WoonLife", 365, 4}, .rekenkernProduct = "RISIC",
     .productVorm = "HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .premieSoort = 1,
     .annuiteitenGelijk = true},
};

// The savings members: one cover ("gelijkblijvend"), no premium deposit,
// starting positions 7 and 8 (the bank's savings mortgage also 14 and 23).
constexpr std::uint64_t kSpaarPosities = nummers({7, 8});

constexpr ReaalRijT spaarRij(ModuleRijT aModule, const char *aProduct, ReaalSpaarRegelT aRegel)
{
    ReaalRijT r{.module = aModule, .rekenkernProduct = aProduct, .dekkingen = nummers({1}), .posities = kSpaarPosities};
    r.spaarRegel = aRegel;
    return r;
}

constexpr ReaalRijT metPosities(ReaalRijT aRij, std::uint64_t aPosities)
{
    aRij.posities = aPosities;
    return aRij;
}

constexpr ReaalRijT metSchakelaars(ReaalRijT aRij, bool aPaginaBerekent, bool aDoelIsLeningdeel,
                                   bool aZonderPremievrijstelling, int aPremieSoort = 0)
{
    aRij.paginaBerekent = aPaginaBerekent;
    aRij.doelIsLeningdeel = aDoelIsLeningdeel;
    aRij.zonderPremievrijstelling = aZonderPremievrijstelling;
    aRij.premieSoort = aPremieSoort;
    return aRij;
}

using RegelT = ReaalSpaarRegelT;

constexpr ReaalRijT kSpaarRijen[] = {
    metSchakelaars(spaarRij(reaalRij("DIBASP", "Direktbank Spaarverzekering", 2, 22), "SPHLIFE", RegelT::HelftTotHeel),
                   false, false, false, 1),
    metPosities(metSchakelaars(spaarRij(reaalRij("REALSPH", "REAAL SpaarHypotheek", 2), "SPHLIFE",
                                        RegelT::MinimumPremiesom),
                               true, false, false),
                nummers({7, 8, 14, 23})),
    metSchakelaars(spaarRij(reaalRij("REALSPR", "REAAL Hypotheek Spaarplan", 2), "SPRHYP", RegelT::Bandbreedte), false,
                   false, false),
    metSchakelaars(spaarRij(reaalRij("RALKSPR", "REAAL Hypotheek Spaarplan", 2), "SPRHYP", RegelT::BandbreedteMetHelft),
                   false, false, false),
    metSchakelaars(spaarRij({"SNSSPR", "Regiobank spaarverzekering (REAAL)", "RegioBank", 235, 2}, "SPRHYP",
                            RegelT::GelijkAanDoel),
                   false, true, false),
    metSchakelaars(spaarRij({"SRBSPR", "RegioBank Spaarhypotheek", "RegioBank", 235, 2}, "SPRHYP", RegelT::GelijkAanDoel),
                   false, true, false),
    metSchakelaars(spaarRij(reaalRij("WLHSP", "Spaarhypotheek Verzekering II Woonlife Helder", 2, 310), "SPHLIFE",
                            RegelT::HelftTotHeel),
                   false, false, true),
    metSchakelaars(spaarRij(reaalRij("WLSSP", "Spaarhypotheek Verzekering II Woonlife Slim", 2, 339), "SPHLIFE",
                            RegelT::HelftTotHeel),
                   false, false, true),
    metSchakelaars(spaarRij(reaalRij("BOSRLSP", "BoS Spaarverzekering", 2, 93), "SPHLIFE", RegelT::Helft), false, false,
                   true),
    metSchakelaars(spaarRij(reaalRij("SYNSPR", "REAAL Spaarhypotheekverzekering voor Syntrus Achmea", 2, 342), "SPHLIFE",
                            RegelT::Geen),
                   false, false, true),
};

// The SNS term lives: the REAAL term lives under the bank's name.
constexpr ReaalRijT kSNSRisicoRijen[] = {
    {.module = {"SNSRIS", "SNS Overlijdensrisicoverzekering", "SNS Bank", 167, 4}, .rekenkernProduct = "RISIC",
     .productVorm = "NIET HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .annuiteitenGelijk = true},
    {.module = {"SNSHYPRIS", "SNS Overlijdensrisicoverzekering hypotheek", "SNS Bank", 167, 4}, .rekenkernProduct = "RISIC",
     .productVorm = "HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .annuiteitenGelijk = true},
};

QString helftClientTekst()
{
    return QStringLiteral("De overlijdensrisicodekking van de cliënt moet hoger zijn dan 50% van het kapitaal bij leven.");
}

QString helftPartnerTekst()
{
    return QStringLiteral("De overlijdensrisicodekking van de partner moet hoger zijn dan 50% van het kapitaal bij leven.");
}

QString renteNulTekst()
{
    return QStringLiteral("Hypotheek rente is nul. Hier kan niet mee worden gerekend.");
}

} // namespace

void zetEinddatumKapitaal(VerzekeringBlackboxT &aModule)
{
    BlackBoxJaarResultaatT &eind = aModule.uitvoerTotaalResultaat();
    const double kapitaal = aModule.uitvoer().uitvoerKapitaal;
    eind.Jaar = CeilToInt(aModule.invoer().invoerMaandenLooptijd / 12.0);
    eind.EindkapitaalPremievrij = kapitaal;
    eind.KapitaalGemiddeld = kapitaal;
    eind.KapitaalStandaard = kapitaal;
    eind.KapitaalKeuze = kapitaal;
    eind.KapitaalPessimistisch = kapitaal;
}

int ReaalRisicoBBT::berekenKapitaal()
{
    const int resultaat = ReaalBaseBBT::berekenKapitaal();
    zetEinddatumKapitaal(*this);
    return resultaat;
}

int ReaalRisicoBBT::berekenPremie()
{
    const InvoerT &in = invoer();
    if (in.invoerClientVerzekerd && in.invoerPartnerVerzekerd) {
        if (in.invoerClientDekkingMethode != in.invoerPartnerDekkingMethode)
            return weiger(QStringLiteral("Dekkingmethode van klant en partner moet gelijk zijn."));
        if (in.invoerClientBedrag != in.invoerPartnerBedrag)
            return weiger(QStringLiteral("De risicodekkings bedragen moet gelijk zijn."));
        if (rij().annuiteitenGelijk) {
            const auto client = GetRisicoDekking(in.invoerClientDekkingMethode);
            const auto partner = GetRisicoDekking(in.invoerPartnerDekkingMethode);
            if (client->dekkingtype == 2 && partner->dekkingtype == 2
                && in.invoerClientPercentage != in.invoerPartnerPercentage)
                return weiger(QStringLiteral("De annuitaire percentages moeten gelijk zijn."));
        }
    }
    return ReaalBaseBBT::berekenPremie();
}

int ReaalSpaarLidBBT::betalingenPerJaar(int aTermijn, bool aEenmaligNul)
{
    switch (aTermijn) {
    case 0: return aEenmaligNul ? 0 : 1;
    case 1: return 12;
    case 3: return 4;
    case 4: return 2;
    default: return 1;
    }
}

void ReaalSpaarLidBBT::Create()
{
    ReaalBaseBBT::Create();
    InfoT &i = info();
    i.infoPaginaBerekent = rij().paginaBerekent;
    i.infoDoelkapitaalIsLeningdeel = rij().doelIsLeningdeel;
    if (rij().zonderPremievrijstelling)
        i.PremievrijstellingKeuze = 0;
}

int ReaalSpaarLidBBT::berekenKapitaal()
{
    const RegelT regel = rij().spaarRegel;
    if (regel == RegelT::Geen)
        return ReaalBaseBBT::berekenKapitaal();
    const InvoerT &in = invoer();
    if (regel == RegelT::MinimumPremiesom && in.invoerPremieTermijn != 0
        && in.invoerPremie * betalingenPerJaar(in.invoerPremieTermijn, true) < 600)
        return weiger(QStringLiteral("De minimale premiesom per jaar is 600 euro (50 per jaar)."));
    if (in.invoerHypotheekRente == 0)
        return weiger(renteNulTekst());
    const int resultaat = ReaalBaseBBT::berekenKapitaal();
    // Only a capital the base computed goes into the end-date record.
    if (resultaat != 1)
        zetEinddatumKapitaal(*this);
    return resultaat;
}

int ReaalSpaarLidBBT::controleerDekkingen()
{
    const InvoerT &in = invoer();
    const RegelT regel = rij().spaarRegel;
    const double k = in.invoerKapitaal;
    const double c = in.invoerClientBedrag;
    const double p = in.invoerPartnerBedrag;
    const bool client = in.invoerClientVerzekerd;
    const bool partner = in.invoerPartnerVerzekerd;
    // The whole-euro check comes before the rate.
    if (regel == RegelT::BandbreedteMetHelft && ((client && c < k / 2) || (partner && p < k / 2)))
        return weiger(QStringLiteral("Het overlijdensrisicobedrag van elke verzekerden moet minimaal de helft van het "
                                     "(spaar)kapitaal bedragen (")
                      + FormatBedragKaal(k / 2, true) + QStringLiteral(")."));
    if (in.invoerHypotheekRente == 0)
        return weiger(renteNulTekst());
    switch (regel) {
    case RegelT::Geen:
        break;
    case RegelT::MinimumPremiesom:
    case RegelT::Helft:
    case RegelT::HelftTotHeel:
        if (client && k / 2 > c)
            return weiger(helftClientTekst());
        if (partner && k / 2 > p)
            return weiger(helftPartnerTekst());
        if (regel == RegelT::HelftTotHeel && client && c > k)
            return weiger(QStringLiteral("De overlijdensrisicodekking van de cliënt mag maximaal 100% van het kapitaal "
                                         "bij leven."));
        if (regel == RegelT::HelftTotHeel && partner && p > k)
            return weiger(QStringLiteral("De overlijdensrisicodekking van de partner mag maximaal 100% van het kapitaal "
                                         "bij leven."));
        break;
    case RegelT::Bandbreedte:
    case RegelT::BandbreedteMetHelft:
        if (client && (c < k / 2 || c > k * 1.5))
            return weiger(QStringLiteral("De overlijdensrisicodekking van de cliënt moet liggen tussen 50-150% van het "
                                         "kapitaal bij leven."));
        if (partner && (p < k / 2 || p > k * 1.5))
            return weiger(QStringLiteral("De overlijdensrisicodekking van de partner moet liggen tussen 50-150% van het "
                                         "kapitaal bij leven."));
        break;
    case RegelT::GelijkAanDoel:
        // With both insured only the client's cover counts.
        if (client && c != k)
            return weiger(QStringLiteral("Risicodekking cliënt moet gelijk zijn aan het doelkapitaal."));
        if (!client && partner && p != k)
            return weiger(QStringLiteral("Risicodekking Partner moet gelijk zijn aan het doelkapitaal."));
        break;
    }
    return 0;
}

int ReaalSpaarLidBBT::berekenPremie()
{
    const RegelT regel = rij().spaarRegel;
    if (regel == RegelT::Geen)
        return ReaalBaseBBT::berekenPremie();
    if (controleerDekkingen() != 0)
        return 1;
    const int resultaat = ReaalBaseBBT::berekenPremie();
    if (resultaat == 1)
        return resultaat;
    const double premie = uitvoer().uitvoerPremie;
    if (regel == RegelT::MinimumPremiesom) {
        const double jaarSom = premie * betalingenPerJaar(invoer().invoerPremieTermijn, false);
        if (jaarSom < 600)
            return weiger(QStringLiteral("De berekende premiesom per jaar is ") + FormatBedragCenten(jaarSom, true)
                          + QStringLiteral(". De minimale premie is 600 euro (50 per maand)."));
    }
    if (regel == RegelT::HelftTotHeel && premie < 50)
        return weiger(QStringLiteral("De berekende premie is ") + FormatBedragCenten(premie, true)
                      + QStringLiteral(". De minimale premie is 50 euro per maand."));
    return resultaat;
}

void registreerReaalFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<ReaalBaseBBT>(aRegistry, kKapitaalRijen);
    registreerRijen<ReaalRisicoBBT>(aRegistry, kRisicoRijen);
    registreerRijen<ReaalRisicoBBT>(aRegistry, kSNSRisicoRijen);
    registreerRijen<ReaalSpaarLidBBT>(aRegistry, kSpaarRijen);
    registreerReaalLijfrenteWs(aRegistry);
}
