#include "pages/results/incomeplanning/PeriodeHandlers.h"

#include "analysis/factory/KindFeiten.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationUtils.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/objects/InflatieCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomensvorming.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace {

// A chosen year of a year list; 0 when none (or no number) is chosen.
int gekozenJaar(const StringControlAdapterT *aLijst)
{
    if (!aLijst)
        return 0;
    bool ok = false;
    const int jaar = aLijst->GetText().trimmed().toInt(&ok);
    return ok ? jaar : 0;
}

double periodeWaarde(const FloatControlAdapterT *anAdapter)
{
    return anAdapter && !anAdapter->IsEmpty() ? anAdapter->GetValue() : 0.0;
}

// The present value of an amount k years ahead at a yearly yield.
double contanteWaarde(double aBedrag, double aRendement, int k)
{
    return aBedrag / std::pow(1.0 + aRendement / 1200.0, 12.0 * k);
}

// Terms a year of a deposit term (month, quarter, half year, year).
int termijnenPerJaar(int aTermijn)
{
    switch (aTermijn) {
    case termijnMaand:
        return 12;
    case termijnKwartaal:
        return 4;
    case termijnHalfJaar:
        return 2;
    case termijnJaar:
        return 1;
    default:
        return 0;
    }
}

constexpr int kSpaarBronSpaarrekening = 1;

} // namespace

// --- one period ------------------------------------------------------------------

periodeHandlerT::periodeHandlerT(int anIndex, AllePeriodenHandlerT &anEigenaar, PeriodeAdaptersT anAdapters)
    : fIndex(anIndex), fEigenaar(anEigenaar), fA(anAdapters)
{
    fEigenaar.zetPeriode(anIndex, this);
}

bool periodeHandlerT::IsActief() const { return fA.aan && !fA.aan->IsEmpty() && fA.aan->GetValue(); }

void periodeHandlerT::ZetActiefStatus()
{
    const bool aan = IsActief();
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{fA.omschrijving, fA.beginJaar, fA.eindJaar,
                                                                       fA.gewenstOnder})
        if (a)
            a->SetEnabled(aan);
    if (!fA.volledig())
        return;
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             fA.gewenstBoven, fA.inkomensVerschilTekst, fA.beschikbaarVermogenTekst, fA.sparenBovenMaxTekst,
             fA.spaarVermogenTekst, fA.spaarBron, fA.overschotTekst, fA.inlegTekst, fA.tekortOverschotTekst})
        if (a)
            a->SetEnabled(aan);
    // The yield of the savings vehicle is asked once, in period 1.
    if (fA.rendement)
        fA.rendement->SetEnabled(aan && fIndex == 1);
}

void periodeHandlerT::VulJaarLijsten(const QString &aGrens, bool aStil)
{
    if (!fA.beginJaar || !fA.eindJaar)
        return;
    const QString vorigBegin = fA.beginJaar->GetText().trimmed();
    const QString vorigEind = fA.eindJaar->GetText().trimmed();
    if (!aStil)
        ZetActiefStatus();
    fA.beginJaar->ClearItems();
    fA.eindJaar->ClearItems();
    const int huidig = CurrentYear();
    const int laatste = huidig + fEigenaar.AantalJaren();
    int eerste = laatste + 1;
    if (fIndex == 1) {
        eerste = huidig + 1;
    } else {
        bool ok = false;
        const int grens = aGrens.trimmed().toInt(&ok);
        if (ok)
            eerste = grens + 1;
    }
    QStringList jaren;
    for (int jaar = eerste; jaar <= laatste; ++jaar) {
        jaren.append(QString::number(jaar));
        fA.beginJaar->AddItem(jaren.last());
        fA.eindJaar->AddItem(jaren.last());
    }
    fA.beginJaar->ItemsChanged();
    fA.eindJaar->ItemsChanged();
    if (fIndex > 1 && jaren.isEmpty()) {
        fA.beginJaar->Clear();
        fA.eindJaar->Clear();
        if (fA.aan)
            fA.aan->SetValue(false);
        return;
    }
    // What was shown comes back when the list still offers it.
    if (jaren.contains(vorigBegin))
        fA.beginJaar->SetText(vorigBegin);
    if (jaren.contains(vorigEind))
        fA.eindJaar->SetText(vorigEind);
    if (!IsActief() || jaren.isEmpty())
        return;
    if (!jaren.contains(fA.beginJaar->GetText().trimmed()))
        fA.beginJaar->SetText(jaren.first());
    // An end not chosen, or before the start, becomes the start year.
    if (fA.eindJaar->IsEmpty() || EindJaar() < BeginJaar())
        fA.eindJaar->SetText(fA.beginJaar->GetText());
}

