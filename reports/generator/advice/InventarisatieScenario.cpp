// The calculation paragraph of the inventory: the advice's kind, the
// purchase conditions or costs of that kind, the financing need, the
// bridging loan and the loan construction with its linked policies.

#include "reports/generator/advice/InventarisatieSecties.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "core/base/Clock.h"
#include "core/base/ProgramFormat.h"
#include "model/WoningWaardenNaAdvies.h"
#include "model/FinancieringsOverzicht.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "reports/framework/Word97Line.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/InventarisatieRegels.h"

#include <cmath>

namespace {

constexpr int kScenarioKop = AbstactLineT::kBold | AbstactLineT::kUnderline;
// The loan-part slots the paragraph lists, and the mixed policies of a part.
constexpr int kScenarioLeningdelen = 5;
constexpr int kScenarioPolissenPerDeel = 4;

void scLabel(LineListT &aLijst, const char *aSleutel, int anIndent)
{
    aLijst.push_back(Word97LineT::CreateLabel(inventarisatie::Tekst(aSleutel), 0, anIndent));
}

void scGetal(LineListT &aLijst, const char *aSleutel, double aWaarde, int anIndent)
{
    aLijst.push_back(
        Word97LineT::CreateFloat(inventarisatie::Tekst(aSleutel), aWaarde, 0, anIndent));
}

void scMaanden(LineListT &aLijst, const char *aSleutel, int aJaren, int aMaanden, int anIndent)
{
    aLijst.push_back(Word97LineT::CreateInteger(inventarisatie::Tekst(aSleutel),
                                                aJaren * 12 + aMaanden, 0, anIndent));
}

} // namespace

QString VerzekerdenTekst(const QString &aTekst)
{
    QString tekst = aTekst;
    const qsizetype waar = tekst.indexOf(QStringLiteral("Cliënt"), 0, Qt::CaseSensitive);
    if (waar >= 0)
        tekst.replace(waar, 6, inventarisatie::Tekst("InvClient"));
    return tekst;
}

namespace {

// Written as every amount beside it ("€ 8.000"), never as a bare number.
void scEnergie(LineListT &aLijst, double aBedrag)
{
    aLijst.push_back(
        Word97LineT::CreateLabel(GeneratorTekst(QStringLiteral("ScEnergie"),
                                                {{"bedrag", FormatBedragAlsNodigCenten(aBedrag, true)}}),
                                 0, 0));
}

} // namespace

