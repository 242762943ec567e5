// The intermediary's side taking in what the head office did: a new status
// fetches what belongs to it (the rejection, the offer, the changed
// application, or only the handler's name), documents the head office
// placed, and the check of every watched application, once or at the poll
// interval. The periodic check runs on the GUI thread, like every other
// exchange operation, so none of them needs to pause it; the dossier lock
// keeps users out.

#include "exchange/headoffice/HKTPTussenpersoon.h"

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "core/catalogue/DossierEnums.h"
#include "core/model/ModelXml.h"
#include "core/platform/ExchangeCrypt.h"
#include "core/platform/Log.h"
#include "exchange/ExchangeFile.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "model/ModelDossier.h"
#include "persistence/BDEObjectStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

using namespace HKTPTussenpersoonTeksten;

namespace {

HKTPDataT &ontvangstDossier(BDEObjectTreeStorageT &aStorage)
{
    auto *dossier = dynamic_cast<HKTPDataT *>(aStorage.getObject());
    if (!dossier)
        throw ETarvoError(QStringLiteral("Deze berekening kan niet met het hoofdkantoor worden uitgewisseld."));
    return *dossier;
}

int ontvangstStatus(const DataSimpleFieldT &aVeld)
{
    return aVeld.isNull() ? 0 : aVeld.value().integerValue();
}

// A file name the head office gives: only its plain name is used.
QString gewoneNaam(const QString &aNaam)
{
    const QString naam = QFileInfo(QString(aNaam).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (naam.isEmpty() || naam == QLatin1String(".") || naam == QLatin1String(".."))
        throw TPExceptionT(QStringLiteral("Het hoofdkantoor geeft een ongeldige bestandsnaam: ") + aNaam);
    return naam;
}

// No application comes near this size.
constexpr qint64 kMaxAanvraagGrootte = 64 * 1024 * 1024;

// Removes a file however the fetch ends.
struct WegBijEindeT
{
    QString pad;
    ~WegBijEindeT()
    {
        if (!pad.isEmpty())
            QFile::remove(pad);
    }
};

// The exchange fields the changed application does not overwrite.
struct BewaardVeldT
{
    DataSimpleFieldT *veld;
    DataValueT waarde;
    bool leeg;
};

} // namespace

int HKTPTussenpersoonHandlerT::GetHKStatus(BDEObjectTreeStorageT &aStorage)
{
    return GetHKStatusById(ontvangstDossier(aStorage).HypotheekId.getValue());
}

int HKTPTussenpersoonHandlerT::GetHKStatusById(const QString &aHypotheekId)
{
    CheckCommunicatie();
    return client().status(TpId(), aHypotheekId);
}

QString HKTPTussenpersoonHandlerT::GetBehandelaar(BDEObjectTreeStorageT &aStorage, bool anInteractief)
{
    CheckCommunicatie();
    (void)anInteractief;
    return client().getBehandelaar(TpId(), gebruiker(), ontvangstDossier(aStorage).HypotheekId.getValue());
}

void HKTPTussenpersoonHandlerT::Verwerk(BDEObjectTreeStorageT &aStorage, int aHKStatus, bool anInteractief)
{
    switch (aHKStatus) {
    case HKStatus::InBehandeling:
        InBehandeling(aStorage, anInteractief);
        break;
    case HKStatus::Afgewezen:
        GetAfwijzing(aStorage, anInteractief);
        break;
    case HKStatus::OfferteGereed:
        GetOfferte(aStorage, anInteractief);
        break;
    case HKStatus::Aangepast:
        GetAanvraag(aStorage, anInteractief);
        break;
    default:
        break;
    }
}

void HKTPTussenpersoonHandlerT::CheckStatus()
{
    const QStringList lijst = WatchList();
    for (qsizetype i = 0; i < lijst.size(); ++i) {
        const QString &id = lijst.at(i);
        const int opgeslagen = diensten().opgeslagenStatus ? diensten().opgeslagenStatus(id) : -1;
        int antwoord = 0;
        try {
            antwoord = GetHKStatusById(id);
        } catch (...) {
            antwoord = 0;
        }
        if (antwoord != 0 && antwoord != opgeslagen && diensten().open)
            if (std::unique_ptr<BDEObjectTreeStorageT> storage = diensten().open(id))
                Verwerk(*storage, antwoord, false);
        if (diensten().voortgang)
            diensten().voortgang(int(i) + 1, int(lijst.size()));
    }
}

void HKTPTussenpersoonHandlerT::InBehandeling(BDEObjectTreeStorageT &aStorage, bool anInteractief)
{
    HKTPDataT &aanvraag = ontvangstDossier(aStorage);
    HKTPVergrendelingT slot(*this, aStorage);
    CheckCommunicatie();
    const TDateTime nu = Now();
    aanvraag.HKStatusTP.setValue(HKStatus::InBehandeling);
    aanvraag.HKTPStatusDatumTP.setValue(nu);
    aanvraag.TPAcceptantTP.setValue(gebruiker());
    aanvraag.HKAcceptantTP.setValue(GetBehandelaar(aStorage, anInteractief));
    AddHistory(aanvraag, QStringLiteral("Aanvraag in behandeling genomen"), hmOngemoeid, nu, false, false);
    slot.klaar();
}

void HKTPTussenpersoonHandlerT::GetAfwijzing(BDEObjectTreeStorageT &aStorage, bool anInteractief)
{
    HKTPDataT &aanvraag = ontvangstDossier(aStorage);
    HKTPVergrendelingT slot(*this, aStorage);
    CheckCommunicatie();
    CheckStatusAllowed(ontvangstStatus(aanvraag.TPStatusTP), {TPStatus::Verstuurd},
                       QStringLiteral("De informatie over de afwijzing kan alleen maar worden opgehaald indien de status "));
    QString info;
    TDateTime moment = Now();
    (void)client().getAfwijzingEx(TpId(), gebruiker(), aanvraag.HypotheekId.getValue(), info, moment);
    aanvraag.TPStatusTP.setValue(TPStatus::Afgewezen);
    aanvraag.HKStatusTP.setValue(HKStatus::Afgewezen);
    aanvraag.HKTPStatusDatumTP.setValue(Now());
    aanvraag.TPAcceptantTP.setValue(gebruiker());
    aanvraag.HKAcceptantTP.setValue(GetBehandelaar(aStorage, anInteractief));
    AddHistory(aanvraag, info, hmMelding, moment, false, false);
    slot.klaar();
}

QString HKTPTussenpersoonHandlerT::ontsleutelNaar(const QByteArray &aVersleuteld, const QString &aMap,
                                                  const QString &aNaam) const
{
    const QString wachtwoord = diensten().wachtwoord ? diensten().wachtwoord() : QString();
    if (wachtwoord.isEmpty())
        throw TPExceptionT(kGeenWachtwoord);
    const QString doel = QDir(aMap).filePath(aNaam);
    WegBijEindeT versleuteld{doel + QStringLiteral("_encypted")};
    QFile f(versleuteld.pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(aVersleuteld) != aVersleuteld.size())
        throw TPExceptionT(QStringLiteral("Het bestand van het hoofdkantoor kan niet worden opgeslagen."));
    f.close();
    QString fout;
    if (!DecryptExchangeFile(versleuteld.pad, doel, &fout, wachtwoord))
        throw TPExceptionT(QStringLiteral("Het bestand van het hoofdkantoor laat zich niet openen: ") + fout);
    return doel;
}

void HKTPTussenpersoonHandlerT::GetOfferte(BDEObjectTreeStorageT &aStorage, bool anInteractief)
{
    try {
        HKTPDataT &aanvraag = ontvangstDossier(aStorage);
        HKTPVergrendelingT slot(*this, aStorage);
        CheckCommunicatie();
            CheckStatusAllowed(ontvangstStatus(aanvraag.TPStatusTP), {TPStatus::Verstuurd},
                           QStringLiteral("De offerte kan alleen maar worden opgehaald indien de status "));
        QString info;
        QString bestand;
        TDateTime moment = Now();
        const QByteArray bijlage =
            client().getOfferteEx(TpId(), gebruiker(), aanvraag.HypotheekId.getValue(), info, bestand, moment);
        ontsleutelNaar(bijlage, UitwisselMap(aanvraag.HypotheekId.getValue()), gewoneNaam(bestand));
        const TDateTime nu = Now();
        aanvraag.TPStatusTP.setValue(TPStatus::OfferteBinnen);
        aanvraag.HKStatusTP.setValue(HKStatus::OfferteGereed);
        aanvraag.HKTPStatusDatumTP.setValue(nu);
        aanvraag.TPAcceptantTP.setValue(gebruiker());
        aanvraag.HKAcceptantTP.setValue(GetBehandelaar(aStorage, anInteractief));
        AddHistory(aanvraag, info, hmMelding, nu, false, false);
        slot.klaar();
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("getOfferte"));
        throw;
    }
}

