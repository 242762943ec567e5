#pragma once

// The application of the NN fund-mosaic account as the service takes it,
// built from the dossier's people, the account and the office, and where
// its opening form is written.

#include "products/calculationservice/FondsenMozaiek.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class AnalyseAlgemeenDataT;
class BeleggingsrekeningDataT;
class PersoonsGegevensFieldT;

// One applicant: the person's own data with the address of anAdres.
Belegger NNEKBelegger(const PersoonsGegevensFieldT &aPersoon, const PersoonsGegevensFieldT &anAdres);

// What the application is built from besides people and account.
struct NNEKAanvraagBronT
{
    QString geldverstrekkerCode;
    QString isoNaam;
    // The question ids of the "NNEK" questionnaire, in order.
    QStringList vraagIds;
};

Request NNEKBouwRequest(const AnalyseAlgemeenDataT &anAlgemeen, const BeleggingsrekeningDataT &aRekening,
                        const NNEKAanvraagBronT &aBron);

// The client's account number, or with a partner the partner's.
bool NNEKHeeftIdentificatierekening(const AnalyseAlgemeenDataT &anAlgemeen);

// The dossier's folder under the report folder; none when the dossier's id
// is not a plain file name (it would lead elsewhere).
std::optional<QString> NNEKPdfMap(const QString &aRapportMap, const QString &aHypotheekId);
// "<date>   <time with hyphens>     Openingsformulier Fondsenmozaïek.pdf".
QString NNEKPdfNaam(const QDateTime &aMoment);
// Where the form of aMoment goes in aMap: under NNEKPdfNaam, or when a form
// of the same second is there already, under that name with the first free
// counter before ".pdf" (" (2)", " (3)", ...), so an earlier form remains.
QString NNEKPdfPad(const QString &aMap, const QDateTime &aMoment);
