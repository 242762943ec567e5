#include "pages/construction/KoppelingBestaandeOvername.h"

#include "core/base/Dates.h"
#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace {

// Milliseconds in 30.4375 days, the average month.
constexpr std::int64_t kOvMsPerMaand = 2629800000LL;

// The same-named simple fields of S into T.
void ovNeemOver(DataObjectT &T, const DataObjectT &S, std::initializer_list<const char *> someNamen)
{
    for (const char *naam : someNamen) {
        auto *doel = dynamic_cast<DataSimpleFieldT *>(T.getFieldForPath(QLatin1String(naam)));
        const auto *bron =
            dynamic_cast<const DataSimpleFieldT *>(S.getFieldForPath(QLatin1String(naam)));
        Q_ASSERT(doel && bron);
        if (doel && bron)
            doel->assign(*bron);
    }
}

void ovZetLooptijd(DataIntegerFieldT &aJaren, DataIntegerFieldT &aMaanden,
                   const KoppelingLooptijdT &aLooptijd)
{
    aJaren.setValue(aLooptijd.jaren);
    aMaanden.setValue(aLooptijd.maanden);
}

// Item i (0-based) of an existing list when it is counted; none otherwise.
template <class L> auto *ovGeteld(L &aLijst, const DataIntegerFieldT &anAantal, int i)
{
    using T = std::remove_reference_t<decltype(aLijst.getObjects(0))>;
    return i < anAantal.getValue() && i < aLijst.getCount() ? &aLijst.getObjects(i)
                                                            : static_cast<T *>(nullptr);
}

// The first four items that exist, counted or not: their flags are cleared.
template <class L> void ovWisVlaggen(L &aLijst)
{
    for (int i = 0; i < 4 && i < aLijst.getCount(); ++i)
        aLijst.getObjects(i).GekoppeldAanConstructie.setValue(false);
}

struct OvDeelT
{
    GemengdeVerzekeringDataT *P = nullptr; // only when it exists
    RisicoVerzekeringDataT *T = nullptr;
    BeleggingsrekeningDataT *R = nullptr;
};

// A life (aLeven) or savings policy continued fiscally or surrendered into
// loan part n.
void ovPolisNaarDeel(GemengdeVerzekeringDataT &S, const OvDeelT &d, int n, int v, bool aLeven)
{
    const QString nummer = S.BestaandePolisNummer.getValue();
    GemengdeVerzekeringDataT *P = d.P;
    const bool fiscaal = v == n + 6;
    if (P && !P->isLeeg()) {
        P->BestaandePolisNummer.setValue(nummer);
        ovNeemOver(*P, S,
                   {"BestaandePolisMaxIngelegdeJaarpremie", "BestaandePolisMinIngelegdeJaarpremie",
                    "BestaandePolisDatum", "BestaandOrigineleLooptijd",
                    "BestaandOrigineleLooptijdInMnd", "BestaandeCumulatievePremie",
                    "BestaandeBedragBetaaldLopendJaar", "BestaandeMaatschappijNaam",
                    "BestaandeProduktnaam"});
        if (!aLeven) {
            // Savings: the policy's own cover, the bank-savings flag and the
            // target capital, whatever the choice.
            if (S.IsBankspaar.getValue()) {
                P->BestaandeLopendeDekkingClient.setValue(0.0);
                P->BestaandeSpaarIsBancair.setValue(true);
            } else {
                P->BestaandeSpaarIsBancair.setValue(false);
                if (S.Verzekerden.getValue() == 1)
                    P->BestaandeLopendeDekkingPartner.setValue(S.BedragPartner.getValue());
                else
                    P->BestaandeLopendeDekkingClient.setValue(S.BedragClient.getValue());
            }
            P->BestaandePolisDoelvermogen.setValue(S.KapitaalBijLeven.getValue());
        }
    }
    if (aLeven && P) {
        if (fiscaal) {
            ovNeemOver(*P, S, {"BestaandeCumulatievePremie", "BestaandeBedragBetaaldLopendJaar"});
            if (S.Verzekerden.getValue() == 1)
                P->BestaandeLopendeDekkingPartner.setValue(S.BedragPartner.getValue());
            else
                P->BestaandeLopendeDekkingClient.setValue(S.BedragClient.getValue());
            P->BestaandePolisDoelvermogen.setValue(S.KapitaalBijLeven.getValue());
        } else {
            P->BestaandeCumulatievePremie.setValue(0.0);
            P->BestaandeBedragBetaaldLopendJaar.setValue(0.0);
        }
    }
    if (d.R && !d.R->isLeeg()) {
        d.R->BestaandRekeningNummer.setValue(nummer);
        ovNeemOver(*d.R, S,
                   {"BestaandePolisMaxIngelegdeJaarpremie", "BestaandePolisMinIngelegdeJaarpremie",
                    "BestaandePolisDatum"});
    }
}

