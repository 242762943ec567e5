#pragma once

// The paragraph line with its constructors: each turns a typed value (a
// text, an amount, a number, a date) into the line's value text and decides
// whether the line is shown.

#include "core/base/Types.h"
#include "reports/framework/AbstractDocumentController.h"

#include <memory>

class Word97LineT : public AbstactLineT
{
public:
    // The three texts as given; never hidden.
    static std::unique_ptr<Word97LineT> Create(const QString &aPart1, const QString &aPart2, const QString &aPart3,
                                               int aStyle, int anIndent);
    // Hidden when the text is empty.
    static std::unique_ptr<Word97LineT> CreateText(const QString &aLabel, const QString &aText, int aStyle,
                                                   int anIndent);
    // Hidden when the text is empty.
    static std::unique_ptr<Word97LineT> CreateLabel(const QString &aText, int aStyle, int anIndent);
    // The amount through FormatBedragCenten (zero cents as ",-") or
    // FormatBedrag; hidden when it is 0 unless aShowWhenZero. The euro flag
    // chooses "€ " or "f ".
    static std::unique_ptr<Word97LineT> CreateAmount(bool anEuro, const QString &aLabel, double anAmount, int aStyle,
                                                     int anIndent, bool aWithCurrencySign, bool aShowWhenZero,
                                                     bool aWithCents, bool aTab);
    // "1.234,50"; hidden when the value is 0.
    static std::unique_ptr<Word97LineT> CreateFloat(const QString &aLabel, double aValue, int aStyle, int anIndent);
    // Plain digits; hidden when the number is 0.
    static std::unique_ptr<Word97LineT> CreateInteger(const QString &aLabel, int aValue, int aStyle, int anIndent);
    // The short date; hidden when the date is 0.
    static std::unique_ptr<Word97LineT> CreateDate(const QString &aLabel, TDateTime aDate, int aStyle,
                                                   int anIndent);

    // The line as a Word paragraph takes it: the indent as five spaces a
    // step, the label, a tab and each further text that is not empty, CR LF.
    QString WordText() const { return WordTextOf(*this); }
    static QString WordTextOf(const AbstactLineT &aLine);

private:
    Word97LineT() = default;
};
