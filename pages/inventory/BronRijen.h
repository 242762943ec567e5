#pragma once

// The rows of existing assets from which planned repayments or withdrawals
// are paid, as the interim-repayments and the special-expenditure pages both
// have them: three rows of a "Bron" list and a "Bodembedrag" amount (what the
// asset keeps). The lists offer an empty entry and then the current
// situation's savings balances, share holdings and investment accounts, in
// that order, up to the counters of the existing provisions. Each entry has
// a candidate item in the page's own list ("tmpbron") that links the asset.
//
// A source is loaded by its text first, then by its link: an asset renamed
// since is still found, and one that is gone (its link has cleared itself)
// is found by its text when an asset of that name remains, else the row
// stays empty. Storing writes only the sources the rows showed (see
// ShownListItemsT): a fourth source the page cannot show is kept.

#include "pages/support/ShownListItems.h"

#include <QString>

#include <array>

class AnalyseBestaandeVoorzieningenDataT;
class DataArrayFieldT;
class DataObjectT;
class FloatControlAdapterT;
class StringControlAdapterT;
struct PageGroupSpecT;

class BronRijenT
{
public:
    static constexpr int kRijen = 3;
    // The message when two rows name the same asset.
    static inline const QString kDubbeleBron = QStringLiteral("Dubbele bron-invoer.");

    BronRijenT(const std::array<StringControlAdapterT *, kRijen> &aLijsten,
               const std::array<FloatControlAdapterT *, kRijen> &aBodems);

    // Rebuilds the candidates (the old ones freed) from the assets of the
    // provisions (none: no asset) and fills the three lists.
    void Vul(DataArrayFieldT &aKandidaten, AnalyseBestaandeVoorzieningenDataT *aVoorzieningen);
    // Shows the first three sources of the model list.
    void Laad(DataArrayFieldT &aBronnen, DataArrayFieldT &aKandidaten);
    // Each row with an asset chosen becomes the next source.
    void Bewaar(DataArrayFieldT &aBronnen, DataArrayFieldT &aKandidaten);

    StringControlAdapterT &Lijst(int aRij) const { return *fLijsten.at(size_t(aRij)); }
    FloatControlAdapterT &Bodem(int aRij) const { return *fBodems.at(size_t(aRij)); }
    // The entry chosen in a row (1 is the first asset); 0 for none.
    int Keuze(int aRij) const;
    bool Gekozen(int aRij) const { return Keuze(aRij) > 0; }
    // Puts the row on the empty entry.
    void MaakLeeg(int aRij);

private:
    std::array<StringControlAdapterT *, kRijen> fLijsten;
    std::array<FloatControlAdapterT *, kRijen> fBodems;
    ShownListItemsT fGetoond;
};

// The framed group of the three source rows ("grpBronnen"): a "Bron" list
// and a "Bodembedrag" amount per row, named from the patterns given
// ("cbTAbron%1", "edtTAbodembedrag%1"), with an information button beside
// "Bodembedrag" when one is named.
PageGroupSpecT BronnenGroep(const QString &aCaption, const QString &aBron, const QString &aBodem,
                            const QString &aBodemInfo = {});

// The link, text and floor amount of a source or candidate item (the two
// pages' item classes have these fields by the same names).
DataObjectT *BronLink(DataObjectT &anItem);
QString BronTekst(DataObjectT &anItem);