void HKTPTussenpersoonHandlerT::GetAanvraag(BDEObjectTreeStorageT &aStorage, bool anInteractief)
{
    try {
        HKTPDataT &aanvraag = ontvangstDossier(aStorage);
        HKTPVergrendelingT slot(*this, aStorage);
        CheckCommunicatie();
            CheckStatusAllowed(ontvangstStatus(aanvraag.TPStatusTP), {TPStatus::Verstuurd},
                           QStringLiteral("De aangepaste aanvraag kan alleen maar worden opgehaald indien de status "));
        QString info;
        TDateTime moment = Now();
        const QByteArray bijlage = client().getAanvraagEx(TpId(), gebruiker(), aanvraag.HypotheekId.getValue(), info, moment);
        if (bijlage.isEmpty())
            throw TPExceptionT(QStringLiteral("Fout bij het ophalen van aanvraag, actie afgebroken."));
        // Both the encrypted and the plain file only in files of this
        // process, gone on every path.
        WegBijEindeT plat{MyXMLT::makeTempFile(QStringLiteral(".xml"))};
        const QString map = QFileInfo(plat.pad).path();
        WegBijEindeT bijna{ontsleutelNaar(bijlage, map, QFileInfo(plat.pad).fileName() + QStringLiteral(".plat"))};
        QFile f(bijna.pad);
        if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxAanvraagGrootte)
            throw TPExceptionT(QStringLiteral("Fout bij het opslaan van de aanvraag, actie afgebroken."));
        std::unique_ptr<ModelXmlElementT> document = ModelXmlElementT::parseDocument(f.readAll());
        const ModelXmlElementT *root = nullptr;
        for (int i = 0; i < document->childCount(); ++i)
            if (document->child(i).name() == QLatin1String("_Root"))
                root = &document->child(i);
        if (!root)
            throw TPExceptionT(QStringLiteral("Fout bij het ophalen van aanvraag, actie afgebroken."));

        std::vector<BewaardVeldT> bewaard;
        for (DataSimpleFieldT *veld : std::initializer_list<DataSimpleFieldT *>{
                 &aanvraag.TPStatusTP, &aanvraag.HKStatusTP, &aanvraag.TPAcceptantTP, &aanvraag.HKAcceptantTP,
                 &aanvraag.TPStatusHK, &aanvraag.HKStatusHK, &aanvraag.TPAcceptantHK, &aanvraag.HKAcceptantHK,
                 &aanvraag.HKTPStatusDatumTP, &aanvraag.HKTPStatusDatumHK, &aanvraag.HKTPTPNR,
                 &aanvraag.BrowseOnlyLaatsteTPMelding, &aanvraag.LockedBy, &aanvraag.LockedSince})
            bewaard.push_back({veld, veld->value(), veld->isNull()});
        ModelXml::readElement(aanvraag, *document, *root);
        for (const BewaardVeldT &b : bewaard) {
            if (b.leeg)
                b.veld->setNull();
            else
                b.veld->setValue(b.waarde);
        }
        aanvraag.TPStatusTP.setValue(TPStatus::Aangepast);
        aanvraag.HKStatusTP.setValue(HKStatus::Aangepast);
        aanvraag.HKTPStatusDatumTP.setValue(Now());
        aanvraag.TPAcceptantTP.setValue(gebruiker());
        try {
            aanvraag.HKAcceptantTP.setValue(GetBehandelaar(aStorage, anInteractief));
        } catch (...) {
            // The handler's name stays as it was.
        }
        AddHistory(aanvraag, info, hmMelding, moment, false, false);
        slot.klaar();
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("getAanvraag"));
        throw;
    }
}

