// The checks of the employment page before it is left going forward: the
// client's column, then the partner's, with one verdict; warnings inform
// and never stop the adviser.

#include "pages/income/InkomenGegevensPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "pages/income/InkomenKeuze.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/VerplichtVeld.h"

#include <algorithm>

namespace {

// How many garnishment periods a year has for the column's income period.
int beslagTermijnen(const TermijnBetalenControlAdapterT &aTermijn)
{
    switch (aTermijn.IsEmpty() ? 0 : aTermijn.GetValue()) {
    case 2: return 13;
    case 3: return 4;
    case 4: return 2;
    case 5: return 1;
    default: return 12;
    }
}

const QString kVerledenTekst = QStringLiteral(
    "Met dit soort dienstverband van de %1 is het verplicht om de inkomensverleden van de afgelopen 3 jaar "
    "op te geven.\rDruk de knop \"...\" bij inkomensverleden en vul de jaarinkomens van de afgelopen 3 jaar "
    "in.");

const QString kInDeToekomst = QStringLiteral("Het veld [%s] moet in de toekomst liggen.");
const QString kNietInDeToekomst = QStringLiteral("Het veld [%s] mag niet in de toekomst liggen.");

} // namespace

const QString InkomenGegevensPageControllerT::kMeerdereDienstverbanden =
    QStringLiteral("Bij meerdere dienstverbanden is het aantal uren per week een verplicht gegeven.");

const QString InkomenGegevensPageControllerT::kUrenWaarschuwingClient = QStringLiteral(
    "De cliënt werkt meer dan 40 uur per week.\rBij de meeste geldverstrekkers betekent dit dat de post moet "
    "worden voorgelegd. Electronische verwerking is dus niet mogelijk.\r\rDe meeste geldverstrekkers hebben "
    "GEEN VASTE REGELS voor het meenemen van meerdere inkomens en/of inkomen\rvan een werkweek langer dan 40 "
    "uur.\rHet toetsinkomen is dus afhankelijk van de situatie en kan niet in deze software worden "
    "ingeregeld.\r\rBinnen TARVO wordt het inkomen boven de 40 uur meegenomen als zijnde OVERWERK met de "
    "daaraan geldende voorwaarden\rvan de geldverstrekker tenzij anders bekend is.\rDit kan dus tot gevolg "
    "hebben dat de maximaalberekening TE GUNSTIG uitvalt.");

const QString InkomenGegevensPageControllerT::kUrenWaarschuwingPartner = QStringLiteral(
    "De partner werkt meer dan 40 uur per week.\rDe meeste geldverstrekkers hebben speciale condities voor "
    "inkomens die ontvangen worden terwijl per week langer gewerkt wordt dan 40 uur.\rSommige "
    "geldverstrekkers nemen slechts het inkomen van de eerste 40 uur mee als toetsinkomen.\rAnderen nemen "
    "het inkomen na de eerste 40 uur mee als zijnde overwerk met de daaraan geldende regels.\rSlechts zelden "
    "wordt al het inkomen 100% meegenomen als toetsinkomen\r\rBinnen TARVO wordt het inkomen boven de 40 uur "
    "wel meegenomen maar als zijnde OVERWERK met de daaraan geldende voorwaarden van de "
    "geldverstrekker.\rDit kan dus tot gevolg hebben dat de maximaalberekening TE GUNSTIG uitvalt.");

void InkomenGegevensPageControllerT::toonFout(const QString &aText, SimpleDataControlAdapterT *anAdapter)
{
    ShowError(aText, anAdapter);
}

QString InkomenGegevensPageControllerT::wie(int aKolom) const
{
    // The dossier wizard's partner page shows the partner in the first column.
    const bool client = aKolom == 0 && (!fDossierWizard || fPersoonIsClient);
    return client ? QStringLiteral("cliënt") : QStringLiteral("partner");
}

QString InkomenGegevensPageControllerT::VeldVan(const ControlAdapterT &anAdapter)
{
    // The two columns share their labels: the message says whose field it is.
    for (int persoon : {0, 1}) {
        const std::vector<ControlAdapterT *> velden = Plane().Gegevens(persoon);
        if (std::find(velden.begin(), velden.end(), &anAdapter) != velden.end())
            return QStringLiteral("de ") + wie(persoon);
    }
    return {};
}

