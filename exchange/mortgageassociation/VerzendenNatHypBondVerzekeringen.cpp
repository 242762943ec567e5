// The term-life insurances and the bank-savings accounts of the
// association's request.

#include "exchange/mortgageassociation/VerzendenNatHypBond.h"

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"

#include <algorithm>

using hypotheekbond::BerichtObjectT;

namespace {

// The association's insurer of a product nobody knows.
constexpr int kOnbekendeVerzekeraar = 85;
// BestaandePolisVerwerking "Stopzetten".
constexpr int kStopzetten = 26;

} // namespace

std::optional<QString> VerzendNatHypBondT::DekkingtypeBestaand(int anOverlijdensdekkingMethode)
{
    switch (anOverlijdensdekkingMethode) {
    case 1:
    case 2:
        return QStringLiteral("gelijkblijvend");
    case 3:
    case 4:
        return QStringLiteral("lineair dalend");
    case 5:
    case 6:
        return QStringLiteral("annuitair dalend");
    default:
        // None, annuity, premium restitution and the percentage covers have
        // no type at the association.
        return std::nullopt;
    }
}

std::optional<QString> VerzendNatHypBondT::DekkingtypeProduct(const QString &aProduct, const QString &aDekking)
{
    switch (fBron.dekkingVerloop(aProduct, aDekking).value_or(-1)) {
    case 0:
        return QStringLiteral("gelijkblijvend");
    case 1:
        return QStringLiteral("lineair dalend");
    case 2:
        return QStringLiteral("annuitair dalend");
    default:
        return std::nullopt;
    }
}

std::optional<int> VerzendNatHypBondT::PremiePeriode(int aTermijn, bool aMetEenmalig)
{
    switch (aTermijn) {
    case 0:
        return aMetEenmalig ? std::optional<int>(4) : std::nullopt;
    case 1:
        return 1;
    case 3:
        return 2;
    case 5:
        return 3;
    default:
        return std::nullopt;
    }
}

int VerzendNatHypBondT::bankId(const QString &aProduct)
{
    return fBron.verzekeraarId(aProduct).value_or(kOnbekendeVerzekeraar);
}

void VerzendNatHypBondT::VulVerzekeringen()
{
    HypConstructieItemDataT &constructie = fBerekening.HypotheekConstructie.getHypConstructie();
    for (int i = 0; i < 5 && i < constructie.LeningDelen.getCount(); ++i) {
        const LeningdeelDataT &deel = constructie.LeningDelen.getItems(i);
        if (deel.isLeeg())
            break;
        const RisicoVerzekeringDataT &r = deel.RisicoVerzekering.getRisicoVerzekering();
        if (!r.Product.getValue().isEmpty())
            VoegVerzekeringToe(r, false);
    }
    const RisicoVerzekeringDataT &eigen = constructie.RisicoVerzekering.getRisicoVerzekering();
    if (!eigen.Product.getValue().isEmpty())
        VoegVerzekeringToe(eigen, false);

    const AnalyseBestaandeVoorzieningenDataT &bestaand =
        fHuidig.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    const int aantal = std::min(bestaand.AantalBestaandeRisicoPolissen.getValue(), bestaand.BestaandeRisicoPolissen.getCount());
    for (int i = 0; i < aantal; ++i) {
        const RisicoVerzekeringDataT &r = bestaand.BestaandeRisicoPolissen.getItems(i);
        if (r.BestaandePolisVerwerking.getValue() != kStopzetten)
            VoegVerzekeringToe(r, true);
    }
}

