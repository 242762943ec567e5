#include "reports/framework/Word97Line.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/ProgramFormat.h"

namespace {

std::unique_ptr<Word97LineT> lineWith(std::unique_ptr<Word97LineT> aLine, const QString &aPart1,
                                      const QString &aPart2, int aStyle, int anIndent, bool aHidden)
{
    aLine->Part1 = aPart1;
    aLine->Part2 = aPart2;
    aLine->Style = aStyle;
    aLine->Indent = anIndent;
    aLine->Hidden = aHidden;
    return aLine;
}

} // namespace

std::unique_ptr<Word97LineT> Word97LineT::Create(const QString &aPart1, const QString &aPart2, const QString &aPart3,
                                                 int aStyle, int anIndent)
{
    auto line = lineWith(std::unique_ptr<Word97LineT>(new Word97LineT), aPart1, aPart2, aStyle, anIndent, false);
    line->Part3 = aPart3;
    return line;
}

std::unique_ptr<Word97LineT> Word97LineT::CreateText(const QString &aLabel, const QString &aText, int aStyle,
                                                     int anIndent)
{
    return lineWith(std::unique_ptr<Word97LineT>(new Word97LineT), aLabel, aText, aStyle, anIndent, aText.isEmpty());
}

std::unique_ptr<Word97LineT> Word97LineT::CreateLabel(const QString &aText, int aStyle, int anIndent)
{
    return lineWith(std::unique_ptr<Word97LineT>(new Word97LineT), aText, QString(), aStyle, anIndent,
                    aText.isEmpty());
}

std::unique_ptr<Word97LineT> Word97LineT::CreateAmount(bool anEuro, const QString &aLabel, double anAmount,
                                                       int aStyle, int anIndent, bool aWithCurrencySign,
                                                       bool aShowWhenZero, bool aWithCents, bool aTab)
{
    const QString tekst = aWithCents ? FormatBedragCenten(anEuro, aWithCurrencySign, true, aTab, anAmount)
                                     : FormatBedrag(anEuro, aWithCurrencySign, aTab, anAmount);
    return lineWith(std::unique_ptr<Word97LineT>(new Word97LineT), aLabel, tekst, aStyle, anIndent,
                    anAmount == 0 && !aShowWhenZero);
}

std::unique_ptr<Word97LineT> Word97LineT::CreateFloat(const QString &aLabel, double aValue, int aStyle,
                                                      int anIndent)
{
    return lineWith(std::unique_ptr<Word97LineT>(new Word97LineT), aLabel, ProgramFormatT().getal(aValue, 2), aStyle,
                    anIndent, aValue == 0);
}

std::unique_ptr<Word97LineT> Word97LineT::CreateInteger(const QString &aLabel, int aValue, int aStyle, int anIndent)
{
    return lineWith(std::unique_ptr<Word97LineT>(new Word97LineT), aLabel, QString::number(aValue), aStyle, anIndent,
                    aValue == 0);
}

std::unique_ptr<Word97LineT> Word97LineT::CreateDate(const QString &aLabel, TDateTime aDate, int aStyle,
                                                     int anIndent)
{
    return lineWith(std::unique_ptr<Word97LineT>(new Word97LineT), aLabel,
                    aDate == 0 ? QString() : ProgramFormatT().datum(aDate), aStyle, anIndent, aDate == 0);
}

QString Word97LineT::WordTextOf(const AbstactLineT &aLine)
{
    QString tekst(qMax(0, aLine.Indent) * 5, QLatin1Char(' '));
    tekst += aLine.Part1;
    if (!aLine.Part2.isEmpty())
        tekst += QLatin1Char('\t') + aLine.Part2;
    if (!aLine.Part3.isEmpty())
        tekst += QLatin1Char('\t') + aLine.Part3;
    return tekst + QStringLiteral("\r\n");
}