QString HKTPTussenpersoonHandlerT::ListDocuments(const QString &aHypotheekId)
{
    if (aHypotheekId.isEmpty())
        return QString();
    CheckCommunicatie();
    return client().checkDocuments(TpId(), gebruiker(), aHypotheekId);
}

void HKTPTussenpersoonHandlerT::GetDocument(const QString &aHypotheekId, const QString &aName)
{
    try {
        CheckCommunicatie();
        QString info;
        const QByteArray bijlage = client().getDocument(TpId(), gebruiker(), aHypotheekId, aName, info);
        ontsleutelNaar(bijlage, UitwisselMap(aHypotheekId), QStringLiteral("Van Hoofdkantoor ") + gewoneNaam(aName));
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("getDocument"));
        throw;
    }
}

QString HKTPTussenpersoonHandlerT::FindOfferte(BDEObjectTreeStorageT &aStorage)
{
    const QString map = UitwisselMap(ontvangstDossier(aStorage).HypotheekId.getValue());
    const QStringList gevonden = QDir(map).entryList({QStringLiteral("Offerte_voor_tp.*")}, QDir::Files, QDir::Name);
    if (gevonden.isEmpty())
        throw TPExceptionT(QStringLiteral("Offerte is niet aangetroffen."));
    return QDir(map).filePath(gevonden.first());
}