QString InkomenGegevensPageControllerT::melding(const QString &aRegel, ControlAdapterT &anAdapter,
                                                const QString &aLabelVooraf)
{
    return VeldRegelMelding(aRegel, aLabelVooraf + VeldLabel(anAdapter), VeldVan(anAdapter));
}

QString InkomenGegevensPageControllerT::verplicht(ControlAdapterT &anAdapter)
{
    return VerplichtVeldMelding(VeldLabel(anAdapter), VeldVan(anAdapter));
}

bool InkomenGegevensPageControllerT::checkBedrag(FloatControlAdapterT &anAdapter)
{
    // As the wizard's checks: what the adviser cannot type in is not checked.
    if (!anAdapter.GetEnabled() || anAdapter.IsReadOnly() || !anAdapter.GetVisible())
        return true;
    if (anAdapter.IsEmpty())
        toonFout(verplicht(anAdapter), &anAdapter);
    else if (anAdapter.GetValue() < 0)
        toonFout(melding(WizardRules::kGroterOfGelijkNul, anAdapter), &anAdapter);
    else
        return true;
    return false;
}

bool InkomenGegevensPageControllerT::Validate()
{
    InkomenViewPlaneT &plane = Plane();
    if (!fActief[0])
        plane.ResetHDNmantatoryClient();
    if (!fActief[1])
        plane.ResetHDNmantatoryPartner();
    bool ok = PlanePageControllerT::Validate();
    if (fActief[0])
        ok = valideerClient(ok);
    if (fActief[1])
        ok = valideerPartner(ok);
    normaliseerWerkgevers();
    return ok;
}

bool InkomenGegevensPageControllerT::valideerLoonbeslag(int aPersoon)
{
    const InkomenViewPlaneT::KolomT &k = kolom(aPersoon);
    // The amount and date sit beside the tick "Loonbeslag" as "bedrag:" and "tot:".
    const QString vooraf = QStringLiteral("Loonbeslag ");
    const double bedrag = k.loonbeslagBedrag->IsEmpty() ? 0 : k.loonbeslagBedrag->GetValue();
    if (bedrag <= 0) {
        toonFout(melding(WizardRules::kGroterDanNul, *k.loonbeslagBedrag, vooraf), k.loonbeslagBedrag);
        return false;
    }
    if (k.loonbeslagTot->IsEmpty() || k.loonbeslagTot->GetValue() <= Now()) {
        toonFout(melding(kInDeToekomst, *k.loonbeslagTot, vooraf), k.loonbeslagTot);
        return false;
    }
    if (bedrag * beslagTermijnen(*k.termijn) > fJaarinkomen[size_t(aPersoon)]) {
        toonFout(melding(QStringLiteral("Het veld [%s] moet kleiner zijn dan het totale inkomen."),
                         *k.loonbeslagBedrag, vooraf),
                 k.loonbeslagBedrag);
        return false;
    }
    return true;
}

bool InkomenGegevensPageControllerT::valideerPensioendatum(int aPersoon)
{
    const InkomenViewPlaneT::KolomT &k = kolom(aPersoon);
    if (!IsKeuzeEenVan(soort(aPersoon), {5, 8, 17, 18, 19, 20, 26}))
        return true;
    const TDateTime aow = aowDatum(aPersoon);
    if (k.eindDatum->IsEmpty() || (aow > 0 && k.eindDatum->GetValue() > aow)) {
        toonFout(QStringLiteral("De einddatum van het opgegeven dienstverband moet altijd stoppen op of voor "
                                "pensioendatum (")
                     + FormatDateTimeText(QStringLiteral("dd/mm/yyyy"), aow) + QStringLiteral(")."),
                 k.eindDatum);
        return false;
    }
    return true;
}

QString InkomenGegevensPageControllerT::stopdatumTitel(int aPersoon)
{
    QString persoon = wie(aPersoon);
    persoon[0] = persoon[0].toUpper();
    return persoon + QStringLiteral(" - ") + VeldLabel(*kolom(aPersoon).eindDatum).remove(QLatin1Char(':'));
}

