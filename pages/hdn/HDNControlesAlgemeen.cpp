// The send-gate groups that hold for every lender: the office's data and
// registration number, the send page's controls, the future home, the
// addresses, the notary's initials and employment end dates.

#include "pages/hdn/HDNVerzendControle.h"

#include "pages/hdn/DialogContactpersoon.h"

#include "model/ModelAdressen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "ui/advice/HypotheekWizardController.h"

namespace {

// An address with no house number (or "0"), postcode, street or place.
bool Onvolledig(const QString &aHuisnummer, const QString &aPostcode, const QString &aStraat, const QString &aPlaats)
{
    return aHuisnummer.isEmpty() || aHuisnummer == QLatin1String("0") || aPostcode.isEmpty() || aStraat.isEmpty() ||
           aPlaats.isEmpty();
}

// Group 4: without the office's name and address nothing can go.
class KantoorGegevensControleT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        const HDNKantoorGegevensT &k = c.Kantoor();
        // In this order; the first empty one stops.
        const std::pair<const QString *, const char *> velden[] = {
            {&k.bedrijfsnaam, "bedrijfsgegevens"}, {&k.postcode, "postcode"}, {&k.huisnummer, "huisnummer"},
            {&k.plaatsnaam, "plaatsnaam"}};
        for (const auto &[waarde, naam] : velden)
            if (waarde->isEmpty())
                c.Stop(QStringLiteral("Voordat u de aanvraag kan versturen dient u minimaal in de kantoorinstellingen "
                                      "uw ") +
                       QString::fromLatin1(naam) + QStringLiteral(" in te vullen, (Bedrijfsnaam, NAW).\rVul uw ") +
                       QString::fromLatin1(naam) +
                       QStringLiteral(" in, u hoeft deze hypotheekberekening hiervoor niet af te sluiten."));
    }
};

// Group 5.
class AFMNummerT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        if (c.GeldverstrekkerBekend() && c.Kantoor().afmNummer.isEmpty())
            c.Melding(QStringLiteral(
                "Voordat u de aanvraag kunt versturen dient u in de kantoorinstellingen, tabblad kantoor,\ruw AFM "
                "registratienummer in te vullen.\rVul uw AFM registratienummer in, u hoeft deze hypotheekberekening "
                "hiervoor niet af te sluiten."));
    }
};

// Group 5 too: the lender's contact person is the office user. A user whose
// name was never typed (the installation's "Administrator" without
// initials) would go out as "Administrator, XXX". The adviser is asked
// for it once and the run goes on; where no question can be asked the
// notice names the tab that keeps it. Cancelled, nothing goes.
class ContactPersoonT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        const HDNKantoorGegevensT &k = c.Kantoor();
        if (!c.GeldverstrekkerBekend() || !HDNContactpersoonOntbreekt(k))
            return;
        if (!c.KanContactpersoonVragen())
            c.Melding(HDNContactpersoonTeksten::kInstellingen);
        else if (!c.VraagContactpersoon(HDNKantoorContactpersoon(k)))
            c.Stop(HDNContactpersoonTeksten::kGeannuleerd);
    }
};

// Group 21: a ticked box on the send page needs its value.
class PaginaKeuzesT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        const HDNPaginaKeuzesT &p = c.Pagina();
        if (p.inkoopCombinatie && p.inkoopCombinatieNaam.isEmpty())
            c.Melding(QStringLiteral("U heeft geen inkoopcombinatie geselecteerd.\rU kunt de lijst inkoopcombinaties "
                                     "via het hoofdmenu Instellingen/Inkoopcombinaties opvoeren."));
        if (p.overruleTPNummer && p.tpNummer.isEmpty())
            c.Melding(QStringLiteral("U heeft het te gebruiken Tussenpersoonnummer niet ingevuld."));
    }
};

