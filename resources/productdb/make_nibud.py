#!/usr/bin/env python3
"""Writes the NIBUD rows of productdb.sql (demonstration values).

Every monthly amount is base + per extra adult + per child, rounded to whole
euros; the year before is the same amount divided by 1.03. The figures are no
published Nibud reference budgets: they only give the expenditure page
plausible amounts that grow with the household.
Run: python3 make_nibud.py > nibud.sql, then paste it into productdb.sql.
"""

# item: (one adult, extra for the second adult, extra per child)
ITEMS = [
    ("Gas", 70, 20, 12), ("Electriciteit", 45, 15, 10), ("Water", 15, 8, 6),
    ("OZBbelasting", 25, 0, 0), ("AfvalstoffenReiniging", 22, 8, 4),
    ("Waterschapheffing", 9, 3, 0), ("Rioolrecht", 14, 2, 0), ("Omslaggebouwd", 5, 0, 0),
    ("TelefoonKabelInternet", 65, 20, 10), ("Ziektekostenverzekering", 155, 155, 0),
    ("Inboedelverzekering", 11, 3, 1), ("Opstalverzekering", 14, 0, 0),
    ("Aansprakelijkheidsverzekering", 5, 1, 0), ("Uitvaartverzekering", 8, 8, 2),
    ("Tijdschriften", 22, 5, 3), ("Wegenbelasting", 45, 0, 0), ("AutoVerzekering", 55, 0, 0),
    ("AutoOnderhoud", 50, 5, 3), ("AutoAfbetalingAfschrijving", 150, 20, 10),
    ("AutoBrandstof", 100, 30, 10), ("KledingSchoenen", 60, 55, 45),
    ("Inventaris", 75, 25, 20), ("OnderhoudHuisTuin", 45, 10, 5),
    ("NietvergoedeZiektekosten", 30, 25, 10), ("Recreatie", 70, 50, 40),
    ("VoedingVersnapering", 290, 230, 190), ("WasSchoonmaakartikelen", 18, 8, 6),
    ("Persoonlijkeverzorging", 30, 25, 15), ("Overighuishoudgeld", 40, 20, 15),
]
YEARS = (2026, 2025)
SOURCE = "SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget"


def amounts(adults, kids, year):
    factor = 1.0 if year == 2026 else 1 / 1.03
    return [round((b + (adults - 1) * a + kids * k) * factor, 2) for _, b, a, k in ITEMS]


def row(option, year, values):
    vals = ", ".join(f"{v:.2f}" for v in values)
    return f"INSERT INTO NIBUD VALUES ('{option}', {year}, {vals}, '{SOURCE}');"


columns = ",\n  ".join(f"{name} REAL NOT NULL DEFAULT 0" for name, *_ in ITEMS)
print(f"CREATE TABLE NIBUD (\n  Optie TEXT NOT NULL,\n  Jaar INTEGER NOT NULL,\n  {columns},\n  Bron TEXT\n);")
for year in YEARS:
    for adults in (1, 2):
        for kids in range(6):
            print(row(f"{adults}adults_{kids}kids", year, amounts(adults, kids, year)))
    # "N.v.t.": no budget at all.
    print(row("0", year, [0.0] * len(ITEMS)))
    # "Maatwerk": the amounts of an average household (two adults, two
    # children) as a starting point.
    print(row("2", year, amounts(2, 2, year)))
