#include "exchange/opal/CommOpalImport.h"

#include "core/base/Exceptions.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"

#include <QFile>

namespace {

struct OpalPersoonT
{
    QString naam, adres, postcode, plaats, telefoon, geslacht, geboorte;
};

OpalPersoonT opalPersoon(const PersoonsGegevensFieldT &aPersoon)
{
    // Sex: 0 "Man", 1 "Vrouw"; an empty field counts as 0.
    const int geslacht = aPersoon.Geslacht.isNull() ? 0 : aPersoon.Geslacht.getValue();
    return {aPersoon.getVolledigeNaam(),
            aPersoon.getAdresregel(),
            aPersoon.Postcode.getValue(),
            aPersoon.Plaats.getValue(),
            aPersoon.HOTelefoonNrPrive.getValue(),
            QString::number(geslacht),
            OpalTekst::datum(aPersoon.GeboorteDatum.getValue())};
}

double opalInleg(const BeleggingsrekeningDataT &aRekening)
{
    return aRekening.OpalInlegEWR.getValue() + aRekening.OpalInlegVVM.getValue();
}

} // namespace

TCommOpalImport::TCommOpalImport(OpalMapT aMap) : fMap(std::move(aMap)) {}

QDomElement TCommOpalImport::AddElement(QDomElement aParent, const QString &aNaam, const QString &aTekst)
{
    if (aParent.isNull())
        throw ETarvoError(QStringLiteral("OpalImport func: AddElement msg: ParentNode = nil"));
    QDomDocument document = aParent.ownerDocument();
    QDomElement element = document.createElement(aNaam);
    if (!aTekst.isEmpty())
        element.appendChild(document.createTextNode(aTekst));
    aParent.appendChild(element);
    return element;
}

bool TCommOpalImport::RestoreProjectFile(const BeleggingsrekeningDataT &aRekening)
{
    fMelding.clear();
    const QString pad = GetProjectFileName();
    if (pad.isEmpty())
        return false;
    if (QFile::exists(pad))
        return true;
    if (aRekening.OpalProjectData.getValue().isEmpty())
        return false;
    const auto xml = OpalTekst::uitBase64(aRekening.OpalProjectData.getValue());
    QDomDocument document;
    if (!xml || !document.setContent(*xml)) {
        fMelding = QStringLiteral("De bewaarde projectgegevens van Opal in het dossier zijn onleesbaar; "
                                  "Opal begint met een nieuw project.");
        return false;
    }
    return SchrijfOpalBestand(pad, document);
}

void TCommOpalImport::zetTekst(QDomElement aOuder, const QString &aNaam, const QString &aTekst, bool aToevoegen)
{
    QDomElement element = OpalKind(aOuder, aNaam);
    if (element.isNull()) {
        if (aToevoegen)
            AddElement(aOuder, aNaam, aTekst);
        return;
    }
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    if (!aTekst.isEmpty())
        element.appendChild(element.ownerDocument().createTextNode(aTekst));
}

bool TCommOpalImport::UpdateProjectFile(const QString &aBestand, const LeningdeelDataT &aLeningdeel,
                                        const BeleggingsrekeningDataT &aRekening,
                                        const HuidigeSituatieFieldT &aHuidig,
                                        const HypotheekBerekeningItemDataT &aBerekening)
{
    QDomDocument document;
    if (!LaadOpalBestand(aBestand, document, fMelding))
        return false;
    QDomElement project = document.documentElement();
    if (project.tagName() != QLatin1String("Project"))
        return true;
    zetTekst(project, QStringLiteral("CapitalStartValue"), OpalTekst::getal(opalInleg(aRekening)), false);
    const AnalyseAlgemeenFieldT &algemeen = aHuidig.getHuidigeSituatie().AlgemeneGegevens;
    QDomElement klant = OpalKind(project, QStringLiteral("ClientData"));
    if (!klant.isNull()) {
        const OpalPersoonT client = opalPersoon(algemeen.getClientGegevens());
        zetTekst(klant, QStringLiteral("ClientName"), client.naam, false);
        zetTekst(klant, QStringLiteral("ClientAddress"), client.adres, true);
        zetTekst(klant, QStringLiteral("ClientZipCode"), client.postcode, true);
        zetTekst(klant, QStringLiteral("ClientCity"), client.plaats, true);
        zetTekst(klant, QStringLiteral("ClientGenderType"), client.geslacht, true);
        zetTekst(klant, QStringLiteral("ClientDOB"), client.geboorte, true);
        if (algemeen.heeftPartner()) {
            const OpalPersoonT partner = opalPersoon(algemeen.getPartnerGegevens());
            zetTekst(klant, QStringLiteral("ClientMatrimonyType"), QStringLiteral("0"), true);
            zetTekst(klant, QStringLiteral("PartnerName"), partner.naam, true);
            zetTekst(klant, QStringLiteral("PartnerGenderType"), partner.geslacht, true);
            zetTekst(klant, QStringLiteral("PartnerDOB"), partner.geboorte, true);
        } else {
            zetTekst(klant, QStringLiteral("ClientMatrimonyType"), QStringLiteral("1"), true);
        }
    }
    QDomElement doelen = OpalKind(project, QStringLiteral("Objectives"));
    if (!doelen.isNull())
        zetTekst(doelen, QStringLiteral("TargetYear"), QString::number(OpalDoeljaar(aBerekening, aLeningdeel)),
                 false);
    if (!SchrijfOpalBestand(aBestand, document)) {
        fMelding = QStringLiteral("Het bestand projectdata.xml voor Opal kan niet worden geschreven.");
        return false;
    }
    return true;
}