// Group 23: the future home's address, the new build's plan data and the
// year of construction.
class ToekomstigeWoningT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        const OnderpandItemDataT &w = c.Situatie().OnderpandGegevens.getOnderpand().getOnderpandItem();
        const int soort = c.Soort();
        if (soort == ssAankoopBestaandeBouw &&
            Onvolledig(w.Huisnummer.getValue(), w.Postcode.getValue(), w.Straat.getValue(), w.Plaats.getValue()))
            c.Vraag(QStringLiteral(
                        "De NAW-gegevens van het toekomstig woonsituatie zijn niet of onvolledig ingevuld.\rU kunt de "
                        "NAW-gegevens op het scherm \"toekomstige woonsituatie\" aanpassen.\rWilt u de NAW-gegevens nu "
                        "aanpassen? Druk Ja\r  - U komt in het eerste scherm van het proces: Onderpand\r  - Met de knop "
                        "volgende komt u op het scherm \"toekomstige woonsituatie scherm\".\rWilt u NAW-gegevens nu "
                        "niet aanpassen? Druk Nee"),
                    tabOnderpand);
        if (soort == ssAankoopNieuwbouw) {
            // The field as the first line, the middle lines and the last line name it.
            const struct
            {
                bool ontbreekt;
                const char *eerste;
                const char *midden;
                const char *laatste;
            } nieuwbouw[] = {
                {w.Plaats.getValue().isEmpty(), "de plaatsnaam", "de plaatsnaam", "plaatsnaam"},
                {w.BouwPlanNr.getValue().isEmpty(), "het bouwnummer", "het bouwnummer", "het bouwnummer"},
                {w.SituatieNr.getValue().isEmpty(), "het Situatienummer", "het Situatienummer", "het Situatienummer"},
                {w.Opleverdatum.isNull(), "de opleveringsdatum", "de opleveringsdatum", "de opleveringsdatum"},
            };
            for (const auto &n : nieuwbouw) {
                if (!n.ontbreekt)
                    continue;
                const QString midden = QString::fromLatin1(n.midden);
                c.Vraag(QStringLiteral("Bij nieuwbouw is voor HDN ") + QString::fromLatin1(n.eerste) +
                            QStringLiteral(" een verplicht veld.\rU kunt ") + midden +
                            QStringLiteral(" op het scherm \"toekomstige woonsituatie\" aanpassen.\rWilt u ") + midden +
                            QStringLiteral(" nu aanpassen? Druk Ja\r  - U komt in het eerste scherm van het proces: "
                                           "Onderpand\r  - Met de knop volgende komt u op het scherm \"toekomstige "
                                           "woonsituatie scherm\".\rWilt u ") +
                            QString::fromLatin1(n.laatste) + QStringLiteral(" nu niet aanpassen? Druk Nee"),
                        tabOnderpand);
            }
        }
        bouwjaar(c, w);
    }

private:
    static void bouwjaar(HDNControleT &c, const OnderpandItemDataT &w)
    {
        const int soort = c.Soort();
        if (soort == ssAankoopBestaandeBouw) {
            if (w.Bouwjaar.isNull())
                c.Vraag(QStringLiteral("Voor HDN het bouwjaar een verplicht veld.\rU kunt het bouwjaar op het scherm "
                                       "\"toekomstige woonsituatie\" aanpassen.\rWilt u het bouwjaar nu aanpassen? "
                                       "Druk Ja\r  - U komt in het eerste scherm van het proces: Onderpand\r  - Met "
                                       "de knop volgende komt u op het scherm \"toekomstige woonsituatie "
                                       "scherm\".\rWilt het bouwjaar nu niet aanpassen? Druk Nee"),
                        tabOnderpand);
            return;
        }
        if (soort < ssTweedeHypotheek || soort > ssLosProduct)
            return;
        const auto geenBouwjaar = [&c](bool aClient) {
            const DataIntegerFieldT &b = c.HuidigeLening(aClient).Bouwjaar;
            return b.isNull() || b.getValue() == 0;
        };
        if (c.Koopwoning(true) && geenBouwjaar(true))
            c.Vraag(QStringLiteral("U heeft bij het huidige onderpand van de cliënt niet het bouwjaar ingevuld.\rU "
                                   "kunt het bouwjaar op het scherm \"huidige koopwoning - en hypotheekgegevens van "
                                   "cliënt\" aanpassen.\rWilt u het bouwjaar nu aanpassen? Druk Ja\r  - U komt in het "
                                   "eerste scherm van het proces: Onderpand\rWilt u het bouwjaar nu niet aanpassen? "
                                   "Druk Nee"),
                    tabOnderpand);
        if (c.HeeftPartner() && c.Koopwoning(false) && geenBouwjaar(false))
            c.Vraag(QStringLiteral("U heeft bij het huidige onderpand van de partner niet het bouwjaar ingevuld.\rU "
                                   "kunt het bouwjaar op het scherm \"huidige koopwoning- en hypotheekgegevens van "
                                   "partner\" aanpassen.\rWilt u het bouwjaar nu aanpassen? Druk Ja\r  - U komt in het "
                                   "eerste scherm van het proces: Onderpand\r  - Met de knop volgende komt u op het "
                                   "scherm \"huidige koopwoning- en hypotheekgegevens van partner\".\rWilt u het "
                                   "bouwjaar nu niet aanpassen? Druk Nee"),
                    tabOnderpand);
    }
};