void InkomenGegevensPageControllerT::vraagStopdatum(int aPersoon, const QString &aCaption)
{
    const InkomenViewPlaneT::KolomT &k = kolom(aPersoon);
    const TDateTime aow = aowDatum(aPersoon);
    if (k.eindDatum->IsEmpty() || aow <= 0 || k.eindDatum->GetValue() <= aow)
        return;
    const int antwoord = MessageBoxEx(
        QStringLiteral("De datum bij meerekenen van inkomen ligt voorbij pensioendatum.\rDit programma houdt "
                       "geen rekening met werken na pensioendatum.\rWilt u de stopdatum gelijk maken aan de "
                       "pensioendatum?"),
        aCaption, MB_YESNO | MB_ICONQUESTION);
    if (antwoord == IDYES) {
        k.eindDatum->SetValue(aow);
        leeftijdLabel(aPersoon, false);
    }
}

void InkomenGegevensPageControllerT::waarschuwOverwerk(int aPersoon, bool aKleineLetters)
{
    const InkomenViewPlaneT::KolomT &k = kolom(aPersoon);
    const double salaris = k.inkomen->IsEmpty() ? 0 : k.inkomen->GetValue();
    QString termijn = k.termijn->GetValueName();
    if (aKleineLetters)
        termijn = termijn.toLower();
    const double overwerk = k.overwerk->IsEmpty() ? 0 : k.overwerk->GetValue();
    if (overwerk > 0 && salaris > 0 && overwerk > salaris / 2)
        ShowErrorText(QStringLiteral("Het overwerk is meer dan 50% van het standaard salaris.\rWeet u zeker dat "
                                     "dit klopt? (het overwerk moet worden opgegeven per ")
                      + termijn + QStringLiteral(")"));
    const double ort = k.onregelmatig->IsEmpty() ? 0 : k.onregelmatig->GetValue();
    if (ort > 0 && salaris > 0 && ort > salaris / 2)
        ShowErrorText(QStringLiteral("De onregelmatigheidstoeslag is meer dan 50% van het standaard salaris.\rWeet "
                                     "u zeker dat dit klopt? (het onregelmatigheidstoeslag moet worden "
                                     "opgegeven per ")
                      + termijn + QStringLiteral(")"));
}

bool InkomenGegevensPageControllerT::valideerClient(bool anOk)
{
    using namespace WizardRules;
    const InkomenViewPlaneT::KolomT &k = kolom(0);
    bool ok = anOk;
    const int s = soort(0);
    const TDateTime nu = Now();
    auto faal = [&](const QString &aTekst, SimpleDataControlAdapterT *anAdapter) {
        toonFout(aTekst, anAdapter);
        ok = false;
    };
    ok = ok && checkBedrag(*k.inkomen);
    ok = ok && checkBedrag(*k.overwerk);
    if (leeftijd(0) >= 56 || s == 7)
        ok = ok && checkBedrag(*k.pensioen);
    if (ok && k.contractEinde->IsHighlighted() && k.contractEinde->IsEmpty())
        faal(verplicht(*k.contractEinde), k.contractEinde);
    if (ok && !k.contractEinde->IsEmpty() && k.contractEinde->GetEnabled() && k.contractEinde->GetValue() <= nu)
        faal(melding(kInDeToekomst, *k.contractEinde), k.contractEinde);
    if (ok && k.datumInDienst->IsHighlighted() && k.datumInDienst->IsEmpty())
        faal(verplicht(*k.datumInDienst), k.datumInDienst);
    if (ok && !k.datumInDienst->IsEmpty() && k.datumInDienst->GetValue() > nu)
        faal(melding(kNietInDeToekomst, *k.datumInDienst), k.datumInDienst);
    if (ok && k.maand14->GetValue() && !k.maand13->GetValue())
        faal(QStringLiteral("Er kan geen 14de maand zijn als er geen 13de maand is."), nullptr);
    if (ok && k.loonbeslag->GetValue())
        ok = valideerLoonbeslag(0);
    if (ok && !k.proeftijd->IsEmpty() && k.proeftijd->GetValue() == 1 && k.eindProeftijd->IsEmpty())
        faal(verplicht(*k.eindProeftijd), k.eindProeftijd);
    if (ok)
        waarschuwOverwerk(0, true);
    ok = ok && valideerPensioendatum(0);
    if (ok && s == 7 && leeftijd(0) >= 0 && leeftijd(0) < 65)
        faal(QStringLiteral("Er kan alleen sprake zijn van pensioen als de %1 65 of ouder is. Kies "
                            "pre-pensioen in andere gevallen (%1).")
                 .arg(wie(0)),
             k.soort);
    if (ok)
        vraagStopdatum(0, stopdatumTitel(0));
    const int aantal = aantalDienstverbanden(0);
    if (k.uren->IsEmpty() && k.uren->GetEnabled() && aantal > 1)
        faal(kMeerdereDienstverbanden, k.uren);
    if (!k.uren->IsEmpty() && fInkomen) {
        int totaal = k.uren->GetValue();
        for (int i = 0; i < fIndex; ++i)
            totaal += fInkomen->getUrenPerWeekClient(i);
        const bool nonConforming =
            fSituatie && fSituatie->AlgemeneGegevens.getAnalyseAlgemeen().NonConforming.getValue();
        if (!nonConforming && totaal > 40 && aantal - 1 == fIndex)
            ShowErrorText(kUrenWaarschuwingClient);
    }
    if (IsKeuzeEenVan(s, {13, 14, 16}) && fVerleden[0].Som() == 0)
        faal(kVerledenTekst.arg(wie(0)), nullptr);
    return ok;
}

