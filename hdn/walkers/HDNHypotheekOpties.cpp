#include "hdn/walkers/HDNHypotheekOpties.h"
#include "hdn/walkers/HDNNaamRegels.h"

#include "core/base/Dates.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/HDNWandeling.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"

#include <algorithm>

namespace {

// Numbered value of the product database: the months within which a start
// counts as passing on short notice.
constexpr int kHDNOptKorteTermijnWaarde = 165;
constexpr int kHDNOptKorteTermijnStandaard = 3;
// The investment account whose risk class gives lender AE's option, and
// how many loan parts are searched for it.
const char *const kHDNOptAegonRekening = "BRAEG";
constexpr int kHDNOptAegonDelen = 5;

// The calculation's follow-up data and loan parts.
const QString hdnOptCalculatiecode(const HDNOptieBronT &b)
{
    return b.berekening.getScenariosVervolg().INGCalculatiecode.getValue();
}
LeningdeelArrayFieldT &hdnOptDelen(const HDNOptieBronT &b)
{
    return b.berekening.HypotheekConstructie.getHypConstructie().LeningDelen;
}

// Some loan part is offered at the offer rate (its product ends in "OFF").
bool hdnOptDeelOfferte(const HDNOptieBronT &b)
{
    LeningdeelArrayFieldT &delen = hdnOptDelen(b);
    for (int i = 0; i < delen.getCount(); ++i)
        if (delen.getItems(i).Arrangement.getValue().endsWith(QLatin1String("OFF")))
            return true;
    return false;
}

// Lender AE's investment account: the first of the first five loan parts'
// accounts of the lender's product; none when the calculation has none.
const BeleggingsrekeningDataT *hdnOptAegonRekening(const HDNOptieBronT &b)
{
    LeningdeelArrayFieldT &delen = hdnOptDelen(b);
    for (int i = 0; i < std::min(delen.getCount(), kHDNOptAegonDelen); ++i) {
        const BeleggingsrekeningDataT &r = delen.getItems(i).BelegingsRekening.getBeleggingsrekening();
        if (r.Product.getValue() == QLatin1String(kHDNOptAegonRekening))
            return &r;
    }
    return nullptr;
}
bool hdnOptAegonKlasse(const HDNOptieBronT &b, int aKlasse)
{
    const BeleggingsrekeningDataT *r = hdnOptAegonRekening(b);
    return r && r->AegonRisicoKlasse.getValue() == aKlasse;
}

bool hdnOptDeelVlag(const HDNOptieBronT &b) { return b.deel && b.deel->INGVoordeelrenteHypotheekOptie.getValue(); }
int hdnOptRvpVorm(const HDNOptieBronT &b) { return b.rvp ? b.rvp->Vorm : 0; }

// The loan's options. The Aegon row gives every occurrence the option of its
// account's risk class (the two blanks of class 2 are the lender's own).
const HDNOptieRijT kHDNOptLening[] = {
    {{"SNSRB"},
     HDNOptieSoortT::Genummerd,
     nullptr,
     nullptr,
     {{&hdnOptDeelOfferte, "CV011 Offerterente"},
      {[](const HDNOptieBronT &b) { return b.berekening.SNSRegioBudgetGeenBoete.getValue(); },
       "CV013 3% boete bij verkoop woning"},
      {[](const HDNOptieBronT &b) { return b.passeertOpKorteTermijn(); }, "CV015 Passeren op korte termijn"},
      {[](const HDNOptieBronT &b) { return b.berekening.SNSRegioBudgetPriverekening.getValue(); },
       "CV017 Privérekening"}}},
    {{"DBBud", "AIOBPBud"},
     HDNOptieSoortT::PerOccurrence,
     nullptr,
     nullptr,
     {{nullptr, "DB001 Offerterente is passeerrente"},
      {nullptr, "DB002 Afwijkende passeerdatum"},
      {nullptr, "DB003 Boete bij verkoop"},
      {nullptr, "DB004 Annuleringskosten"}}},
    {{"NNB"}, HDNOptieSoortT::Genummerd, nullptr, nullptr, {{nullptr, "NN001 Basisvariant"}}},
    {{"IN"},
     HDNOptieSoortT::Genummerd,
     [](const HDNOptieBronT &b) { return hdnOptCalculatiecode(b).isEmpty(); },
     nullptr,
     {{[](const HDNOptieBronT &b) { return b.kenmerk(41); }, "IN012 ActieveBetaalKlant"}}},
    {{"INV"},
     HDNOptieSoortT::Genummerd,
     nullptr,
     nullptr,
     {{[](const HDNOptieBronT &b) { return b.kenmerk(46); }, "IN004 Starter Hypotheekpakket"},
      {[](const HDNOptieBronT &b) { return b.kenmerk(47); }, "IN005 Nieuwbouw Hypotheekpakket"},
      {[](const HDNOptieBronT &b) { return b.kenmerk(48); }, "IN007 Hypotheek Extra pakket"},
      {[](const HDNOptieBronT &b) { return b.kenmerk(37); }, "IN002 Voordeelrente optie 2: Wel boete bij verkoop"},
      {[](const HDNOptieBronT &b) { return b.kenmerk(38); },
       "IN001 Voordeelrente optie 1: Offerterente = Passeerrente"},
      {[](const HDNOptieBronT &b) { return !b.kenmerk(38); }, "IN011 Dagrente"},
      {[](const HDNOptieBronT &b) { return b.kenmerk(49); }, "IN008 VoordeelPlus"}}},
    {{"INWV"},
     HDNOptieSoortT::Genummerd,
     nullptr,
     nullptr,
     {{[](const HDNOptieBronT &b) { return b.kenmerk(39); }, "IN002 Voordeelrente optie 2: Wel boete bij verkoop"},
      {[](const HDNOptieBronT &b) { return b.kenmerk(40); },
       "IN001 Voordeelrente optie 1: Offerterente = Passeerrente"},
      {[](const HDNOptieBronT &b) { return !b.kenmerk(40); }, "IN011 Dagrente"}}},
    {{"WLS"},
     HDNOptieSoortT::Genummerd,
     nullptr,
     nullptr,
     {{[](const HDNOptieBronT &b) { return b.kenmerk(67); }, "CP002 Snelpasseerkorting"}}},
    {{"WUH"},
     HDNOptieSoortT::Genummerd,
     nullptr,
     nullptr,
     {{[](const HDNOptieBronT &b) {
           return b.berekening.WULoyaliteitskorting.getValue() && b.berekening.WUOffertekorting.getValue();
       },
       "WU003 Loyaliteitskorting en Offerterentekorting"},
      {[](const HDNOptieBronT &b) {
           return b.berekening.WULoyaliteitskorting.getValue() && !b.berekening.WUOffertekorting.getValue();
       },
       "WU001 Loyaliteitskorting"},
      {[](const HDNOptieBronT &b) {
           return !b.berekening.WULoyaliteitskorting.getValue() && b.berekening.WUOffertekorting.getValue();
       },
       "WU002 Offerterentekorting"},
      {[](const HDNOptieBronT &b) {
           return !b.berekening.WULoyaliteitskorting.getValue() && !b.berekening.WUOffertekorting.getValue();
       },
       "WU004 Geen maatwerk in rente oplossing"}}},
    {{"WUBM"}, HDNOptieSoortT::Genummerd, nullptr, nullptr, {{nullptr, "WU003 Loyaliteitskorting en Offerterentekorting"}}},
    {{"ABN", "ABNB", "ABNWZ", "ABNBZ"},
     HDNOptieSoortT::Genummerd,
     nullptr,
     nullptr,
     {{[](const HDNOptieBronT &b) { return b.berekening.ABNAMROBetaalrek.getValue(); }, "AA001 Huisbankierkorting"}}},
    {{"AEG", "AEGCMB"},
     HDNOptieSoortT::Elk,
     [](const HDNOptieBronT &b) { return !b.berekening.getNHG() && hdnOptAegonRekening(b) != nullptr; },
     nullptr,
     {{[](const HDNOptieBronT &b) { return hdnOptAegonKlasse(b, 0); }, "AE008 GV Geen verpanding VermogensRekening"},
      {[](const HDNOptieBronT &b) { return hdnOptAegonKlasse(b, 1); },
       "AE009 R75 Met verpanding voor rente tot en met 75% EW"},
      {[](const HDNOptieBronT &b) { return hdnOptAegonKlasse(b, 2); },
       "AE010 R90 Met verpanding voor rente  tot en met 90% EW"},
      {[](const HDNOptieBronT &b) { return hdnOptAegonKlasse(b, 3); },
       "AE011 R125 Met verpanding voor rente tot en met 125% EW"},
      {nullptr, ""}}},
    {{"FOASRB"},
     HDNOptieSoortT::Genummerd,
     nullptr,
     nullptr,
     {{[](const HDNOptieBronT &b) { return b.berekening.FortisBoetevrij.getValue(); },
       "AU002 ASR Basisrente korting bij boete bij vrijwillige verkoop"},
      {[](const HDNOptieBronT &b) { return b.berekening.FortisDalrente.getValue(); },
       "AU001 ASR Basisrente korting bij afzien van dalrente"}}},
    {{"NN"}, HDNOptieSoortT::Genummerd, nullptr, nullptr, {{nullptr, "NN004 Geen basisvariant"}}},
    // FHPV, FHPTWE, FHPTWA and FHPDRIE have no options, as every arrangement
    // not listed.
};

// A loan part's options. Those of a part carried over from the current home
// need the part's data, so they are dropped for it, except the two of
// FOASRB.
const HDNOptieRijT kHDNOptLeningDeel[] = {
    {{"PBV"}, HDNOptieSoortT::Genummerd, nullptr, nullptr, {}},
    {{"SNSB"},
     HDNOptieSoortT::Genummerd,
     [](const HDNOptieBronT &b) { return b.deel != nullptr; },
     [](const HDNOptieBronT &b) {
         return !b.deel || !b.rvp || HDNIsEenVan(b.deel->Arrangement.getValue(), {"SNSBEIH", "SNSPEIH"}) ||
                b.rvp->Vorm != 3 || b.rvp->LooptijdInMaanden == 240;
     },
     {{[](const HDNOptieBronT &b) { return b.kenmerk(72); }, "SN012 Passeren op korte termijn"},
      {[](const HDNOptieBronT &b) { return b.berekening.SNSSpaarrekening.getValue(); }, "SN016 SNS Privérekening"}}},
    {{"IN", "INV"},
     HDNOptieSoortT::Genummerd,
     &hdnOptDeelVlag,
     nullptr,
     {{[](const HDNOptieBronT &b) { return b.kenmerk(37) && b.kenmerk(38); },
       "IN003 Voordeelrente optie 3: Offerterente = Passeerrente + Wel boete bij verkoop"},
      {[](const HDNOptieBronT &b) { return b.kenmerk(37) && !b.kenmerk(38); },
       "IN002 Voordeelrente optie 2: Wel boete bij verkoop"},
      {[](const HDNOptieBronT &b) { return b.kenmerk(38) && !b.kenmerk(37); },
       "IN001 Voordeelrente optie 1: Offerterente = Passeerrente"}}},
    {{"INW", "INWV"},
     HDNOptieSoortT::Genummerd,
     &hdnOptDeelVlag,
     nullptr,
     {{[](const HDNOptieBronT &b) { return b.kenmerk(39) && b.kenmerk(40); },
       "IN003 Voordeelrente optie 3: Offerterente = Passeerrente + Wel boete bij verkoop"},
      {[](const HDNOptieBronT &b) { return b.kenmerk(39) && !b.kenmerk(40); },
       "IN002 Voordeelrente optie 2: Wel boete bij verkoop"},
      {[](const HDNOptieBronT &b) { return b.kenmerk(40) && !b.kenmerk(39); },
       "IN001 Voordeelrente optie 1: Offerterente = Passeerrente"}}},
    // The housing-cost insurance of the calculation ("SNSRegioBudget-
    // WoonlastenVerz") has no place among these options.
    {{"SNSRB"},
     HDNOptieSoortT::Genummerd,
     [](const HDNOptieBronT &b) { return b.deel != nullptr; },
     [](const HDNOptieBronT &b) {
         const int vorm = hdnOptRvpVorm(b);
         return !b.deel || !b.rvp || vorm == 2 || vorm == 3 || vorm == 5;
     },
     {{[](const HDNOptieBronT &b) { return b.kenmerk(77) || b.passeertOpKorteTermijn(); },
       "RG002 Passeren op korte termijn"},
      {[](const HDNOptieBronT &b) { return b.berekening.SNSRegioBudgetPriverekening.getValue(); },
       "RG004 RegioBank Privérekening"}}},
    {{"FOASRB"},
     HDNOptieSoortT::Genummerd,
     nullptr,
     nullptr,
     {{[](const HDNOptieBronT &b) { return !b.berekening.FortisBoetevrij.getValue(); },
       "AU002 ASR Basisrente korting bij boete bij vrijwillige verkoop"},
      {[](const HDNOptieBronT &b) { return !b.berekening.FortisDalrente.getValue(); },
       "AU001 ASR Basisrente korting bij afzien van dalrente"}}},
};

// ---- the commission choice ------------------------------------------------------------

using HDNOptPercentageT = double (*)(const LeningdeelDataT &aDeel);

struct HDNOptSpecCodeT
{
    const char *code;
    HDNOptPercentageT percentage;
};

struct HDNOptSpecRijT
{
    std::initializer_list<const char *> arrangementen;
    std::initializer_list<HDNOptSpecCodeT> codes;
};

const HDNOptSpecRijT kHDNOptSpecs[] = {
    {{"WUH", "WUBM"},
     {{"WU001 Uitruilpercentage eerste rente vast periode",
       [](const LeningdeelDataT &d) { return d.WUHUitruilPercRVP.getValue(); }},
      {"WU002 Uitruilpercentage gehele looptijd leningdeel",
       [](const LeningdeelDataT &d) { return d.UitruilPercLooptijd.getValue(); }},
      {"WU003 Uitruilpercentage ten gunste van afsluitprovisie klant",
       [](const LeningdeelDataT &d) { return d.UitruilPercAfsluitprovisie.getValue(); }}}},
    {{"NN", "NNB"},
     {{"NN007 perc prov uitruilen voor rentekort gehele looptijd",
       [](const LeningdeelDataT &d) { return d.UitruilPercLooptijd.getValue(); }},
      {"NN009 perc prov uitruilen voor korting afsluitprovisie klant",
       [](const LeningdeelDataT &d) { return d.UitruilPercAfsluitprovisie.getValue(); }}}},
};

const HDNOptSpecRijT *hdnOptSpecRij(const QString &anArrangementId)
{
    for (const HDNOptSpecRijT &rij : kHDNOptSpecs)
        if (HDNIsEenVan(anArrangementId, rij.arrangementen))
            return &rij;
    return nullptr;
}

} // namespace

