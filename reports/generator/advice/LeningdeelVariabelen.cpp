#include "reports/generator/advice/LeningdeelVariabelen.h"

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "products/constants/Constanten.h"
#include "reports/generator/advice/GeldverstrekkerBron.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <array>
#include <optional>
#include <utility>

namespace {

constexpr int kLdvMijABNAMRO2 = 347;
// A fixed rate of a year or longer.
constexpr int kLdvLangsteVariabeleRVP = 11;
// The kind of fixed-rate period with a rate cap.
constexpr int kLdvPlafondrenteVorm = 5;

struct LdvVasteNaamT
{
    int Maatschappij;
    const char *Naam;
};

// Lenders that trade under another name than their record's.
constexpr std::array<LdvVasteNaamT, 6> kLdvVasteNamen{{
    {ConstantenT::MijHypInvest, "HypInvest"},
    {ConstantenT::MijHypInvest2, "HypInvest"},
    {ConstantenT::MijBankOfScotland, "Bank of Scotland"},
    {ConstantenT::MijBankOfScotland2, "Bank of Scotland"},
    {ConstantenT::MijGMAC, "GMAC"},
    {ConstantenT::MijGMAC2, "GMAC"},
}};

// The ABN AMRO numbering of the loan forms: (loan form, ABN AMRO form).
constexpr std::array<std::pair<int, int>, 9> kLdvABNAMROVormen{{
    {1, 5}, {2, 1}, {3, 2}, {4, 4}, {5, 3}, {6, 10}, {7, 11}, {10, 4}, {11, 10},
}};

const LeningdeelDataT *ldvEersteGevuldeDeel(const HypotheekBerekeningItemDataT &anItem)
{
    const LeningdeelArrayFieldT &delen = anItem.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i)
        if (!delen.getItems(i).isLeeg())
            return &delen.getItems(i);
    return nullptr;
}

void ldvSchrijfKorting(LeningdeelVariabelenT &s, const LeningdeelDataT &aDeel, const LeningProductT &aProduct,
                       const GeldverstrekkerBronT &aBron)
{
    const bool budget = aDeel.SNSBudgetBoeteHypotheekOptie.getValue();
    const bool ing = aBron.IsINGMaatschappij && aBron.IsINGMaatschappij(aProduct.Maatschappij);
    s.HeeftRentekortingText = budget || ing;
    if (!s.HeeftRentekortingText) {
        s.RentekortingText.clear();
        return;
    }
    if (aProduct.Maatschappij == ConstantenT::MijSNSBank && budget &&
        aDeel.DuurRVPMaanden.getValue() > kLdvLangsteVariabeleRVP)
        s.RentekortingText = GeneratorTekst(QStringLiteral("GvRentekortingSNSBudget"));
}

void ldvSchrijfPersoneel(LeningdeelVariabelenT &s, const LeningdeelDataT &aDeel, HuidigeSituatieFieldT &aSituatie)
{
    const AnalyseAlgemeenFieldT &algemeen = aSituatie.getAlgemeneGegevens();
    const bool client =
        aDeel.ASRpersoneelClient.getValue() && algemeen.getClientGegevens().ASRpersoneelslid.getValue();
    const bool partner =
        aDeel.ASRpersoneelPartner.getValue() && algemeen.getPartnerGegevens().ASRpersoneelslid.getValue();
    s.HeeftASRpersoneel = client || partner;
    s.ASRpersoneel = s.HeeftASRpersoneel ? GeneratorTekst(QStringLiteral("GvASRPersoneel")) : QString();
    s.HeeftSNSPC = aDeel.SNSpersoneelsconditieOptie.getValue() && aSituatie.isSNSPersoneel();
}

} // namespace

QString GeldverstrekkerWeergaveNaam(int aMaatschappij, const QString &aRecordNaam)
{
    for (const LdvVasteNaamT &r : kLdvVasteNamen)
        if (r.Maatschappij == aMaatschappij)
            return QString::fromUtf8(r.Naam);
    return aRecordNaam;
}

int ABNAMROVormType(int aHypotheekvorm)
{
    for (const auto &[vorm, abn] : kLdvABNAMROVormen)
        if (vorm == aHypotheekvorm)
            return abn;
    return aHypotheekvorm;
}

