// The intermediary's side taking in what the head office did: a new status
// fetches what belongs to it (the rejection, the offer, the changed
// application, or only the handler's name), documents the head office
// placed, and the check of every watched application once. The poll
// thread (TPPollHandler.h) calls the same operations on a handler of its
// own; a user's command pauses it without waiting, and the dossier lock
// keeps the two apart.
//
// What the service sends is outside input: a file name is used only when
// it is a plain name, and an attachment that does not decrypt or read, or
// a changed application of another dossier, is kept aside in "Fout" under
// the exchange folder with the dossier left as it was.

#include "exchange/headoffice/HKTPTussenpersoon.h"

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "core/catalogue/DossierEnums.h"
#include "core/model/ModelXml.h"
#include "core/platform/ExchangeCrypt.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Voortgang.h"
#include "exchange/ExchangeFile.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "exchange/headoffice/TPPollHandler.h"
#include "model/ModelDossier.h"
#include "persistence/BDEObjectStorage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// A file name the head office gives: only a plain name, never a path.
QString gewoneNaam(const QString &aNaam)
{
    if (!PlatformPathsT::isPlainFileName(aNaam) || aNaam.contains(QLatin1Char('\\')))
        throw TPExceptionT(QStringLiteral("Het hoofdkantoor geeft een ongeldige bestandsnaam: ") + aNaam);
    return aNaam;
}

// The document types the desktop may open.
bool isOntvangenDocument(const QString &aPad)
{
    static const QStringList kSoorten = {QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("docx"),
                                         QStringLiteral("odt")};
    return kSoorten.contains(QFileInfo(aPad).suffix().toLower());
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

// A received file that cannot be taken in; the file is kept aside.
class OnleesbaarT : public TPExceptionT
{
public:
    using TPExceptionT::TPExceptionT;
};

// The intermediary's own part of a dossier that a changed application does
// not overwrite: the exchange fields, the lock and the office key.
const char *const kEigenVelden[] = {"TPStatusTP", "HKStatusTP", "TPAcceptantTP", "HKAcceptantTP",
                                    "TPStatusHK", "HKStatusHK", "TPAcceptantHK", "HKAcceptantHK",
                                    "HKTPStatusDatumTP", "HKTPStatusDatumHK", "HKTPTPNR", "BrowseOnlyLaatsteTPMelding",
                                    "LockedBy", "LockedSince", "TPKantoorId"};

// Copies the intermediary's own part from aVan into aNaar (a null field
// stays null), its history included.
void neemEigenDeelOver(DataObjectT &aNaar, DataObjectT &aVan)
{
    for (const char *naam : kEigenVelden) {
        auto *van = dynamic_cast<DataSimpleFieldT *>(aVan.getFieldForPath(QLatin1String(naam)));
        auto *naar = dynamic_cast<DataSimpleFieldT *>(aNaar.getFieldForPath(QLatin1String(naam)));
        if (!van || !naar)
            continue;
        if (van->isNull())
            naar->setNull();
        else
            naar->setValue(van->value());
    }
    auto *van = dynamic_cast<DataArrayFieldT *>(aVan.getFieldForPath(QStringLiteral("HistoryTP")));
    auto *naar = dynamic_cast<DataArrayFieldT *>(aNaar.getFieldForPath(QStringLiteral("HistoryTP")));
    if (van && naar) {
        DataCopyStatusT status;
        naar->copyFrom(*van, status);
        naar->copyLinksFrom(*van, status);
    }
}

// The class of a failure for the program log's line "Exception "%s": %s".
QString foutKlasse(const std::exception_ptr &aFout)
{
    try {
        std::rethrow_exception(aFout);
    } catch (const OnleesbaarT &) {
        return QStringLiteral("OnleesbaarT");
    } catch (const TPExceptionT &) {
        return QStringLiteral("TPExceptionT");
    } catch (const ETarvoError &) {
        return QStringLiteral("ETarvoError");
    } catch (const soap::SoapFoutT &) {
        return QStringLiteral("SoapFoutT");
    } catch (const std::exception &) {
        return QStringLiteral("std::exception");
    } catch (...) {
        return QStringLiteral("onbekend");
    }
}

void logUitzondering(const QString &aBron)
{
    const std::exception_ptr fout = std::current_exception();
    TDebug::Log(QStringLiteral("Exception \"%1\": %2").arg(foutKlasse(fout), ExceptionText(fout)), aBron);
}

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
    PollPauzeT pauze(*this, anInteractief, false);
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
    std::unique_ptr<VoortgangT> venster = MaakVoortgangVenster();
    if (venster) {
        venster->SetCaption(QStringLiteral("Checken Status Op Hoofdkantoor."));
        venster->SetTopTitle(QStringLiteral("Checken Status Op Hoofdkantoor."));
        venster->StartMain(int(lijst.size()));
        venster->ShowAndRepaint();
    }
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
        if (venster)
            venster->StepMain();
        if (diensten().voortgang)
            diensten().voortgang(int(i) + 1, int(lijst.size()));
    }
}

