#include "reports/generator/advice/BeleggingsrekeningVariabelen.h"

#include "core/base/Numbers.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "products/records/BeleggingsProfiel.h"
#include "reports/generator/advice/BeleggersProfiel.h"
#include "reports/generator/advice/DocumentOnderwerp.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"
#include "reports/variables/DocVarSets.h"

#include <array>
#include <memory>

namespace {

using BrSetT = BeleggingsrekeningVariabelenT;

constexpr int kBrOpname = 1;   // deposit kind "Opname"
constexpr int kBrEenmalig = 0; // term "Eenmalig"
constexpr int kBrSlots = 5;    // loan parts 1..5
constexpr int kBrFondsen = 10; // funds printed by number

// The variables of one numbered fund.
struct BrFondsVeldenT
{
    QString BrSetT::*naam;
    QString BrSetT::*type;
    QString BrSetT::*profiel;
    double BrSetT::*perc;
};
constexpr std::array<BrFondsVeldenT, kBrFondsen> kBrFondsVelden{{
    {&BrSetT::Fonds1naam, &BrSetT::Fonds1type, &BrSetT::Fonds1profiel, &BrSetT::Fonds1perc},
    {&BrSetT::Fonds2naam, &BrSetT::Fonds2type, &BrSetT::Fonds2profiel, &BrSetT::Fonds2perc},
    {&BrSetT::Fonds3naam, &BrSetT::Fonds3type, &BrSetT::Fonds3profiel, &BrSetT::Fonds3perc},
    {&BrSetT::Fonds4naam, &BrSetT::Fonds4type, &BrSetT::Fonds4profiel, &BrSetT::Fonds4perc},
    {&BrSetT::Fonds5naam, &BrSetT::Fonds5type, &BrSetT::Fonds5profiel, &BrSetT::Fonds5perc},
    {&BrSetT::Fonds6naam, &BrSetT::Fonds6type, &BrSetT::Fonds6profiel, &BrSetT::Fonds6perc},
    {&BrSetT::Fonds7naam, &BrSetT::Fonds7type, &BrSetT::Fonds7profiel, &BrSetT::Fonds7perc},
    {&BrSetT::Fonds8naam, &BrSetT::Fonds8type, &BrSetT::Fonds8profiel, &BrSetT::Fonds8perc},
    {&BrSetT::Fonds9naam, &BrSetT::Fonds9type, &BrSetT::Fonds9profiel, &BrSetT::Fonds9perc},
    {&BrSetT::Fonds10naam, &BrSetT::Fonds10type, &BrSetT::Fonds10profiel, &BrSetT::Fonds10perc},
}};

constexpr std::array<bool BrSetT::*, 8> kBrProfielVlaggen{
    &BrSetT::BeleggingProfiel1, &BrSetT::BeleggingProfiel2, &BrSetT::BeleggingProfiel3,
    &BrSetT::BeleggingProfiel4, &BrSetT::BeleggingProfiel5, &BrSetT::BeleggingProfiel6,
    &BrSetT::BeleggingProfiel7, &BrSetT::BeleggingProfiel8,
};

// The letter of the client's own profile; empty for the profiles the
// questionnaire does not name.
QString brEigenProfielLetter(int aProfiel)
{
    switch (aProfiel) {
    case 1:
        return QStringLiteral("A");
    case 2:
        return QStringLiteral("B");
    case 4:
        return QStringLiteral("C");
    case 6:
        return QStringLiteral("D");
    case 7:
        return QStringLiteral("E");
    default:
        return QString();
    }
}

// The name of the profile the questionnaire gave the account's risk
// profile, as the profile page showed it; empty without one.
QString brProfielOmschrijving(const BeleggingsProfielDataT &aDefinitie, int aProfiel)
{
    for (const BeleggingsProfielT &p : aDefinitie.Profielen)
        if (p.ProfielNummer == aProfiel && aProfiel != 0)
            return p.Naam;
    return QString();
}

const BlackBoxFondsT *brFonds(const BeleggingsProductT &aProduct, const QString &aGUID)
{
    for (const BlackBoxFondsT &f : aProduct.Fondsen)
        if (f.GUID.compare(aGUID, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

void brSchrijfFondsen(BrSetT &s, const BeleggingsProductT &aProduct, const FondsArrayFieldT &aKeuze)
{
    int n = 0;
    for (int i = 0; i < aKeuze.getCount(); ++i) {
        const FondsDataT &keuze = aKeuze.getItems(i);
        if (keuze.Verdeling.getValue() < 1)
            continue;
        ++n;
        const BlackBoxFondsT *fonds = brFonds(aProduct, keuze.FondsId.getValue());
        if (fonds == nullptr || n > kBrFondsen)
            continue;
        const BrFondsVeldenT &v = kBrFondsVelden[std::size_t(n - 1)];
        s.*v.naam = fonds->Naam;
        s.*v.type = fonds->Type;
        s.*v.profiel = fonds->Profiel >= 1 && fonds->Profiel <= 8
                           ? BeleggingProfielEnumerationT::getInstance().displayNameForValue(fonds->Profiel)
                           : QString();
        s.*v.perc = keuze.Verdeling.getValue();
    }
    s.AantalFondsen = n;
    s.AantalFondsenStr = BeleggingAantalFondsenTekst(n);
}

// The accounts of loan parts 1 to 5 by slot (index 0 stays empty).
struct BrRekeningenT
{
    std::array<BeleggingsrekeningDataT *, kBrSlots + 1> slot{};
    int aantal = 0;
    int vsm = 0;    // slot of the last "VSMOBL" account
    int maxNav = 0; // slot of the last "MAXNAV" account
    int hoogste = 0;
};

BrRekeningenT brRekeningen(HypotheekBerekeningItemDataT &anItem)
{
    BrRekeningenT r;
    HypConstructieItemDataT &constructie = anItem.HypotheekConstructie.getHypConstructie();
    const int delen = std::min(kBrSlots, constructie.LeningDelen.getCount());
    for (int n = 1; n <= delen; ++n) {
        LeningdeelDataT &deel = constructie.LeningDelen.getItems(n - 1);
        if (deel.isLeeg())
            continue;
        BeleggingsrekeningDataT &rekening = deel.BelegingsRekening.getBeleggingsrekening();
        if (rekening.isLeeg())
            continue;
        r.slot[std::size_t(n)] = &rekening;
        ++r.aantal;
        r.hoogste = n;
        const QString product = rekening.Product.getValue();
        if (product == QLatin1String("VSMOBL"))
            r.vsm = n;
        if (product == QLatin1String("MAXNAV"))
            r.maxNav = n;
    }
    return r;
}

int brKies(ReportGeneratorT &aGenerator, const BrRekeningenT &r)
{
    if (r.aantal < 2 || aGenerator.PFAMode)
        return r.hoogste;
    QStringList kandidaten;
    for (std::size_t n = 0; n < r.slot.size(); ++n)
        kandidaten << (r.slot[n] ? r.slot[n]->Product.getValue() : QString());
    const int keuze = ChooseDocumentSubject(aGenerator, kandidaten, kBrSlots, OnderwerpSoortT::Beleggingsrekening);
    return keuze >= 1 && keuze <= kBrSlots && r.slot[std::size_t(keuze)] ? keuze : r.hoogste;
}

void brSchrijfMaxNav(BrSetT &s, const BeleggingsrekeningDataT &aRekening)
{
    s.BemiddelingsProvisie = aRekening.ProvisieAanvangsstorting.getValue();
    if (aRekening.AntwoordenRisicoProfiel.isNull())
        return;
    const MaxNavAntwoordenT antwoorden = MaxNavAntwoorden(aRekening.AntwoordenRisicoProfiel.getValue());
    if (antwoorden.Antwoord1)
        s.MaxNavRisicoAntwoord1 = *antwoorden.Antwoord1;
    if (antwoorden.Antwoord2)
        s.MaxNavRisicoAntwoord2 = *antwoorden.Antwoord2;
}

void brSchrijfRekening(ReportGeneratorT &aGenerator, BrSetT &s, const BeleggingsrekeningDataT &aRekening)
{
    const std::function<std::shared_ptr<const BeleggingsProductT>(const QString &)> &zoek =
        aGenerator.Diensten().BeleggingsProduct;
    const std::shared_ptr<const BeleggingsProductT> product = zoek ? zoek(aRekening.Product.getValue()) : nullptr;

    // The questionnaire, read once: it names the profile and is printed.
    const QString profielID = aRekening.BeleggingsProfielID.getValue();
    BeleggingsProfielDataT definitie;
    if (!profielID.isEmpty())
        LaadBeleggersProfiel(aGenerator, profielID, definitie);

    const BeleggingStortingenT stortingen = BeleggingStortingen(aRekening.ExtraStortingen);
    const int profiel = aRekening.BeleggingProfiel.getValue();

    // The basic accounts have no name of their own.
    s.naam = product && !product->Naam.isEmpty() ? product->Naam
                                                 : GeneratorTekst(QStringLiteral("beleggen.rekening.naam"));
    s.rente = aRekening.Rente.getValue();
    s.dividend = aRekening.Dividend.getValue();
    s.dividendHerbeleggen = aRekening.DividendHerbeleggen.getValue();
    s.Aankoopkosten = aRekening.Aankoopkosten.getValue();
    s.Verkoopkosten = aRekening.Verkoopkosten.getValue();
    s.Beheerkosten = aRekening.JaarlijkseKosten.getValue();
    s.LooptijdMaanden = aRekening.Looptijd.getValue() * 12 + aRekening.LooptijdInMnd.getValue();
    s.LooptijdJaren = aRekening.Looptijd.getValue();
    s.b_Einddoel = aRekening.Einddoel.getValue();
    s.b_Aanvangststorting = stortingen.Aanvangsstorting;
    s.Rendement = aRekening.Koerswinst.getValue();
    s.FondsKeuze = aRekening.Fondskeuze.getValue();
    s.c_StortingPerTermijn = stortingen.Storting;
    s.StortingTermijn = stortingen.StortingTermijn;
    s.c_OnttrekkingPerTermijn = stortingen.Onttrekking;
    s.OnttrekkingTermijn = stortingen.OnttrekkingTermijn;
    s.d_Ingangsdatum = aRekening.IngangsDatum.getValue();
    s.BeleggingProfiel = brProfielOmschrijving(definitie, profiel);
    s.BeleggingProfielGekozen = aRekening.BeleggingProfielGekozen.getDisplayName();
    s.BeleggingProfielKarakter = aRekening.BeleggingProfiel.getDisplayName();
    for (std::size_t i = 0; i < kBrProfielVlaggen.size(); ++i)
        s.*kBrProfielVlaggen[i] = profiel == int(i) + 1;
    s.IsAanvangsStorting = stortingen.Aanvangsstorting > 0;
    s.IsStortingTermijn = stortingen.Storting > 0;
    s.IsOnttrekkingTermijn = stortingen.Onttrekking > 0;
    s.IsVierlanderOpal = true;
    s.HeeftFondsen = product && product->HeeftFondsen;
    if (s.HeeftFondsen) {
        brSchrijfFondsen(s, *product, aRekening.Fondsenkeuze);
    } else {
        s.AantalFondsen = 0;
        s.AantalFondsenStr = QStringLiteral("0");
    }

    if (!profielID.isEmpty()) {
        SchrijfBeleggersProfiel(aGenerator, definitie, aRekening.AntwoordenRisicoProfiel.getValue(),
                                BeleggersProfielBronT::Beleggingsrekening);
        if (const QString letter = brEigenProfielLetter(aRekening.EigenBeleggingProfiel.getValue());
            !letter.isEmpty())
            aGenerator.Report().SetVariable(QStringLiteral("EigenProfielAntwoord"), letter);
    }
}

} // namespace

BeleggingStortingenT BeleggingStortingen(const ExtraStortingenFieldT &someStortingen)
{
    BeleggingStortingenT s;
    for (int i = 0; i < someStortingen.getCount(); ++i) {
        const ExtraStortingDataT &regel = someStortingen.getItems(i);
        const bool opname = regel.OpnameStorting.getValue() == kBrOpname;
        const bool eenmalig = int(regel.Termijn.getValue()) == kBrEenmalig;
        if (!opname && eenmalig) {
            s.Aanvangsstorting = regel.Bedrag.getValue();
        } else if (!opname) {
            s.Storting = regel.Bedrag.getValue();
            s.StortingTermijn = regel.Termijn.getDisplayName();
        } else if (!eenmalig) {
            s.Onttrekking = regel.Bedrag.getValue();
            s.OnttrekkingTermijn = regel.Termijn.getDisplayName();
        }
    }
    return s;
}

double BeleggingAantalObligaties(double aStorting, double anAankoopkosten)
{
    if (anAankoopkosten == 0.0)
        return aStorting / 100.0;
    return RoundHalfEven(aStorting / (1.0 + anAankoopkosten / 100.0)) / 100.0;
}

MaxNavAntwoordenT MaxNavAntwoorden(const QString &someAntwoorden)
{
    MaxNavAntwoordenT a;
    const qsizetype hekje = someAntwoorden.indexOf(QLatin1Char('#'));
    const QString eerste = hekje < 0 ? QString() : someAntwoorden.left(hekje);
    // What follows the first answer must be the second answer and nothing
    // more.
    const QString tweede = someAntwoorden.mid(hekje + 1).left(10);
    for (int d = 0; d <= 1; ++d)
        if (eerste == QStringLiteral("MNAV1=%1").arg(d))
            a.Antwoord1 = GeneratorTekst(QStringLiteral("beleggen.maxnav1.%1").arg(d));
    for (int d = 0; d <= 5; ++d)
        if (tweede == QStringLiteral("MNAV2=%1#").arg(d))
            a.Antwoord2 = GeneratorTekst(QStringLiteral("beleggen.maxnav2.%1").arg(d));
    return a;
}

QString BeleggingAantalFondsenTekst(int anAantal)
{
    return anAantal >= 10 ? QStringLiteral("A") : QString::number(anAantal);
}

void FillBeleggingsrekeningVariables(ReportGeneratorT &aGenerator)
{
    HypotheekBerekeningItemDataT *item = aGenerator.Item();
    if (item == nullptr)
        return;
    const BrRekeningenT rekeningen = brRekeningen(*item);
    if (rekeningen.aantal == 0)
        return;
    BrSetT *set = aGenerator.DocVar().PrepareBeleggingsrekening();
    if (set == nullptr)
        return;
    BrSetT &s = *set;

    if (rekeningen.vsm != 0 && aGenerator.Heeft(QStringLiteral("DocVarVSM"))) {
        const BeleggingsrekeningDataT &vsm = *rekeningen.slot[std::size_t(rekeningen.vsm)];
        s.AantalObligaties = BeleggingAantalObligaties(BeleggingStortingen(vsm.ExtraStortingen).Aanvangsstorting,
                                                       vsm.Aankoopkosten.getValue());
    }
    if (rekeningen.maxNav != 0 && aGenerator.Heeft(QStringLiteral("DocVarMaxNav88")))
        brSchrijfMaxNav(s, *rekeningen.slot[std::size_t(rekeningen.maxNav)]);

    const int keuze = brKies(aGenerator, rekeningen);
    brSchrijfRekening(aGenerator, s, *rekeningen.slot[std::size_t(keuze)]);
}