bool IsABNAMROBufferMaatschappij(int aMaatschappij)
{
    return aMaatschappij == ConstantenT::MijABNAMRO || aMaatschappij == kLdvMijABNAMRO2;
}

void FillGeldverstrekkerNaam(ReportGeneratorT &aGenerator, const GeldverstrekkerBronT &aBron)
{
    DocVarT &v = aGenerator.DocVar();
    v.NaamGeldverstrekker = GeneratorTekst(QStringLiteral("GvNvt"));
    v.GeldverstrekkerNummer = -1;
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    const LeningdeelDataT *deel = item ? ldvEersteGevuldeDeel(*item) : nullptr;
    if (!deel || !aBron.LeningProduct || !aBron.MaatschappijNaam)
        return;
    const std::optional<LeningProductT> product = aBron.LeningProduct(deel->Arrangement.getValue());
    if (!product)
        return;
    const std::optional<QString> naam = aBron.MaatschappijNaam(product->Maatschappij);
    if (!naam)
        return;
    v.NaamGeldverstrekker = GeldverstrekkerWeergaveNaam(product->Maatschappij, *naam);
    v.GeldverstrekkerNummer = product->Maatschappij;
}

void FillLeningdeelVariables(ReportGeneratorT &aGenerator, const GeldverstrekkerBronT &aBron, int aNummer,
                             const LeningdeelDataT &aDeel)
{
    if (aDeel.isLeeg() || aNummer < 1 || aNummer > 5)
        return;
    DocVarT &v = aGenerator.DocVar();
    LeningdeelVariabelenT &s = *v.PrepareLeningdeel(aNummer);
    if (s.Filled)
        return;
    const QString sleutel = aDeel.Arrangement.getValue();
    // A product the database does not know: no name, form 0, lender 0.
    const LeningProductT product =
        (aBron.LeningProduct ? aBron.LeningProduct(sleutel) : std::nullopt).value_or(LeningProductT{});

    s.Naam = product.Naam;
    s.VormType = product.Hypotheekvorm;
    s.Vorm = aDeel.Soort.getDisplayName();
    s.b_Bedrag = aDeel.getBedrag();
    s.BedragZonderEuroteken = s.b_Bedrag;
    s.b_box3bedrag = aDeel.BedragBox3.getValue();
    s.b_box1bedrag = aDeel.BedragBox1.getValue();
    s.Rentevastperiode = aDeel.RentevastPeriode.getValue();
    s.duur = aDeel.Looptijd.getValue();
    s.duurMnd = aDeel.Looptijd.getValue() * 12 + aDeel.LooptijdInMnd.getValue();
    s.rente = aDeel.Rente.getValue();
    s.korting = aDeel.Korting.getValue();
    s.RentevastperiodeMnd = aDeel.DuurRVPMaanden.getValue();
    if (const HypotheekBerekeningItemDataT *item = aGenerator.Item())
        s.d_Einddatum = AddMonths(s.duurMnd, item->Ingangsdatum.getValue());
    if (aDeel.DuurRVPMaanden.getValue() > kLdvLangsteVariabeleRVP)
        v.HeeftAlleenVariabeleRente = false;

    ldvSchrijfKorting(s, aDeel, product, aBron);
    ldvSchrijfPersoneel(s, aDeel, aGenerator.Situatie());

    const std::optional<RentevastPeriodeT> rvp =
        aBron.RentevastPeriode ? aBron.RentevastPeriode(sleutel, aDeel.RentevastPeriode.getValue()) : std::nullopt;
    if (rvp && rvp->Vorm == kLdvPlafondrenteVorm)
        v.SNSplafondrenteTekst = GeneratorTekst(QStringLiteral("GvSNSPlafondrente"));
    if (IsABNAMROBufferMaatschappij(product.Maatschappij)) {
        // Without its fixed-rate period the part has no buffer rate.
        s.ABNBufferRenteJaNee =
            GeneratorTekst(rvp && rvp->BandbreedteOnder > 0.0 ? QStringLiteral("GvJa") : QStringLiteral("GvNee"));
        s.VormType = ABNAMROVormType(product.Hypotheekvorm);
    }
    s.Filled = true;
}