void VerzendNatHypBondT::VoegVerzekeringToe(const RisicoVerzekeringDataT &r, bool aBestaand)
{
    BerichtObjectT &v = fKlant->voegToe("verzekeringen");
    const int positie = fKlant->aantal("verzekeringen");
    v.zetEnumeratie("type", QStringLiteral("levenverzekering - overlijden"));
    const QString product = r.Product.getValue();
    if (aBestaand) {
        const TDateTime begin = r.BestaandBeginDatum.getValue();
        v.zetTekst("externID", r.BestaandPolisNr.getValue());
        v.zetLong("bankID", kOnbekendeVerzekeraar);
        v.zetTekst("polisnummer", r.BestaandPolisNr.getValue());
        v.zetDatum("ingangsdatum", begin);
        v.zetDatum("einddatum", AddMonths(12 * r.BestaandOrigineleLooptijd.getValue(), begin));
    } else {
        const TDateTime ingang = fBerekening.Ingangsdatum.getValue();
        v.zetTekst("externID", product + QLatin1Char('_') + QString::number(positie));
        v.zetLong("bankID", bankId(product));
        v.zetTekst("polisnummer", QString());
        v.zetDatum("ingangsdatum", ingang);
        v.zetDatum("einddatum", AddMonths(12 * r.Looptijd.getValue() + r.LooptijdInMnd.getValue(), ingang));
    }
    v.zetDecimaal("premie", r.Premie.getValue());
    if (const auto periode = PremiePeriode(r.Termijn.getValue(), true))
        v.zetLong("premie_periode", *periode);

    const auto dekkingtype = [&](int aMethode, const QString &aDekking) {
        return aBestaand ? DekkingtypeBestaand(aMethode) : DekkingtypeProduct(product, aDekking);
    };
    const int verzekerden = r.Verzekerden.getValue();
    if (verzekerden == 0 || verzekerden == 2) {
        v.zetDecimaal("verzekerde1_orv_dekking", r.BedragClient.getValue());
        if (const auto t = dekkingtype(r.DekkingtypeClient.getValue(), r.DekkingClient.getValue()))
            v.zetEnumeratie("verzekerde1_orv_dekking_type", *t);
    }
    if (verzekerden == 1 || verzekerden == 2) {
        v.zetDecimaal("verzekerde2_orv_dekking", r.BedragPartner.getValue());
        if (const auto t = dekkingtype(r.DekkingtypePartner.getValue(), r.DekkingPartner.getValue()))
            v.zetEnumeratie("verzekerde2_orv_dekking_type", *t);
    }
    if (verzekerden == 1) {
        v.zetDecimaal("verzekerde1_orv_dekking", 0);
        v.zetEnumeratie("verzekerde1_orv_dekking_type", QStringLiteral("gelijkblijvend"));
    }
}

void VerzendNatHypBondT::VoegRekeningToe(const GemengdeVerzekeringDataT &g, const QString &aLeningdeelId,
                                         bool aBestaand)
{
    BerichtObjectT &r = fKlant->voegToe("rekeningen");
    r.zetLong("type", 6);
    r.zetLong("bankID", bankId(g.Product.getValue()));
    r.zetTekst("leningdeelID", aLeningdeelId);
    r.zetEnumeratie("box", QStringLiteral("1"));
    r.zetLong("rentevastperiode", -1);
    const TDateTime ingang = aBestaand ? g.BestaandePolisDatum.getValue() : fBerekening.Ingangsdatum.getValue();
    r.zetDatum("ingangsdatum", ingang);
    r.zetDatum("einddatum", AddMonths(12 * g.Looptijd.getValue() + g.LooptijdInMnd.getValue(), ingang));
    r.zetDecimaal("inleg", g.Premie.getValue());
    if (const auto periode = PremiePeriode(g.Termijn.getValue(), false))
        r.zetLong("inleg_periode", *periode);
    if (!aBestaand)
        r.zetDecimaal("eerste_storting", g.Aanvangsstorting.getValue() + g.BestaandePolisAfkoopwaarde.getValue());
    r.zetDecimaal("doelkapitaal", g.KapitaalBijLeven.getValue());
    r.zetDecimaal("rente", g.Rendement.getValue());
}

void VerzendNatHypBondT::VulBestaandeRekeningen()
{
    const AnalyseBestaandeVoorzieningenDataT &bestaand =
        fHuidig.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    const int aantal = std::min(bestaand.AantalBestaandeSpaarPolissen.getValue(), bestaand.BestaandeSpaarPolissen.getCount());
    for (int i = 0; i < aantal; ++i) {
        const GemengdeVerzekeringDataT &g = bestaand.BestaandeSpaarPolissen.getItems(i);
        if (!g.IsBankspaar.getValue())
            continue;
        const int verwerking = g.BestaandePolisVerwerking.getValue();
        // Continued unchanged and linked to a new loan part (2 to 6) or to a
        // current one (22 to 25).
        if (verwerking >= 2 && verwerking <= 6)
            VoegRekeningToe(g, fSleutel + QStringLiteral("_nl") + QString::number(verwerking - 2), true);
        else if (verwerking >= 22 && verwerking <= 25)
            VoegRekeningToe(g, fSleutel + QStringLiteral("_hl") + QString::number(verwerking - 21), true);
    }
}
