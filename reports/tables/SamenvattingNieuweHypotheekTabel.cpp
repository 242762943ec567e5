#include "reports/tables/SamenvattingNieuweHypotheekTabel.h"

#include "core/base/Clock.h"
#include "core/base/Numbers.h"
#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/records/BlackboxRecords.h"

#include <algorithm>

namespace samenvatting_nieuwe_hypotheek {

// Captions, product names and statuses left; the amounts right.
class FOFilledInReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    CellAlignmentT getCellAlignments(int aColumn, int) const override
    {
        return aColumn == 2 ? catRightJustify : catLeftJustify;
    }
};

} // namespace samenvatting_nieuwe_hypotheek

namespace {

using SamenvattingTabelT = samenvatting_nieuwe_hypotheek::FOFilledInReportTableT;

SamenvattingProductDienstT standaardSamenvattingDienst()
{
    return {[](const QString &anId) { return TMijDB::Instance().Controller().GetArrangement(anId) != nullptr; },
            [](const QString &anArrangement) {
                auto &controller = TMijDB::Instance().Controller();
                if (const auto verkort = controller.GetHypotheekVerkort(anArrangement))
                    return verkort->naam;
                return controller.GetProductNaam(anArrangement);
            },
            [](const QString &aProduct) { return TMijDB::Instance().Controller().GetProductNaam(aProduct); },
            [](const QString &aProduct) -> std::optional<QString> {
                if (const auto module = TMijDB::Instance().Controller().CreateVerzekeringBlackbox(aProduct))
                    return module->VerzekeringsNaam();
                return std::nullopt;
            }};
}

SamenvattingProductDienstT &samenvattingDienst()
{
    static SamenvattingProductDienstT dienst = standaardSamenvattingDienst();
    return dienst;
}

// The cover of a new term-life insurance: the insured person's amount, or
// for both persons one amount when equal and else both, client first.
QString dekking(const RisicoVerzekeringDataT &aPolis)
{
    const double client = aPolis.BedragClient.getValue();
    const double partner = aPolis.BedragPartner.getValue();
    switch (static_cast<int>(aPolis.Verzekerden.getValue())) {
    case 0:
        return TabelBedrag(client);
    case 1:
        return TabelBedrag(partner);
    default:
        return client == partner ? TabelBedrag(client) : TabelBedrag(client) + QLatin1Char('/') + TabelBedrag(partner);
    }
}

QString gekoppeldAan(int aDeel)
{
    return QStringLiteral("Aan bestaande leningdeel %1 gekoppeld").arg(aDeel);
}

// The value of an existing policy's processing that links it, unchanged,
// to current loan part n.
int koppelingMetDeel(int aDeel)
{
    return 21 + aDeel;
}

class SamenvattingSchrijverT
{
public:
    explicit SamenvattingSchrijverT(SamenvattingTabelT &aTabel) : fTabel(aTabel) {}

    void rij(const QString &aKop, const QString &aProduct = {}, const QString &aBedrag = {},
             const QString &aStatus = {}, bool aVet = false)
    {
        fTabel.AddRows(1);
        schrijf(fTeller.NextRow(), aKop, aProduct, aBedrag, aStatus, aVet);
    }

    // A loan-part heading and its repayment form; the first block takes the
    // two rows the table starts with.
    void blok(int aNummer, const QString &aProduct, double aBedrag, const QString &aStatus)
    {
        const QString kop = QStringLiteral("Leningdeel %1:").arg(aNummer);
        if (fEersteRijen) {
            schrijf(0, kop, {}, {}, {}, true);
            schrijf(1, QStringLiteral("Hypotheekvorm"), aProduct, TabelBedrag(aBedrag), aStatus, false);
            fEersteRijen = false;
            return;
        }
        rij(QStringLiteral(" "));
        rij(kop, {}, {}, {}, true);
        rij(QStringLiteral("Hypotheekvorm"), aProduct, TabelBedrag(aBedrag), aStatus);
    }

    // A separate product: a blank line, then the bold caption and its row.
    void los(const QString &aKop, const QString &aProduct, const QString &aBedrag)
    {
        rij(QStringLiteral(" "));
        rij(aKop, aProduct, aBedrag, QStringLiteral("Nieuw"), true);
    }

private:
    void schrijf(int aRij, const QString &aKop, const QString &aProduct, const QString &aBedrag,
                 const QString &aStatus, bool aVet)
    {
        fTabel.setCellTexts(0, aRij, aKop);
        fTabel.setCellTexts(1, aRij, aProduct);
        fTabel.setCellTexts(2, aRij, aBedrag);
        fTabel.setCellTexts(3, aRij, aStatus);
        if (aVet)
            fTabel.setCellTextsBold(0, aRij, true);
    }