// An existing account whose surrender value goes into loan part n.
void ovRekeningNaarDeel(BeleggingsrekeningDataT &S, const OvDeelT &d)
{
    const QString nummer = S.BestaandRekeningNummer.getValue();
    if (d.P && !d.P->isLeeg()) {
        d.P->BestaandePolisNummer.setValue(nummer);
        ovNeemOver(*d.P, S,
                   {"BestaandePolisMaxIngelegdeJaarpremie", "BestaandePolisMinIngelegdeJaarpremie",
                    "BestaandePolisDatum", "BestaandOrigineleLooptijd",
                    "BestaandOrigineleLooptijdInMnd", "VrijeMaatschappijNaam"});
        d.P->VrijeProduktnaam.setValue(S.VrijeProductNaam.getValue());
    }
    if (d.R && !d.R->isLeeg()) {
        d.R->BestaandRekeningNummer.setValue(nummer);
        ovNeemOver(*d.R, S,
                   {"BestaandePolisMaxIngelegdeJaarpremie", "BestaandePolisMinIngelegdeJaarpremie",
                    "BestaandePolisDatum"});
    }
}

bool ovIsCode(const QString &aCode, std::initializer_list<QString> someCodes)
{
    for (const QString &c : someCodes)
        if (aCode == c)
            return true;
    return false;
}

} // namespace

KoppelingModelRijT KoppelingModelRij(AnalyseBestaandeVoorzieningenDataT &aVoorzieningen, int aRij)
{
    AnalyseBestaandeVoorzieningenDataT &v = aVoorzieningen;
    const KoppelingRijT r = KoppelingRij(aRij);
    const int i = r.nummer - 1;
    switch (r.soort) {
    case KoppelingSoortT::Leven:
    case KoppelingSoortT::Spaar: {
        const bool leven = r.soort == KoppelingSoortT::Leven;
        if (auto *p = leven ? ovGeteld(v.BestaandeLevenPolissen, v.AantalBestaandeLevenPolissen, i)
                            : ovGeteld(v.BestaandeSpaarPolissen, v.AantalBestaandeSpaarPolissen, i))
            return {&p->BestaandePolisVerwerking, &p->VoortzettenInNieuweConstructie};
        break;
    }
    case KoppelingSoortT::Risico:
        if (auto *p = ovGeteld(v.BestaandeRisicoPolissen, v.AantalBestaandeRisicoPolissen, i))
            return {&p->BestaandePolisVerwerking, &p->VoortzetteninNieuweContructie};
        break;
    case KoppelingSoortT::Rekening:
        if (auto *p =
                ovGeteld(v.BestaandeBeleggingsRekeningen, v.AantalBestaandeBeleggingsRekeningen, i))
            return {&p->BestaandeRekeningVerwerking, &p->VoortzettenInNieuweConstructie};
        break;
    case KoppelingSoortT::AOV:
        if (auto *p = ovGeteld(v.BestaandeAOVPolissen, v.AantalBestaandeAOVPolissen, i))
            return {&p->BestaandePolisVerwerking, &p->VoortzetteninNieuweContructie};
        break;
    }
    return {};
}

KoppelingLooptijdT ResterendeLooptijd(TDateTime aStart, int aJaren, int aMaanden, TDateTime aVanaf)
{
    const TDateTime einde = AddMonths(12 * aJaren + aMaanden, aStart);
    const auto ms = static_cast<std::int64_t>(std::llround((einde - aVanaf) * 86400000.0));
    if (ms <= 0)
        return {};
    const auto maanden = static_cast<int>(ms / kOvMsPerMaand);
    return {maanden / 12, maanden % 12};
}