void HKTPTussenpersoonHandlerT::InBehandeling(BDEObjectTreeStorageT &aStorage, bool anInteractief)
{
    HKTPDataT &aanvraag = ontvangstDossier(aStorage);
    HKTPVergrendelingT slot(*this, aStorage);
    CheckCommunicatie();
    PollPauzeT pauze(*this, anInteractief, false);
    const TDateTime nu = Now();
    aanvraag.HKStatusTP.setValue(HKStatus::InBehandeling);
    aanvraag.HKTPStatusDatumTP.setValue(nu);
    aanvraag.TPAcceptantTP.setValue(gebruiker());
    aanvraag.HKAcceptantTP.setValue(GetBehandelaar(aStorage, false));
    AddHistory(aanvraag, QStringLiteral("Aanvraag in behandeling genomen"), hmOngemoeid, nu, false, false);
    slot.klaar();
}

void HKTPTussenpersoonHandlerT::GetAfwijzing(BDEObjectTreeStorageT &aStorage, bool anInteractief)
{
    HKTPDataT &aanvraag = ontvangstDossier(aStorage);
    HKTPVergrendelingT slot(*this, aStorage);
    CheckCommunicatie();
    PollPauzeT pauze(*this, anInteractief, false);
    CheckStatusAllowed(ontvangstStatus(aanvraag.TPStatusTP), {TPStatus::Verstuurd},
                       QStringLiteral("De informatie over de afwijzing kan alleen maar worden opgehaald indien de status "));
    QString info;
    TDateTime moment = Now();
    (void)client().getAfwijzingEx(TpId(), gebruiker(), aanvraag.HypotheekId.getValue(), info, moment);
    aanvraag.TPStatusTP.setValue(TPStatus::Afgewezen);
    aanvraag.HKStatusTP.setValue(HKStatus::Afgewezen);
    aanvraag.HKTPStatusDatumTP.setValue(Now());
    aanvraag.TPAcceptantTP.setValue(gebruiker());
    aanvraag.HKAcceptantTP.setValue(GetBehandelaar(aStorage, false));
    AddHistory(aanvraag, info, hmMelding, moment, false, false);
    slot.klaar();
}

QString HKTPTussenpersoonHandlerT::zetApart(const QByteArray &aInhoud, const QString &aHypotheekId,
                                            const QString &aNaam) const
{
    const QString map = MaakDirectory(QDir(UitwisselMap(aHypotheekId)).filePath(QStringLiteral("Fout")));
    const QString naam = PlatformPathsT::isPlainFileName(aNaam) ? aNaam : QStringLiteral("bestand");
    const QString pad = QDir(map).filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz ")) + naam);
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(aInhoud) != aInhoud.size())
        TDebug::Log(QStringLiteral("Niet apart te zetten: ") + pad, QStringLiteral("HKTPTussenpersoonHandlerT.zetApart"));
    return pad;
}