    SamenvattingTabelT &fTabel;
    RowCounterT fTeller{1};
    bool fEersteRijen = true;
};

void schrijfGemengd(SamenvattingSchrijverT &s, const GemengdeVerzekeringDataT &aPolis)
{
    if (aPolis.Product.getValue().isEmpty())
        return;
    const QString kop = QStringLiteral("Verzekering:");
    if (aPolis.GekoppeldeBestaandeVerzekering.getValue()) {
        s.rij(kop, aPolis.VrijeProduktnaam.getValue(), TabelBedrag(aPolis.BestaandePolisDoelvermogen.getValue()),
              QStringLiteral("Gekoppelde bestaande polis"));
        return;
    }
    s.rij(kop, SamenvattingProductDienst().productNaam(aPolis.Product.getValue()),
          TabelBedrag(aPolis.KapitaalBijLeven.getValue()), QStringLiteral("Nieuw"));
    const double afkoop = aPolis.BestaandePolisAfkoopwaarde.getValue();
    if (aPolis.AfkoopwaardeDoorVoortzetting.getValue())
        s.rij(QStringLiteral(" - Incl afkoopwaarde:"), aPolis.BestaandeProduktnaam.getValue(), TabelBedrag(afkoop),
              QStringLiteral("Geruisloze fiscale voortzetting"));
    else if (afkoop > 0)
        s.rij(QStringLiteral("   - Incl afkoopwaarde:"), aPolis.BestaandeProduktnaam.getValue(), TabelBedrag(afkoop));
}

void schrijfRisico(SamenvattingSchrijverT &s, const RisicoVerzekeringDataT &aPolis)
{
    if (aPolis.Product.getValue().isEmpty())
        return;
    if (aPolis.GekoppeldeBestaandeVerzekering.getValue())
        s.rij(QStringLiteral("Risico:"), aPolis.VrijeProduktnaam.getValue(), TabelBedrag(aPolis.BedragClient.getValue()),
              QStringLiteral("Gekoppelde bestaande polis"));
    else
        s.rij(QStringLiteral("Risico:"), SamenvattingProductDienst().productNaam(aPolis.Product.getValue()),
              dekking(aPolis), QStringLiteral("Nieuw"));
}

void schrijfBelegging(SamenvattingSchrijverT &s, const BeleggingsrekeningDataT &aRekening)
{
    if (aRekening.Product.getValue().isEmpty())
        return;
    const QString einddoel = TabelBedrag(aRekening.Einddoel.getValue());
    if (aRekening.GekoppeldeBestaandeRekening.getValue()) {
        s.rij(QStringLiteral("Belegging:"), aRekening.VrijeProductNaam.getValue(), einddoel,
              QStringLiteral("Gekoppelde bestaande belegging(rekening)"));
        return;
    }
    s.rij(QStringLiteral("Belegging:"), SamenvattingProductDienst().productNaam(aRekening.Product.getValue()), einddoel,
          QStringLiteral("Nieuw"));
    if (aRekening.IngebrachtVermogen.getValue() > 0)
        s.rij(QStringLiteral(" - Incl afkoopwaarde:"), aRekening.VrijeProductNaam.getValue(),
              TabelBedrag(aRekening.IngebrachtVermogen.getValue()));
}

void schrijfNieuweDelen(SamenvattingSchrijverT &s, const HypotheekBerekeningItemDataT &anItem,
                        const HuidigeSituatieFieldT &aSituatie)
{
    const bool omzetten = static_cast<int>(anItem.SoortScenario.getValue()) == ssOmzetten;
    const LeningdeelArrayFieldT &delen = anItem.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i) {
        const LeningdeelDataT &deel = delen.getItems(i);
        if (deel.Arrangement.getValue().isEmpty())
            continue;
        s.blok(i + 1, SamenvattingProductDienst().hypotheekNaam(deel.Arrangement.getValue()), deel.getBedrag(),
               omzetten ? QStringLiteral("Omzetting") : QStringLiteral("Nieuw"));
        if (omzetten) {
            // The (i + 1)-th current part marked for conversion.
            int gemarkeerd = 0;
            for (int n = 1; n <= 4; ++n)
                if (aSituatie.isDeelOmzetten(n) && ++gemarkeerd == i + 1) {
                    s.rij(QStringLiteral(" - Van huidig leningdeel %1").arg(n));
                    break;
                }
        }
        LijstLezerT<GemengdeVerzekeringDataT> gemengd;
        schrijfGemengd(s, gemengd.item(deel.GemengdeVerzekeringen, 0));
        schrijfRisico(s, deel.RisicoVerzekering.getRisicoVerzekering());
        schrijfBelegging(s, deel.BelegingsRekening.getBeleggingsrekening());
    }
}