void periodeHandlerT::CorrigeerInvoer()
{
    if (fA.gewenstBoven && fA.gewenstOnder && periodeWaarde(fA.gewenstBoven) < periodeWaarde(fA.gewenstOnder))
        fA.gewenstBoven->SetValue(periodeWaarde(fA.gewenstOnder));
    if (fA.beginJaar && fA.eindJaar && fA.eindJaar->GetText() < fA.beginJaar->GetText())
        fA.eindJaar->SetText(fA.beginJaar->GetText());
}

void periodeHandlerT::TransferPeriode(ScenarioInkomensVormingPeriodeDataT &aData, int aRichting)
{
    if (aRichting == 1 && fA.beginJaar && fA.eindJaar) {
        fA.beginJaar->ClearItems();
        fA.eindJaar->ClearItems();
        const int huidig = CurrentYear();
        for (int jaar = huidig + 1; jaar <= huidig + fEigenaar.AantalJaren(); ++jaar) {
            fA.beginJaar->AddItem(QString::number(jaar));
            fA.eindJaar->AddItem(QString::number(jaar));
        }
        fA.beginJaar->ItemsChanged();
        fA.eindJaar->ItemsChanged();
    }
    const auto richting = static_cast<std::uint8_t>(aRichting);
    auto transfer = [richting](SimpleDataControlAdapterT *anAdapter, DataSimpleFieldT &aField) {
        if (anAdapter)
            TransferAdapterValue(*anAdapter, aField, richting);
    };
    transfer(fA.aan, aData.Aan);
    transfer(fA.omschrijving, aData.Omschrijving);
    transfer(fA.beginJaar, aData.BeginJaar);
    transfer(fA.eindJaar, aData.EindJaar);
    transfer(fA.gewenstOnder, aData.GewenstOnderInkomen);
    if (!fA.volledig())
        return;
    transfer(fA.gewenstBoven, aData.GewenstBovenInkomen);
    transfer(fA.spaarBron, aData.SpaarBron);
    transfer(fA.rendement, aData.RendementSpaarBron);
    if (aRichting == 0) {
        aData.InlegSpaarBron.setValue(fInlegPerMaand);
        aData.OntspaarBedrag.setValue(fOntspaarBedrag);
        aData.InkomensVerschil.setValue(BerekenInkomensVerschil(fLatereInleg));
    }
}

void periodeHandlerT::SchrijfOntspaarResultaat(ScenarioInkomensVormingPeriodeDataT &aData) const
{
    aData.inlegSpaarBronVoorOntsparen.setValue(fInlegPerMaand);
    aData.benodigdKapitaalVoorOntsparen.setValue(
        const_cast<periodeHandlerT *>(this)->BerekenInkomensVerschil(fLatereInleg));
}

int periodeHandlerT::BeginJaar() const { return gekozenJaar(fA.beginJaar); }
int periodeHandlerT::EindJaar() const { return gekozenJaar(fA.eindJaar); }
double periodeHandlerT::Rendement() const { return periodeWaarde(fA.rendement); }

double periodeHandlerT::indexFactor(int anIndex) const
{
    if (fIndexatie != 1 || anIndex <= 0)
        return 1.0;
    const std::optional<double> p = fEigenaar.IndexatiePercentage(AddMonths(12 * anIndex, Today()));
    return p ? std::pow(1.0 + *p / 100.0, anIndex) : 1.0;
}

double periodeHandlerT::GewenstOnderInJaar(int anIndex) const
{
    return periodeWaarde(fA.gewenstOnder) * indexFactor(anIndex);
}

double periodeHandlerT::GewenstBovenInJaar(int anIndex) const
{
    return periodeWaarde(fA.gewenstBoven) * indexFactor(anIndex);
}

