// The maximum-mortgage pass over every arrangement of the product database:
// which arrangements take part, the run and validation of each, and the
// arrangement's name and the lender's logo on its result.

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "analysis/maximum/ValidatieInvoerVuller.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/Voortgang.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"

#include <QFileInfo>
#include <array>

namespace {

constexpr std::int32_t kNooitInPass = 355;
const QString kGroepNonConforming = QStringLiteral("NCM");
const QString kTitelOpvulling = QString(33, QLatin1Char(' '));
constexpr int kLogoZijde = 16;

// The lender that a non-conforming calculation's BKRproduct leaves in, by
// product: "ELQ Welqom" 133, "ELQ Quick" 134, "ELQ Welqom Advanced" 239,
// "Sparck" 236; the other products leave every lender in.
std::optional<std::int32_t> bkrLener(int aBKRproduct)
{
    switch (aBKRproduct) {
    case 1:
        return 133;
    case 2:
        return 134;
    case 3:
        return 239;
    case 4:
        return 236;
    default:
        return std::nullopt;
    }
}

bool isELQWelqom(int aBKRproduct)
{
    return aBKRproduct == 1 || aBKRproduct == 3;
}

// The arrangement an ELQ Welqom calculation's scenario or category keeps;
// none for "Geen", "Scenario onbekend" and "Categorie onbekend".
struct ELQKeuzeT
{
    int keuze;
    const char *arrangement;
};
constexpr std::array<ELQKeuzeT, 15> kELQArrangementen = {{
    {2, "ELQWSAL"},  {3, "ELQWSA"},  {4, "ELQWSB"},  {5, "ELQWSC"},  {6, "ELQWSD"},
    {7, "ELQWSE"},   {8, "ELQWSF"},  {10, "ELQWASL"}, {11, "ELQWAEL"}, {12, "ELQWAL"},
    {13, "ELQWAM"},  {14, "ELQWAH"}, {15, "ELQWAEH"}, {16, "ELQWASH"}, {17, "ELQWAU"},
}};

std::optional<QString> elqArrangement(int anELQscenarioKeuze)
{
    for (const ELQKeuzeT &k : kELQArrangementen)
        if (k.keuze == anELQscenarioKeuze)
            return QString::fromLatin1(k.arrangement);
    return std::nullopt;
}

// Puts the income reader's two state-pension values back to "not yet
// determined" at the start and on every way out of a pass.
class PensioenHerstelT
{
public:
    explicit PensioenHerstelT(PensioenVoorAOWT &aPensioen) : fPensioen(aPensioen) { fPensioen.reset(); }
    ~PensioenHerstelT() { fPensioen.reset(); }
    PensioenHerstelT(const PensioenHerstelT &) = delete;
    PensioenHerstelT &operator=(const PensioenHerstelT &) = delete;

private:
    PensioenVoorAOWT &fPensioen;
};

// Marks a pass as running for its lifetime; a second one is refused.
bool sPassLoopt = false;

class PassVlagT
{
public:
    PassVlagT() { sPassLoopt = true; }
    ~PassVlagT() { sPassLoopt = false; }
    PassVlagT(const PassVlagT &) = delete;
    PassVlagT &operator=(const PassVlagT &) = delete;
};

} // namespace

class MaximaleHypotheekCalculationT::BalkT
{
public:
    // The detail bar of the caller's window, or the main bar of a window of
    // the installed maker (none: nothing shows).
    explicit BalkT(VoortgangT *aVenster)
        : fEigen(aVenster ? nullptr : MaakVoortgangVenster()), fVenster(aVenster ? aVenster : fEigen.get()),
          fDetail(aVenster != nullptr)
    {
    }

