#include "reports/generator/advice/BankgarantieZonnepanelen.h"

#include "calculation/engine/ZonnePaneel.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLosseProducten.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <cmath>

namespace {

// "Garantieopdracht nieuwbouw" runs two years from its own start; the other
// guarantee orders end a month after the calculation starts.
constexpr int kBgNieuwbouwProduct = 4;
constexpr int kBgNieuwbouwMaanden = 24;
constexpr double kBgOverigeDagen = 30.0;

QString bgVoeg(const QString &aLinks, const QString &aRechts)
{
    return (aLinks + QLatin1Char(' ') + aRechts).trimmed();
}

} // namespace

QString BankgarantieVerkoperNaam(const QString &aVoorletters, const QString &aVoorvoegsel, const QString &anAchternaam)
{
    return bgVoeg(bgVoeg(aVoorletters, aVoorvoegsel), anAchternaam);
}

QString BankgarantieVerkoperAdres(const QString &aStraat, int aHuisnummer, const QString &aToevoeging,
                                  const QString &aPostcode, const QString &aWoonplaats)
{
    const QString nummer = aHuisnummer != 0 ? QString::number(aHuisnummer) : QString();
    return bgVoeg(bgVoeg(aStraat, nummer), aToevoeging) + QStringLiteral(", ") + aPostcode + QLatin1Char(' ') +
           aWoonplaats;
}

void VulBankgarantieVariabelen(BankgarantieVariabelenT &v, const BankgarantieDataT &g, double aKosten,
                               std::optional<TDateTime> aBerekeningStart)
{
    v.VerkoperNaam = BankgarantieVerkoperNaam(g.Voorletters1.getValue(), g.Voorvoegsel1.getValue(),
                                              g.Achternaam1.getValue());
    v.VerkoperAdres = BankgarantieVerkoperAdres(g.Straatnaam1.getValue(), g.Huisnummer1.getValue(),
                                                g.ToevoegingHuisnummer1.getValue(), g.Postcode1.getValue(),
                                                g.Woonplaats1.getValue());
    if (g.AantalVerkopers.getValue() == 2) {
        v.VerkoperNaam += QStringLiteral("  en ") + BankgarantieVerkoperNaam(g.Voorletters2.getValue(),
                                                                             g.Voorvoegsel2.getValue(),
                                                                             g.Achternaam2.getValue());
        if (!g.AdresGelijk.getValue())
            v.VerkoperAdres += QStringLiteral(" / ") +
                               BankgarantieVerkoperAdres(g.Straatnaam2.getValue(), g.Huisnummer2.getValue(),
                                                         g.ToevoegingHuisnummer2.getValue(), g.Postcode2.getValue(),
                                                         g.Woonplaats2.getValue());
    }
    v.b_IntelossenKredieten = 0.0;
    v.c_Bankgarantiekosten = aKosten;
    v.d_BankgarantieIngangsdatum = g.Ingangsdatum.getValue();
    if (g.ProductID.getValue() == kBgNieuwbouwProduct)
        v.d_BankgarantieEinddatum = AddMonths(kBgNieuwbouwMaanden, g.Ingangsdatum.getValue());
    else if (aBerekeningStart)
        v.d_BankgarantieEinddatum = *aBerekeningStart + kBgOverigeDagen;
    v.b_Starterslening = g.Starterslening.getValue();
}

void FillBankgarantieVariables(ReportGeneratorT &aGenerator)
{
    BankgarantieVariabelenT &v = *aGenerator.DocVar().PrepareBankgarantie();
    const OnderpandItemDataT &onderpand =
        aGenerator.Situatie().getHuidigeSituatie().OnderpandGegevens.getOnderpand().getOnderpandItem();
    std::optional<TDateTime> start;
    if (const HypotheekBerekeningItemDataT *item = aGenerator.Item())
        start = item->getIngangsdatum();
    VulBankgarantieVariabelen(v, onderpand.BankgarantieID.getBankgarantie(), onderpand.Bankgarantiekosten.getValue(),
                              start);
    v.Filled = true;
}

int ZonnepanelenNodig(int aVerbruikKWh, int aLiggingDak)
{
    const double perPaneel = TZonnePaneel::GetOpbrengstPerPaneel(aLiggingDak);
    if (perPaneel <= 0.0)
        return ZonnepaneelVariabelenT::kEmpty;
    const double quotient = aVerbruikKWh / perPaneel;
    const double heel = std::trunc(quotient);
    // A remainder below a millionth of a panel is the yield's binary
    // rounding, not a part of a panel.
    return static_cast<int>(heel) + (quotient - heel > 1e-6 ? 1 : 0);
}

void VulZonnepaneelVariabelen(ZonnepaneelVariabelenT &v, const BesparingDataT &b)
{
    v.AantalPanelen = b.AantalPanelen.getValue();
    v.PrijsElekCent = b.PrijsElec.getValue();
    v.p2_StijgingPrijsElek = b.StijgingElec.getValue();
    v.TotaalKWh = b.VerbruikElec.getValue();
    v.PanelenNodig = ZonnepanelenNodig(v.TotaalKWh, b.LiggingDak.getValue());
}

bool FillZonnepaneelVariables(ReportGeneratorT &aGenerator)
{
    const NewDossierDataT *dossier = aGenerator.DossierRoot();
    if (!dossier || dossier->Besparingen.getCount() < 1)
        return false;
    ZonnepaneelVariabelenT &v = *aGenerator.DocVar().PrepareZonnepaneel();
    VulZonnepaneelVariabelen(v, dossier->Besparingen.getObjects(0));
    v.Filled = true;
    return true;
}