double periodeHandlerT::BerekenInkomensVerschil(double aLatereInleg)
{
    const CalculationResultsT *resultaten = fEigenaar.Resultaten;
    if (!resultaten)
        return 0.0;
    const int huidig = CurrentYear();
    const int s = (BeginJaar() ? BeginJaar() : huidig) - huidig;
    const int e = (EindJaar() ? EindJaar() : huidig) - huidig;
    const double y = Rendement();
    const int jaren = std::min(resultaten->getYearCount(), AllePeriodenHandlerT::kJaren);
    auto beschikbaar = [&](int i) {
        double netto = 0.0;
        if (i >= 0 && i < jaren) {
            const CalculationYearResultsT &jaar = resultaten->getYears(i);
            netto = jaar.getAmountForKinds({Categorie::Inkomen}, true, true) -
                    jaar.getAmountForKinds({Categorie::Uitgaven}, true, true);
        }
        const std::size_t index = static_cast<std::size_t>(std::clamp(i, 0, AllePeriodenHandlerT::kJaren - 1));
        return netto - 12.0 * aLatereInleg - fEigenaar.BelastingEffect[index] - fEigenaar.RenteEffect[index];
    };
    double verschil = 0.0;
    int k = 0;
    for (int i = s; i <= e; ++i) {
        ++k;
        const double gewenst = 12.0 * GewenstOnderInJaar(i);
        const double a = beschikbaar(i);
        if (gewenst > a)
            verschil += contanteWaarde(gewenst - a, y, k);
    }
    for (int j = 0; j < jaren; ++j)
        fEigenaar.BeschikbaarPerMaand[static_cast<std::size_t>(j)] = beschikbaar(j) / 12.0;
    return verschil;
}

double periodeHandlerT::SparenBovenMaximum() const
{
    const int huidig = CurrentYear();
    const int s = std::max(0, (BeginJaar() ? BeginJaar() : huidig) - huidig);
    const int e = std::min(AllePeriodenHandlerT::kJaren, (EindJaar() ? EindJaar() : huidig) - huidig);
    const double y = Rendement();
    double sparen = 0.0;
    int k = 0;
    // Only what lies above the maximum can be saved; an income between the
    // minimum and the maximum saves nothing (and takes nothing away).
    for (int i = s; i < e; ++i) {
        const double perMaand = fEigenaar.BeschikbaarPerMaand[static_cast<std::size_t>(i)];
        const double boven = GewenstBovenInJaar(i);
        if (perMaand > boven) {
            ++k;
            sparen += contanteWaarde(12.0 * (perMaand - boven), y, k);
        }
    }
    return sparen;
}

double periodeHandlerT::InlegVoorKapitaal(double aKapitaal) const
{
    const int n = std::max(1, 12 * ((BeginJaar() ? BeginJaar() : CurrentYear()) - CurrentYear()));
    const double r = Rendement();
    if (aKapitaal == 0.0)
        return 0.0;
    if (r == 0.0)
        return aKapitaal / n;
    double q = r / 12.0 / 100.0;
    if (q == 0.0)
        q = 1e-15;
    const double factor = (std::pow(1.0 + q, n) - 1.0) / q;
    return aKapitaal / factor / (1.0 - 0.0 / 100.0);
}

void periodeHandlerT::toon(CaptionControlAdapterT *aTekst, double aBedrag) const
{
    if (aTekst)
        aTekst->SetCaption(FormatBedragKaal(true, true, aBedrag));
}

void periodeHandlerT::toonStreep(CaptionControlAdapterT *aTekst) const
{
    if (aTekst)
        aTekst->SetCaption(QStringLiteral("-"));
}