LineListT InventarisatieSectiesT::BuildInventarisatieScenario() const
{
    LineListT lijst;
    const HypotheekBerekeningItemDataT *item = Bron().Item;
    if (!item)
        return lijst;
    lijst.push_back(Word97LineT::CreateLabel(
        GeneratorTekst(QStringLiteral("ScKop"), {{"soort", item->SoortScenario.getDisplayName()},
                                                 {"omschrijving", item->Omschrijving.getValue()}}),
        kScenarioKop, 0));
    switch (item->SoortScenario.getValue()) {
    case 0:
        AddKoopvoorwaardenNieuwbouw(lijst);
        break;
    case 1:
        AddKoopvoorwaardenBestaandeBouw(lijst);
        break;
    case 2:
    case 9:
        AddVoorwaardenTweedeHypotheek(lijst);
        break;
    case 3:
        AddVoorwaardenVerhogen(lijst);
        break;
    case 4:
        AddVoorwaardenOversluiten(lijst);
        break;
    default:
        break;
    }

    // The need and what is brought in are the financing summary's, the
    // figures the loan was computed from: the total less the own funds, the
    // fee EDR Works pays, the loan parts that move along and the starter
    // loan is the mortgage amount. The extra amount is part of the total
    // (among the other costs); its line tells how much of it there is.
    // Without a financing object the summary is empty and so are the lines.
    const FinancieringsOverzichtT overzicht = item->getFinancieringsOverzicht();
    // A document with the set-up's table states them there, once.
    if (!Bron().OpzetAlsTabel) {
        scLabel(lijst, "ScFinancieringsbehoefte", 0);
        bedrag(lijst, inventarisatie::Tekst("ScTotaal"), overzicht.behoefte(), 1);
        bedrag(lijst, inventarisatie::Tekst("ScEigenGeld"), overzicht.eigenMiddelen(), 1);
        if (overzicht.edrGefinancierd != 0)
            bedrag(lijst, inventarisatie::Tekst("ScGefinancieerdViaEDR"), overzicht.edrGefinancierd, 1);
        if (overzicht.meeverhuisd != 0)
            bedrag(lijst, inventarisatie::Tekst("ScMeeverhuisdeLeningdelen"), overzicht.meeverhuisd, 1);
        if (overzicht.startersleningCorrectie != 0)
            bedrag(lijst, inventarisatie::Tekst("ScStarterslening"), overzicht.startersleningCorrectie, 1);
        bedrag(lijst, inventarisatie::Tekst("ScExtraBedrag"), overzicht.extraBedrag, 1);
        bedrag(lijst, inventarisatie::Tekst("ScHypotheekbedrag"), overzicht.hypotheek, 1);
    }


    inventarisatie::TekstRegel(lijst, "ScOverbrugging",
                               inventarisatie::JaNee(item->Overbrugging.getValue()), 1);
    if (item->Overbrugging.getValue()) {
        bedrag(lijst, inventarisatie::Tekst("ScBedrag"), item->OverbruggingBedrag.getValue(), 2);
        scGetal(lijst, "InvRente", item->OverbruggingRente.getValue(), 2);
        lijst.push_back(Word97LineT::CreateInteger(inventarisatie::Tekst("InvDuur"),
                                                   item->OverbruggingDuur.getValue(), 0, 2));
    }

    lijst.push_back(
        Word97LineT::CreateLabel(inventarisatie::Tekst("ScConstructie"), AbstactLineT::kBold, 0));
    const HypConstructieItemDataT &constructie = item->HypotheekConstructie.getObject();
    const LeningdeelArrayFieldT &delen = constructie.LeningDelen;
    int laatste = 0;
    for (int i = 0; i < kScenarioLeningdelen && i < delen.getCount(); ++i) {
        const LeningdeelDataT &deel = delen.getItems(i);
        if (deel.Arrangement.getValue().isEmpty())
            continue;
        laatste = i + 1;
        const double deelBedrag = deel.BedragBox1.getValue() + deel.BedragBox3.getValue();
        // Without a fixed-rate period the heading ends at the rate, not in a
        // dangling comma.
        const QString rentevast = deel.RentevastPeriode.getValue();
        lijst.push_back(Word97LineT::CreateLabel(
            GeneratorTekst(rentevast.isEmpty() ? QStringLiteral("ScLeningdeelKopZonderRentevast")
                                               : QStringLiteral("ScLeningdeelKop"),
                           {{"bedrag", FormatBedragKaal(true, true, deelBedrag)},
                            {"rente", RenteTekst(deel.Rente.getValue())},
                            {"rentevast", rentevast}}),
            0, 0));
        AddLeningdeelLines(lijst, deel, i + 1, 0);
    }
    addMeeverhuisdeLeningdelenLines(lijst, laatste);
    const GemengdeVerzekeringDataT &gemengd = constructie.GemengdeVerzekering.getObject();
    if (!gemengd.Product.getValue().isEmpty())
        AddGemengdeVerzekeringLines(lijst, gemengd, 0);
    const RisicoVerzekeringDataT &risico = constructie.RisicoVerzekering.getObject();
    if (!risico.Product.getValue().isEmpty())
        AddRisicoVerzekeringLines(lijst, risico, 0);
    const BeleggingsrekeningDataT &rekening = constructie.BelegingsRekening.getObject();
    if (!rekening.Product.getValue().isEmpty())
        AddBeleggingsrekeningLines(lijst, rekening, 0);
    return lijst;
}

// ---- The lines of each kind

// The guarantee and its fee, to the cent as the fee is charged and the
// financing tables print it.
template <class F> void InventarisatieSectiesT::addNHGLines(LineListT &aLijst, const F &f) const
{
    inventarisatie::TekstRegel(aLijst, "ScNHG", inventarisatie::JaNee(f.NHG.getValue()), 1);
    if (f.NHG.getValue())
        bedrag(aLijst, inventarisatie::Tekst("ScBorgtochtprovisie"), f.BorgtochtprovisieNHG.getValue(), 2,
               true);
}