bool HDNOptieBronT::kenmerk(int aNummer) const
{
    return berekening.heeftProductKenmerk(aNummer);
}

bool HDNOptieBronT::passeertOpKorteTermijn() const
{
    const HDNProductGegevensT &p = wandeling.Producten();
    const int maanden = p.waardeInt ? p.waardeInt(kHDNOptKorteTermijnWaarde, kHDNOptKorteTermijnStandaard)
                                    : kHDNOptKorteTermijnStandaard;
    return berekening.getIngangsdatum() < AddMonths(maanden, wandeling.Diensten().vandaag());
}

std::span<const HDNOptieRijT> HDNLeningOpties()
{
    return kHDNOptLening;
}

std::span<const HDNOptieRijT> HDNLeningDeelOpties()
{
    return kHDNOptLeningDeel;
}

std::optional<QString> HDNOptieTekst(std::span<const HDNOptieRijT> aTabel, const HDNOptieBronT &aBron, int t)
{
    const QString id = aBron.berekening.ArrangementId.getValue();
    const auto rij = std::find_if(aTabel.begin(), aTabel.end(),
                                  [&id](const HDNOptieRijT &r) { return HDNIsEenVan(id, r.arrangementen); });
    if (rij == aTabel.end() || t < 1 || (rij->voorwaarde && !rij->voorwaarde(aBron)) ||
        (rij->weglaten && rij->weglaten(aBron)))
        return std::nullopt;
    const auto geldt = [&aBron](const HDNOptieKandidaatT &k) { return !k.voorwaarde || k.voorwaarde(aBron); };
    switch (rij->soort) {
    case HDNOptieSoortT::PerOccurrence: {
        if (rij->kandidaten.size() == 0)
            return std::nullopt;
        const std::size_t i = std::min<std::size_t>(std::size_t(t), rij->kandidaten.size()) - 1;
        return QString::fromUtf8((rij->kandidaten.begin() + i)->tekst);
    }
    case HDNOptieSoortT::Elk:
        for (const HDNOptieKandidaatT &k : rij->kandidaten)
            if (geldt(k))
                return QString::fromUtf8(k.tekst);
        return std::nullopt;
    case HDNOptieSoortT::Genummerd:
        break;
    }
    int geteld = 0;
    for (const HDNOptieKandidaatT &k : rij->kandidaten)
        if (geldt(k) && ++geteld == t)
            return QString::fromUtf8(k.tekst);
    return std::nullopt;
}