bool InkomenGegevensPageControllerT::valideerPartner(bool anOk)
{
    using namespace WizardRules;
    const InkomenViewPlaneT::KolomT &k = kolom(1);
    bool ok = anOk;
    const int s = soort(1);
    const TDateTime nu = Now();
    auto faal = [&](const QString &aTekst, SimpleDataControlAdapterT *anAdapter) {
        toonFout(aTekst, anAdapter);
        ok = false;
    };
    ok = ok && checkBedrag(*k.inkomen);
    ok = ok && checkBedrag(*k.overwerk);
    if (leeftijd(1) >= 56 || s == 7)
        ok = ok && checkBedrag(*k.pensioen);
    if (ok && k.contractEinde->IsHighlighted() && k.contractEinde->IsEmpty())
        faal(verplicht(*k.contractEinde), k.contractEinde);
    if (ok && !k.contractEinde->IsEmpty() && k.contractEinde->GetEnabled() && k.contractEinde->GetValue() <= nu)
        faal(melding(kInDeToekomst, *k.contractEinde), k.contractEinde);
    if (ok && k.loonbeslag->GetValue())
        ok = valideerLoonbeslag(1);
    if (ok && k.datumInDienst->IsHighlighted() && k.datumInDienst->IsEmpty())
        faal(verplicht(*k.datumInDienst), k.datumInDienst);
    if (ok && !k.datumInDienst->IsEmpty() && k.datumInDienst->GetValue() > nu)
        faal(melding(kNietInDeToekomst, *k.datumInDienst), k.datumInDienst);
    if (ok && k.maand14->GetValue() && !k.maand13->GetValue())
        faal(QStringLiteral("Er kan geen 14de maand zijn als er geen 13de maand is."), nullptr);
    ok = ok && valideerPensioendatum(1);
    if (ok && s == 7 && leeftijd(1) >= 0 && leeftijd(1) < 65)
        faal(QStringLiteral("Er kan alleen sprake zijn van pensioen als de partner 65 jaar of ouder is. Kies "
                            "pre-pensioen in andere gevallen. (partner)"),
             k.soort);
    if (ok)
        vraagStopdatum(1, stopdatumTitel(1));
    if (ok && !k.proeftijd->IsEmpty() && k.proeftijd->GetValue() == 1 && k.eindProeftijd->IsEmpty())
        faal(verplicht(*k.eindProeftijd), k.eindProeftijd);
    if (ok)
        waarschuwOverwerk(1, false);
    if (k.uren->IsEmpty() && aantalDienstverbanden(1) > 1) {
        if (k.uren->GetEnabled())
            faal(kMeerdereDienstverbanden, k.uren);
        else
            faal(QStringLiteral("U heeft een dienstverband gekozen waarbij het uitgesloten is dat er meerdere "
                                "dienstverbanden voorkomen."),
                 k.soort);
    }
    if (!k.uren->IsEmpty() && fInkomen) {
        int totaal = k.uren->GetValue();
        for (int i = 0; i < fIndex; ++i)
            totaal += fInkomen->getUrenPerWeekPartner(i);
        if (totaal > 40)
            ShowErrorText(kUrenWaarschuwingPartner);
    }
    if (IsKeuzeEenVan(s, {13, 14, 16}) && fVerleden[1].Som() == 0)
        faal(kVerledenTekst.arg(wie(1)), nullptr);
    return ok;
}