// The first financing-cost lines of a purchase.
template <class F>
void InventarisatieSectiesT::addAankoopFinancieringskostenLines(LineListT &aLijst, const F &f) const
{
    scLabel(aLijst, "ScFinancieringskosten", 0);
    inventarisatie::TekstRegel(aLijst, "ScAktes", inventarisatie::JaNee(f.AktesOpEenDag.getValue()),
                               1);
    bedrag(aLijst, inventarisatie::Tekst("ScNotarisHypotheek"), f.NotariskostenHypotheek.getValue(),
           1);
    scGetal(aLijst, "ScAfsluitprovisie", f.Afsluitprovisie.getValue(), 1);
}

void InventarisatieSectiesT::AddKoopvoorwaardenNieuwbouw(LineListT &aLijst) const
{
    const NieuwbouwDataT &f = Bron().Item->AankoopNieuwbouw.getObject();
    inventarisatie::TekstRegel(aLijst, "ScKoopvoorwaarde", f.Koopvoorwaarde.getDisplayName(), 0);
    bedrag(aLijst, inventarisatie::Tekst("ScAanneemsom"), f.Aanneemsom.getValue(), 0);
    scLabel(aLijst, "ScAankoopkosten", 0);
    bedrag(aLijst, inventarisatie::Tekst("ScMeerwerk"), f.Meerwerk.getValue(), 1);
    if (f.NHG.getValue())
        scEnergie(aLijst, f.EnergieBesparendeVoorzieningen.getValue());
    if (f.VolumeMeerwerk.getValue() > 0.0)
        bedrag(aLijst, inventarisatie::Tekst("ScVolumeMeerwerk"), f.VolumeMeerwerk.getValue(), 1);
    if (f.Koopvoorwaarde.getValue() == 0) {
        bedrag(aLijst, inventarisatie::Tekst("ScMakelaarscourtage"), f.Makelaarscourtage.getValue(),
               1);
        bedrag(aLijst, inventarisatie::Tekst("ScNotarisLevering"),
               f.NotariskostenLevering.getValue(), 1);
        bedrag(aLijst, inventarisatie::Tekst("ScOverigeAankoopkosten"),
               f.OverigeAankoopkosten.getValue(), 1);
    }
    inventarisatie::TekstRegel(aLijst, "ScGedeeldPerceel",
                               inventarisatie::JaNee(f.GedeeldPerceel.getValue()), 1);
    addAankoopFinancieringskostenLines(aLijst, f);
    addNHGLines(aLijst, f);
    bedrag(aLijst, inventarisatie::Tekst("ScRenteverlies"), f.Renteverlies.getValue(), 1);
    bedrag(aLijst, inventarisatie::Tekst("ScOverigeFinancieringskosten"),
           f.OverigeFinancieringskosten.getValue(), 1);
}

void InventarisatieSectiesT::AddKoopvoorwaardenBestaandeBouw(LineListT &aLijst) const
{
    const BestaandeBouwDataT &f = Bron().Item->AankoopBestaandeBouw.getObject();
    inventarisatie::TekstRegel(aLijst, "ScKoopvoorwaarde", f.Koopvoorwaarde.getDisplayName(), 0);
    bedrag(aLijst, inventarisatie::Tekst("ScKoopsom"), f.Koopsom.getValue(), 0);
    bedrag(aLijst, inventarisatie::Tekst("ScRoerend"), f.KoopsomRoerend.getValue(), 1);
    scLabel(aLijst, "ScAankoopkosten", 0);
    bedrag(aLijst, inventarisatie::Tekst("ScVerbouwingskosten"), f.Verbouwingskosten.getValue(), 1);
    if (f.NHG.getValue())
        scEnergie(aLijst, f.EnergieBesparendeVoorzieningen.getValue());
    bedrag(aLijst, inventarisatie::Tekst("ScMakelaarscourtage"), f.Makelaarscourtage.getValue(), 1);
    if (f.Koopvoorwaarde.getValue() == 0) {
        bedrag(aLijst, inventarisatie::Tekst("ScOverdrachtsbelasting"),
               f.Overdrachtsbelasting.getValue(), 1);
        bedrag(aLijst, inventarisatie::Tekst("ScNotarisLevering"),
               f.NotariskostenLevering.getValue(), 1);
    }
    bedrag(aLijst, inventarisatie::Tekst("ScOverigeAankoopkosten"),
           f.OverigeAankoopkosten.getValue(), 1);
    inventarisatie::TekstRegel(aLijst, "ScGedeeldPerceel",
                               inventarisatie::JaNee(f.GedeeldPerceel.getValue()), 1);
    addAankoopFinancieringskostenLines(aLijst, f);
    bedrag(aLijst, inventarisatie::Tekst("ScTaxatiekosten"), f.Taxatiekosten.getValue(), 1);
    addNHGLines(aLijst, f);
    bedrag(aLijst, inventarisatie::Tekst("ScOverigeFinancieringskosten"),
           f.OverigeFinancieringskosten.getValue(), 1);
}

