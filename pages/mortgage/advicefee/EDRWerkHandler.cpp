#include "pages/mortgage/advicefee/EDRWerkHandler.h"

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PrivateTempFiles.h"
#include "exchange/creditcheck/EDRInfoHandler.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/mortgage/advicefee/EDRUploadForm.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace {

NewDossierDataT &dossierVan(const EDRDossierT &aDossier)
{
    if (!aDossier.dossier)
        throw ETarvoError(QStringLiteral("Er is geen dossier geopend."));
    return *aDossier.dossier;
}

std::optional<EDRKantoorGegevensT> kantoorRecord()
{
    KantoorDatabaseT *db = KantoorDatabaseT::getInstance();
    KantoorDataT *kantoor = db ? db->getKantoor() : nullptr;
    if (!kantoor)
        return std::nullopt;
    return EDRKantoorGegevensT{kantoor->EDRgebruikersnaam.getValue(), kantoor->getEDRwachtwoord(),
                               kantoor->EDRtestserver.getValue()};
}

// A folder of this run for downloads the page takes over; the viewer they
// are handed to may keep them open, so they stay until the program ends.
QString downloadMap()
{
    static const PrivateTempFolderT map(QStringLiteral("edr"));
    return map.isValid() ? map.path() : QString();
}

} // namespace

EDRWerkHandlerT::EDRWerkHandlerT(EDRWerkOmgevingT anOmgeving) : fWerk(std::move(anOmgeving)) {}

EDRWerkOmgevingT EDRWerkHandlerT::ProgrammaOmgeving()
{
    EDRWerkOmgevingT o;
    o.kantoor = &kantoorRecord;
    o.dienst = [](bool aTestserver) { return MaakEdrWorks(EdrWorksAdres(aTestserver)); };
    o.teller = [] { return MaakEDRwebteller(EDRwebtellerAdres()); };
    o.klok = [] { return QDateTime::currentDateTime(); };
    o.melding = [](const QString &aTekst) { ShowMessageEx(aTekst); };
    o.openBestand = [](const QString &aBestand) { return QDesktopServices::openUrl(QUrl::fromLocalFile(aBestand)); };
    o.dossierMap = &downloadMap;
    o.sjabloonMap = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportTemplateFolder(); };
    o.licentie = EnvironmentInstellingenObjectT::getInstance().readString(QStringLiteral("Klantnummer"), true);
    return o;
}

EDRFactuurAntwoordT EDRWerkHandlerT::CreateFactuur(const EDRDossierT &aDossier, int aSoort)
{
    const EDRResultCreateInvoiceT r = fWerk.CreateFactuur(dossierVan(aDossier), aSoort);
    return {r.Aangemaakt, r.Reden, r.ID};
}

EDRFactuurAntwoordT EDRWerkHandlerT::UpdateFactuur(const EDRDossierT &aDossier, int aSoort, int aNummer)
{
    const EDRResultCreateInvoiceT r = fWerk.UpdateFactuur(dossierVan(aDossier), aSoort, aNummer);
    return {r.Aangemaakt, r.Reden, r.Aangemaakt && r.ID == 0 ? aNummer : r.ID};
}

EDRAanvraagAntwoordT EDRWerkHandlerT::CreateInvoice(const EDRDossierT &aDossier)
{
    const EDRResultCreateInvoiceT r = fWerk.CreateInvoice(dossierVan(aDossier));
    return {r.Aangemaakt, r.Reden, r.ID, r.IDeal};
}

EDRAanvraagAntwoordT EDRWerkHandlerT::UpdateInvoice(const EDRDossierT &aDossier, int aReferentie)
{
    const EDRResultCreateInvoiceT r = fWerk.UpdateInvoice(dossierVan(aDossier), aReferentie);
    return {r.Aangemaakt, r.Reden, r.Aangemaakt && r.ID == 0 ? aReferentie : r.ID, r.IDeal};
}

QList<EDRTermijnT> EDRWerkHandlerT::CreditCheck(bool aVragen, const EDRDossierT &aDossier, QString &anAntwoord)
{
    const EDRResultCreditCheckT r = fWerk.CreditCheck(aVragen, dossierVan(aDossier), anAntwoord);
    QList<EDRTermijnT> termijnen;
    for (const EDRResultTermijnT &t : r.Termijnen)
        termijnen.append({t.Mogelijk, t.Aantal, t.TermijnBedrag, t.AdditioneelBedrag, t.FactorloonPercentage,
                          t.FactorloonMinBedrag});
    return termijnen;
}

QString EDRWerkHandlerT::GetCKContract(int aReferentie)
{
    return fWerk.GetCKContract(aReferentie).Bestandsnaam;
}

bool EDRWerkHandlerT::PreCheck(const EDRDossierT &aDossier)
{
    return fWerk.PreCheck(dossierVan(aDossier));
}

QString EDRWerkHandlerT::GetInvoerSamenvatting(const EDRDossierT &aDossier)
{
    return EDRInfoHandler::GetCreditCheckData(dossierVan(aDossier));
}

void EDRWerkHandlerT::ToonUpload(int aReferentie)
{
    ShowEDRUploadForm(aReferentie, QApplication::activeWindow());
}

void InstalleerEDRWerkHandler()
{
    EDRInfoHandlerT::installeer(
        [] { return std::make_unique<EDRWerkHandlerT>(EDRWerkHandlerT::ProgrammaOmgeving()); });
}
