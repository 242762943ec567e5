#include "reports/generator/advice/GoudseBeleggingVariabelen.h"

#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "products/constants/Constanten.h"
#include "products/contract/BeleggingBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <cmath>
#include <exception>

namespace {

// The template markers that ask for the set; the last one the projection.
constexpr const char *kGbMarkers[] = {"DocVarGoudseBeleg", "DocVarGoudseBelegSaldo",
                                      "DocVarGoudseBelegIfExist"};
constexpr auto kGbSaldo = "DocVarGoudseBelegSaldo";
// Only loan parts 1 to 3 carry the Goudse account.
constexpr int kGbLaatsteLeningdeel = 3;
// A start after this day of the month moves to the first of the next month.
constexpr int kGbLaatsteStartdag = 25;

// OpnameStorting: a deposit, and the surrender value brought in.
constexpr int kGbStorting = 0;
constexpr int kGbInlegAfkoopwaarde = 2;
// The descriptions of the account's own initial and monthly deposit.
constexpr auto kGbAanvangstorting = "Aanvangstorting";
constexpr auto kGbMaandelijks = "Maandelijks";

GoudseBeleggingBronT &gbBron()
{
    static GoudseBeleggingBronT bron;
    return bron;
}

std::unique_ptr<BeleggingBlackboxT> gbMaakModule(const QString &aCode)
{
    if (const GoudseBeleggingBronT &bron = gbBron())
        return bron(aCode);
    try {
        return TMijDB::Instance().Controller().GetBeleggingBlackbox(aCode);
    } catch (const std::exception &) {
        return nullptr;
    }
}

// The Goudse account under the highest of loan parts 1 to 3; none without.
const BeleggingsrekeningDataT *gbRekening(HypotheekBerekeningItemDataT &anItem)
{
    const LeningdeelArrayFieldT &delen =
        anItem.HypotheekConstructie.getHypConstructie().LeningDelen;
    const BeleggingsrekeningDataT *gevonden = nullptr;
    for (int n = 1; n <= kGbLaatsteLeningdeel && n <= delen.getCount(); ++n) {
        const BeleggingsrekeningDataT &r =
            delen.getItems(n - 1).BelegingsRekening.getBeleggingsrekening();
        if (!r.isLeeg() && r.Product.getValue() == ConstantenT::CodeGoudseBeleggingsrekening)
            gevonden = &r;
    }
    return gevonden;
}

int gbMaanden(const BeleggingsrekeningDataT &aRekening)
{
    return aRekening.Looptijd.getValue() * 12 + aRekening.LooptijdInMnd.getValue();
}

// What an entry of the account's deposits and withdrawals is to the module.
// Each counts once: the account's own initial and monthly deposit are not
// passed as entries, and a single surrender value brought in is part of the
// initial deposit, not a mutation.
enum class GbSoortT
{
    Eigen, // "Aanvangstorting" or "Maandelijks"
    Inleg, // a single surrender value brought in
    Storting,
    Opname,
};

GbSoortT gbSoort(const ExtraStortingDataT &e)
{
    if (GoudseBeleggingEigenStorting(e.Omschrijving.getValue()))
        return GbSoortT::Eigen;
    const int soort = e.OpnameStorting.getValue();
    if (soort == kGbInlegAfkoopwaarde && e.Termijn.getValue() == 0)
        return GbSoortT::Inleg;
    return soort == kGbStorting || soort == kGbInlegAfkoopwaarde ? GbSoortT::Storting
                                                                 : GbSoortT::Opname;
}

// The initial deposit: the account's own single deposit ("Aanvangstorting")
// plus every single surrender value brought in, whatever their order.
double gbAanvangsstorting(const ExtraStortingenFieldT &someStortingen)
{
    double storting = 0;
    double inleg = 0;
    for (int i = 0; i < someStortingen.getCount(); ++i) {
        const ExtraStortingDataT &e = someStortingen.getExtraStortingen(i);
        if (e.Termijn.getValue() != 0)
            continue;
        if (gbSoort(e) == GbSoortT::Inleg)
            inleg += e.Bedrag.getValue();
        else if (e.OpnameStorting.getValue() == kGbStorting &&
                 e.Omschrijving.getValue() == QLatin1String(kGbAanvangstorting))
            storting = e.Bedrag.getValue();
    }
    return storting + inleg;
}

void gbVoegMutatieToe(BeleggingBlackboxT &aModule, bool isStorting, double aBedrag,
                      TDateTime aDatum)
{
    TStortEnOnttrek m;
    m.GeenOnttrekking = isStorting;
    // A withdrawal is negative, as the projections read it.
    m.Bedrag = isStorting ? aBedrag : -std::fabs(aBedrag);
    m.Begindatum = aDatum;
    aModule.Stortingen.push_back(m);
}

void gbSchrijfRekening(DocVarGoudseBeleggingT &s, const BeleggingsrekeningDataT &r,
                       TDateTime aStart, BeleggingBlackboxT &aModule)
{
    s.d_Startdatum = aStart;
    s.d_einddatum = AddMonths(gbMaanden(r), aStart);
    s.d_PeriodiekeStortingStartdatum = AddMonths(1, aStart);
    s.PeriodiekeStortingJaNee = true;
    s.Termijn = GeneratorTekst(QStringLiteral("goudse.belegging.termijn"));
    s.BelegProfielKeuzeGedaan = !r.AntwoordenRisicoProfiel.getValue().isEmpty();
    s.BelegProfielGekozen = s.BelegProfielKeuzeGedaan &&
                            r.RisicoProfielGekozen.getValue() == r.RisicoProfielWizard.getValue();
    s.Fondsnaam = r.RisicoProfielGekozen.getValue();
    if (const BlackBoxFondsT *fonds =
            s.Fondsnaam.isEmpty() ? nullptr : aModule.FondsController.GetFondsByNaam(s.Fondsnaam)) {
        s.Fondscode = fonds->Code;
        s.HistPerc = fonds->FondsRendement[BlackBoxFondsT::Historisch].bruto;
        s.HistPercNetto = fonds->FondsRendement[BlackBoxFondsT::Historisch].netto;
        s.PessPercNetto = fonds->FondsRendement[BlackBoxFondsT::Pessimistisch].netto;
        s.StandaardPercNetto = fonds->FondsRendement[BlackBoxFondsT::Standaard4].netto;
    }
    s.keuzeperc = r.getEffectieveRente();
    s.b_KeuzeKapitaal = r.Einddoel.getValue();
    s.ExtraStorting = false;
    s.ExtraOpnames = false;
    for (int i = 0; i < r.ExtraStortingen.getCount(); ++i) {
        const ExtraStortingDataT &e = r.ExtraStortingen.getExtraStortingen(i);
        const GbSoortT soort = gbSoort(e);
        s.ExtraStorting = s.ExtraStorting || soort == GbSoortT::Storting;
        s.ExtraOpnames = s.ExtraOpnames || soort == GbSoortT::Opname;
    }
}

// The projected capitals and returns of the chosen fund per scenario.
void gbSchrijfProjectie(DocVarGoudseBeleggingT &s, const BlackBoxFondsT &aFonds)
{
    const auto &r = aFonds.FondsRendement;
    s.b_KeuzeKapitaal = aFonds.KapitaalKeuze;
    s.b_pessKapitaal = aFonds.KapitaalPessimistisch;
    s.b_StandaardKapitaal = aFonds.KapitaalStandaard;
    s.b_HistKapitaal = aFonds.KapitaalGemiddeld;
    s.keuzeperc = r[BlackBoxFondsT::Keuze].bruto;
    s.KeuzePercNetto = r[BlackBoxFondsT::Keuze].netto;
    s.PessPerc = r[BlackBoxFondsT::Pessimistisch].bruto;
    s.PessPercNetto = r[BlackBoxFondsT::Pessimistisch].netto;
    s.StandaardPerc = r[BlackBoxFondsT::Standaard4].bruto;
    s.StandaardPercNetto = r[BlackBoxFondsT::Standaard4].netto;
    s.HistPerc = r[BlackBoxFondsT::Historisch].bruto;
    s.HistPercNetto = r[BlackBoxFondsT::Historisch].netto;
}

} // namespace