// A second mortgage and an increase have the same lines.
template <class F>
void InventarisatieSectiesT::addExtraLenenLines(LineListT &aLijst, const F &f) const
{
    bedrag(aLijst, inventarisatie::Tekst("ScExtraLeenbedrag"), f.ExtraBedragBox3.getValue(), 0);
    scLabel(aLijst, "ScFinancieringskosten", 0);
    bedrag(aLijst, inventarisatie::Tekst("ScNotarisHypotheek"), f.NotariskostenHypotheek.getValue(),
           1);
    scGetal(aLijst, "ScAfsluitprovisie", f.Afsluitprovisie.getValue(), 1);
    bedrag(aLijst, inventarisatie::Tekst("ScTaxatiekosten"), f.Taxatiekosten.getValue(), 1);
    addNHGLines(aLijst, f);
    const bool stijging = f.Verbouwingsbedrag.getValue() > 0.0;
    inventarisatie::TekstRegel(aLijst, "ScStijgingWOZ", inventarisatie::JaNee(stijging), 1);
    if (stijging && Bron().Item) {
        // The figures the run reckons the home with after the renovation.
        const WoningWaardenT na = WoningWaardenNaAdvies(*Bron().Item, Bron().Situatie);
        bedrag(aLijst, inventarisatie::Tekst("ScNieuweWOZ"), na.wozWaarde, 2);
        bedrag(aLijst, inventarisatie::Tekst("ScNieuweOZB"), na.ozbPerJaar, 2);
    }
    bedrag(aLijst, inventarisatie::Tekst("ScOverigeFinancieringskosten"),
           f.OverigeFinancieringskosten.getValue(), 1);
}

void InventarisatieSectiesT::AddVoorwaardenTweedeHypotheek(LineListT &aLijst) const
{
    addExtraLenenLines(aLijst, Bron().Item->TweedeHypotheek.getObject());
}

void InventarisatieSectiesT::AddVoorwaardenVerhogen(LineListT &aLijst) const
{
    addExtraLenenLines(aLijst, Bron().Item->Verhogen.getObject());
}

void InventarisatieSectiesT::AddVoorwaardenOversluiten(LineListT &aLijst) const
{
    const OversluitenDataT &f = Bron().Item->Oversluiten.getObject();
    bedrag(aLijst, inventarisatie::Tekst("ScSchuldrestBox1"), f.SchuldrestBox1.getValue(), 0);
    bedrag(aLijst, inventarisatie::Tekst("ScSchuldrestBox3"), f.SchuldrestBox3.getValue(), 0);
    scLabel(aLijst, "ScFinancieringskosten", 0);
    bedrag(aLijst, inventarisatie::Tekst("ScBoeterente"), f.Boeterente.getValue(), 1);
    bedrag(aLijst, inventarisatie::Tekst("ScNotarisHypotheek"), f.NotariskostenHypotheek.getValue(),
           1);
    scGetal(aLijst, "ScAfsluitprovisie", f.Afsluitprovisie.getValue(), 1);
    bedrag(aLijst, inventarisatie::Tekst("ScTaxatiekosten"), f.Taxatiekosten.getValue(), 1);
    bedrag(aLijst, inventarisatie::Tekst("ScOverigeFinancieringskosten"),
           f.OverigeFinancieringskosten.getValue(), 1);
}