void CopyBestaandePolis(GemengdeVerzekeringDataT &S, GemengdeVerzekeringDataT &P, TDateTime aVanaf)
{
    P.UitgangsSituatie.setValue(21);
    P.KapitaalBijLeven.setValue(S.KapitaalBijLeven.getValue());
    P.Aanvangsstorting.setValue(0.0);
    P.PremieHoog.setValue(0.0);
    ovNeemOver(P, S, {"BestaandePolisGeschatDoelvermogen", "BestaandePolisWaarde"});
    P.HoogLaag.setValue(false);
    P.HoogLaagVerhouding.setValue(1.0);
    ovNeemOver(P, S,
               {"BestaandePolisAfkoopwaarde", "Verzekerden", "Verzekeringnemers",
                "BestaandePolisDatum", "FiscaleBehandeling"});
    const TDateTime start = S.BestaandePolisDatum.getValue();
    ovZetLooptijd(
        P.Looptijd, P.LooptijdInMnd,
        ResterendeLooptijd(start, S.Looptijd.getValue(), S.LooptijdInMnd.getValue(), aVanaf));
    ovZetLooptijd(P.LooptijdPremie, P.LooptijdPremieInMnd,
                  ResterendeLooptijd(start, S.LooptijdPremie.getValue(),
                                     S.LooptijdPremieInMnd.getValue(), aVanaf));
    P.BestaandOrigineleLooptijd.setValue(S.Looptijd.getValue());
    P.BestaandOrigineleLooptijdInMnd.setValue(S.LooptijdInMnd.getValue());
    ovNeemOver(P, S,
               {"Premie", "Termijn", "BedragClient", "BedragClientDaaltNaar", "PercentageClient",
                "DekkingsmethodeClient", "BedragPartner", "BedragPartnerDaaltNaar",
                "PercentagePartner", "DekkingsmethodePartner", "VrijeProduktnaam",
                "VrijeMaatschappijNaam", "VrijeProduktcode", "BestaandePolisNummer", "IsBankspaar",
                "BestaandePolisNietVerpand"});
    P.AfkoopwaardeDoorVoortzetting.setValue(false);
    P.GekoppeldeBestaandeVerzekering.setValue(true);
    S.GekoppeldAanConstructie.setValue(true);
}

void CopyBestaandeRisicoPolis(RisicoVerzekeringDataT &S, RisicoVerzekeringDataT &T)
{
    ovNeemOver(T, S,
               {"Verzekerden", "Looptijd", "LooptijdPremie", "LooptijdInMnd", "LooptijdPremieInMnd",
                "Premie", "Termijn", "BestaandMaatschappij"});
    T.BestaandOrigineleLooptijd.setValue(S.Looptijd.getValue());
    T.BestaandOrigineleLooptijdInMnd.setValue(S.LooptijdInMnd.getValue());
    ovNeemOver(T, S,
               {"BestaandBeginDatum", "DekkingClient", "DekkingtypeClient", "BedragClient",
                "BedragDaaltNaarClient", "PercentageClient", "AnnPercClient", "VrijAOClient",
                "BeroepklasClient", "DekkingPartner", "DekkingtypePartner", "BedragPartner",
                "BedragDaaltNaarPartner", "PercentagePartner", "AnnPercPartner", "VrijAOPartner",
                "BeroepklasPartner", "VrijeProduktnaam", "VrijeProduktcode"});
    S.GekoppeldAanConstructie.setValue(true);
    T.GekoppeldeBestaandeVerzekering.setValue(true);
    ovNeemOver(T, S, {"BestaandPolisNr", "BestaandePolisNietVerpand"});
}

void CopyBestaandeRekening(BeleggingsrekeningDataT &S, BeleggingsrekeningDataT &R, TDateTime aVanaf)
{
    ovNeemOver(R, S, {"Eigenaar", "Koerswinst", "Einddoel"});
    ovZetLooptijd(R.Looptijd, R.LooptijdInMnd,
                  ResterendeLooptijd(S.IngangsDatum.getValue(), S.Looptijd.getValue(),
                                     S.LooptijdInMnd.getValue(), aVanaf));
    R.BestaandOrigineleLooptijd.setValue(S.Looptijd.getValue());
    R.BestaandOrigineleLooptijdInMnd.setValue(S.LooptijdInMnd.getValue());
    ovNeemOver(R, S,
               {"IngangsDatum", "isBEW", "VrijeMaatschappijNaam", "VrijeProductNaam",
                "FiscaleBehandeling", "BestaandRekeningNummer"});
    // The list is replaced, never added to: a second departure copies the
    // same entries again.
    R.ExtraStortingen.clear();
    for (int i = 0; i < S.ExtraStortingen.getCount(); ++i)
        R.ExtraStortingen.addCopyOf(&S.ExtraStortingen.getObjects(i));
    R.IngebrachtVermogen.setValue(S.IngebrachtVermogen.getValue());
    S.GekoppeldAanConstructie.setValue(true);
    R.GekoppeldeBestaandeRekening.setValue(true);
}