void SetGoudseBeleggingBron(GoudseBeleggingBronT aBron)
{
    gbBron() = std::move(aBron);
}

TDateTime GoudseBeleggingStartdatum(TDateTime aDatum)
{
    if (DayOfDate(aDatum) > kGbLaatsteStartdag)
        return FirstDayOfMonth(aDatum + 8);
    return aDatum;
}

bool GoudseBeleggingEigenStorting(const QString &anOmschrijving)
{
    return anOmschrijving == QLatin1String(kGbAanvangstorting) ||
           anOmschrijving == QLatin1String(kGbMaandelijks);
}

void FillGoudseBeleggingModule(BeleggingBlackboxT &aModule,
                               const BeleggingsrekeningDataT &aRekening, TDateTime aStartdatum)
{
    aModule.DatumAanvang = GoudseBeleggingStartdatum(aStartdatum);
    aModule.LooptijdMaanden = gbMaanden(aRekening);
    const ExtraStortingenFieldT &extra = aRekening.ExtraStortingen;
    // The module takes its entry costs off when it projects.
    aModule.EersteInleg = gbAanvangsstorting(extra);
    aModule.ZelfgekozenRendement = aRekening.getEffectieveRente();
    // The whole account in the chosen fund.
    bool gekozen = false;
    for (BlackBoxFondsT &fonds : aModule.FondsController.fondsen()) {
        const bool dit = !gekozen && fonds.Naam == aRekening.RisicoProfielGekozen.getValue();
        fonds.Deelname = dit ? 100 : 0;
        gekozen = gekozen || dit;
    }
    aModule.Stortingen.clear();
    for (int i = 0; i < extra.getCount(); ++i) {
        const ExtraStortingDataT &e = extra.getExtraStortingen(i);
        const GbSoortT soort = gbSoort(e);
        if (soort == GbSoortT::Storting || soort == GbSoortT::Opname)
            gbVoegMutatieToe(aModule, soort == GbSoortT::Storting, e.Bedrag.getValue(),
                             e.BeginDatum.getValue());
    }
}