// ---- The construction

void InventarisatieSectiesT::AddLeningdeelLines(LineListT &aLijst, const LeningdeelDataT &aDeel,
                                                int aNummer, int aNiveau) const
{
    const int n = aNiveau + 2;
    // Numbered by the part's place in the construction, as the year overviews
    // and the financing plan name the parts.
    aLijst.push_back(Word97LineT::CreateLabel(
        GeneratorTekst(QStringLiteral("ScLeningdeelNummer"), {{"nummer", QString::number(aNummer)}}),
        0, aNiveau + 1));
    const QString arrangement = aDeel.Arrangement.getValue();
    inventarisatie::TekstRegel(
        aLijst, "InvOmschrijving",
        Bron().LeningProductNaam ? Bron().LeningProductNaam(arrangement) : QString(), n);
    inventarisatie::TekstRegel(aLijst, "ScBestaand",
                               inventarisatie::JaNee(aDeel.Bestaand.getValue()), n);
    bedrag(aLijst, inventarisatie::Tekst("InvBedragBox1"), aDeel.BedragBox1.getValue(), n);
    bedrag(aLijst, inventarisatie::Tekst("InvBedragBox3"), aDeel.BedragBox3.getValue(), n);
    scMaanden(aLijst, aDeel.Bestaand.getValue() ? "ScRestantLooptijd" : "ScLooptijd",
              aDeel.Looptijd.getValue(), aDeel.LooptijdInMnd.getValue(), n);
    inventarisatie::TekstRegel(aLijst, "ScRentevast", aDeel.RentevastPeriode.getValue(), n);
    // The part's rate as C.1 shows it and the heading above prints it: the
    // construction's rate list has the surcharge in it already, so the
    // surcharge is a line of its own, never added once more.
    const double opslag = Bron().Item ? Bron().Item->RenteOpslag.getValue() : 0.0;
    scGetal(aLijst, "InvRente", aDeel.Rente.getValue(), n);
    scGetal(aLijst, "ScKorting", aDeel.Korting.getValue(), n);
    scGetal(aLijst, "ScOpslag", opslag, n);
    const GemengdeVerzekeringArrayFieldT &polissen = aDeel.GemengdeVerzekeringen;
    for (int i = 0; i < kScenarioPolissenPerDeel && i < polissen.getCount(); ++i) {
        // Read at existing positions only: reading never appends a policy.
        const GemengdeVerzekeringDataT &polis = polissen.getObjects(i);
        if (i == 0 || !polis.Product.getValue().isEmpty())
            AddGemengdeVerzekeringLines(aLijst, polis, aNiveau + 1);
    }
    const RisicoVerzekeringDataT &risico = aDeel.RisicoVerzekering.getObject();
    if (!risico.Product.getValue().isEmpty())
        AddRisicoVerzekeringLines(aLijst, risico, aNiveau + 1);
    const BeleggingsrekeningDataT &rekening = aDeel.BelegingsRekening.getObject();
    if (!rekening.Product.getValue().isEmpty())
        AddBeleggingsrekeningLines(aLijst, rekening, aNiveau + 1);
}