// Group 24: the persons' addresses.
class AdressenT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        const AnalyseAlgemeenDataT &a = c.Situatie().AlgemeneGegevens.getAnalyseAlgemeen();
        const auto onvolledig = [](const PersoonsGegevensFieldT &p) {
            return Onvolledig(p.Huisnummer.getValue(), p.Postcode.getValue(), p.Straat.getValue(),
                              p.Plaats.getValue());
        };
        if (onvolledig(a.ClientGegevens))
            c.Vraag(QStringLiteral("De NAW-gegevens van de cliënt zijn niet of onvolledig ingevuld.\rU kunt dit doen "
                                   "op het tabblad persoon van de cliënt.\rWilt u de NAW-gegevens nu invullen? Druk "
                                   "Ja\r  - U komt in het eerste scherm van het proces: Persoon\rWilt u de "
                                   "NAW-gegevens niet nu invullen? Druk Nee"),
                    tabPersoon);
        // A partner living at the client's address has no address of their own.
        if (a.PartnerHeeftAdresClient.getValue() || !c.HeeftPartner())
            return;
        if (onvolledig(a.PartnerGegevens))
            c.Vraag(QStringLiteral("De NAW-gegevens van de partner zijn niet of onvolledig ingevuld.\rU kunt dit doen "
                                   "op het tabblad persoon van de partner.\rWilt u de NAW-gegevens nu invullen? Druk "
                                   "Ja\r  - U komt in het eerste scherm van het proces: Persoon\r  - Met de knop "
                                   "volgende komt u op het scherm van de partner.\rWilt u de NAW-gegevens niet nu "
                                   "invullen? Druk Nee"),
                    tabPersoon);
    }
};

// Group 35. A role picked on an office without notaries has no notary to
// mend: the message goes without one (only a chosen notary is a party).
class NotarisVoorlettersT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        const NotarisDataT &n = c.Berekening().NotarisID.getNotaris();
        const bool gekozen = !n.NotarisGUID.getValue().isEmpty() || !n.BedrijfsNaam.getValue().isEmpty() ||
                             !n.AchterNaam.getValue().isEmpty();
        if (gekozen && n.NotarisRol.getValue() != 0 && n.Voorletters.getValue().isEmpty())
            c.Melding(QStringLiteral("Bij de gekozen Notaris zijn de voorletters niet ingevuld.\rU kunt in het "
                                     "hoofdmenu bij instellingen Notaris, bij de gekozen Notaris, de voorletters "
                                     "invullen."));
    }
};

// Group 44: end dates of employments in use that already passed.
class EinddatumsT final : public HDNControleGroepT
{
public:
    void Controleer(HDNControleT &c) const override
    {
        personen(c, true);
        if (c.HeeftPartner())
            personen(c, false);
    }

private:
    static void personen(HDNControleT &c, bool aClient)
    {
        const AnalyseInkomenDataT &inkomen = c.Situatie().InkomenGegevens.getAnalyseInkomen();
        const SpecificatieInkomenFieldT &spec = aClient ? inkomen.SpecInkomenClient : inkomen.SpecInkomenPartner;
        const InkomenArrayFieldT &lonen = aClient ? inkomen.LoonInkomensClient : inkomen.LoonInkomensPartner;
        const QString wie = aClient ? QStringLiteral("cliënt") : QStringLiteral("partner");
        const QString slot = QStringLiteral("U kunt dit doen op het tabblad persoon.\rWilt u de einddatum nu "
                                            "aanpassen? Druk Ja\r  - U komt in het eerste scherm van het proces: "
                                            "Persoon\r") +
                             (aClient ? QString()
                                      : QStringLiteral("  - Met de knop volgende komt u op het scherm van de partner.\r")) +
                             QStringLiteral("Wilt u de einddatum niet nu aanpassen? Druk Nee");
        for (int i = 0; i < 3; ++i) {
            // A slot not in use is never looked at, whatever it holds.
            if (!spec.getInkLoon(i).getValue() || i >= lonen.getCount())
                continue;
            const InkomenItemDataT &loon = lonen.getItems(i);
            const QString begin = QStringLiteral("Bij werksituatie ") + QString::number(i + 1) +
                                  QStringLiteral(" van de ") + wie;
            if (verstreken(c, loon.EindDatum))
                c.Vraag(begin + QStringLiteral(" staat de einddatum van \"inkomen meerekenen tot\" in het verleden.\r") +
                            slot,
                        tabPersoon);
            if (verstreken(c, loon.ContractEindDatum))
                c.Vraag(begin + QStringLiteral(" staat de einddatum van het contract in het verleden.\r") + slot,
                        tabPersoon);
        }
    }
    // Against the date and time now: a date of today has passed.
    static bool verstreken(const HDNControleT &c, const DataDateFieldT &aDatum)
    {
        return !aDatum.isNull() && aDatum.getValue() < c.Nu();
    }
};

} // namespace

void VoegAlgemeneControlesToe(HDNControleTabelT &aTabel)
{
    aTabel.Voeg(4, std::make_unique<KantoorGegevensControleT>());
    aTabel.Voeg(5, std::make_unique<AFMNummerT>());
    aTabel.Voeg(5, std::make_unique<ContactPersoonT>());
    aTabel.Voeg(21, std::make_unique<PaginaKeuzesT>());
    aTabel.Voeg(23, std::make_unique<ToekomstigeWoningT>());
    aTabel.Voeg(24, std::make_unique<AdressenT>());
    aTabel.Voeg(35, std::make_unique<NotarisVoorlettersT>());
    aTabel.Voeg(44, std::make_unique<EinddatumsT>());
}
