#pragma once

// The invoice lines of one request document and their total. Each builder
// keeps its own list, so two documents built one after the other (or at
// once) never share lines.

#include <QList>
#include <QString>

struct EDRFactuurRegelT
{
    QString Omschrijving;
    int Aantal = 1;
    QString Eenheid = QStringLiteral("stuk");
    double Prijs = 0.0;
    QString SoortBelasting = QStringLiteral("Vrijgesteld");
};

class EDRInfoT
{
public:
    void ClearFactuurRegels() { fRegels.clear(); }
    // One line of one piece ("stuk"), exempt of VAT.
    void AddFactuurRegel(const QString &anOmschrijving, double aBedrag);
    // A line as given (a taxed line, several pieces).
    void AddFactuurRegel(const EDRFactuurRegelT &aRegel) { fRegels.append(aRegel); }
    const QList<EDRFactuurRegelT> &getFactuurRegels() const { return fRegels; }
    // The sum of Aantal × Prijs, a line under "BTW" or "Assurantie" counting
    // 1.21 times; truncated toward zero.
    qint64 GetTotaalBedrag() const;

    // The whole net amount of a gross at a tax rate (a fraction), truncated
    // toward zero, as text.
    static QString GetNetto(double aBruto, double aTarief);
    static QString GetAutomatischeIncasso() { return QStringLiteral("False"); }

private:
    QList<EDRFactuurRegelT> fRegels;
};
