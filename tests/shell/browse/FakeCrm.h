#pragma once

#include "shell/browse/CrmMapping.h"

#include <QDate>

namespace browsetest {

// A fake of the CRM link window: the relation it gives and the conversions
// as simple tables.
class FakeCrmT : public CrmKoppelingT
{
public:
    std::optional<CrmRelatieT> kiesRelatie(QWidget *) override
    {
        ++shown;
        return relatie;
    }
    std::optional<TDateTime> SetCRMDatum(const QString &aText) const override
    {
        const QDate date = QDate::fromString(aText.section(QLatin1Char('T'), 0, 0), QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            return std::nullopt;
        return double(QDate(1899, 12, 30).daysTo(date));
    }
    int StrToLegitimatie(const QString &aText) const override { return aText == QLatin1String("Paspoort") ? 1 : 2; }
    int StrToOpleiding(const QString &aText) const override { return aText == QLatin1String("HBO") ? 5 : 0; }
    int StrToBurgelijkeStaat(const QString &aText) const override
    {
        return aText == QLatin1String("Gehuwd") ? 3 : aText == QLatin1String("Samenwonend") ? 6 : 2;
    }

    std::optional<CrmRelatieT> relatie;
    int shown = 0;
};

} // namespace browsetest
