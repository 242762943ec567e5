// The maximum-mortgage test of one lender: the start, the income, the NHG
// maximum, the collateral, the rates, the 2015 income test, the choice of the
// maximum and the end steps that keep the figures sane on every way out.

#include "calculation/maximum/MaximaalRun.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/Aflossingsvrij.h"
#include "calculation/maximum/Alleenstaandenbedrag.h"
#include "calculation/maximum/Gedragscode.h"
#include "calculation/maximum/MaximaalHulp.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "calculation/maximum/RegelTabellen.h"
#include "calculation/maximum/VerplichteRisicodekking.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Dates.h"
#include "core/platform/Log.h"
#include "products/constants/Constanten.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kEnergieToelichting =
    QStringLiteral("De toets hieronder telt dit bedrag zonder woonlast mee; het maximum op basis van inkomen komt "
                   "daarmee op ");

constexpr std::uint8_t kRunGoed = 0;
constexpr std::uint8_t kRunNietVanToepassing = 7;
constexpr std::uint8_t kRunVerminderdInkomen = 21;
constexpr int kNormtabellenNHG = 900;
constexpr int kRegelNHGGrens = 14;
constexpr int kRegelPercentageEW = 15;
constexpr int kRegelExtraAOV = 104;
constexpr int kRegelEWVanMarktwaarde = 105;
constexpr int kRegelKinderalimentatie = 129;
constexpr int kRegelEigenMaximum = 137;
constexpr double kNHGNormToetsGrensRegel = 1000000;
constexpr double kNHGNormToetsGrens = 10000000;

bool isBestaandeBouwSoort(std::uint8_t aSoort)
{
    return aSoort >= 3 && aSoort <= 6;
}

} // namespace

std::uint8_t BlackboxMaximaalT::BerekenMaximaal(std::int32_t aMaatschappijId, const QString &anArrangementCode,
                                                const MaximaalBerekeningT *aBerekening, std::int32_t /*anOptie1*/,
                                                double anOudRegimeSaldo, bool aGeenBestaandeKlantEis)
{
    MaximaalRunT run(*this, aMaatschappijId, anArrangementCode, aBerekening, anOudRegimeSaldo,
                     aGeenBestaandeKlantEis);
    return run.voerUit();
}

MaximaalRunT::MaximaalRunT(BlackboxMaximaalT &aTest, std::int32_t aMaatschappijId, const QString &anArrangementCode,
                           const MaximaalBerekeningT *aBerekening, double anOudRegimeSaldo,
                           bool aGeenBestaandeKlantEis)
    : t(aTest), id(aMaatschappijId), arrangement(anArrangementCode), berekening(aBerekening),
      oudRegimeSaldo(anOudRegimeSaldo), geenBestaandeKlantEis(aGeenBestaandeKlantEis)
{
}

MaximaalRunT::~MaximaalRunT() = default;

// ---- Rules and small helpers --------------------------------------------------------------

RegelTabellenT *MaximaalRunT::mijRegels()
{
    return mij ? t.regelsVan(*mij) : nullptr;
}

bool MaximaalRunT::mijHeeft(int aRegel)
{
    RegelTabellenT *regels = mijRegels();
    return regels && regels->heeftRegel(aRegel);
}

bool MaximaalRunT::mijJa(int aRegel)
{
    RegelTabellenT *regels = mijRegels();
    return regels && regels->regelJa(aRegel);
}

bool MaximaalRunT::verouderdVoorAanvraag()
{
    if (!mijJa(134) && !(mij && mij->VerouderdProduct))
        return false;
    return !berekening || IsEenVan(berekening->SoortScenario, {0, 1, 4, 9});
}

double MaximaalRunT::mijBedrag(int aRegel)
{
    RegelTabellenT *regels = mijRegels();
    return regels ? regels->regelBedrag(aRegel) : 0.0;
}

bool MaximaalRunT::tabelHeeft(int aRegel)
{
    return t.getRegel(aRegel).has_value();
}

bool MaximaalRunT::tabelJa(int aRegel)
{
    return t.getRegelJa(aRegel);
}

double MaximaalRunT::tabelBedrag(int aRegel)
{
    return t.getRegelBedrag(aRegel);
}

bool MaximaalRunT::tabellenGeladen() const
{
    return t.MaatschappijRegels && t.MaatschappijRegels->isGeladen();
}

bool MaximaalRunT::inGroep(const char *aHoofdCode) const
{
    return inGroep(aHoofdCode, id);
}

bool MaximaalRunT::inGroep(const char *aHoofdCode, int anId) const
{
    return t.productDb().inGroep(QString::fromLatin1(aHoofdCode), anId);
}

double MaximaalRunT::norm(int anId) const
{
    return NormWaarde::Lees(t.productDb(), anId);
}

bool MaximaalRunT::energiebesparend() const
{
    return t.EnergieBesparendeVoorzieningen > 0;
}