double periodeHandlerT::BerekenPeriode(const QString &aGrens, bool aMetVermogen, double aLatereInleg,
                                       double anOverschot)
{
    fLatereInleg = aLatereInleg;
    fOverschotVorigePeriode = anOverschot;
    ZetActiefStatus();
    if (!IsActief()) {
        for (CaptionControlAdapterT *tekst :
             {fA.inkomensVerschilTekst, fA.beschikbaarVermogenTekst, fA.sparenBovenMaxTekst, fA.overschotTekst,
              fA.spaarVermogenTekst, fA.inlegTekst, fA.tekortOverschotTekst})
            toonStreep(tekst);
        return anOverschot;
    }
    VulJaarLijsten(aGrens, true);
    if (fA.spaarBron && fA.spaarBron->IsEmpty())
        fA.spaarBron->SetValue(kSpaarBronSpaarrekening);

    const double v = BerekenInkomensVerschil(aLatereInleg);
    toon(fA.inkomensVerschilTekst, v);
    const double s = SparenBovenMaximum();
    toon(fA.sparenBovenMaxTekst, s);
    toon(fA.tekortOverschotTekst, s - v);

    const int huidig = CurrentYear();
    const int startJaar = BeginJaar() ? BeginJaar() : huidig;
    auto waardeBijStart = [&](const SparenOntsparenItemDataT &aBron) {
        return fEigenaar.WaardeOpJaar(aBron.getSaldoJaar(), startJaar - aBron.getSaldoJaar(), &aBron,
                                      aBron.getPremie(), aBron.getTermijn(), aBron.Rendement.getValue(),
                                      aBron.getSaldo());
    };
    double beschikbaarVermogen = 0.0;
    SparenOntsparenArrayFieldT *bronnen = fEigenaar.Bronnen;
    if (aMetVermogen && bronnen)
        for (int b = 0; b < bronnen->getCount(); ++b) {
            const SparenOntsparenItemDataT &bron = bronnen->getItems(b);
            if (bron.OntspaarInfo.Actief.getValue())
                beschikbaarVermogen += waardeBijStart(bron) - bron.OntspaarInfo.PlafondOfBodem.getValue();
        }

    const double tekort = v - s;
    double opname = 0.0;
    if (tekort <= 0.0 || tekort < anOverschot)
        opname = 0.0;
    else if (tekort >= anOverschot + beschikbaarVermogen)
        opname = beschikbaarVermogen;
    else
        opname = tekort - anOverschot;

    // Drawn in list order, each source down to its floor. Nothing is put
    // back into a source when the floors leave less than nothing to draw.
    if (opname > 0.0 && bronnen) {
        double rest = opname;
        for (int b = 0; b < bronnen->getCount(); ++b) {
            SparenOntsparenItemDataT &bron = bronnen->getItems(b);
            if (!bron.OntspaarInfo.Actief.getValue())
                continue;
            const double w = waardeBijStart(bron);
            const double m = bron.OntspaarInfo.PlafondOfBodem.getValue();
            if (w - m > rest) {
                bron.setSaldo(w - rest, startJaar);
                rest = 0.0;
            } else {
                bron.setSaldo(m, startJaar);
                rest -= w - m;
            }
        }
    }

    toon(fA.beschikbaarVermogenTekst, opname);
    toon(fA.overschotTekst, anOverschot);
    const double teSparen = v - s - opname - anOverschot;
    double uit = 0.0;
    if (teSparen >= 0.0) {
        toon(fA.spaarVermogenTekst, teSparen);
    } else {
        toon(fA.spaarVermogenTekst, 0.0);
        uit = s + opname + anOverschot - v;
    }
    fOntspaarBedrag = opname;
    if (fA.spaarBron && !fA.spaarBron->IsEmpty() && fA.spaarBron->GetValue() == kSpaarBronSpaarrekening) {
        fInlegPerMaand = InlegVoorKapitaal(std::max(teSparen, 0.0));
        toon(fA.inlegTekst, fInlegPerMaand);
    } else {
        toon(fA.inlegTekst, 0.0);
    }
    return uit;
}

void periodeHandlerT::telOp(double *anOnder, double *aBoven, int aLengte) const
{
    if (!IsActief() || !fEigenaar.Resultaten)
        return;
    const int begin = BeginJaar();
    const int eind = EindJaar();
    const int huidig = CurrentYear();
    const int jaren = std::min(aLengte, fEigenaar.Resultaten->getYearCount());
    for (int i = 0; i < jaren; ++i) {
        const int jaar = huidig + i;
        if (jaar < begin || jaar > eind)
            continue;
        anOnder[i] += GewenstOnderInJaar(i);
        aBoven[i] += GewenstBovenInJaar(i);
    }
}

bool periodeHandlerT::IsPeriodeAdapter(const ControlAdapterT *anAdapter) const
{
    return anAdapter && (anAdapter == fA.aan || anAdapter == fA.omschrijving || anAdapter == fA.beginJaar ||
                         anAdapter == fA.eindJaar || anAdapter == fA.gewenstOnder);
}

bool periodeHandlerT::IsBegonnenIn(int aJaar) const
{
    if (BeginJaar() == 0)
        return false;
    if (!IsActief())
        return true;
    return aJaar >= BeginJaar();
}

