#pragma once

// The findings of the calculation summary: who the client and the partner
// are and whether their addresses, identity documents, incomes and assets
// are filled in, the client profile, the net disposable income, the current
// home and mortgage, and the new financing. Each finding is one row with at
// most one icon. Every topic runs in its own error guard: a topic that fails
// ends silently, keeping the rows it added, and the next one runs.

#include "core/base/Types.h"

#include <QString>

#include <functional>
#include <vector>

class SamenvattingBronT;
class SamenvattingRecordT;

enum class SamenvattingIcoonT { Geen, Ja, Nee, LetOp, Min };

struct SamenvattingRijT
{
    QString main;
    QString sub;
    SamenvattingIcoonT icoon = SamenvattingIcoonT::Geen;

    bool operator==(const SamenvattingRijT &) const = default;
};

class SamenvattingOpbouwT
{
public:
    static constexpr double kGrensHypotheek = 500000;
    static constexpr int kLeeftijdLetOp = 56;
    static constexpr int kNederlands = 26;

    explicit SamenvattingOpbouwT(SamenvattingBronT &aBron);

    // Every row, in order; today comes from the program's clock.
    std::vector<SamenvattingRijT> bouw();

    // Whole years from the birth date to today.
    static int leeftijd(TDateTime aGeboorte, TDateTime aVandaag);
    // Whole months of 30.4375 days between the two dates, either way.
    static int maandenTussen(TDateTime aDatum, TDateTime aVandaag);

private:
    void rij(const QString &aMain, const QString &aSub, SamenvattingIcoonT anIcoon);
    void sub(const QString &aSub, SamenvattingIcoonT anIcoon) { rij({}, aSub, anIcoon); }
    void guard(const std::function<void()> &anOnderwerp);

    void addPersons();
    void addPerson(const SamenvattingRecordT &aRecord, bool aPartner);
    void addIncome(bool aPartner);
    void addAssets(bool aPartner);
    void addClientProfile();
    void addNettoBesteedbaar();
    void addCurrentHome();
    void addFinancing();

    SamenvattingBronT &fBron;
    TDateTime fVandaag = 0;
    bool fPartner = false;
    double fHuidigeHypotheek = 0;
    std::vector<SamenvattingRijT> fRijen;
};