void HKTPTussenpersoonHandlerT::weigerBestand(const QByteArray &aInhoud, const QString &aHypotheekId,
                                              const QString &aNaam, const QString &aReden) const
{
    const QString pad = zetApart(aInhoud, aHypotheekId, aNaam);
    const QString tekst = QStringLiteral("Het bestand \"") + aNaam +
                          QStringLiteral("\" van het hoofdkantoor is niet verwerkt: ") + aReden +
                          QStringLiteral(" Het is apart gezet in de map \"Fout\"; de aanvraag is niet gewijzigd.");
    TDebug::Log(tekst + QStringLiteral(" (") + pad + QLatin1Char(')'), QStringLiteral("HKTPTussenpersoonHandlerT"));
    throw OnleesbaarT(tekst);
}

QString HKTPTussenpersoonHandlerT::ontsleutelNaar(const QByteArray &aVersleuteld, const QString &aMap,
                                                  const QString &aNaam, const QString &aHypotheekId,
                                                  const QString &aBronNaam) const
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
    if (!DecryptExchangeFile(versleuteld.pad, doel, &fout, wachtwoord)) {
        QFile::remove(doel);
        TDebug::Log(fout, QStringLiteral("HKTPTussenpersoonHandlerT.ontsleutelNaar"));
        weigerBestand(aVersleuteld, aHypotheekId, aBronNaam.isEmpty() ? aNaam : aBronNaam,
                      QStringLiteral("het laat zich niet ontsleutelen."));
    }
    return doel;
}

void HKTPTussenpersoonHandlerT::GetOfferte(BDEObjectTreeStorageT &aStorage, bool anInteractief)
{
    try {
        HKTPDataT &aanvraag = ontvangstDossier(aStorage);
        HKTPVergrendelingT slot(*this, aStorage);
        CheckCommunicatie();
        PollPauzeT pauze(*this, anInteractief, false);
        CheckStatusAllowed(ontvangstStatus(aanvraag.TPStatusTP), {TPStatus::Verstuurd},
                           QStringLiteral("De offerte kan alleen maar worden opgehaald indien de status "));
        QString info;
        QString bestand;
        TDateTime moment = Now();
        const QString id = aanvraag.HypotheekId.getValue();
        const QByteArray bijlage = client().getOfferteEx(TpId(), gebruiker(), id, info, bestand, moment);
        ontsleutelNaar(bijlage, UitwisselMap(id), gewoneNaam(bestand), id);
        const TDateTime nu = Now();
        aanvraag.TPStatusTP.setValue(TPStatus::OfferteBinnen);
        aanvraag.HKStatusTP.setValue(HKStatus::OfferteGereed);
        aanvraag.HKTPStatusDatumTP.setValue(nu);
        aanvraag.TPAcceptantTP.setValue(gebruiker());
        aanvraag.HKAcceptantTP.setValue(GetBehandelaar(aStorage, false));
        AddHistory(aanvraag, info, hmMelding, nu, false, false);
        slot.klaar();
    } catch (...) {
        logUitzondering(QStringLiteral("getOfferte"));
        throw;
    }
}