    void start(int aMax)
    {
        if (!fVenster)
            return;
        if (fDetail) {
            fVenster->StartDetail(aMax, QStringLiteral("Maximaalberekening"));
        } else {
            fVenster->StartMain(aMax);
            fVenster->SetCaption(QStringLiteral("Berekenen..."));
            fVenster->ShowAndRepaint();
        }
    }
    void titel(const QString &aTekst)
    {
        if (fVenster)
            fDetail ? fVenster->SetDetailTitle(aTekst) : fVenster->SetTopTitle(aTekst);
    }
    void maximum(int aMax)
    {
        if (fVenster)
            fDetail ? fVenster->SetDetailMax(aMax) : fVenster->SetMainMax(aMax);
    }
    void stap()
    {
        if (fVenster)
            fDetail ? fVenster->StepDetail() : fVenster->StepMain();
    }

private:
    std::unique_ptr<VoortgangT> fEigen;
    VoortgangT *fVenster;
    bool fDetail;
};

bool MaximaleHypotheekCalculationT::TransactieMogelijk(const BlackboxMaatschappijT &m, int aSoortScenario)
{
    switch (aSoortScenario) {
    case ssAankoopNieuwbouw:
        return m.NieuwbouwMogelijk;
    case ssAankoopBestaandeBouw:
    case ssEersteHypotheekOnbelast:
        return m.BestaandMogelijk;
    case ssOversluiten:
        return m.OversluitenMogelijk;
    case ssTweedeHypotheek:
        return m.TweedeMogelijk;
    case ssVerhogen:
    case ssOmzetten:
        return m.VerhogenMogelijk;
    default:
        return true;
    }
}

bool MaximaleHypotheekCalculationT::IsUitgesloten(const BlackboxMaatschappijT &aMaatschappij,
                                                  const ArrangementBlackboxT &anArrangement) const
{
    if (aMaatschappij.GUID == kNooitInPass)
        return true;
    const bool nonConforming =
        fHuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().NonConforming.getValue();
    if (!nonConforming)
        return fProductDb.inGroep(kGroepNonConforming, aMaatschappij.GUID);

    const int product = fBerekening.BKRproduct.getValue();
    const std::optional<std::int32_t> lener = bkrLener(product);
    if (lener && aMaatschappij.GUID != *lener)
        return true;
    if (isELQWelqom(product))
        if (const std::optional<QString> code = elqArrangement(fBerekening.ELQscenarioKeuze.getValue()))
            return anArrangement.GUID != *code;
    return false;
}

void MaximaleHypotheekCalculationT::bouwArrangementenLijst(BalkT &aBalk)
{
    fArrangementenLijst.clear();
    const QStringList ids = fProductDb.arrangementLijst();
    aBalk.start(int(ids.size()) * 2);
    const int soort = fBerekening.SoortScenario.getValue();
    for (const QString &id : ids) {
        const ArrangementBlackboxP arrangement = fProductDb.arrangement(id);
        if (!arrangement)
            continue;
        const BlackboxMaatschappijP mij = fProductDb.maatschappij(arrangement->MaatschappijGUID);
        if (!mij || IsUitgesloten(*mij, *arrangement))
            continue;
        aBalk.titel(QStringLiteral("initialiseren ") + arrangement->Naam + kTitelOpvulling);
        if (!TransactieMogelijk(*mij, soort))
            continue;
        fArrangementenLijst.push_back(TmaxData{arrangement->Naam, arrangement->GUID,
                                               arrangement->LeningMaatschappijID, mij->IconNaam, mij->GUID, mij->Naam,
                                               mij->IconNaam});
        aBalk.stap();
    }
    if (fArrangementenLijst.size() != std::size_t(ids.size()))
        aBalk.maximum(int(fArrangementenLijst.size()) * 2);
}

