#include "reports/generator/advice/GeneratorHulp.h"

#include "calculation/maximum/MaximaalResultaat.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRapportKeuzes.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/variables/DocVar.h"

#include <cmath>
#include <exception>
#include <functional>
#include <type_traits>
#include <variant>

namespace {

// An update older than this many days no longer identifies the database.
constexpr int kReferentieMaxDagen = 500;

// The switches read from the report choices, one row each.
struct PFASchakelaarT
{
    bool HoofdVariabelenT::*Doel;
    std::function<bool(const RapportageAdviesDataT &)> Bron;
};

const std::vector<PFASchakelaarT> &pfaSchakelaars()
{
    using R = RapportageAdviesDataT;
    using H = HoofdVariabelenT;
    static const std::vector<PFASchakelaarT> rijen = {
        {&H::HeeftPFAdviesgegevens, [](const R &r) { return r.PFAAdviesInPFAVerwerken.getValue() == 1; }},
        {&H::HeeftPFAAankoopWoningBehandeld, [](const R &r) { return r.PFAAankoopWoning.getValue(); }},
        {&H::HeeftPFAVerbouwingWoningBehandeld, [](const R &r) { return r.PFAVerbouwingWoning.getValue(); }},
        {&H::HeeftPFALagereMaanlastBehandeld, [](const R &r) { return r.PFALagereMaanlast.getValue(); }},
        {&H::HeeftPFAHoogAflLeningBehandeld, [](const R &r) { return r.PFAHoogAflLening.getValue(); }},
        {&H::HeeftPFAOverlijdenBehandeld, [](const R &) { return true; }},
        {&H::HeeftPFAOverlijdenBehandeldSNS, [](const R &r) { return r.PFAOverlijden.getValue(); }},
        {&H::HeeftPFAVermogenOpbouwBehandeld, [](const R &r) { return r.PFAVermogenOpbouw.getValue(); }},
        {&H::HeeftPFAStabielMaanlastBehandeld, [](const R &r) { return r.PFAStabielMaanlast.getValue(); }},
        {&H::HeeftPFAOversluitenBehandeld, [](const R &r) { return r.PFAOversluiten.getValue(); }},
        {&H::HeeftPFAAndersBehandeld, [](const R &r) { return r.PFAAnders.getValue(); }},
        {&H::HeeftPFAArbeidsongeschiktheid, [](const R &r) { return r.PFAArbeidsongeschiktheid.getValue(); }},
        {&H::HeeftPFAWoonlastenWW, [](const R &r) { return r.PFAWoonlastenWW.getValue(); }},
        {&H::HeeftPFAWoonlastenPensioen, [](const R &r) { return r.PFAWoonlastenPensioen.getValue(); }},
        {&H::AFMAdviesInPFAVerwerken, [](const R &r) { return r.AFMAdviesInPFAVerwerken.getValue() == 1; }},
        {&H::AFMFiscaliteiten, [](const R &r) { return r.AFMFiscaliteiten.getValue(); }},
        {&H::AFMOversluiten, [](const R &r) { return r.AFMOversluiten.getValue(); }},
        {&H::AFMOverlijdensrisicoverzekering, [](const R &r) { return r.AFMOverlijdensrisicoverzekering.getValue(); }},
        {&H::AFMArbeidsongeschiktheidsverzekering,
         [](const R &r) { return r.AFMArbeidsongeschiktheidsverzekering.getValue(); }},
        {&H::AFMWerkeloosheidsverzekering, [](const R &r) { return r.AFMWerkeloosheidsverzekering.getValue(); }},
        {&H::AFMHypothecairKrediet, [](const R &r) { return r.AFMHypothecairKrediet.getValue(); }},
        {&H::AFMHypothecairKredietViaBelVerz, [](const R &r) { return r.AFMHypothecairKredietViaBelVerz.getValue(); }},
    };
    return rijen;
}

// The chapters of the document that are always shown, and the one never.
const std::vector<std::pair<bool HoofdVariabelenT::*, bool>> &pfaVasteHoofdstukken()
{
    using H = HoofdVariabelenT;
    static const std::vector<std::pair<bool H::*, bool>> rijen = {
        {&H::HeeftInleiding, true},       {&H::HeeftPersoonsGeg, true},        {&H::InvKLantProfiel, true},
        {&H::InvKLantInkomen, true},      {&H::InvHuidig, true},               {&H::InvVermogensPositie, true},
        {&H::InvBestaandePolis, true},    {&H::InvEigenWoningSchuld, true},    {&H::OnderpandGeg, true},
        {&H::FinanOpzet, true},           {&H::MaxLeenBedrag, true},           {&H::Voorstel, false},
        {&H::VoorstelBrutoNetto, true},   {&H::SituatieVroegOverlijden, true}, {&H::OverslHuidigHypotheek, true},
        {&H::ScenArbeidsOngeschiktheid, true}, {&H::AfstandHypotheekBescherming, true},
        {&H::AcceptatieVerklaring, true},
    };
    return rijen;
}

template <class F, std::size_t N>
void schrijfPFAChecklist(const std::array<F *, N> &someVragen, DocVarT &aDocVar)
{
    for (const F *vraag : someVragen)
        ZetDocVariabele(aDocVar, vraag->getName(), vraag->getDisplayName());
}

} // namespace