void HKTPTussenpersoonHandlerT::GetAanvraag(BDEObjectTreeStorageT &aStorage, bool anInteractief)
{
    try {
        HKTPDataT &aanvraag = ontvangstDossier(aStorage);
        HKTPVergrendelingT slot(*this, aStorage);
        CheckCommunicatie();
        PollPauzeT pauze(*this, anInteractief, false);
        CheckStatusAllowed(ontvangstStatus(aanvraag.TPStatusTP), {TPStatus::Verstuurd},
                           QStringLiteral("De aangepaste aanvraag kan alleen maar worden opgehaald indien de status "));
        QString info;
        TDateTime moment = Now();
        const QString id = aanvraag.HypotheekId.getValue();
        const QByteArray bijlage = client().getAanvraagEx(TpId(), gebruiker(), id, info, moment);
        if (bijlage.isEmpty())
            throw TPExceptionT(QStringLiteral("Fout bij het ophalen van aanvraag, actie afgebroken."));
        const QString naam = id + QStringLiteral(".xml");
        // Opened in memory: the clear application is never written anywhere.
        const QString wachtwoord = diensten().wachtwoord ? diensten().wachtwoord() : QString();
        if (wachtwoord.isEmpty())
            throw TPExceptionT(kGeenWachtwoord);
        QString fout;
        const std::optional<QByteArray> plat = DecryptExchangeBytes(bijlage, &fout, wachtwoord, naam);
        if (!plat) {
            TDebug::Log(fout, QStringLiteral("HKTPTussenpersoonHandlerT.GetAanvraag"));
            weigerBestand(bijlage, id, naam, QStringLiteral("het laat zich niet ontsleutelen."));
        }
        if (plat->size() > kMaxAanvraagGrootte)
            weigerBestand(bijlage, id, naam, QStringLiteral("het is groter dan een aanvraag kan zijn."));

        // Read into a fresh dossier first: a file that does not read, or an
        // application of another dossier, leaves this one as it was.
        std::unique_ptr<DataObjectT> nieuw = aanvraag.getDataClass().create();
        try {
            std::unique_ptr<ModelXmlElementT> document = ModelXmlElementT::parseDocument(*plat);
            const ModelXmlElementT *root = nullptr;
            for (int i = 0; i < document->childCount(); ++i)
                if (document->child(i).name() == QLatin1String("_Root"))
                    root = &document->child(i);
            if (!root)
                throw TPExceptionT(QStringLiteral("er staat geen aanvraag in."));
            ModelXml::readElement(*nieuw, *document, *root);
        } catch (...) {
            weigerBestand(bijlage, id, naam,
                          QStringLiteral("het laat zich niet lezen (") + ExceptionText(std::current_exception()) +
                              QStringLiteral(")."));
        }
        const QString ontvangenId = static_cast<HKTPDataT &>(*nieuw).HypotheekId.getValue();
        if (ontvangenId != id)
            weigerBestand(bijlage, id, naam,
                          QStringLiteral("het is de aanvraag ") + ontvangenId + QStringLiteral(", niet ") + id +
                              QLatin1Char('.'));

        // The head office's data; the intermediary's exchange fields, lock,
        // office key and history stay.
        neemEigenDeelOver(*nieuw, aanvraag);
        aanvraag.assign(*nieuw);
        aanvraag.TPStatusTP.setValue(TPStatus::Aangepast);
        aanvraag.HKStatusTP.setValue(HKStatus::Aangepast);
        aanvraag.HKTPStatusDatumTP.setValue(Now());
        aanvraag.TPAcceptantTP.setValue(gebruiker());
        try {
            aanvraag.HKAcceptantTP.setValue(GetBehandelaar(aStorage, false));
        } catch (...) {
            // The handler's name stays as it was.
        }
        AddHistory(aanvraag, info, hmMelding, moment, false, false);
        slot.klaar();
    } catch (...) {
        logUitzondering(QStringLiteral("getAanvraag"));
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
        const QString naam = QStringLiteral("Van Hoofdkantoor ") + gewoneNaam(aName);
        QString info;
        const QByteArray bijlage = client().getDocument(TpId(), gebruiker(), aHypotheekId, aName, info);
        ontsleutelNaar(bijlage, UitwisselMap(aHypotheekId), naam, aHypotheekId);
    } catch (...) {
        logUitzondering(QStringLiteral("getDocument"));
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

void HKTPTussenpersoonHandlerT::ShowOfferte(BDEObjectTreeStorageT &aStorage)
{
    try {
        BezigT bezig;
        OpenOntvangen(FindOfferte(aStorage));
    } catch (...) {
        if (diensten().mededeling)
            diensten().mededeling(ExceptionText(std::current_exception()));
    }
}

void HKTPTussenpersoonHandlerT::OpenOntvangen(const QString &aPad)
{
    // Only documents go to the desktop: a received program or script is
    // never started.
    if (!isOntvangenDocument(aPad))
        throw TPExceptionT(QStringLiteral("Het bestand \"") + QFileInfo(aPad).fileName() +
                           QStringLiteral("\" is geen document en wordt niet geopend; u vindt het in de map ") +
                           QFileInfo(aPad).path() + QLatin1Char('.'));
    if (diensten().openBestand)
        diensten().openBestand(aPad);
}

void HKTPTussenpersoonHandlerT::ShowMededelingen(bool)
{
    // The head office's notices are not part of the exchange in this system.
}
