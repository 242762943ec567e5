#include "exchange/creditcheck/EDRFactuurRegels.h"

#include "exchange/creditcheck/EDRDossierCijfers.h"

#include <cmath>

void EDRInfoT::AddFactuurRegel(const QString &anOmschrijving, double aBedrag)
{
    EDRFactuurRegelT r;
    r.Omschrijving = anOmschrijving;
    r.Prijs = aBedrag;
    fRegels.append(r);
}

qint64 EDRInfoT::GetTotaalBedrag() const
{
    double totaal = 0.0;
    for (const EDRFactuurRegelT &r : fRegels) {
        const bool belast = r.SoortBelasting == QLatin1String("BTW") || r.SoortBelasting == QLatin1String("Assurantie");
        totaal += r.Aantal * r.Prijs * (belast ? 1.21 : 1.0);
    }
    return EDRAfgekapt(totaal);
}

QString EDRInfoT::GetNetto(double aBruto, double aTarief)
{
    return QString::number(EDRAfgekapt(aBruto * (1.0 - aTarief)));
}
