#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "tests/core/base/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Every number form under both separator settings.
class ProgramFormatSeparators : public ::testing::TestWithParam<bool>
{
protected:
    ProgramFormatSettingsT settings() const
    {
        return GetParam() ? ProgramFormatSettingsT::metPunt() : ProgramFormatSettingsT::nederlands();
    }
    // The Dutch text with the setting's marks ("1.250.000,5" -> "1,250,000.5").
    QString verwacht(QString aNederlands) const
    {
        if (!GetParam())
            return aNederlands;
        for (QChar &c : aNederlands)
            c = c == u',' ? u'.' : c == u'.' ? u',' : c;
        return aNederlands;
    }
};

} // namespace

TEST_P(ProgramFormatSeparators, NumberForms)
{
    const ProgramFormatT f(settings());
    struct Row
    {
        double waarde;
        const char *algemeen;
        const char *vast2;
        const char *getal2;
    };
    const Row rows[] = {
        {1250000, "1250000", "1250000,00", "1.250.000,00"},
        {1234.5, "1234,5", "1234,50", "1.234,50"},
        {-1234567.891, "-1234567,891", "-1234567,89", "-1.234.567,89"},
        {0.000012, "0,000012", "0,00", "0,00"},
        {0.0000015, "1,5E-6", "0,00", "0,00"},
        {1e20, "1E20", "100000000000000000000,00", "100.000.000.000.000.000.000,00"},
        {0, "0", "0,00", "0,00"},
        {999.996, "999,996", "1000,00", "1.000,00"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(f.algemeen(r.waarde), verwacht(QString::fromLatin1(r.algemeen))) << r.waarde;
        EXPECT_EQ(f.vast(r.waarde, 2), verwacht(QString::fromLatin1(r.vast2))) << r.waarde;
        EXPECT_EQ(f.getal(r.waarde, 2), verwacht(QString::fromLatin1(r.getal2))) << r.waarde;
        // The point forms never follow the settings.
        EXPECT_EQ(ProgramFormatT::puntVast(r.waarde, 2), QString::fromLatin1(r.vast2).replace(u',', u'.'));
        EXPECT_EQ(ProgramFormatT::puntAlgemeen(r.waarde), QString::fromLatin1(r.algemeen).replace(u',', u'.'));
    }
    EXPECT_EQ(f.vast(4.5, 0), QStringLiteral("5"));
    EXPECT_EQ(f.vast(-0.001, 2), verwacht(QStringLiteral("0,00"))); // no "-0,00"
}

TEST_P(ProgramFormatSeparators, WhatTheFormatterWritesTheReaderReadsBack)
{
    const ProgramFormatT f(settings());
    for (double waarde : {0.0, 1.0, -2.5, 1234.56, 1250000.0, 0.07, 98765432.1}) {
        EXPECT_EQ(ProgramFormatT::leesGetal(f.algemeen(waarde)), waarde) << waarde;
        EXPECT_EQ(ProgramFormatT::leesGetal(f.vast(waarde, 2)), waarde) << waarde;
        EXPECT_EQ(ProgramFormatT::leesGetal(f.getal(waarde, 2)), waarde) << waarde;
    }
}

TEST_P(ProgramFormatSeparators, ShortDateAndTheProgramsSettings)
{
    const ScopedProgramFormatSettingsT scoped(settings());
    const ProgramFormatT f; // takes the program's settings
    EXPECT_EQ(f.settings(), settings());
    EXPECT_EQ(f.datum(MakeDate(5, 2, 2026)), GetParam() ? QStringLiteral("05/02/2026") : QStringLiteral("05-02-2026"));
    EXPECT_EQ(f.datum(MakeDate(5, 2, 2026), QStringLiteral("yyyymmdd")), QStringLiteral("20260205"));
    EXPECT_EQ(f.datum(MakeDate(5, 2, 2026), QStringLiteral("d/m/yy")),
              GetParam() ? QStringLiteral("5/2/26") : QStringLiteral("5-2-26"));
}

INSTANTIATE_TEST_SUITE_P(BeideScheidingstekens, ProgramFormatSeparators, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &anInfo) {
                             return anInfo.param ? std::string("Punt") : std::string("Komma");
                         });

TEST(ProgramFormat, DutchUntilSetOtherwiseAndTheGuardRestores)
{
    EXPECT_EQ(ProgramFormatSettings(), ProgramFormatSettingsT::nederlands());
    {
        const ScopedProgramFormatSettingsT scoped(ProgramFormatSettingsT::metPunt());
        EXPECT_EQ(ProgramFormatSettings().DecimalSeparator, u'.');
    }
    EXPECT_EQ(ProgramFormatSettings().DecimalSeparator, u',');
}

TEST(ProgramFormat, TolerantNumberReader)
{
    struct Row
    {
        const char *tekst;
        std::optional<double> waarde;
    };
    const Row rows[] = {
        {"12.5", 12.5},          {"12,5", 12.5},          {" -3,25 ", -3.25},      {"+7", 7.0},
        {"1.234,56", 1234.56},   {"1,234.56", 1234.56},   {"1.250.000", 1250000.0}, {"1,250,000", 1250000.0},
        {"1.250.000,75", 1250000.75},                     {"1.5E3", 1500.0},       {"2,5e-2", 0.025},
        {",5", 0.5},             {"1.234", 1.234},        {"", std::nullopt},      {"abc", std::nullopt},
        {"12,5%", std::nullopt}, {"1.2.3,4,5", std::nullopt},                      {"-", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const Row &r : rows)
        EXPECT_EQ(ProgramFormatT::leesGetal(QString::fromLatin1(r.tekst)), r.waarde) << r.tekst;
    EXPECT_EQ(ProgramFormatT::leesGetalOf0(QStringLiteral("onleesbaar")), 0.0);
    EXPECT_EQ(ProgramFormatT::leesGetalOf0(QStringLiteral("42,10")), 42.1);
}

TEST(ProgramFormat, DateReader)
{
    struct Row
    {
        const char *tekst;
        const char *masker;
        TDateTime datum; // 0: nothing
    };
    const Row rows[] = {
        {"20260205", "yyyymmdd", MakeDate(5, 2, 2026)},  {"05-02-2026", "dd-mm-yyyy", MakeDate(5, 2, 2026)},
        {"5-2-2026", "d-m-yyyy", MakeDate(5, 2, 2026)},  {"05/02/2026", "dd-mm-yyyy", MakeDate(5, 2, 2026)},
        {"5.2.26", "d/m/yy", MakeDate(5, 2, 2026)},      {"31-12-1999", "dd/mm/yyyy", MakeDate(31, 12, 1999)},
        {"20260230", "yyyymmdd", 0},                     {"2026025", "yyyymmdd", 0},
        {"5-2-2026", "dd-mm-yyyy", 0},                   {"05-02-2026 ", "dd-mm-yyyy", MakeDate(5, 2, 2026)},
        {"05-02-2026x", "dd-mm-yyyy", 0},                {"", "dd-mm-yyyy", 0},
    };
    for (const Row &r : rows) {
        const std::optional<TDateTime> gelezen =
            ProgramFormatT::leesDatum(QString::fromLatin1(r.tekst), QString::fromLatin1(r.masker));
        if (r.datum == 0)
            EXPECT_FALSE(gelezen) << r.tekst << " " << r.masker;
        else
            EXPECT_EQ(gelezen, r.datum) << r.tekst << " " << r.masker;
    }
}
