#pragma once

// The deposits and withdrawals of an investment account as a page shows
// them: an initial deposit, a periodic deposit with its term, a periodic
// withdrawal with its term and the deposit of a surrender value. The account
// keeps them as items of its ExtraStortingen list; a page offers some of
// these amounts as controls and passes only those it has (the others stay
// null).
//
// Loading shows each offered amount the account holds (and warns when the
// account holds two items of one kind). Storing replaces, for every offered
// amount, the items of its kind with one new item and leaves every item and
// amount of a kind the page does not offer as it was: a page that shows only
// the periodic deposit never wipes a withdrawal or an extra deposit entered
// elsewhere.

class BeleggingsrekeningDataT;
class EnumerationControlAdapterT;
class FloatControlAdapterT;

struct StortingControlsT
{
    FloatControlAdapterT *aanvangsstorting = nullptr;
    FloatControlAdapterT *periodiekeStorting = nullptr;
    FloatControlAdapterT *periodiekeOnttrekking = nullptr;
    FloatControlAdapterT *stortingAfkoopwaarde = nullptr;
    EnumerationControlAdapterT *stortingTermijn = nullptr;
    EnumerationControlAdapterT *onttrekkingTermijn = nullptr;
};

// aLaden: the controls show the account's amounts; otherwise the account
// takes the controls' amounts.
void checkMutaties(BeleggingsrekeningDataT &aRekening, bool aLaden, const StortingControlsT &aControls);