bool periodeHandlerT::IsGeeindigdVoor(int aJaar) const
{
    if (EindJaar() == 0 || !IsActief())
        return true;
    return EindJaar() < aJaar;
}

// --- the three together -----------------------------------------------------------

AllePeriodenHandlerT::AllePeriodenHandlerT()
{
    fIndexatieBron = [](TDateTime aDatum) -> std::optional<IndexatiePercentagesT> {
        const IndexatieInstellingenObjectT *periode = InflatieCalculationObjectT::getIndexatieInstellingen(aDatum);
        if (!periode)
            return std::nullopt;
        return InflatieCalculationObjectT::percentagesUit(*periode);
    };
}

periodeHandlerT *AllePeriodenHandlerT::Periode(int aNummer) const
{
    return aNummer >= 1 && aNummer <= 3 ? fPerioden[static_cast<std::size_t>(aNummer - 1)] : nullptr;
}

void AllePeriodenHandlerT::zetPeriode(int aNummer, periodeHandlerT *aPeriode)
{
    if (aNummer >= 1 && aNummer <= 3)
        fPerioden[static_cast<std::size_t>(aNummer - 1)] = aPeriode;
}

int AllePeriodenHandlerT::AantalJaren() const
{
    if (Resultaten && Resultaten->getYearCount() > 0)
        return Resultaten->getYearCount() - 1;
    return AantalJarenZonderResultaten;
}

std::optional<double> AllePeriodenHandlerT::IndexatiePercentage(TDateTime aDatum) const
{
    if (!fIndexatieBron)
        return std::nullopt;
    const std::optional<IndexatiePercentagesT> p = fIndexatieBron(aDatum);
    if (!p)
        return std::nullopt;
    return p->voor(IndexatieOnderdeelT::Uitgaven);
}

double AllePeriodenHandlerT::WaardeOpJaar(int aJaar0, int aJaren, const SparenOntsparenItemDataT *aBron,
                                          double anInleg, int aTermijn, double aRendement, double aBedrag) const
{
    const int huidig = CurrentYear();
    const int maanden = std::max(0, aJaar0 == huidig ? 12 * aJaren + 13 - StartMaand : 12 * aJaren + 12);
    double waarde = aBedrag * std::pow(1.0 + aRendement / 100.0, maanden / 12.0);
    if (anInleg != 0.0) {
        const int perJaar = termijnenPerJaar(aTermijn);
        if (perJaar > 0 && aJaren > 0)
            waarde += CalculationUtilsT::getKapitaalUitPremieOpbouw(perJaar * aJaren, 0, anInleg, aRendement,
                                                                   perJaar, 0.0);
    }
    if (aBron && Resultaten) {
        double pot = 0.0;
        const int eerste = aJaar0 - huidig + 1;
        for (int index = eerste; index < eerste + aJaren; ++index) {
            pot *= std::pow(1.0 + aRendement / 1200.0, 12.0);
            const double inleg = aBron->getInlegJaar(index);
            if (inleg > 0.0)
                pot += inleg;
        }
        waarde += pot;
    }
    return waarde;
}

void AllePeriodenHandlerT::BerekenRenteEffect()
{
    RenteEffect.fill(0.0);
    if (!Bronnen || !HuidigeSituatie)
        return;
    const int huidig = CurrentYear();
    for (int b = 0; b < Bronnen->getCount(); ++b) {
        const SparenOntsparenItemDataT &bron = Bronnen->getItems(b);
        if (!bron.OntspaarInfo.Actief.getValue() || !bron.hoortBij(*HuidigeSituatie))
            continue;
        double som = 0.0;
        for (int i = 0; i < SparenOntsparenItemDataT::AantalInlegJaren; ++i)
            som += bron.getInlegJaar(i);
        const double rente = bron.Hypotheekrente.getValue() * som / 100.0;
        // Every source's interest counts: they add up from each one's own
        // activation year (64-bit: the year is typed in).
        const qint64 vanaf = std::max<qint64>(0, qint64(bron.ActivationYear.getValue()) - huidig);
        for (qint64 i = vanaf; i < kJaren; ++i)
            RenteEffect[static_cast<std::size_t>(i)] += rente;
    }
}