// The existing policies and accounts linked to current part n.
void schrijfBestaandeKoppelingen(SamenvattingSchrijverT &s, const AnalyseBestaandeVoorzieningenDataT &v, int n,
                                 SoortHypotheekT aVorm)
{
    const int koppeling = koppelingMetDeel(n);
    const auto gekoppeld = [koppeling](const auto &aVerwerking) {
        return static_cast<int>(aVerwerking.getValue()) == koppeling;
    };
    if (aVorm == shSpaarHypotheek || aVorm == shLevenHypotheek || aVorm == shUnitLinked) {
        const bool spaar = aVorm == shSpaarHypotheek;
        const GemengdeVerzekeringArrayFieldT &polissen = spaar ? v.BestaandeSpaarPolissen : v.BestaandeLevenPolissen;
        const int aantal = std::min(polissen.getCount(), static_cast<int>((spaar ? v.AantalBestaandeSpaarPolissen
                                                                                 : v.AantalBestaandeLevenPolissen)
                                                                              .getValue()));
        const QString kop = spaar && n > 1 ? QStringLiteral("Bestaande spaar:") : QStringLiteral("Bestaande verzekering:");
        for (int i = 0; i < aantal; ++i) {
            const GemengdeVerzekeringDataT &polis = polissen.getObjects(i);
            if (gekoppeld(polis.BestaandePolisVerwerking))
                s.rij(kop, polis.BestaandeProduktnaam.getValue(), {}, gekoppeldAan(n));
        }
    }
    const int risico = std::min(v.BestaandeRisicoPolissen.getCount(),
                                static_cast<int>(v.AantalBestaandeRisicoPolissen.getValue()));
    for (int i = 0; i < risico; ++i) {
        const RisicoVerzekeringDataT &polis = v.BestaandeRisicoPolissen.getObjects(i);
        if (gekoppeld(polis.BestaandePolisVerwerking))
            s.rij(QStringLiteral("Bestaande risico:"), polis.VrijeProduktnaam.getValue(), {}, gekoppeldAan(n));
    }
    const int rekeningen = std::min(v.BestaandeBeleggingsRekeningen.getCount(),
                                    static_cast<int>(v.AantalBestaandeBeleggingsRekeningen.getValue()));
    for (int i = 0; i < rekeningen; ++i) {
        const BeleggingsrekeningDataT &rekening = v.BestaandeBeleggingsRekeningen.getObjects(i);
        if (gekoppeld(rekening.BestaandeRekeningVerwerking))
            s.rij(QStringLiteral("Bestaande belegging:"), rekening.VrijeProductNaam.getValue(), {}, gekoppeldAan(n));
    }
}

void schrijfMeeverhuisdeDelen(SamenvattingSchrijverT &s, const HypotheekBerekeningItemDataT &anItem,
                              const HuidigeSituatieFieldT &aSituatie)
{
    if (!anItem.getScenariosVervolg().HypotheekMeeverhuizen.getValue())
        return;
    const HuidigeSituatieDataT &situatie = aSituatie.getHuidigeSituatie();
    const HSKoopFieldT &koop = aSituatie.meeverhuizendeKoop();
    const AnalyseBestaandeVoorzieningenDataT &voorzieningen = situatie.BestaandeVoorzieningenGegevens.getObject();
    // Numbered on from the last new part the table shows: an empty slot at
    // the end of the list is no part, and a moved part numbered past it
    // would name a part the construction does not have.
    const LeningdeelArrayFieldT &delen = anItem.HypotheekConstructie.getHypConstructie().LeningDelen;
    int nieuw = 0;
    for (int i = 0; i < delen.getCount(); ++i)
        if (!delen.getItems(i).Arrangement.getValue().isEmpty())
            nieuw = i + 1;
    const TDateTime start = anItem.getIngangsdatum();
    int meeverhuisd = 0;
    for (int n = 1; n <= 4; ++n) {
        const KoopLeningdeelVeldenT &deel = koop.deel(n);
        if (!deel.Meeverhuizen->getValue())
            continue;
        ++meeverhuisd;
        // The lender goes along with the part: the current one, as the
        // documents' construction names it, before the form as a new
        // part's product name has it.
        const QString geldverstrekker = koop.Geldverstrekker.getValue().trimmed();
        const QString vorm = deel.SoortHypotheek->getDisplayName();
        s.blok(nieuw + meeverhuisd, geldverstrekker.isEmpty() ? vorm : geldverstrekker + QLatin1Char(' ') + vorm,
               deel.getBedrag(), QStringLiteral("Meeverhuisd"));
        // What the sentence above the table promises of every part: the
        // rate it carries into the new home and what is left of its fixed
        // period and term when the advice starts, as the construction and
        // the application have them. A figure the inventory never had is
        // left out rather than printed as 0.
        if (const double rente = deel.renteNaMeeverhuizen(); rente > 0.0)
            s.rij(QStringLiteral(" - Rente"), RenteTekst(rente));
        if (const int rvp = deel.rentevastMaandenVanaf(start, Today()); rvp > 0)
            s.rij(QStringLiteral(" - Resterende rentevaste periode"), IntToText(rvp) + QStringLiteral(" maanden"));
        if (deel.Looptijd->getValue() > 0)
            s.rij(QStringLiteral(" - Resterende looptijd"),
                  IntToText(deel.resterendeLooptijd(start)) + QStringLiteral(" maanden"));
        schrijfBestaandeKoppelingen(s, voorzieningen, n, static_cast<SoortHypotheekT>(deel.SoortHypotheek->getValue()));
    }
}