bool ZetDocVariabele(DocVarBasisT &aSet, const QString &aNaam, const DocVarWaardeT &aWaarde)
{
    for (const DocVarPropertyT &p : aSet.Properties()) {
        if (aNaam.compare(QLatin1String(p.name), Qt::CaseInsensitive) != 0)
            continue;
        // Only a member of the value's own kind is written.
        if (p.value.index() != aWaarde.index())
            return false;
        std::visit(
            [&aWaarde](auto *aLid) { *aLid = std::get<std::remove_pointer_t<decltype(aLid)>>(aWaarde); },
            p.value);
        return true;
    }
    return false;
}

QString ReferentieCodeVoor(std::optional<TDateTime> anUpdateDatum, TDateTime aVandaag)
{
    const QString onbekend = GeneratorTekst(QStringLiteral("ReferentieOnbekend"));
    if (!anUpdateDatum || *anUpdateDatum <= 0.0)
        return onbekend;
    // Whole days: an update exactly 500 days before today is too old,
    // whatever hour it was made.
    if (std::floor(aVandaag) - kReferentieMaxDagen >= std::floor(*anUpdateDatum))
        return onbekend;
    const QString stempel = FormatDateTimeText(QStringLiteral("yyyy-mm-dd-hhnn-"), *anUpdateDatum);
    int som = 0;
    for (const QChar c : stempel)
        if (c.isDigit())
            som += c.digitValue();
    return stempel + QString::number(som);
}

QString MakeReferenceCode(productdb::TControllerDB &aLezer)
{
    std::unique_ptr<RecordsetT> rijen;
    QString code;
    try {
        aLezer.OpenQuery(QStringLiteral("select * from version"), rijen);
        std::optional<TDateTime> datum;
        if (rijen && !rijen->Eof()) {
            QVariant waarde;
            bool leeg = false;
            aLezer.GetFieldValue(productdb::TControllerDB::VeldSoort::Datum, *rijen, QStringLiteral("UpdateDatum"),
                                 waarde, leeg, true);
            if (!leeg)
                datum = waarde.toDouble();
        }
        code = ReferentieCodeVoor(datum, Today());
    } catch (const std::exception &) {
        code = GeneratorTekst(QStringLiteral("ReferentieOnbekend"));
    }
    aLezer.CloseQuery(rijen);
    return code;
}

QString MakeReferenceCode()
{
    try {
        productdb::TControllerDB lezer(QStringLiteral("RazIvazidevizodUz"));
        return MakeReferenceCode(lezer);
    } catch (const std::exception &) {
        return GeneratorTekst(QStringLiteral("ReferentieOnbekend"));
    }
}

int GetKortsteRVP(const HypotheekBerekeningItemDataT &anItem)
{
    const HypConstructieItemDataT &constructie = anItem.HypotheekConstructie.getHypConstructie();
    int kortste = -1;
    for (int i = 0; i < constructie.LeningDelen.getCount() && i < 5; ++i) {
        const LeningdeelDataT &deel = constructie.LeningDelen.getObjects(i);
        const int maanden = deel.DuurRVPMaanden.getValue();
        if (deel.isLeeg() || maanden <= 11)
            continue;
        if (kortste < 0 || maanden < kortste)
            kortste = maanden;
    }
    return kortste < 0 ? 12 : kortste;
}

int SelectiecriteriaScore(int anAantalVergeleken, int anAantalOvereen)
{
    if (anAantalVergeleken <= 0)
        return 100;
    return static_cast<int>(std::nearbyint(100.0 * anAantalOvereen / anAantalVergeleken));
}

int GetSelectiecriteriaScore(const MaximaalResultaatVeldenT &aModule)
{
    return SelectiecriteriaScore(aModule.AantalCriteria, aModule.AantalCriteriaOvereen);
}

void SchrijfPFAVariabelen(const RapportageAdviesDataT &aKeuzes, DocVarT &aDocVar)
{
    for (const PFASchakelaarT &rij : pfaSchakelaars())
        aDocVar.*rij.Doel = rij.Bron(aKeuzes);
    // The document breaks lines on a carriage return alone.
    aDocVar.PFATekstInleiding = aKeuzes.PFATekstInleiding.getValue().remove(QLatin1Char('\n'));
    schrijfPFAChecklist(aKeuzes.ChecklistFiscaliteiten, aDocVar);
    schrijfPFAChecklist(aKeuzes.ChecklistOversluiten, aDocVar);
    schrijfPFAChecklist(aKeuzes.ChecklistOverlijdensrisicoverzekering, aDocVar);
    schrijfPFAChecklist(aKeuzes.ChecklistArbeidsongeschiktheidsverzekering, aDocVar);
    schrijfPFAChecklist(aKeuzes.ChecklistWerkeloosheidsverzekering, aDocVar);
    schrijfPFAChecklist(aKeuzes.ChecklistHypothecairKrediet, aDocVar);
    schrijfPFAChecklist(aKeuzes.ChecklistHypothecairKredietViaBelVerz, aDocVar);
    for (const auto &[doel, waarde] : pfaVasteHoofdstukken())
        aDocVar.*doel = waarde;
}
