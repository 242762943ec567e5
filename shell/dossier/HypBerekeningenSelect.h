#pragma once

// Finding existing calculations of the office to link to a dossier: by the
// client's birth date or by (part of) the client's surname. The first column
// of the grid holds "1" for a chosen row and "0" otherwise.

#include "core/base/Types.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class HypotheekBrowseDataT;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TDateEdit;

namespace HypSelectTeksten {
inline const QString kKoppelenAan = QStringLiteral("Berekeningen koppelen aan ");
inline const QString kGeenZoekterm = QStringLiteral("Geef aub een zoekterm op");
inline const QString kGeenBerekeningen = QStringLiteral("Geen berekeningen gevonden ");
} // namespace HypSelectTeksten

class TfrmHypBerekeningenSelect : public QDialog
{
    Q_OBJECT
public:
    // The search of the office's calculations: a surname part, or (aOpDatum)
    // a birth date.
    using ZoekerT = std::function<std::vector<std::unique_ptr<HypotheekBrowseDataT>>(
        const QString &aNaam, bool aOpDatum, TDateTime aDatum)>;

    TfrmHypBerekeningenSelect(ZoekerT aZoeker, const QString &aCaption, QWidget *aParent = nullptr);
    ~TfrmHypBerekeningenSelect() override;

    void btnZoekenClick();
    // Toggles the row's choice ("1"/"0").
    void wisselKeuze(int aRij);
    void alles(bool aGekozen);
    // The records of the chosen rows, after "Koppelen aan dossier".
    const std::vector<const HypotheekBrowseDataT *> &Gekozen() const { return fGekozen; }

    QRadioButton *rbGeboortedatum, *rbNaam;
    TDateEdit *edtGeboortedatum;
    QLineEdit *edtNaamClient;
    QPushButton *btnZoeken, *btnAlles, *btnNiets, *btnKoppelen, *btnAnnuleren;
    QTableWidget *StringGrid1;

private:
    void radioKlik();
    void koppelen();

    ZoekerT fZoeker;
    std::vector<std::unique_ptr<HypotheekBrowseDataT>> fGevonden;
    std::vector<const HypotheekBrowseDataT *> fGekozen;
};