void CarryIntoConstructie(HypotheekBerekeningItemDataT &aBerekening,
                          AnalyseBestaandeVoorzieningenDataT &aVoorzieningen,
                          const KoppelingKeuzesT &aKeuzes)
{
    AnalyseBestaandeVoorzieningenDataT &v = aVoorzieningen;
    ovWisVlaggen(v.BestaandeLevenPolissen);
    ovWisVlaggen(v.BestaandeSpaarPolissen);
    ovWisVlaggen(v.BestaandeRisicoPolissen);
    ovWisVlaggen(v.BestaandeBeleggingsRekeningen);
    const TDateTime vanaf = aBerekening.getIngangsdatum();
    LeningdeelArrayFieldT &delen = aBerekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    const auto keuze = [&aKeuzes](KoppelingSoortT aSoort, int i) {
        return aKeuzes[size_t(KoppelingRijIndex(aSoort, i + 1))];
    };
    for (int n = 1; n <= kKoppelingNieuweDelen && n <= delen.getCount(); ++n) {
        LeningdeelDataT &deel = delen.getItems(n - 1);
        OvDeelT d;
        if (deel.GemengdeVerzekeringen.getCount() > 0)
            d.P = &deel.GemengdeVerzekeringen.getObjects(0);
        d.T = &deel.RisicoVerzekering.getRisicoVerzekering();
        d.R = &deel.BelegingsRekening.getBeleggingsrekening();
        if (d.P)
            d.P->GekoppeldeBestaandeVerzekering.setValue(false);
        d.T->GekoppeldeBestaandeVerzekering.setValue(false);
        d.R->GekoppeldeBestaandeRekening.setValue(false);

        const auto naarDeel = [n](int aWaarde) {
            return aWaarde == n + 6 || aWaarde == n + 11 || aWaarde == n + 16;
        };
        for (int i = 0; i < 4; ++i)
            if (auto *S = ovGeteld(v.BestaandeLevenPolissen, v.AantalBestaandeLevenPolissen, i);
                S && naarDeel(keuze(KoppelingSoortT::Leven, i)))
                ovPolisNaarDeel(*S, d, n, keuze(KoppelingSoortT::Leven, i), true);
        for (int i = 0; i < 4; ++i)
            if (auto *S = ovGeteld(v.BestaandeSpaarPolissen, v.AantalBestaandeSpaarPolissen, i);
                S && naarDeel(keuze(KoppelingSoortT::Spaar, i)))
                ovPolisNaarDeel(*S, d, n, keuze(KoppelingSoortT::Spaar, i), false);
        for (int i = 0; i < 4; ++i) {
            const int w = keuze(KoppelingSoortT::Rekening, i);
            if (auto *S = ovGeteld(v.BestaandeBeleggingsRekeningen,
                                   v.AantalBestaandeBeleggingsRekeningen, i);
                S && (w == n + 11 || w == n + 16))
                ovRekeningNaarDeel(*S, d);
        }

        // Placeholders: each matching row in turn, a later one overwriting.
        const int gekoppeld = n + 1;
        if (d.P && d.P->Product.getValue() == kPlaatsLeven) {
            for (int i = 0; i < 4; ++i)
                if (auto *S = ovGeteld(v.BestaandeLevenPolissen, v.AantalBestaandeLevenPolissen, i);
                    S && keuze(KoppelingSoortT::Leven, i) == gekoppeld)
                    CopyBestaandePolis(*S, *d.P, vanaf);
        } else if (d.P && ovIsCode(d.P->Product.getValue(), {kPlaatsSpaar, kPlaatsBankspaar})) {
            for (int i = 0; i < 4; ++i)
                if (auto *S = ovGeteld(v.BestaandeSpaarPolissen, v.AantalBestaandeSpaarPolissen, i);
                    S && keuze(KoppelingSoortT::Spaar, i) == gekoppeld)
                    CopyBestaandePolis(*S, *d.P, vanaf);
        }
        if (d.T->Product.getValue() == kPlaatsRisico)
            for (int i = 0; i < 4; ++i)
                if (auto *S =
                        ovGeteld(v.BestaandeRisicoPolissen, v.AantalBestaandeRisicoPolissen, i);
                    S && keuze(KoppelingSoortT::Risico, i) == gekoppeld)
                    CopyBestaandeRisicoPolis(*S, *d.T);
        if (ovIsCode(d.R->Product.getValue(), {kPlaatsBelegging, kPlaatsBEW}))
            for (int i = 0; i < 4; ++i)
                if (auto *S = ovGeteld(v.BestaandeBeleggingsRekeningen,
                                       v.AantalBestaandeBeleggingsRekeningen, i);
                    S && keuze(KoppelingSoortT::Rekening, i) == gekoppeld)
                    CopyBestaandeRekening(*S, *d.R, vanaf);
    }
}