void TCommOpalImport::BuildImportDocument(const LeningdeelDataT &aLeningdeel,
                                          const BeleggingsrekeningDataT &aRekening,
                                          const HuidigeSituatieFieldT &aHuidig,
                                          const HypotheekBerekeningItemDataT &aBerekening)
{
    QDomDocument document;
    document.appendChild(
        document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement project = document.createElement(QStringLiteral("Project"));
    document.appendChild(project);
    const QString inleg = OpalTekst::getal(opalInleg(aRekening));
    AddElement(project, QStringLiteral("Version"), OpalBestanden::kVersie);
    AddElement(project, QStringLiteral("ProjectName"), QStringLiteral("TarvoOpal"));
    AddElement(project, QStringLiteral("Currency"), QStringLiteral("EURO"));
    QDomElement klant = AddElement(project, QStringLiteral("ClientData"), QString());
    const AnalyseAlgemeenFieldT &algemeen = aHuidig.getHuidigeSituatie().AlgemeneGegevens;
    const OpalPersoonT client = opalPersoon(algemeen.getClientGegevens());
    AddElement(klant, QStringLiteral("ClientType"), QStringLiteral("0"));
    AddElement(klant, QStringLiteral("ClientCode"), QString());
    AddElement(klant, QStringLiteral("ClientName"), client.naam);
    AddElement(klant, QStringLiteral("ClientAddress"), client.adres);
    AddElement(klant, QStringLiteral("ClientZipCode"), client.postcode);
    AddElement(klant, QStringLiteral("ClientCity"), client.plaats);
    AddElement(klant, QStringLiteral("ClientPhoneNumber"), client.telefoon);
    AddElement(klant, QStringLiteral("ClientGenderType"), client.geslacht);
    AddElement(klant, QStringLiteral("ClientDOB"), client.geboorte);
    if (algemeen.heeftPartner()) {
        const OpalPersoonT partner = opalPersoon(algemeen.getPartnerGegevens());
        AddElement(klant, QStringLiteral("ClientMatrimonyType"), QStringLiteral("0"));
        AddElement(klant, QStringLiteral("PartnerName"), partner.naam);
        AddElement(klant, QStringLiteral("PartnerGenderType"), partner.geslacht);
        AddElement(klant, QStringLiteral("PartnerDOB"), partner.geboorte);
    } else {
        AddElement(klant, QStringLiteral("ClientMatrimonyType"), QStringLiteral("1"));
    }
    AddElement(project, QStringLiteral("CapitalStartValue"), inleg);
    AddElement(project, QStringLiteral("CashFlows"), QString());
    QDomElement belasting = AddElement(project, QStringLiteral("TaxSettings"), QString());
    AddElement(belasting, QStringLiteral("UseTax"), QStringLiteral("0"));
    QDomElement doelen = AddElement(project, QStringLiteral("Objectives"), QString());
    AddElement(doelen, QStringLiteral("TargetCriterion"), QStringLiteral("0"));
    AddElement(doelen, QStringLiteral("TargetYear"), QString::number(OpalDoeljaar(aBerekening, aLeningdeel)));
    AddElement(doelen, QStringLiteral("CapitalTargetValue"), inleg);
    AddElement(doelen, QStringLiteral("RelativeTargetValue"), QStringLiteral("1.0"));
    AddElement(doelen, QStringLiteral("PerformanceTargetValue"), QStringLiteral("0.06"));
    AddElement(doelen, QStringLiteral("InflationType"), QStringLiteral("-1"));
    fDocument = std::move(document);
}

bool TCommOpalImport::SaveImportDocument()
{
    fMelding.clear();
    if (!fDocument)
        return false;
    if (!SchrijfOpalBestand(GetImportFileName(), *fDocument)) {
        fMelding = QStringLiteral("Het bestand OpalImport.xml voor Opal kan niet worden geschreven.");
        return false;
    }
    return true;
}