// A ported part stands in the construction as a new part does: its lender
// (the current one), its form, the rate it carries after the move, and the
// fixed period and term it has left when the advice starts, the months the
// HDN application sends for it.
void InventarisatieSectiesT::addMeeverhuisdeLeningdelenLines(LineListT &aLijst, int aNummer) const
{
    const HypotheekBerekeningItemDataT &item = *Bron().Item;
    const int soort = item.SoortScenario.getValue();
    if (!item.getScenariosVervolg().HypotheekMeeverhuizen.getValue() ||
        (soort != ssAankoopNieuwbouw && soort != ssAankoopBestaandeBouw))
        return;
    const HSKoopFieldT &koop = Bron().Situatie.meeverhuizendeKoop();
    const TDateTime start = item.getIngangsdatum();
    const int n = 2;
    for (int d = 1; d <= 4; ++d) {
        const KoopLeningdeelVeldenT &deel = koop.deel(d);
        if (!deel.Meeverhuizen->getValue())
            continue;
        const int rentevast = deel.resterendeRentevastePeriode(start, Today());
        const QString rentevastTekst =
            rentevast > 0 ? GeneratorTekst(QStringLiteral("ScRentevastResterend"),
                                           {{"maanden", QString::number(rentevast)}})
                          : QString();
        const double rente = deel.renteNaMeeverhuizen();
        aLijst.push_back(Word97LineT::CreateLabel(
            GeneratorTekst(rentevastTekst.isEmpty() ? QStringLiteral("ScLeningdeelKopZonderRentevast")
                                                    : QStringLiteral("ScLeningdeelKop"),
                           {{"bedrag", FormatBedragKaal(true, true, deel.getBedrag())},
                            {"rente", RenteTekst(rente)},
                            {"rentevast", rentevastTekst}}),
            0, 0));
        aLijst.push_back(Word97LineT::CreateLabel(
            GeneratorTekst(QStringLiteral("ScLeningdeelNummer"), {{"nummer", QString::number(++aNummer)}}), 0, 1));
        inventarisatie::TekstRegel(aLijst, "InvOmschrijving", deel.SoortHypotheek->getDisplayName(), n);
        inventarisatie::TekstRegel(aLijst, "ScGeldverstrekker", koop.Geldverstrekker.getValue(), n);
        inventarisatie::TekstRegel(aLijst, "ScMeeverhuisd", inventarisatie::JaNee(true), n);
        bedrag(aLijst, inventarisatie::Tekst("InvBedragBox1"), deel.BedragBox1->getValue(), n);
        bedrag(aLijst, inventarisatie::Tekst("InvBedragBox3"), deel.BedragBox3->getValue(), n);
        aLijst.push_back(Word97LineT::CreateInteger(inventarisatie::Tekst("ScRestantLooptijd"),
                                                    deel.resterendeLooptijd(start), 0, n));
        inventarisatie::TekstRegel(aLijst, "ScRentevast", rentevastTekst, n);
        scGetal(aLijst, "InvRente", rente, n);
    }
}

void InventarisatieSectiesT::AddGemengdeVerzekeringLines(LineListT &aLijst,
                                                         const GemengdeVerzekeringDataT &aPolis,
                                                         int aNiveau) const
{
    if (aPolis.isLeeg())
        return;
    const int l = aNiveau;
    scLabel(aLijst, "ScGemengd", l);
    inventarisatie::TekstRegel(
        aLijst, "InvOmschrijving",
        Bron().ProductNaam ? Bron().ProductNaam(aPolis.Product.getValue()) : QString(), l + 1);
    scLabel(aLijst, "ScSpaardeel", l + 1);
    inventarisatie::TekstRegel(aLijst, "ScFiscaal", aPolis.FiscaleBehandeling.getDisplayName(),
                               l + 2);
    scGetal(aLijst, "ScRendement", aPolis.Rendement.getValue(), l + 2);
    bedrag(aLijst, inventarisatie::Tekst("ScKapitaal"), aPolis.KapitaalBijLeven.getValue(), l + 2);
    scMaanden(aLijst, "ScLooptijd", aPolis.Looptijd.getValue(), aPolis.LooptijdInMnd.getValue(),
              l + 2);
    scMaanden(aLijst, "ScLooptijdPremie", aPolis.LooptijdPremie.getValue(),
              aPolis.LooptijdPremieInMnd.getValue(), l + 2);
    inventarisatie::TekstRegel(aLijst, "ScVrijstellingClient",
                               inventarisatie::JaNee(aPolis.PremievrijstellingAOClient.getValue()),
                               l + 2);
    inventarisatie::TekstRegel(aLijst, "ScBeroepsklasseClient",
                               aPolis.BeroepsklasseClient.getDisplayName(), l + 2);
    inventarisatie::TekstRegel(aLijst, "ScBeroepsklassePartner",
                               aPolis.BeroepsklassePartner.getDisplayName(), l + 2);
    inventarisatie::TekstRegel(aLijst, "ScVrijstellingPartner",
                               inventarisatie::JaNee(aPolis.PremievrijstellingAOPartner.getValue()),
                               l + 2);
    inventarisatie::TekstRegel(aLijst, "ScTermijnPremie", aPolis.Termijn.getDisplayName(), l + 2);
    bedrag(aLijst, inventarisatie::Tekst("ScPremie"), aPolis.Premie.getValue(), l + 2);
    scLabel(aLijst, "ScRisicodekking", l + 1);
    inventarisatie::TekstRegel(aLijst, "ScVerzekerden",
                               VerzekerdenTekst(aPolis.Verzekerden.getDisplayName()), l + 2);
    inventarisatie::TekstRegel(aLijst, "ScDekkingClient", aPolis.DekkingsmethodeClient.getValue(),
                               l + 2);
    inventarisatie::TekstRegel(aLijst, "ScDekkingPartner", aPolis.DekkingsmethodePartner.getValue(),
                               l + 2);
    bedrag(aLijst, inventarisatie::Tekst("ScBedragClient"), aPolis.BedragClient.getValue(), l + 2);
    bedrag(aLijst, inventarisatie::Tekst("ScBedragPartner"), aPolis.BedragPartner.getValue(),
           l + 2);
    scGetal(aLijst, "ScPercentageClient", aPolis.PercentageClient.getValue(), l + 2);
    scGetal(aLijst, "ScPercentagePartner", aPolis.PercentagePartner.getValue(), l + 2);
}