std::unique_ptr<MaximaalCalculationResultT>
MaximaleHypotheekCalculationT::berekenArrangement(const TmaxData &a)
{
    std::unique_ptr<MaximaalCalculationResultT> r =
        BerekenVoorMaatschappij(a.LeningMaatschappijId, a.ArrangementCode, false, false, true);
    if (!r)
        return r;
    // The lender's rules judge the calculation; without an engine (a lender
    // record the rule layer gave none) there is nothing to judge.
    const BlackboxMaatschappijP lener = fProductDb.maatschappij(a.LeningMaatschappijId);
    if (BlackboxHypotheekValidatieT *validatie = lener ? BlackboxHypotheekValidatieT::getValidatieVan(*lener) : nullptr) {
        VulValidatieInvoer(&fBerekening, &fHuidigeSituatie, validatie, a.ArrangementCode, true, a.LeningMaatschappijId);
        const int niveau = validatie->ValideerKlantgegevens(true);
        PasValidatieToe(*r, niveau, validatie->Meldingen.join(QLatin1Char('|')));
    }
    r->ArrangementNaam = a.ArrangementNaam;
    r->ArrangementCode = a.ArrangementCode;
    ZetLogo(*r, a.LogoBestand, EnvironmentInstellingenObjectT::getInstance().getLayoutMaatschappijFolder());
    return r;
}

std::shared_ptr<MaximaalCalculationResultInfoT> MaximaleHypotheekCalculationT::BerekenAlleMaatschappijen(
    VoortgangT *aVoortgang, std::int32_t aFilter)
{
    if (sPassLoopt) {
        TDebug::Log(QStringLiteral("Maximaalberekening loopt al; tweede berekening geweigerd"),
                    QStringLiteral("MaximaleHypotheekCalculationT"));
        return nullptr;
    }
    PassVlagT loopt;
    PensioenHerstelT pensioen(fPensioenVoorAOW);
    auto info = std::make_shared<MaximaalCalculationResultInfoT>(
        QString(), fBlackbox->ToetsRVPMaanden, fBlackbox->PremieVerzekeringenPerJaar, true, fBlackbox->Hypotheekbedrag);
    BezigT bezig;
    BalkT balk(aVoortgang);

    bouwArrangementenLijst(balk);
    for (const TmaxData &a : fArrangementenLijst) {
        if (aFilter >= 0 && aFilter != a.LeningMaatschappijId)
            continue;
        const BlackboxMaatschappijP lener = fProductDb.maatschappij(a.LeningMaatschappijId);
        balk.titel(QStringLiteral("Berekenen maximaal van ") + (lener ? lener->Naam : QString()) + kTitelOpvulling);
        info->Add(berekenArrangement(a));
        balk.stap();
    }
    fResultaten = info;
    return info;
}

void MaximaleHypotheekCalculationT::PasValidatieToe(MaximaalCalculationResultT &r, int aNiveau,
                                                    const QString &aMelding)
{
    const bool waarschuwing = aNiveau == 1 && (r.Status == 0 || r.Status == 20);
    const bool stop = aNiveau >= 2;
    if (!waarschuwing && !stop)
        return;
    r.Uitleg.clear();
    // Every separator becomes a line break: the pages show the message as
    // HTML, and a raw "|" means nothing to the adviser.
    r.Uitleg << QString(aMelding).replace(QLatin1Char('|'), QStringLiteral("<br>"));
    r.StatusTekst = stop ? QStringLiteral("Validatiestop") : QStringLiteral("Waarschuwing");
    r.Status = r.ToetsStatus = stop ? 15 : 16;
}

void MaximaleHypotheekCalculationT::ZetLogo(MaximaalCalculationResultT &r, const QString &aBestand,
                                            const QString &aMap)
{
    r.LogoBestand = aBestand;
    r.Logo = QImage();
    const QString pad = aMap + aBestand;
    if (aBestand.isEmpty() || !QFileInfo(pad).isFile()) {
        TDebug::Log(QStringLiteral("Bestand \"%1\" niet gevonden in \"%2\"!!").arg(aBestand, aMap),
                    QStringLiteral("MaximaleHypotheekCalculationT"));
        return;
    }
    QImage logo;
    if (logo.load(pad))
        r.Logo = logo.scaled(kLogoZijde, kLogoZijde, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