void schrijfLosseProducten(SamenvattingSchrijverT &s, const HypotheekBerekeningItemDataT &anItem,
                           const HuidigeSituatieFieldT &aSituatie)
{
    const HypConstructieItemDataT &constructie = anItem.HypotheekConstructie.getHypConstructie();
    for (const AOVItemFieldT *veld : {&constructie.WoonAOV, &constructie.WoonAOV2}) {
        const AOVDataT &aov = veld->getAOV();
        if (!aov.isLeeg())
            s.los(QStringLiteral("Losse AOV of WLV:"), aov.Product.getDisplayName(),
                  TabelBedrag(aov.VerzekerdBedrag.getValue() + aov.VerzekerdBedragWW.getValue()));
    }
    const RisicoVerzekeringDataT &risico = constructie.RisicoVerzekering.getRisicoVerzekering();
    if (!risico.Product.getValue().isEmpty())
        if (const auto naam = SamenvattingProductDienst().verzekeringsNaam(risico.Product.getValue()))
            s.los(QStringLiteral("Losse Risicoverzekering:"), *naam, dekking(risico));
    const HypotheekBerekeningVervolgItemDataT &vervolg = anItem.getScenariosVervolg();
    if (vervolg.Starterslening.getValue())
        s.los(QStringLiteral("Starterslening:"), QStringLiteral("SVn Stimuleringsfonds Volkshuisvesting"),
              TabelBedrag(vervolg.StartersleningBedrag.getValue()));
    const OnderpandItemDataT &onderpand =
        aSituatie.getHuidigeSituatie().OnderpandGegevens.getOnderpand().getOnderpandItem();
    if (onderpand.Bankgarantie.getValue() && onderpand.Bankgarantiebedrag.getValue() > 0)
        s.los(QStringLiteral("Bankgarantie:"), {}, TabelBedrag(onderpand.Bankgarantiebedrag.getValue()));
}

} // namespace

const SamenvattingProductDienstT &SamenvattingProductDienst()
{
    return samenvattingDienst();
}

void SetSamenvattingProductDienst(SamenvattingProductDienstT aDienst)
{
    SamenvattingProductDienstT standaard = standaardSamenvattingDienst();
    samenvattingDienst() = {
        aDienst.kentArrangement ? aDienst.kentArrangement : standaard.kentArrangement,
        aDienst.hypotheekNaam ? aDienst.hypotheekNaam : standaard.hypotheekNaam,
        aDienst.productNaam ? aDienst.productNaam : standaard.productNaam,
        aDienst.verzekeringsNaam ? aDienst.verzekeringsNaam : standaard.verzekeringsNaam};
}

ReportT::TablePtr CreateTabelSamenvattingNieuweHypotheek(const HuidigeSituatieFieldT &aSituatie,
                                                         const HypotheekBerekeningItemDataT &anItem)
{
    if (!SamenvattingProductDienst().kentArrangement(anItem.ArrangementId.getValue()))
        return nullptr;
    auto tabel = std::make_unique<SamenvattingTabelT>(2, 4);
    tabel->basic = false;
    tabel->fontsize = 8;
    SamenvattingSchrijverT s(*tabel);
    schrijfNieuweDelen(s, anItem, aSituatie);
    schrijfMeeverhuisdeDelen(s, anItem, aSituatie);
    schrijfLosseProducten(s, anItem, aSituatie);
    return tabel;
}