bool HDNProvisieKeuzeNodig(const QString &anArrangementId, const LeningdeelDataT *aDeel)
{
    if (HDNIsEenVan(anArrangementId, {"WUH", "WUBM", "AEG", "AEGCMB"}))
        return true;
    if (HDNIsEenVan(anArrangementId, {"NN", "NNB"}))
        return aDeel && (aDeel->UitruilPercLooptijd.getValue() > 0 || aDeel->UitruilPercAfsluitprovisie.getValue() > 0);
    return false;
}

bool HDNHeeftProvisieSpecs(const QString &anArrangementId)
{
    return hdnOptSpecRij(anArrangementId) != nullptr;
}

std::optional<HDNProvisieSpecT> HDNProvisieSpec(const QString &anArrangementId, const LeningdeelDataT *aDeel, int k)
{
    const HDNOptSpecRijT *rij = hdnOptSpecRij(anArrangementId);
    if (!rij || !aDeel || !aDeel->ProvisiekeuzeAfwijkendJN.getValue())
        return std::nullopt;
    int geteld = 0;
    for (const HDNOptSpecCodeT &c : rij->codes) {
        const double pct = c.percentage(*aDeel);
        if (pct > 0 && ++geteld == k)
            return HDNProvisieSpecT{QString::fromUtf8(c.code), pct};
    }
    return std::nullopt;
}