void FillGoudseBeleggingVariables(ReportGeneratorT &aGenerator)
{
    bool gevraagd = false;
    for (const char *marker : kGbMarkers)
        gevraagd = gevraagd || aGenerator.Heeft(QString::fromLatin1(marker));
    HypotheekBerekeningItemDataT *item = aGenerator.Item();
    if (!gevraagd || item == nullptr)
        return;
    const BeleggingsrekeningDataT *rekening = gbRekening(*item);
    if (rekening == nullptr)
        return;
    const std::unique_ptr<BeleggingBlackboxT> module = gbMaakModule(rekening->Product.getValue());
    if (!module)
        return;
    DocVarGoudseBeleggingT *set = aGenerator.DocVar().PrepareGoudseBelegging();
    if (set == nullptr || set->Filled)
        return;
    const TDateTime start = item->getIngangsdatum();
    gbSchrijfRekening(*set, *rekening, start, *module);
    FillGoudseBeleggingModule(*module, *rekening, start);
    if (aGenerator.Heeft(QString::fromLatin1(kGbSaldo))) {
        if (module->Bereken() != 0) {
            aGenerator.Meldingen().Melding(module->GetFoutmelding(),
                                           GeneratorTekst(QStringLiteral("TitelMededeling")));
            return;
        }
        if (const BlackBoxFondsT *fonds =
                set->Fondsnaam.isEmpty() ? nullptr
                                         : module->FondsController.GetFondsByNaam(set->Fondsnaam))
            gbSchrijfProjectie(*set, *fonds);
    }
    set->Filled = true;
}
