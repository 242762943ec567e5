#pragma once

// A received document request (DA, root "DocumentAanvraagBericht") as the
// document-status database stores it, read and checked as a whole before
// anything is written.

#include <QDate>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QTime>

namespace DATeksten {
inline const QString kWortel = QStringLiteral("DocumentAanvraagBericht");
// Days a request that gives none of them stands for.
inline const QDate kGeenUitersteAanleverDt = QDate(1899, 12, 30);
inline const QDate kGeenGeboorteDt = QDate(1900, 12, 31);
} // namespace DATeksten

struct DAKopT
{
    qint64 VerzenderNrHDN = 0;
    QString VerzenderNaam;
    qint64 OntvangerNrHDN = 0;
    QString OntvangerNaam;
    QString BerichtSoort;
    qint64 BerichtVersie = 0;
    QString OntvangerCode;
    QString AanvraagVolgNr;
    qint64 AanvraagVersie = 0;
    QString PakketNaam;
    QString PakketVersie;
    QString Valuta;
    QDate VerzendDt;
    QTime VerzendTijd;
};

struct DADocumentT
{
    QString SoortDocument;
    QString SoortDocumentOmschr;
    QString DocumentMijNr;
    QString DocumentStatus;
    QString DocumentStatusOmschr;
    QString OriginelenAanleverenJN;
    QString BestandType;
    QString RefPartijNAWData_IDREF;
    QDate DocumentStatusDt;
    QTime DocumentStatusTijd;
    QDate UitersteAanleverDt;
    QDate GeboorteDt;
};

struct DAPartijRijT
{
    QString ID;
    QString AchterNaam;
    QString TussenVoegsels;
    QString GebAchterNaam;
    QString GebTussenVoegsels;
    QString VoorLetters;
    int Geslacht = 0; // 1 woman, 0 man or not given
};

struct DABerichtT
{
    DAKopT kop;
    QString kenmerk;
    QList<DADocumentT> documenten;
    QList<DAPartijRijT> partijen;

    // Every document's status is one of "04", "05", "07" and "08" (true
    // without documents).
    bool afgerond() const;
};

// Reads the request below its root element. Header texts that are missing
// or empty read as one blank, numbers as 0. Raises ETarvoError with a Dutch
// reason (the element named) when the application number is missing, a
// number is no whole number, or a date or time the request must carry is
// missing or invalid.
DABerichtT LeesDABericht(const QDomElement &aWortel);
