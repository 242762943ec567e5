#include "reports/generator/advice/GoudseRisicoPolisVariabelen.h"

#include "analysis/factory/PolisVuller.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <memory>

namespace {

using GrSetT = DocVarGoudseRisicoVerzekeringT;

// Verzekerden: the client, the partner, both.
constexpr int kGrClient = 0;
constexpr int kGrPartner = 1;
constexpr int kGrBeiden = 2;
// The starting position that prices a term-life cover.
constexpr int kGrPremiePositie = 22;
// The medical guarantee's upper bounds of the declaration and the general
// practitioner.
constexpr double kGrGrensVerklaring = 150000;
constexpr double kGrGrensHuisarts = 300000;
// The module's covers the explanation knows: level, linear, annuity.
constexpr int kGrAantalVormen = 3;

QString grTekst(const char *aSleutel,
                std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return GeneratorTekstenT::Instance().Tekst(QString::fromLatin1(aSleutel), someWaarden);
}

// A percentage with a decimal comma and only the decimals it has.
QString grPercentage(double aWaarde)
{
    QString tekst = QString::number(aWaarde, 'f', 6);
    while (tekst.endsWith(QLatin1Char('0')))
        tekst.chop(1);
    if (tekst.endsWith(QLatin1Char('.')))
        tekst.chop(1);
    return tekst.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The variables of insured number 1 or 2.
struct GrPersoonVeldenT
{
    QString GrSetT::*naam;
    double GrSetT::*geboortedatum;
    bool GrSetT::*geslachtMan;
    QString GrSetT::*sofinummer;
    QString GrSetT::*beroep;
    QString GrSetT::*nationaliteit;
};
const GrPersoonVeldenT kGrPersonen[2] = {
    {&GrSetT::Naam1, &GrSetT::d_Geboortedatum1, &GrSetT::GeslachtMan1, &GrSetT::Sofinummer1,
     &GrSetT::Beroep1, &GrSetT::Nationaliteit1},
    {&GrSetT::Naam2, &GrSetT::d_Geboortedatum2, &GrSetT::GeslachtMan2, &GrSetT::Sofinummer2,
     &GrSetT::Beroep2, &GrSetT::Nationaliteit2},
};

// Writes the client or the partner as insured number 1 or 2; answers
// whether that person smokes.
bool grSchrijfPersoon(GrSetT &s, const GrPersoonVeldenT &aVelden, HuidigeSituatieFieldT &aSituatie,
                      bool isClient)
{
    const AnalyseAlgemeenFieldT &algemeen = aSituatie.getAlgemeneGegevens();
    const PersoonsGegevensFieldT &p =
        isClient ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens();
    const AnalyseInkomenFieldT &inkomen = aSituatie.getInkomenGegevens();
    s.*aVelden.naam = p.getVolledigeNaam();
    s.*aVelden.geboortedatum = p.GeboorteDatum.getValue();
    s.*aVelden.geslachtMan = p.Geslacht.getValue() == 0;
    s.*aVelden.sofinummer = p.Sofinummer.getValue();
    s.*aVelden.beroep = isClient ? inkomen.getBeroepenClient() : inkomen.getBeroepenPartner();
    s.*aVelden.nationaliteit = p.HONationaliteit.getDisplayName();
    return p.Roker.getValue();
}

// The position of a cover among the module's first three; -1 when none.
int grDekkingIndex(VerzekeringBlackboxT &aModule, const QString &aDekking)
{
    for (int i = 0; i < kGrAantalVormen && i < aModule.getAantalRisicoDekkingen(); ++i)
        if (aModule.getInfoRisicoDekking(i) == aDekking)
            return i;
    return -1;
}

} // namespace

GoudseRisicoPremieVrijT GoudseRisicoPremieVrij(bool aVerzekerde1, bool aVerzekerde2)
{
    GoudseRisicoPremieVrijT r;
    r.kort = grTekst("goudse.risico.premievrij.nee");
    r.lang = grTekst("goudse.risico.premievrij.nee.lang");
    if (aVerzekerde1 && aVerzekerde2) {
        r.kort = grTekst("goudse.risico.premievrij.beiden");
        r.lang = grTekst("goudse.risico.premievrij.beiden.lang");
        r.ao = r.ao1 = r.ao2 = true;
    } else if (aVerzekerde1) {
        r.kort = grTekst("goudse.risico.premievrij.verzekerde1");
        r.lang = grTekst("goudse.risico.premievrij.verzekerde1.lang");
        r.ao = r.ao1 = true;
    } else if (aVerzekerde2) {
        r.kort = grTekst("goudse.risico.premievrij.verzekerde2");
        r.lang = grTekst("goudse.risico.premievrij.verzekerde2.lang");
        r.ao = r.ao2 = true;
    }
    return r;
}

QString GoudseRisicoWaarborg(double aKapitaal)
{
    if (aKapitaal <= kGrGrensVerklaring)
        return grTekst("goudse.risico.waarborg.verklaring");
    if (aKapitaal <= kGrGrensHuisarts)
        return grTekst("goudse.risico.waarborg.huisarts");
    return grTekst("goudse.risico.waarborg.internist");
}

QString GoudseRisicoVormLang(int aDekkingIndex, double aKapitaal, int aJaren, int aMaanden,
                             double anAnnPerc)
{
    switch (aDekkingIndex) {
    case 0:
        return grTekst("goudse.risico.vorm.gelijk");
    case 1: {
        // A term of nothing has no yearly decrease.
        const double jaren = aJaren + aMaanden / 12.0;
        const QString daling =
            jaren > 0 ? FormatBedragKaal(true, true, aKapitaal / jaren) : QString();
        return grTekst("goudse.risico.vorm.lineair", {{"daling", daling}});
    }
    case 2:
        return grTekst("goudse.risico.vorm.annuitair", {{"percentage", grPercentage(anAnnPerc)}});
    default:
        return QString();
    }
}

void FillRisicoPolisVariables(ReportGeneratorT &aGenerator)
{
    RisicoVerzekeringDataT *polis = aGenerator.HuidigeRisicoPolis;
    if (polis == nullptr || (!aGenerator.Heeft(QStringLiteral("RisicoPolisAanvraag")) &&
                             !aGenerator.Heeft(QStringLiteral("RisicoPolisOfferte"))))
        return;
    const auto &maak = aGenerator.Diensten().MaakVerzekeringModule;
    const std::unique_ptr<VerzekeringBlackboxT> module =
        maak ? maak(polis->Product.getValue()) : nullptr;
    if (!module)
        return;
    HypotheekBerekeningItemDataT *item = aGenerator.Item();
    const TDateTime start =
        item != nullptr ? item->getIngangsdatum() : FirstDayOfMonth(AddMonths(1, Today()));
    HuidigeSituatieFieldT &situatie = aGenerator.Situatie();
    FillBlackboxFromRisicoVerzekering(*module, situatie, item, start, *polis);
    if (module->bereken(kGrPremiePositie) == 1) {
        aGenerator.Meldingen().Melding(module->foutTekst(),
                                       GeneratorTekst(QStringLiteral("TitelMededeling")));
        return;
    }
    GrSetT *set = aGenerator.DocVar().PrepareGoudseRisicoVerzekering();
    if (set == nullptr || set->Filled)
        return;
    GrSetT &s = *set;
    const RisicoVerzekeringDataT &p = *polis;
    s.bbversie = module->GetVersie();

    // The insured persons; a policy on the partner alone has the partner
    // as insured 1.
    const int verzekerden = p.Verzekerden.getValue();
    const bool beiden = verzekerden == kGrBeiden;
    const bool eersteIsClient = verzekerden != kGrPartner;
    s.AantalVerzekerden = beiden ? 2 : 1;
    bool rookt = grSchrijfPersoon(s, kGrPersonen[0], situatie, eersteIsClient);
    if (beiden)
        rookt = grSchrijfPersoon(s, kGrPersonen[1], situatie, false) || rookt;
    s.NietRokersKorting = !rookt;

    const bool vrij1 = eersteIsClient
                           ? p.VrijAOClient.getValue() && (verzekerden == kGrClient || beiden)
                           : p.VrijAOPartner.getValue();
    const bool vrij2 = beiden && p.VrijAOPartner.getValue();
    const GoudseRisicoPremieVrijT vrij = GoudseRisicoPremieVrij(vrij1, vrij2);
    s.PremieVrij = vrij.kort;
    s.PremieVrijLang = vrij.lang;
    s.AOverz = vrij.ao;
    s.AOverz1 = vrij.ao1;
    s.AOverz2 = vrij.ao2;

    // The amount, cover and annuity percentage of insured 1.
    const double kapitaal = eersteIsClient ? p.BedragClient.getValue() : p.BedragPartner.getValue();
    const QString dekking =
        eersteIsClient ? p.DekkingClient.getValue() : p.DekkingPartner.getValue();
    const double annPerc =
        eersteIsClient ? p.AnnPercClient.getValue() : p.AnnPercPartner.getValue();
    s.Waarborg = GoudseRisicoWaarborg(kapitaal);

    const int jaren = p.Looptijd.getValue();
    const int maanden = p.LooptijdInMnd.getValue();
    s.d_einddatum = AddMonths(jaren * 12 + maanden, start);
    s.d_einddatumpremie =
        AddMonths(p.LooptijdPremie.getValue() * 12 + p.LooptijdPremieInMnd.getValue(), start);
    s.Looptijd = jaren;
    s.LooptijdPremie = p.LooptijdPremie.getValue();
    s.d_ingangsdatum = start;
    s.Verzekeringvorm = dekking;
    const int index = grDekkingIndex(*module, dekking);
    if (index >= 0)
        s.VerzekeringvormLang = GoudseRisicoVormLang(index, kapitaal, jaren, maanden, annPerc);

    s.b_VerzekerdKapitaal = kapitaal;
    s.Termijn = p.Termijn.getDisplayName().toLower();
    const VerzekeringBlackboxT::UitvoerT &uit = module->uitvoer();
    s.c_OpslagVerz = 0;
    s.c_Premie = uit.uitvoerPremie;
    if (s.AOverz1) {
        s.c_Premie -= uit.uitvoerOpslagVerz1;
        s.c_OpslagVerz += uit.uitvoerOpslagVerz1;
    }
    if (s.AOverz2) {
        s.c_Premie -= uit.uitvoerOpslagVerz2;
        s.c_OpslagVerz += uit.uitvoerOpslagVerz2;
    }
    s.c_PremieTotaal = uit.uitvoerPremie;
    s.c_OpslagVerz1 = uit.uitvoerOpslagVerz1;
    s.c_OpslagVerz2 = uit.uitvoerOpslagVerz2;
    // The module's first and second insured, as the policy filled them.
    s.c_Risicopremieverz1 = uit.uitvoerRisicoPremieClient;
    s.c_Risicopremieverz2 = uit.uitvoerRisicoPremiePartner;
    s.Filled = true;
}