double MaximaalRunT::nhgKostengrens() const
{
    // Above the ordinary limit NHG lends only the money the measures cost.
    return NormWaarde::NHGKostengrensMetEnergie(t.productDb(), t.EnergieBesparendeVoorzieningen);
}

QString MaximaalRunT::amt(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

bool MaximaalRunT::naAOW(bool aPartner) const
{
    const TDateTime peildatum = t.Peildatum > 0 ? t.Peildatum : t.Ingangsdatum;
    return AOWCalculationObjectT::isAOWGerechtigd(
        ::Geboortedatum(aPartner ? t.GeboortedatumPartner : t.GeboortedatumClient), ::Peildatum(peildatum));
}

double MaximaalRunT::woningwaarde()
{
    return BepaalWoningwaarde(t.SoortTransactie, t.getRegelTabellen(), id,
                              t.Verbouwingskosten + t.Meerwerk + t.VolumeMeerwerk, t.Renteverlies,
                              t.AfkoopErfpachtcanon, t.Marktwaarde, t.Koopsom);
}

// ---- The run ---------------------------------------------------------------------------------

std::uint8_t MaximaalRunT::voerUit()
{
    // 1.
    t.Kapitaalrente = BlackboxMaximaalT::getKapitaalrente(true);
    t.ArrangementCode = arrangement;
    // 2.
    if (const std::optional<std::uint8_t> bewaard = t.ResultaatUitCache(id, arrangement)) {
        t.getSelectiecriteriaHTML(arrangement, berekening);
        return *bewaard;
    }
    // 3. and 5.
    t.StartBerekening();
    t.ToetsActief = true;
    box3 = t.HypotheekBox3;
    // 4.
    t.KenmerkInkomenVerloopClient = BlackboxMaximaalT::getInkomenVerloopKenmerk(t.InkomenVerloopClient);
    t.KenmerkInkomenVerloopPartner =
        t.MetPartner ? BlackboxMaximaalT::getInkomenVerloopKenmerk(t.InkomenVerloopPartner) : 0;
    // 6.
    status = kRunNietVanToepassing;
    std::uint8_t fictief = status;
    if (t.BerekenFictieveMaatschappij(id, fictief)) {
        t.Status = t.ToetsUitkomst = fictief;
        return fictief;
    }

    const EindeT einde = kern();
    if (einde == EindeT::Binnen || einde == EindeT::Normaal)
        binnenEinde();
    eindStap();
    if (einde == EindeT::Normaal || einde == EindeT::ZonderTabellen)
        t.BewaarResultaat(id, arrangement);
    // The run derives some input fields itself (the loan against the market
    // value, the market value of a new build, NHG for lender 0): the result
    // belongs to the input as the run leaves it, so an unchanged case is
    // answered from the cache next time.
    t.fVorigeInvoer = std::make_unique<MaximaalInvoerT>(t.invoer());
    return status;
}

MaximaalRunT::EindeT MaximaalRunT::kern()
{
    if (!start())
        return EindeT::Stop;
    inkomens();
    // 19.
    if (!t.NHG) {
        const std::uint8_t specifiek = t.ToetsMaatschappijSpecifiek(*mij);
        if (specifiek != kRunNietVanToepassing) {
            status = specifiek;
            return EindeT::Stop;
        }
    }
    if (!nhgMaximumStap())
        return EindeT::Stop;
    const EindeT naOnderpand = onderpand();
    if (naOnderpand != EindeT::Normaal)
        return naOnderpand;
    renteStap();
    inkomenstoets();
    return keuze();
}

bool MaximaalRunT::start()
{
    // 7.
    nhgGevraagd = t.NHG;
    if (id == 0)
        t.NHG = true;
    t.RenteOpslagBerekend = false;
    t.RenteOpslagTeksten.reset();
    t.RenteOpslag = 0;
    t.RenteNieuwLeningdeel = 0;
    t.RenteUitRentetool = false;
    // 8.
    int regelId = id;
    if (t.NHG) {
        fRecord = t.productDb().maatschappij(id);
        regelId = t.NHGNormToets ? kNormtabellenNHG : 0;
    }
    // 9.
    if (regelId != t.MaatschappijId) {
        t.MaatschappijId = regelId;
        t.LaadRegels();
        if (!tabellenGeladen()) {
            t.StatusTekst = QStringLiteral("Geen validatie aanwezig");
            t.MaxHypotheek = 0;
            return false;
        }
    }
    // 10.
    if (!t.NHG) {
        fRecord = t.Maatschappij;
    } else if (t.MaatschappijRegels) {
        t.MaatschappijRegels->setWaarde(kRegelNHGGrens, t.NHGNormToets ? kNHGNormToetsGrensRegel : nhgKostengrens());
    }
    if (!fRecord) {
        // The lender has no record (or it cannot be read): the run goes on
        // with an empty one of that id, so its texts still show.
        fLeegRecord.GUID = id;
        mij = &fLeegRecord;
    } else {
        mij = fRecord.get();
    }
    // 11. and 13.
    maximaal_uitleg::Kop(*this);
    // 12.
    if (!t.WerkelijkeRente) {
        t.WoningwaardeGebruikt = woningwaarde();
        if (t.SoortTransactie == 1)
            t.Marktwaarde = t.WoningwaardeGebruikt;
        t.PercentageMarktwaarde = t.WoningwaardeGebruikt >= 1 && t.Hypotheekbedrag > 0
                                      ? t.Hypotheekbedrag / t.WoningwaardeGebruikt * 100
                                      : 100;
    }
    // 14.
    if (VoerControlesUit(*this, 1, 1))
        return false;
    t.getSelectiecriteriaHTML(arrangement, berekening);
    if (VoerControlesUit(*this, 2, 2))
        return false;
    t.AftrekInkomenClient = t.Erfpachtcanon;
    t.LooptijdJarenToets = t.LooptijdJaren;
    return !VoerControlesUit(*this, 3, 12);
}

void MaximaalRunT::inkomens()
{
    // 15.
    QStringList rijenClient;
    QStringList rijenPartner;
    toetsinkomenClient = toetsinkomenVan(false, &rijenClient);
    toetsinkomenPartner = toetsinkomenVan(true, &rijenPartner);
    // 16.
    if (t.NHG) {
        telClient = maximaal_uitleg::RedenenClient(*this).isEmpty();
        telPartner = maximaal_uitleg::RedenenPartner(*this).isEmpty();
        if (!telClient)
            toetsinkomenClient = 0;
        if (!telPartner)
            toetsinkomenPartner = 0;
    }
    // 17.
    // Partner alimony paid comes off the test income.
    inkomenWoonquoteClient = toetsinkomenClient - t.AlimentatieClient;
    if (!t.MetPartner)
        toetsinkomenPartner = 0;
    maximaal_uitleg::Inkomen(*this, rijenClient, rijenPartner);
    // 18.
    t.getLastenVerplichtingen(lastenClient, lastenPartner);
    if (ConstantenT::IsINGMij(id))
        lastenClient += t.getBKRSoort2Totaal();
    lastenPerJaar = (t.MaandlastOverigClient + t.MaandlastOverigPartner) * 12 + lastenClient + lastenPartner;
}

double MaximaalRunT::toetsinkomenVan(bool aPartner, QStringList *aRijen)
{
    // A copy: the test income writes into the income object, and it is
    // input that the next run compares.
    InkomenT inkomen = aPartner ? t.InkomenPartner : t.InkomenClient;
    const int leeftijdAnder = aPartner ? t.getLeeftijdClient() : t.getLeeftijdPartner();
    return inkomen.BerekenToetsinkomen(t.getRegelTabellen(), id, leeftijdAnder, aRijen, t.Ingangsdatum,
                                       aPartner || t.MetPartner,
                                       aPartner ? t.KortingsjarenAOWPartner : t.KortingsjarenAOWClient, !aPartner,
                                       naAOW(aPartner));
}

bool MaximaalRunT::nhgMaximumStap()
{
    // 20.
    nhgGrens = tabelBedrag(kRegelNHGGrens);
    nhgMaximum = 0;
    if (!t.NHG || !nhgGevraagd)
        return true;
    const std::uint8_t soort = t.SoortTransactie;
    auto kostengrensBestaand = [this, soort] {
        return t.BerekenNHGKostengrens(soort, false, nhgMarktwaardegrens, t.Koopsom, t.MarktwaardeVoorVerbouwing,
                                       t.Verbouwingskosten, t.BedragAfkoopErfpacht, t.Kosten, t.HuidigeHypotheek, 0,
                                       t.BedragAfkoopExPartner, t.OverdrachtsbelastingAanvullend,
                                       t.EnergieBesparendeVoorzieningen, t.Marktwaarde);
    };
    if (soort == 1) {
        nhgMaximum = t.BerekenNHGKostengrens(soort, false, nhgMarktwaardegrens, t.Koopsom, t.WoningwaardeGebruikt,
                                             t.Meerwerk + t.VolumeMeerwerk, t.BedragAfkoopErfpacht, 0, 0, t.Restschuld,
                                             0, 0, t.EnergieBesparendeVoorzieningen, t.Marktwaarde);
    } else if (soort == 2) {
        nhgMaximum = t.BerekenNHGKostengrens(soort, t.KoopsomKostenKoper, nhgMarktwaardegrens, t.Koopsom, t.Marktwaarde,
                                             t.Verbouwingskosten, t.BedragAfkoopErfpacht, 0, 0, t.Restschuld, 0, 0,
                                             t.EnergieBesparendeVoorzieningen, t.Marktwaarde);
    } else if (soort == 3 || soort == 6) {
        nhgMaximum = kostengrensBestaand();
    }
    if (soort == 1 || soort == 2) {
        nhgMaximum -= t.Starterslening;
        nhgMarktwaardegrens -= t.Starterslening;
    }
    nhgMaximum = std::round(nhgMaximum);
    // 21.
    if (soort == 4 || soort == 5 || soort == 7) {
        if (t.HuidigeHypotheek <= t.MarktwaardeVoorVerbouwing)
            nhgMaximum = std::round(kostengrensBestaand());
        else if (VoerControlesUit(*this, 13, 13))
            return false;
    }
    // 22.
    nhgGrens = t.NHGNormToets ? kNHGNormToetsGrens : nhgKostengrens();
    if (isBestaandeBouwSoort(soort) && t.BedragAfkoopErfpacht == 0 && !t.AfkoopExPartner &&
        t.OverdrachtsbelastingAanvullend == 0 && !t.NHGNormToets)
        nhgGrens = energiebesparend() ? nhgKostengrens() : norm(NormWaarde::KostengrensNHGKostenKoper);
    // 23. The cost limit bounds what is borrowed under the guarantee (the
    // starter loan with it), not what the home costs: a home whose costs
    // with the surcharge run above the limit still takes a loan within it.
    const double r = t.Restschuld;
    // The loan is refused, not the household: a maximum of the costs above
    // the cost limit only caps what NHG guarantees (step 24).
    const bool overschreden = t.Hypotheekbedrag + t.Starterslening - r > nhgGrens ||
                              t.Hypotheekbedrag - r > std::min(nhgMaximum, nhgGrens) ||
                              t.Hypotheekbedrag - r > nhgMarktwaardegrens;
    if (overschreden) {
        const std::uint8_t nhgStatus = t.ToetsNHGNorm(nhgMaximum, nhgMarktwaardegrens, r);
        if (nhgStatus != 0) {
            status = nhgStatus;
            if (soort != 1 && soort != 2) {
                t.MaxHypotheek = nhgMaximum;
                t.StatusTekst = QStringLiteral("NHG-norm overschreden");
            } else if (nhgMaximum > nhgGrens) {
                t.MaxHypotheek = nhgGrens;
                t.StatusTekst = QStringLiteral("Max.waarde onderpand overschreden");
            } else if (nhgMarktwaardegrens + r >= nhgMaximum || nhgMarktwaardegrens <= 0) {
                t.MaxHypotheek = nhgMaximum;
                t.StatusTekst = QStringLiteral("NHG-norm overschreden");
            } else {
                t.MaxHypotheek = nhgMarktwaardegrens + r;
                t.StatusTekst = r > 0 ? QStringLiteral("Marktwaarde-norm overschreden (excl. restschuld)")
                                      : QStringLiteral("Marktwaarde-norm overschreden");
            }
            return false;
        }
    }
    // 24.
    nhgMaximum = std::min(nhgMaximum, nhgGrens + r - t.Starterslening);
    if (nhgMarktwaardegrens + r < nhgMaximum && nhgMarktwaardegrens > 0)
        nhgMaximum = nhgMarktwaardegrens + r;
    if (VoerControlesUit(*this, 14, 16))
        return false;
    if (t.Koopsom == 0 && t.Marktwaarde == 0)
        nhgMaximum = nhgGrens;
    return true;
}

MaximaalRunT::EindeT MaximaalRunT::onderpand()
{
    // 25.
    if (VoerControlesUit(*this, 17, 19))
        return EindeT::Stop;
    // 26.
    uitvoeringswaarde = t.Executiewaarde;
    if (!tabellenGeladen()) {
        status = kRunNietVanToepassing;
        return EindeT::ZonderTabellen;
    }
    const std::uint8_t soort = t.SoortTransactie;
    if (tabelHeeft(kRegelPercentageEW)) {
        if (uitvoeringswaarde <= 0) {
            t.MaxHypotheekOnderpand = 0;
        } else {
            const double extra = t.AOVKoopsomMeegefinancierd ? tabelBedrag(kRegelExtraAOV) : 0.0;
            if (soort != 1 && tabelHeeft(kRegelEWVanMarktwaarde))
                uitvoeringswaarde = tabelBedrag(kRegelEWVanMarktwaarde) * (t.Marktwaarde + t.Verbouwingskosten) / 100;
            else if (soort == 1)
                uitvoeringswaarde = t.BerekenExecutiewaardeMaatschappij(t.MaatschappijId, false);
            if (t.ExecutiewaardeBekend && (soort != 1 || t.TaxatieRapportAanwezig))
                uitvoeringswaarde = t.Executiewaarde;
            const double percentage = (tabelBedrag(kRegelPercentageEW) + extra) / 100;
            t.MaxHypotheekOnderpand = percentage * uitvoeringswaarde;
            if (!t.NHG) {
                VoerControlesUit(*this, 20, 22);
                if (IsEenVan(id, {ConstantenT::Mij200, ConstantenT::MijBLG, ConstantenT::Mij201})) {
                    if (t.Hypotheekbedrag <= uitvoeringswaarde) {
                        const bool oud = t.getLeeftijdClient() >= 61 || (t.MetPartner && t.getLeeftijdPartner() >= 61);
                        t.MaxHypotheekOnderpand = oud ? uitvoeringswaarde : percentage * uitvoeringswaarde;
                    } else if (VoerControlesUit(*this, 23, 23)) {
                        return EindeT::Stop;
                    }
                }
            }
        }
    } else {
        // 27.
        t.MaxHypotheekOnderpand = 0;
        if (!t.NHG) {
            if (ConstantenT::IsMarktwaarde85Mij(id) || id == 402)
                t.MaxHypotheekOnderpand = t.WoningwaardeGebruikt * 0.85;
            else if (id == 404)
                t.MaxHypotheekOnderpand = t.WoningwaardeGebruikt * 0.8;
            else if (id == 405)
                t.MaxHypotheekOnderpand = t.WoningwaardeGebruikt * 0.9;
        }
    }
    // 28.
    if (t.ExecutiewaardeBekend && soort != 1)
        t.ExecutiewaardeGebruikt = t.Executiewaarde;
    else if (soort == 1 && t.ExecutiewaardeBekend && t.TaxatieRapportAanwezig)
        uitvoeringswaarde = t.Executiewaarde;
    else
        t.ExecutiewaardeGebruikt = uitvoeringswaarde;
    if (VoerControlesUit(*this, 24, 24))
        return EindeT::Stop;
    return EindeT::Normaal;
}

void MaximaalRunT::renteStap()
{
    // The band of the loan-to-value the construction shows (the whole loan
    // against the value the lender counts), for every lender alike.
    const auto [percentageEW, percentageMW] = t.RenteBand();
    // The lender's rate where the construction takes it: ING's from its rate
    // service when that is in use and answers (its answer holds the
    // surcharges the service knows, which the surcharge rules then leave
    // out), else the sheet's, which bears every surcharge. So the rates are
    // asked before the surcharges are set.
    bool uitRentetool = false;
    const double renteMaatschappij =
        t.LenerRente(*mij, t.ToetsRVPMaanden, 0, percentageEW, percentageMW, &uitRentetool);
    t.RenteIngangsdatum = mij->RenteIngangsdatum;
    const double renteMaatschappij2 = t.LenerRente(*mij, t.ToetsRVPMaanden, 1, percentageEW, percentageMW);
    t.RenteIngangsdatum2 = mij->RenteIngangsdatum;
    t.RenteUitRentetool = uitRentetool;
    // 29.
    t.RenteOpslag = 0;
    if (!t.ToetsrenteVast)
        t.RenteOpslag = t.BepaalRenteKortingen(*mij, toetsinkomenPartner, toetsinkomenClient, uitvoeringswaarde);
    const double opslag =
        !t.WerkelijkeRente && t.Hypotheekbedrag != 0 && t.WoningwaardeGebruikt > 0 ? t.RenteOpslag : 0.0;
    // A surcharge moves a rate, never a code for a missing rate.
    auto metOpslag = [opslag](double aRente) { return aRente > 0 ? aRente + opslag : aRente; };
    t.RenteMaatschappij = metOpslag(renteMaatschappij);
    t.RenteMaatschappij2 = metOpslag(renteMaatschappij2);
    // The test's stand-in part bears every surcharge whatever the amount, and
    // so does the construction's part: where the shown rate leaves them out,
    // the part's rate is kept beside it.
    t.RenteNieuwLeningdeel = t.RenteMaatschappij > 0 && t.RenteOpslag != opslag
                                 ? t.RenteMaatschappij - opslag + t.RenteOpslag
                                 : 0.0;
    // A lender of its own (not the general rules) that lacks the rate.
    if (id > 0 && fRecord && (t.RenteMaatschappij == -1 || t.RenteMaatschappij == -2))
        renteCode = t.RenteMaatschappij;
}

void MaximaalRunT::inkomenstoets()
{
    // 30. The income objects keep no alimony paid: the alimony the ratio
    // counts goes to the 2015 test, with the child alimony above the
    // lender's allowance per child.
    double alimentatieClient = t.AlimentatieClient;
    double alimentatiePartner = t.AlimentatiePartner;
    const double perKind = tabelBedrag(kRegelKinderalimentatie);
    if (tabelHeeft(kRegelKinderalimentatie) && perKind > 0) {
        auto boven = [perKind](double aAlimentatie, int aKinderen) {
            return aKinderen >= 1 && aAlimentatie > 0 ? std::max(aAlimentatie - perKind, 0.0) * aKinderen : 0.0;
        };
        alimentatieClient += boven(t.AlimentatieKinderenClient, t.AantalKinderenAlimentatieClient);
        alimentatiePartner += boven(t.AlimentatieKinderenPartner, t.AantalKinderenAlimentatiePartner);
    }
    // 31.
    const bool aowClient = naAOW(false);
    const bool aowPartner = naAOW(true);
    if (telClient)
        toetsinkomenClient = toetsinkomenVan(false, nullptr);
    if (telPartner && t.MetPartner)
        toetsinkomenPartner = toetsinkomenVan(true, nullptr);
    AdminkostenInToetsT adminkosten;
    if (!t.NHG && mij->Adminkosten > 0) {
        if (toetsinkomenPartner == 0 || toetsinkomenClient > toetsinkomenPartner)
            adminkosten.client = mij->Adminkosten * 12;
        else
            adminkosten.partner = mij->Adminkosten * 12;
        toetsinkomenClient -= adminkosten.client;
        toetsinkomenPartner -= adminkosten.partner;
    }
    // 32.
    if (!t.NHGNormToets) {
        const double w = woningwaarde();
        t.MaxHypotheekMarktwaarde = t.MaximumOpMarktwaarde(w);
        t.WoningwaardeGebruikt = w;
    }
    // 33.
    QStringList regels;
    r = t.Maximaaltoets2015(*mij, aowClient, t.RenteOpslag, toetsinkomenClient, toetsinkomenPartner,
                            alimentatieClient, alimentatiePartner, aowPartner, t.Erfpachtcanon, lastenClient,
                            lastenPartner, t.EDRMaandlast, regels, [this](double anInkomenWoonquote) {
                                energie = energieVrijstelling(anInkomenWoonquote);
                                return energie.bedrag;
                            },
                            adminkosten);
    // The maximum is that of the whole mortgage: for an increase or a
    // second mortgage the parts that stay are in it already (step 13 of the
    // 2015 test), so the current debt is never added on top; the room is
    // this maximum less the current debt and the new money.
    // 36., here: the amounts outside the financing cost belong to the
    // maximum the figures below report and to the one the reduced-income
    // check of step 35 weighs the loan against. The energy line names the
    // maximum on income with the single person's amount in it, the figure
    // the results table shows; the single's own line stays above it.
    const QString alleenstaandenUitleg = alleenstaandenBedrag(regels);
    energieUitleg();
    if (!alleenstaandenUitleg.isEmpty())
        t.Uitleg.prepend(alleenstaandenUitleg);
    // 34.
    r->MaxHypotheekMarktwaarde = t.NHG ? std::min(t.MaxHypotheekMarktwaarde, nhgMaximum) : t.MaxHypotheekMarktwaarde;
    r->MaxHypotheekMarktwaardeInclRestschuld = r->MaxHypotheekMarktwaarde + t.Restschuld;
    t.MaxHypotheekMarktwaardeInclRestschuld = r->MaxHypotheekMarktwaardeInclRestschuld;
    r->MaxHypotheekNHG = nhgMaximum;
    t.ToetsinkomenTotaal = r->InkomenWoonquote;
    t.WoonquoteGebruikt = r->WoonquoteGebruikt;
    t.ResterendeWoonlast = r->ResterendeWoonlast;
    // The lender's rate stays the rate of the loan part (step 29), for ING
    // as for every lender: the test rate is reported beside it. Putting the
    // test rate in its place showed an increase's weighted rate, or the
    // capital rate of a short period, as the new part's rate, another
    // figure than the construction's for the same part.
    t.Uitleg << regels;
    toetsrente = r->Toetsrente;
    t.Toetsrente = r->Toetsrente;
    // The 2015 test computes with the capital rate when the lender has no
    // rate; the lender's code for that (-1 no such fixed-rate period, -2 no
    // rate for the loan-to-value) is what the end of the run tests.
    if (renteCode < 0)
        toetsrente = renteCode;
    // 35.
    if ((t.Koopsom != 0 || t.Marktwaarde != 0) && t.Hypotheekbedrag > 0) {
        if (t.Hypotheekbedrag > r->MaxHypotheek || r->MaxHypotheek <= 0) {
            t.VerminderdInkomenGeenBezwaar = true;
        } else {
            QStringList daling;
            t.ToetsVerminderdInkomen(*mij, daling, r->ResterendeWoonlast);
            if (!t.VerminderdInkomenGeenBezwaar)
                t.Uitleg << daling;
        }
    } else {
        t.VerminderdInkomenGeenBezwaar = true;
    }
    // 37.
    status = kRunGoed;
    if (!t.NHG && !mijJa(kRegelEigenMaximum)) {
        t.Toetsrente = r->Toetsrente2;
        t.Toetsrente2 = r->Toetsrente2;
        t.MaxHypotheek = r->MaxHypotheek;
        t.MaxHypotheekInkomen = r->MaxHypotheekInkomen;
        t.MaxHypotheekInkomenNorm = r->MaxHypotheekInkomenNorm;
        if (!IsEenVan(t.Status, {0, 8, 9, 14, 15, 22, 24}))
            t.ToetsUitkomst = 0;
        status = t.ToetsUitkomst;
    }
    // 38.
    gekozen = r->MaxHypotheek;
    if (r->MaxHypotheekMarktwaarde < gekozen && r->MaxHypotheekMarktwaarde > 0)
        gekozen = r->MaxHypotheekMarktwaarde;
}

MaximaalRunT::EnergieVrijstellingUitkomstT MaximaalRunT::energieVrijstelling(double anInkomenWoonquote) const
{
    // The 2026 rule: an amount for the home's energy label and, for an
    // existing home, the financed energy-saving measures up to the amount of
    // its label stay outside the income test, with or without NHG. The input
    // field is never changed: the run caps its own copy.
    EnergieVrijstellingUitkomstT uit;
    const std::optional<MaximaalProductDbT::EnergieVrijstellingT> rij =
        t.productDb().energieVrijstelling(t.Energielabel);
    if (!rij)
        return uit;
    const double inkomensgrens = norm(NormWaarde::InkomensgrensEnergie);
    if (inkomensgrens > 0 && anInkomenWoonquote < inkomensgrens)
        return uit;
    const bool bestaand = t.SoortTransactie != 1;
    uit.omschrijving = rij->omschrijving;
    uit.voorzieningen = bestaand ? std::clamp(t.EnergieBesparendeVoorzieningen, 0.0, rij->maxVoorzieningen) : 0.0;
    // The one computation of the amount, shared with the minimum income of
    // the scenario rows.
    uit.bedrag = t.productDb().energieBuitenToets(t.Energielabel, bestaand, t.EnergieBesparendeVoorzieningen);
    return uit;
}

void MaximaalRunT::energieUitleg()
{
    // The income test already counted the amount (its "Bij:" line and the
    // maximum); this line at the top says where it comes from.
    if (r->EnergieBuitenToets <= 0)
        return;
    const double inkomensgrens = norm(NormWaarde::InkomensgrensEnergie);
    QString regel =
        QStringLiteral("<hr/>Vanwege energielabel ") + energie.omschrijving + QStringLiteral(" van de woning");
    if (energie.voorzieningen > 0)
        regel += QStringLiteral(" en de energiebesparende voorzieningen (") + amt(energie.voorzieningen) +
                 QStringLiteral(")");
    if (inkomensgrens > 0)
        regel += QStringLiteral(", en een gezamenlijk inkomen hoger dan ") + amt(inkomensgrens) + QStringLiteral(",");
    regel += QStringLiteral(" is een bedrag van ") + amt(r->EnergieBuitenToets) +
             QStringLiteral(" buiten beschouwing van de toets gehouden.") + QStringLiteral("<br/>");
    regel += kEnergieToelichting + amt(r->MaxHypotheekInkomenNorm) + QStringLiteral(".<br/><br/>");
    t.Uitleg.prepend(regel);
}

QString MaximaalRunT::alleenstaandenBedrag(QStringList &aRegels)
{
    // A single consumer's loan of the law's amount stays outside the
    // financing cost. The room that decides is the one before the loan: a
    // loan above the plain maximum leaves none after its own cost, and that
    // is just the loan the amount is for.
    const bool aow = naAOW(false);
    // The test income after the partner alimony paid, as the ratio read it.
    const double inkomen = toetsinkomenClient - t.AlimentatieClient;
    const double bedrag = AlleenstaandenBedragInToets(t.Alleenstaand && !t.MetPartner, r->MaximaleWoonlastNaAftrek,
                                                      inkomen, aow);
    if (bedrag <= 0)
        return QString();
    r->MaxHypotheekInkomenNorm += bedrag;
    r->MaxHypotheek += bedrag;
    // Its cost at the test's rate and term is room the loan may take, as the
    // 2015 test does for the energy amount.
    double last = 0;
    if (r->ContanteWaardeToets > 0) {
        last = bedrag / r->ContanteWaardeToets * 12;
        r->ResterendeWoonlast += last;
    }
    // The verdict of the income test follows the room after the amount: a
    // loan that fits with it is no "niet mogelijk".
    BlackboxMaximaalT::ZetWoonlastOordeel(
        aRegels, r->ResterendeWoonlast,
        QStringLiteral("Bij: alleenstaandenbedrag ") + FormatBedragKaal(bedrag, true) +
            QStringLiteral(" buiten de toets, woonlast van ") + FormatBedragKaal(last, true) + QStringLiteral("<br/>"));
    return AlleenstaandenUitleg(inkomen, aow);
}

MaximaalRunT::EindeT MaximaalRunT::keuze()
{
    // 39.
    if (VoerControlesUit(*this, 25, 28))
        return EindeT::Binnen;
    // 40.
    if (t.NHG && gekozen == r->MaxHypotheekNHG) {
        maximaal_uitleg::NHG(*this);
        return EindeT::Binnen;
    }
    if (gekozen == r->MaxHypotheekInkomenNorm)
        VoerControlesUit(*this, 29, 29);
    if (gekozen == t.MaxHypotheekOnderpand) {
        if (ConstantenT::IsMarktwaarde85Mij(t.MaatschappijId) || t.MaatschappijId == 402)
            return EindeT::Binnen;
        if (t.MaxHypotheekOnderpand < t.Hypotheekbedrag && t.MaxHypotheekOnderpand > 0) {
            if (VoerControlesUit(*this, 30, 30))
                return EindeT::Binnen;
        } else {
            terugval.clear();
        }
    }
    if (VoerControlesUit(*this, 31, 35))
        return EindeT::Binnen;
    return EindeT::Normaal;
}

void MaximaalRunT::binnenEinde()
{
    // I.1
    if (status == kRunGoed && !t.VerminderdInkomenGeenBezwaar) {
        status = kRunVerminderdInkomen;
        terugval = QStringLiteral("Pas op, verminderd inkomen");
    }
    // I.2
    if (status == kRunGoed) {
        status = t.ToetsOfferteGeldigheid(terugval, *mij);
        if (t.StatusTekst.isEmpty())
            t.StatusTekst = terugval;
    }
    // I.3
    t.MaxHypotheek = gekozen;
    t.MaxHypotheekScenario = gekozen;
    if (r) {
        t.MaxHypotheekInkomenNorm = r->MaxHypotheekInkomenNorm;
        t.MaxHypotheekInkomen = r->MaxHypotheekInkomenNorm;
        t.MaximaleWoonlast = r->MaximaleWoonlast;
        t.MaximaleWoonlastNaAftrek = r->MaximaleWoonlastNaAftrek;
    }
}

void MaximaalRunT::eindStap()
{
    RegelTabellenT *regels = t.getRegelTabellen();
    // E.1
    if (t.VerplichteRisicodekking <= 0 && uitvoeringswaarde > 0 && regels) {
        VerplichteDekkingInvoerT dekking;
        dekking.MaatschappijID = id;
        dekking.Leeftijd = t.getLeeftijdClient();
        dekking.LeeftijdAnder = t.getLeeftijdPartner();
        dekking.NHGStortingen = t.NHGStortingMeeFin + t.NHGStortingEigenGeld;
        dekking.Nieuwbouw = t.SoortTransactie == 1;
        dekking.TweeAanvragers = t.MetPartner;
        dekking.NHG = t.NHG;
        dekking.Hypotheek = t.Hypotheekbedrag + t.Starterslening;
        dekking.AfkoopErfpacht = t.AfkoopErfpachtcanon;
        dekking.Verbouwing = t.Verbouwingskosten;
        dekking.Meerwerk = t.Meerwerk + t.VolumeMeerwerk;
        dekking.MarktwaardeHuidig = t.MarktwaardeVoorVerbouwing;
        dekking.Marktwaarde = t.Marktwaarde;
        t.VerplichteRisicodekking = std::max(BerekenVerplichteRisicodekking(*regels, dekking), 0.0);
    }
    // E.2
    if (t.MaxAflossingsvrij <= 0 && regels) {
        AflossingsvrijVraagT vraag;
        vraag.metMelding = t.NHG;
        vraag.aankoop = t.SoortTransactie == 1;
        vraag.plafond = berekening ? oudRegimeSaldo : 0.0;
        vraag.bestaandAflossingsvrij = t.BestaandeVoorzieningen;
        vraag.marktwaarde = uitvoeringswaarde;
        vraag.maatschappijId = id;
        vraag.meerwerk = t.AfkoopErfpachtcanon;
        vraag.waardeA = t.Verbouwingskosten + t.Meerwerk + t.VolumeMeerwerk;
        vraag.waardeB = t.MarktwaardeVoorVerbouwing;
        vraag.hypotheekbedrag = t.Hypotheekbedrag;
        const AflossingsvrijUitkomstT uit = BepaalMaximaalAflossingsvrij(vraag, *regels);
        if (uit.aandeelGezet)
            t.AflossingsvrijAandeel = uit.aandeel;
        t.MaxAflossingsvrij = uit.bedrag;
    }
    t.MaxAflossingsvrij = BeperkTotHelft(t.WoningwaardeGebruikt, t.MaxAflossingsvrij);
    // E.3
    t.ToetsUitkomst = status;
    t.Status = status;
    if (t.StatusTekst.isEmpty())
        t.StatusTekst = terugval;
    // E.4
    if (t.NHG) {
        if (!t.NHGNormToets)
            t.MaxHypotheek = std::min(t.MaxHypotheek, nhgKostengrens());
        if (isBestaandeBouwSoort(t.SoortTransactie) && !t.AfkoopExPartner && t.BedragAfkoopErfpacht == 0 &&
            t.OverdrachtsbelastingAanvullend == 0)
            t.MaxHypotheek = std::min(t.MaxHypotheek, energiebesparend()
                                                          ? nhgKostengrens()
                                                          : norm(NormWaarde::KostengrensNHGKostenKoper));
    }
    // E.5
    t.MaxHypotheek = std::max(t.MaxHypotheek, 0.0);
    t.Toetsrente = std::max(t.Toetsrente, 0.0);
    if (t.MaximaleWoonlast == 0)
        t.MaximaleWoonlast = t.ResterendeWoonlast;
    if (t.MaximaleWoonlastNaAftrek == 0)
        t.MaximaleWoonlastNaAftrek = t.ResterendeWoonlast;
}