void AllePeriodenHandlerT::BerekenBelastingEffect(bool aBox3)
{
    BelastingEffect.fill(0.0);
    if (!aBox3 || !Resultaten)
        return;
    const int huidig = CurrentYear();
    const int jaren = std::min(Resultaten->getYearCount(), kJaren);
    for (int y = 0; y < jaren; ++y) {
        CalculationYearResultsT &jaar = Resultaten->getYears(y);
        const InkomstenBelastingenResultT &belasting = jaar.getInkomstenBelastingen();
        const double basis = belasting.client.totaal + belasting.partner.totaal;
        const int kalenderjaar = huidig + y;
        double pot = 0.0;
        for (periodeHandlerT *p : fPerioden) {
            if (!p)
                continue;
            if (!p->IsBegonnenIn(kalenderjaar)) {
                pot += WaardeOpJaar(huidig, y, nullptr, p->getInlegPerMaand(), termijnMaand, p->Rendement(), 0.0);
            } else if (!p->IsGeeindigdVoor(kalenderjaar)) {
                const int s = p->BeginJaar() - huidig;
                const int e = p->EindJaar() - huidig;
                double waarde =
                    WaardeOpJaar(huidig, s, nullptr, p->getInlegPerMaand(), termijnMaand, p->Rendement(), 0.0);
                for (int i = std::max(0, s); i <= std::min(y, e - 1) && i < kJaren; ++i)
                    waarde += 12.0 * (BeschikbaarPerMaand[static_cast<std::size_t>(i)] - p->GewenstOnderInJaar(i));
                pot += std::max(0.0, waarde);
            }
        }
        if (pot == 0.0)
            continue;
        const double aandeel = (Box3Huishouden || Box3ZonderPartner) ? 100.0 : 0.0;
        jaar.addResultItem(Categorie::SpaarpotSparenOntsparen, QStringLiteral("Spaarpot sparen/ontsparen"),
                           aandeel, pot);
        // The pot goes again however the tax calculation ends: the results
        // are left exactly as they were.
        const int potItem = jaar.getResultItemCount() - 1;
        const auto haalWeg = qScopeGuard([&jaar, potItem] { jaar.removeResultItem(potItem); });
        BelastingEffect[static_cast<std::size_t>(y)] =
            BelastingInJaar(jaar, Resultaten->startYear() ? Resultaten->startYear() + y : kalenderjaar) - basis;
    }
}

double AllePeriodenHandlerT::BelastingInJaar(const CalculationYearResultsT &aJaar, int aKalenderjaar) const
{
    if (fBelastingBron)
        return fBelastingBron(*this, aJaar, aKalenderjaar);
    if (!HuidigeSituatie)
        return 0.0;
    const AnalyseAlgemeenDataT &algemeen = HuidigeSituatie->AlgemeneGegevens.getAnalyseAlgemeen();
    const bool box3 = Box3Huishouden || Box3ZonderPartner;
    const bool metPartner = HuidigeSituatie->heeftPartner() && !(!Box3Huishouden && Box3ZonderPartner);
    const TDateTime geboorteClient = algemeen.ClientGegevens.GeboorteDatum.getValue();
    const TDateTime geboortePartner = algemeen.PartnerGegevens.GeboorteDatum.getValue();
    const double aowClient = box3 ? AOWAandeelInJaar(aKalenderjaar, geboorteClient) : 0.0;
    const double aowPartner = metPartner ? AOWAandeelInJaar(aKalenderjaar, geboortePartner) : 0.0;
    const int leeftijdClient = geboorteClient > 0 ? aKalenderjaar - YearOfDate(geboorteClient) : 0;
    const int leeftijdPartner =
        HuidigeSituatie->heeftPartner() && geboortePartner > 0 ? aKalenderjaar - YearOfDate(geboortePartner) : 0;
    std::unique_ptr<NieuwInkomstenBelastingCalculatorT> calculator = maakNieuwInkomstenBelastingCalculator(
        aJaar, aowClient, metPartner, aowPartner, true, algemeen, 1.0, 1.0, leeftijdClient, leeftijdPartner);
    calculator->setBox3(box3);
    calculator->Bereken(AddMonths((aKalenderjaar - CurrentYear()) * 12, Today()));
    const InkomstenBelastingenResultT &uitkomst = calculator->getResultaat();
    return uitkomst.client.totaal + uitkomst.partner.totaal;
}