// ---- the periodic check ----

void HKTPTussenpersoonHandlerT::StartPolling(StatusCallbackT aStatus, RefreshCallbackT aRefresh)
{
    fStatus = std::move(aStatus);
    fRefresh = std::move(aRefresh);
    if (!fTimer) {
        fTimer = std::make_unique<QTimer>();
        QObject::connect(fTimer.get(), &QTimer::timeout, fTimer.get(), [this] { PollPass(); });
    }
    const int seconden = diensten().pollInterval ? std::max(1, diensten().pollInterval()) : 3600;
    fTimer->start(seconden * 1000);
    // The first pass at once, as the check is switched on.
    QTimer::singleShot(0, fTimer.get(), [this] { PollPass(); });
}

void HKTPTussenpersoonHandlerT::StopPeriodicCheck()
{
    if (fTimer)
        fTimer->stop();
}

bool HKTPTussenpersoonHandlerT::IsPolling() const
{
    return fTimer && fTimer->isActive();
}

void HKTPTussenpersoonHandlerT::PollPass()
{
    // A call to the service waits in an event loop of its own, where the
    // timer may fire again: one pass at a time.
    if (fInPass)
        return;
    fInPass = true;
    struct KlaarT
    {
        bool &vlag;
        ~KlaarT() { vlag = false; }
    } klaar{fInPass};
    if (fStatus)
        fStatus(QStringLiteral("Bezig met controleren status op hoofdkantoor..."));
    const QStringList lijst = WatchList();
    for (const QString &id : lijst) {
        try {
            std::unique_ptr<BDEObjectTreeStorageT> storage = diensten().open ? diensten().open(id) : nullptr;
            if (!storage)
                continue;
            try {
                CheckCommunicatie();
            } catch (...) {
                TDebug::Log(QStringLiteral("Webservice niet beschikbaar"), QStringLiteral("HKTPTussenpersoonHandlerT.PollPass"));
                if (fStatus)
                    fStatus(QStringLiteral("HKTP Webservice is niet beschikbaar"));
            }
            HKTPDataT &aanvraag = ontvangstDossier(*storage);
            const int opgeslagen = ontvangstStatus(aanvraag.HKStatusTP);
            const int antwoord = GetHKStatus(*storage);
            if (antwoord == opgeslagen || antwoord == HKStatus::Geen)
                continue;
            TDebug::Log(QStringLiteral("Status verandering\t\t") + ClientNaam(aanvraag) + QStringLiteral("\t\t") +
                            HKStatusEnumerationT::getInstance().displayNameForValue(antwoord),
                        QStringLiteral("HKTPTussenpersoonHandlerT.PollPass"));
            Verwerk(*storage, antwoord, false);
        } catch (...) {
            // A dossier held by a user, or any other failure: the next pass
            // tries again.
            TDebug::Log(QStringLiteral("Melding van de draad: ") + ExceptionText(std::current_exception()),
                        QStringLiteral("HKTPTussenpersoonHandlerT.PollPass"));
        }
    }
    if (fStatus)
        fStatus(QString());
    if (fRefresh)
        fRefresh();
    if (fTimer && fTimer->isActive() && diensten().pollInterval) {
        // A changed setting takes effect from the next wait.
        const int seconden = std::max(1, diensten().pollInterval()) * 1000;
        if (fTimer->interval() != seconden)
            fTimer->setInterval(seconden);
    }
}

void HKTPTussenpersoonHandlerT::ShowMededelingen(bool)
{
    // The head office's notices are not part of the exchange in this system.
}
