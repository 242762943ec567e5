#include "modules/savingscheck/documents/ZekerBesparenRapport.h"

#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLosseProducten.h"
#include "modules/savingscheck/documents/ZBTables.h"
#include "reports/pfa/PFAZijdocument.h"
#include "ui/advice/HypotheekWizardController.h"


using namespace ZekerBesparenTeksten;

namespace {

// Until an office sets its own mailbox.
const QString kDemonstratieMailbox = QStringLiteral("bespaarcheck@collectief.example");

} // namespace

ZekerBesparenRapportT::ZekerBesparenRapportT(ZekerBesparenDienstenT aDiensten)
    : fDiensten(std::move(aDiensten))
{
    fDiensten.pfa = PFAGeneratorT::MetProgrammaDiensten(std::move(fDiensten.pfa));
    if (!fDiensten.mailbox)
        fDiensten.mailbox = &ProgrammaMailbox;
    if (!fDiensten.vandaag)
        fDiensten.vandaag = [] { return Today(); };
}

QString ZekerBesparenRapportT::ProgrammaMailbox()
{
    const QString mailbox = EnvironmentInstellingenObjectT::getInstance().readString(QStringLiteral("BespaarMailbox"));
    return mailbox.trimmed().isEmpty() ? kDemonstratieMailbox : mailbox.trimmed();
}

void ZekerBesparenRapportT::MakeSavingsReportDocument(HypotheekWizardControllerT *aWizard,
                                                      HuidigeSituatieFieldT &aSituatie,
                                                      HypotheekBerekeningItemDataT *anItem,
                                                      const QString &aHypotheekId)
{
    fDocument.clear();
    PFAZijdocumentT z;
    z.dossierMap = aHypotheekId;
    z.hoofdstukken = {kDocumentNaam};
    z.voortgang = kAanmaken;
    z.vul = [&](PFAGeneratorT &g) {
        NewDossierDataT *dossier = aWizard ? aWizard->GetDossierData() : nullptr;
        if (!dossier)
            dossier = dynamic_cast<NewDossierDataT *>(aSituatie.getOwnerObject());
        QString rapport;
        if (dossier && dossier->Besparingen.getCount() > 0)
            rapport = dossier->Besparingen.getItems(0).BespaarRapportXML.getValue();
        const zbtables::ZBTabelBouwerT bouwer(rapport, aSituatie, fDiensten.pfa.kantoor(), {fDiensten.mailbox()},
                                              fDiensten.vandaag());
        g.FillSavingsCheckTables([&](const QString &aBladwijzer, const QString &aVerslag) -> ReportT::TablePtr {
            return bouwer.Bouw(aBladwijzer, aVerslag);
        });
    };
    fDocument = PFAMaakZijdocument(aWizard, aSituatie, anItem, z, fDiensten.pfa);
}
