#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>

// Small objects with published properties for the XML round trips.
class TAdres : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Straat MEMBER fStraat)
    Q_PROPERTY(int Huisnummer MEMBER fHuisnummer)
public:
    QString fStraat;
    int fHuisnummer = 0;
};

class TFoo : public QObject
{
    Q_OBJECT
public:
    enum Soort { Geen, Klant, Partner };
    Q_ENUM(Soort)
    enum Optie { Eerste = 1, Tweede = 2, Derde = 4 };
    Q_DECLARE_FLAGS(Opties, Optie)
    Q_FLAG(Opties)

private:
    Q_PROPERTY(QString Naam MEMBER fNaam)
    Q_PROPERTY(bool Actief MEMBER fActief)

public:
    QString fNaam;
    bool fActief = false;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TFoo::Opties)

class TPromoStats : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Naam MEMBER fNaam)
    Q_PROPERTY(bool Actief MEMBER fActief)
    Q_PROPERTY(int Aantal MEMBER fAantal)
    Q_PROPERTY(double Bedrag MEMBER fBedrag)
    Q_PROPERTY(QDate Datum MEMBER fDatum)
    Q_PROPERTY(TFoo::Soort Soort MEMBER fSoort)
    Q_PROPERTY(TFoo::Opties Opties MEMBER fOpties)
    Q_PROPERTY(QStringList Regels MEMBER fRegels)
    Q_PROPERTY(TAdres *Adres MEMBER fAdres)
    Q_PROPERTY(TAdres *Afwezig MEMBER fAfwezig)
public:
    QString fNaam;
    bool fActief = false;
    int fAantal = 0;
    double fBedrag = 0;
    QDate fDatum;
    TFoo::Soort fSoort = TFoo::Geen;
    TFoo::Opties fOpties;
    QStringList fRegels;
    TAdres *fAdres = nullptr;
    TAdres *fAfwezig = nullptr;
};