void InventarisatieSectiesT::AddRisicoVerzekeringLines(LineListT &aLijst,
                                                       const RisicoVerzekeringDataT &aPolis,
                                                       int aNiveau) const
{
    const int l = aNiveau;
    scLabel(aLijst, "ScRisico", l);
    inventarisatie::TekstRegel(aLijst, "ScProduct", aPolis.Product.getValue(), l + 1);
    inventarisatie::TekstRegel(aLijst, "ScVerzekerden",
                               VerzekerdenTekst(aPolis.Verzekerden.getDisplayName()), l + 1);
    inventarisatie::TekstRegel(aLijst, "ScDekkingsmethode", aPolis.DekkingClient.getValue(), l + 1);
    bedrag(aLijst, inventarisatie::Tekst("ScBedragClient"), aPolis.BedragClient.getValue(), l + 1);
    bedrag(aLijst, inventarisatie::Tekst("ScBedragPartner"), aPolis.BedragPartner.getValue(),
           l + 1);
    scGetal(aLijst, "ScAnnuitair", aPolis.AnnPercClient.getValue(), l + 1);
    scMaanden(aLijst, "ScLooptijd", aPolis.Looptijd.getValue(), aPolis.LooptijdInMnd.getValue(),
              l + 1);
    scMaanden(aLijst, "ScLooptijdPremie", aPolis.LooptijdPremie.getValue(),
              aPolis.LooptijdPremieInMnd.getValue(), l + 1);
    inventarisatie::TekstRegel(aLijst, "ScVrijstellingAO",
                               inventarisatie::JaNee(aPolis.VrijAOClient.getValue()), l + 1);
    bedrag(aLijst, inventarisatie::Tekst("ScPremie"), aPolis.Premie.getValue(), l + 1);
}

void InventarisatieSectiesT::AddBeleggingsrekeningLines(LineListT &aLijst,
                                                        const BeleggingsrekeningDataT &aRekening,
                                                        int aNiveau) const
{
    const int l = aNiveau;
    scLabel(aLijst, "ScBeleggingsrekening", l);
    inventarisatie::TekstRegel(aLijst, "ScProduct", aRekening.Product.getValue(), l + 2);
    scGetal(aLijst, "ScRendement", aRekening.getNettoRendement(), l + 1);
    scGetal(aLijst, "ScAankoopkostenPct", aRekening.Aankoopkosten.getValue(), l + 1);
    scGetal(aLijst, "ScVerkoopkostenPct", aRekening.Verkoopkosten.getValue(), l + 1);
    bedrag(aLijst, inventarisatie::Tekst("ScEinddoel"), aRekening.Einddoel.getValue(), l);
}
