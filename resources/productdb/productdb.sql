-- Product database of Tarvo: DEMONSTRATION CONTENT.
--
-- The lenders, insurers, products, rates and numbered values below are made up
-- to show and test the program; they are no offer of any real company. A real
-- product database with the same tables and columns replaces this file without
-- code changes.
--
-- Conventions of this file:
-- - Booleans are 0/1. Dates are day counts since 30-12-1899 (the program's
--   TDateTime); 46388 is 01-01-2027, 46023 is 01-01-2026.
-- - "@bouwdag" and "@bouwmoment" stand for the day and the moment at which the
--   program builds this database in the data folder (on its first start,
--   and after an update that ships other data). The update stamp and the
--   announced rates are dated from them, so a fresh installation shows a
--   recent stamp and announcements still to come, whatever day the program
--   was built. SQLite's date functions read a day count d as the Julian day
--   d + 2415018.5.
-- - Keys that users and imported messages spell in any case carry
--   COLLATE NOCASE, so "klann" finds "KLANN" as it always did.
-- - Each statement ends with ";" at the end of a line.

-- Version of the product database. The program refuses a database whose
-- patchnummer is below the minimum it was built for.
CREATE TABLE patches (patchnummer INTEGER NOT NULL);
INSERT INTO patches VALUES (1);

CREATE TABLE rentepatch (versie TEXT NOT NULL);
INSERT INTO rentepatch VALUES ('2026.12-demo');

CREATE TABLE OmbrelDatum (OmbrelDatum REAL, fullOmbrelDatum REAL);
INSERT INTO OmbrelDatum VALUES (46367, 46367.25);

-- The moment this database was last updated (built in the data folder); the
-- advice documents show it as their reference stamp while it is less than
-- 500 days old.
CREATE TABLE version (UpdateDatum REAL);
INSERT INTO version VALUES (@bouwmoment);

-- Numbered values: ID, value, and what it stands for.
CREATE TABLE WaardenAllerlei (
  ID INTEGER PRIMARY KEY,
  waarde REAL NOT NULL,
  Omschrijving TEXT
);
INSERT INTO WaardenAllerlei VALUES (38, 1.5, 'Percentage kosten NHG-toets');
INSERT INTO WaardenAllerlei VALUES (159, 100, 'Maximaal aflossingsvrij deel van de executiewaarde (%)');
INSERT INTO WaardenAllerlei VALUES (160, 75, 'SNS rendementhypotheek: drempel in % van de executiewaarde (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (161, 3.43, 'SNS Geel (defensief): netto maximaal rendement % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (162, 5.37, 'SNS Oranje (neutraal): netto maximaal rendement % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (163, 5.78, 'SNS Rood (offensief): netto maximaal rendement % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (164, 7.05, 'SNS Paars (zeer offensief): netto maximaal rendement % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (165, 3, 'Aantal leningdelen per HDN-bericht (standaard)');
INSERT INTO WaardenAllerlei VALUES (168, 3.5, 'NN portefeuille 1 maximaal rendement');
INSERT INTO WaardenAllerlei VALUES (169, 4.5, 'NN portefeuille 2 maximaal rendement');
INSERT INTO WaardenAllerlei VALUES (170, 5.5, 'NN portefeuille 3 maximaal rendement');
INSERT INTO WaardenAllerlei VALUES (171, 6.5, 'NN portefeuille 4 maximaal rendement');
INSERT INTO WaardenAllerlei VALUES (172, 7.5, 'NN portefeuille 5 maximaal rendement');
INSERT INTO WaardenAllerlei VALUES (183, 1.25, 'SNS Geel (defensief): jaarlijkse kosten % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (184, 1.0, 'SNS Oranje (neutraal): jaarlijkse kosten % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (185, 1.1, 'SNS Rood (offensief): jaarlijkse kosten % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (186, 1.25, 'SNS Paars (zeer offensief): jaarlijkse kosten % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (196, 0.004, 'NHG-borgtochtprovisie (fractie), 2026; bron: Rijksoverheid, NHG-grens 2026 (8 oktober 2025)');
INSERT INTO WaardenAllerlei VALUES (199, 100000, 'Laagste tussenpersoonnummer');
INSERT INTO WaardenAllerlei VALUES (200, 999999, 'Hoogste tussenpersoonnummer');
INSERT INTO WaardenAllerlei VALUES (236, 6.75, 'SNS Paars (zeer offensief) met NHG: netto maximaal rendement % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (249, 4.1, 'Fondsrendement met NHG 1');
INSERT INTO WaardenAllerlei VALUES (250, 4.2, 'Fondsrendement met NHG 2');
INSERT INTO WaardenAllerlei VALUES (251, 4.3, 'Fondsrendement met NHG 3');
INSERT INTO WaardenAllerlei VALUES (252, 4.4, 'Fondsrendement met NHG 4');
INSERT INTO WaardenAllerlei VALUES (253, 4.5, 'Fondsrendement met NHG 5');
INSERT INTO WaardenAllerlei VALUES (257, 3.9, 'Fondsrendement met NHG 6');
INSERT INTO WaardenAllerlei VALUES (258, 4.0, 'Fondsrendement met NHG 7');
INSERT INTO WaardenAllerlei VALUES (259, 4.1, 'Fondsrendement met NHG 8');
INSERT INTO WaardenAllerlei VALUES (260, 4.2, 'Fondsrendement met NHG 9');
INSERT INTO WaardenAllerlei VALUES (261, 4.3, 'Fondsrendement met NHG 10');
INSERT INTO WaardenAllerlei VALUES (262, 4.4, 'Fondsrendement met NHG 11');
INSERT INTO WaardenAllerlei VALUES (263, 4.5, 'Fondsrendement met NHG 12');
INSERT INTO WaardenAllerlei VALUES (264, 4.6, 'Fondsrendement met NHG 13');
INSERT INTO WaardenAllerlei VALUES (265, 4.7, 'Fondsrendement met NHG 14');
INSERT INTO WaardenAllerlei VALUES (275, 8000, 'Maximum energiebesparende voorzieningen');
INSERT INTO WaardenAllerlei VALUES (280, 20315, 'Koopsubsidie: vermogensgrens per aanvrager; laatst bekende grens (2008, Wet BEW), de regeling bestaat in 2026 niet meer; NIET GEVERIFIEERD (secundaire bron)');
INSERT INTO WaardenAllerlei VALUES (281, 163625, 'Koopsubsidie: grens koopsom of koop-aanneemsom; laatst bekende grens (2008, Wet BEW), de regeling bestaat in 2026 niet meer; NIET GEVERIFIEERD (secundaire bron)');
INSERT INTO WaardenAllerlei VALUES (282, 176715, 'Koopsubsidie: grens hypotheekbedrag; laatst bekende grens (2008, Wet BEW), de regeling bestaat in 2026 niet meer; NIET GEVERIFIEERD (secundaire bron)');
INSERT INTO WaardenAllerlei VALUES (283, 17878, 'Koopsubsidie: inkomensgrens van de subsidiefractie; geen cijfer voor 2026 (regeling bestaat niet meer), standaardwaarde van het programma; SCHATTING');
INSERT INTO WaardenAllerlei VALUES (285, 470000, 'Kostengrens NHG (kosten koper), 2026; bron: Rijksoverheid, NHG-grens 2026 (8 oktober 2025)');
INSERT INTO WaardenAllerlei VALUES (287, 470000, 'Kostengrens NHG, 2026; bron: Rijksoverheid, NHG-grens 2026 (8 oktober 2025)');
INSERT INTO WaardenAllerlei VALUES (289, 4.0, 'AEGON BeleggingshypotheekRekening Terughoudend: maximaal bruto rendement % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (290, 6.0, 'AEGON BeleggingshypotheekRekening Neutraal: maximaal bruto rendement % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (291, 7.0, 'AEGON BeleggingshypotheekRekening Ondernemend: maximaal bruto rendement % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (292, 7.5, 'AEGON BeleggingshypotheekRekening Avontuurlijk: maximaal bruto rendement % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (293, 8.0, 'AEGON BeleggingshypotheekRekening Zeer offensief: maximaal bruto rendement % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (294, 1.0, 'AEGON BeleggingshypotheekRekening Terughoudend: jaarlijkse kosten % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (295, 1.2, 'AEGON BeleggingshypotheekRekening Neutraal: jaarlijkse kosten % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (296, 1.3, 'AEGON BeleggingshypotheekRekening Ondernemend: jaarlijkse kosten % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (297, 1.4, 'AEGON BeleggingshypotheekRekening Avontuurlijk: jaarlijkse kosten % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (298, 1.5, 'AEGON BeleggingshypotheekRekening Zeer offensief: jaarlijkse kosten % (demonstratiecijfer)');
INSERT INTO WaardenAllerlei VALUES (300, 1, 'Fondsfilter AEGLLH');
INSERT INTO WaardenAllerlei VALUES (308, 1.5, 'Percentage kosten');
INSERT INTO WaardenAllerlei VALUES (309, 1, 'Schakelaar aankoopregels box 1 en box 3');
INSERT INTO WaardenAllerlei VALUES (328, 0, 'Waarschuwing subsidiebudget');
INSERT INTO WaardenAllerlei VALUES (329, 0, 'Subsidiebudget uitgeput');
INSERT INTO WaardenAllerlei VALUES (369, 0.02, 'Overdrachtsbelasting van een woning die de koper als hoofdverblijf gaat gebruiken (fractie), 2026; bron: Wet op belastingen van rechtsverkeer, art. 14');
INSERT INTO WaardenAllerlei VALUES (370, 0.06, 'Kosten NHG (fractie)');
INSERT INTO WaardenAllerlei VALUES (380, 1, 'Optie inkomensrekening');
INSERT INTO WaardenAllerlei VALUES (383, 470000, 'Kostengrens NHG voor woningen (haalbaarheidstoets), 2026; bron: Rijksoverheid, NHG-grens 2026 (8 oktober 2025)');
INSERT INTO WaardenAllerlei VALUES (386, 0, 'Opslag op de kosten van verkrijging bij nieuwbouw (fractie): onder NHG ten hoogste 100% van de kosten (koop-/aanneemsom, meerwerk, afkoop erfpacht), 2026; bron: NHG, Voorwaarden en Normen 2026');
INSERT INTO WaardenAllerlei VALUES (387, 0, 'Marge financieringsbehoefte boven marktwaarde (fractie): onder NHG ten hoogste 100% van de marktwaarde, 2026; bron: Rijksoverheid, NHG-grens 2026 (8 oktober 2025)');
INSERT INTO WaardenAllerlei VALUES (390, 0.06, 'Marge met energiebesparende voorzieningen (fractie): onder NHG ten hoogste 106% van de marktwaarde, 2026; bron: Rijksoverheid, NHG-grens 2026 (8 oktober 2025)');
INSERT INTO WaardenAllerlei VALUES (391, 5000, 'Maximum financiering kredietverstrekker');
INSERT INTO WaardenAllerlei VALUES (393, 0.21, 'BTW (fractie)');
INSERT INTO WaardenAllerlei VALUES (395, 1.5, 'Aftrekbare kosten startersregeling (%)');
INSERT INTO WaardenAllerlei VALUES (398, 13500, 'Maximum energiebesparing energieneutrale woning');
-- Values of our own (ids from 410 up are used by no other numbered value).
INSERT INTO WaardenAllerlei VALUES (410, 498200, 'Kostengrens NHG met energiebesparende voorzieningen (106% van 470.000), 2026; bron: Rijksoverheid, NHG-grens 2026 (8 oktober 2025)');
INSERT INTO WaardenAllerlei VALUES (411, 1.0, 'Deel van het lagere toetsinkomen in het inkomen voor de woonquote, 2026: het gezamenlijke toetsinkomen telt; bron: Tijdelijke regeling hypothecair krediet, art. 3, zesde lid');
-- The transfer tax of 2026 besides value 369, and the starter exemption.
INSERT INTO WaardenAllerlei VALUES (420, 0.08, 'Overdrachtsbelasting van een andere woning (niet als hoofdverblijf) (fractie), 2026; bron: Wet op belastingen van rechtsverkeer, art. 14, zoals gewijzigd bij het Belastingplan 2025 (Kamerstukken 36 602, nr. 42), met ingang van 1 januari 2026');
INSERT INTO WaardenAllerlei VALUES (421, 0.104, 'Overdrachtsbelasting van wat geen woning is (fractie), 2026; bron: Wet op belastingen van rechtsverkeer, art. 14');
INSERT INTO WaardenAllerlei VALUES (422, 555000, 'Woningwaardegrens van de startersvrijstelling (waarde van de hele woning), 2026; bron: Wet op belastingen van rechtsverkeer, art. 15, eerste lid, onder p, en de jaarlijkse aanpassing van de grens (SCHATTING: het bedrag volgt de publicaties van oktober 2025, de bekendmaking zelf is niet nagelezen)');
INSERT INTO WaardenAllerlei VALUES (423, 18, 'Startersvrijstelling: de koper is bij de verkrijging ten minste zo oud (jaren), 2026; bron: Wet op belastingen van rechtsverkeer, art. 15, eerste lid, onder p');
INSERT INTO WaardenAllerlei VALUES (424, 35, 'Startersvrijstelling: de koper is bij de verkrijging jonger dan dit (jaren), 2026; bron: Wet op belastingen van rechtsverkeer, art. 15, eerste lid, onder p');
-- Values that show the rounding of whole-number reads.
INSERT INTO WaardenAllerlei VALUES (900, 2.5, 'Demonstratie: halve waarde (even)');
INSERT INTO WaardenAllerlei VALUES (901, 3.5, 'Demonstratie: halve waarde (oneven)');
INSERT INTO WaardenAllerlei VALUES (902, -2.5, 'Demonstratie: negatieve halve waarde');
INSERT INTO WaardenAllerlei VALUES (903, 7.6, 'Demonstratie: naar boven');

-- The capital rate of the maximum-mortgage test: the AFM test rate for
-- fixed-rate periods under ten years, in percent (kapitaalrente + Opslag).
CREATE TABLE Kapitaalrente10jaar (kapitaalrente REAL NOT NULL, Opslag REAL NOT NULL DEFAULT 0, Jaar INTEGER, Bron TEXT);
INSERT INTO Kapitaalrente10jaar VALUES (5.0, 0, 2026, 'AFM-toetsrente voor rentevaste perioden korter dan tien jaar: 5% in 2026 (AFM, kwartaalvaststelling, o.a. derde kwartaal 2026 vastgesteld op 4 juni 2026; art. 3 lid 10 Tijdelijke regeling hypothecair krediet, ten minste 5%, hogere geoffreerde rente gaat voor)');

-- The gross-up factor of a student loan's monthly instalment by the debit
-- rate of the mortgage in percent: a rate up to and including RenteTot takes
-- the row's factor (the last row has no upper bound). The yearly charge is
-- 12 x the DUO instalment x the factor; the instalment is DUO's annuity of
-- the debt over the repayment system's term (SF15 15 years, SF35 35 years).
CREATE TABLE StudieschuldFactor (RenteTot REAL, Factor REAL NOT NULL, Jaar INTEGER, Bron TEXT);
INSERT INTO StudieschuldFactor VALUES (1.500, 1.05, 2026, 'SCHATTING: Tijdelijke regeling hypothecair krediet, art. 3a, tabel van de bruteringsfactoren (sinds 2024); overgenomen uit een secundaire bron (hypotheeksupport.nl, tabel 2025), niet nagelezen in de Staatscourant of in de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471)');
INSERT INTO StudieschuldFactor VALUES (2.000, 1.10, 2026, 'SCHATTING: Tijdelijke regeling hypothecair krediet, art. 3a, tabel van de bruteringsfactoren (sinds 2024); overgenomen uit een secundaire bron (hypotheeksupport.nl, tabel 2025), niet nagelezen in de Staatscourant of in de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471)');
INSERT INTO StudieschuldFactor VALUES (2.500, 1.15, 2026, 'SCHATTING: Tijdelijke regeling hypothecair krediet, art. 3a, tabel van de bruteringsfactoren (sinds 2024); overgenomen uit een secundaire bron (hypotheeksupport.nl, tabel 2025), niet nagelezen in de Staatscourant of in de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471)');
INSERT INTO StudieschuldFactor VALUES (3.000, 1.20, 2026, 'SCHATTING: Tijdelijke regeling hypothecair krediet, art. 3a, tabel van de bruteringsfactoren (sinds 2024); overgenomen uit een secundaire bron (hypotheeksupport.nl, tabel 2025), niet nagelezen in de Staatscourant of in de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471)');
INSERT INTO StudieschuldFactor VALUES (3.500, 1.20, 2026, 'SCHATTING: Tijdelijke regeling hypothecair krediet, art. 3a, tabel van de bruteringsfactoren (sinds 2024); overgenomen uit een secundaire bron (hypotheeksupport.nl, tabel 2025), niet nagelezen in de Staatscourant of in de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471)');
INSERT INTO StudieschuldFactor VALUES (4.000, 1.25, 2026, 'SCHATTING: Tijdelijke regeling hypothecair krediet, art. 3a, tabel van de bruteringsfactoren (sinds 2024); overgenomen uit een secundaire bron (hypotheeksupport.nl, tabel 2025), niet nagelezen in de Staatscourant of in de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471)');
INSERT INTO StudieschuldFactor VALUES (4.500, 1.30, 2026, 'SCHATTING: Tijdelijke regeling hypothecair krediet, art. 3a, tabel van de bruteringsfactoren (sinds 2024); overgenomen uit een secundaire bron (hypotheeksupport.nl, tabel 2025), niet nagelezen in de Staatscourant of in de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471)');
INSERT INTO StudieschuldFactor VALUES (5.000, 1.30, 2026, 'SCHATTING: Tijdelijke regeling hypothecair krediet, art. 3a, tabel van de bruteringsfactoren (sinds 2024); overgenomen uit een secundaire bron (hypotheeksupport.nl, tabel 2025), niet nagelezen in de Staatscourant of in de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471)');
INSERT INTO StudieschuldFactor VALUES (5.500, 1.35, 2026, 'SCHATTING: Tijdelijke regeling hypothecair krediet, art. 3a, tabel van de bruteringsfactoren (sinds 2024); overgenomen uit een secundaire bron (hypotheeksupport.nl, tabel 2025), niet nagelezen in de Staatscourant of in de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471)');
INSERT INTO StudieschuldFactor VALUES (6.000, 1.40, 2026, 'SCHATTING: Tijdelijke regeling hypothecair krediet, art. 3a, tabel van de bruteringsfactoren (sinds 2024); overgenomen uit een secundaire bron (hypotheeksupport.nl, tabel 2025), niet nagelezen in de Staatscourant of in de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471)');
INSERT INTO StudieschuldFactor VALUES (6.500, 1.40, 2026, 'SCHATTING: Tijdelijke regeling hypothecair krediet, art. 3a, tabel van de bruteringsfactoren (sinds 2024); overgenomen uit een secundaire bron (hypotheeksupport.nl, tabel 2025), niet nagelezen in de Staatscourant of in de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471)');
INSERT INTO StudieschuldFactor VALUES (NULL, 1.45, 2026, 'SCHATTING: Tijdelijke regeling hypothecair krediet, art. 3a, tabel van de bruteringsfactoren (sinds 2024); overgenomen uit een secundaire bron (hypotheeksupport.nl, tabel 2025), niet nagelezen in de Staatscourant of in de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471)');

-- The amount of a loan left out of the income test for the energy label of
-- the home, by the program's label codes (0 none, 1 G ... 11 A++++, 12 energy
-- neutral, 13 "Nul-op-de-Meter"). Bedrag counts for every home;
-- MaxVoorzieningen is the most of the financed energy-saving measures that an
-- existing home adds on top. A home without a (valid) label gets no amount
-- and at most 10,000 for measures; an energy-neutral home counts as A++++;
-- "Nul-op-de-Meter" as A++++ with an energy-performance guarantee of at least
-- ten years.
CREATE TABLE EnergieVrijstelling (Label INTEGER PRIMARY KEY, Omschrijving TEXT NOT NULL, Bedrag REAL NOT NULL,
  MaxVoorzieningen REAL NOT NULL, Jaar INTEGER, Bron TEXT);
INSERT INTO EnergieVrijstelling VALUES (0, 'geen label', 0, 10000, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4: zonder energielabel geen bedrag en ten hoogste 10.000 voor voorzieningen; door de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471) niet gewijzigd');
INSERT INTO EnergieVrijstelling VALUES (1, 'G', 0, 20000, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4 lid 3 en lid 4, tabellen zoals vervangen bij de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471), art. I onder B');
INSERT INTO EnergieVrijstelling VALUES (2, 'F', 0, 20000, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4 lid 3 en lid 4, tabellen zoals vervangen bij de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471), art. I onder B');
INSERT INTO EnergieVrijstelling VALUES (3, 'E', 0, 20000, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4 lid 3 en lid 4, tabellen zoals vervangen bij de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471), art. I onder B');
INSERT INTO EnergieVrijstelling VALUES (4, 'D', 5000, 15000, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4 lid 3 en lid 4, tabellen zoals vervangen bij de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471), art. I onder B');
INSERT INTO EnergieVrijstelling VALUES (5, 'C', 5000, 15000, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4 lid 3 en lid 4, tabellen zoals vervangen bij de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471), art. I onder B');
INSERT INTO EnergieVrijstelling VALUES (6, 'B', 10000, 10000, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4 lid 3 en lid 4, tabellen zoals vervangen bij de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471), art. I onder B');
INSERT INTO EnergieVrijstelling VALUES (7, 'A', 10000, 10000, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4 lid 3 en lid 4, tabellen zoals vervangen bij de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471), art. I onder B');
INSERT INTO EnergieVrijstelling VALUES (8, 'A+', 20000, 10000, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4 lid 3 en lid 4, tabellen zoals vervangen bij de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471), art. I onder B');
INSERT INTO EnergieVrijstelling VALUES (9, 'A++', 20000, 10000, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4 lid 3 en lid 4, tabellen zoals vervangen bij de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471), art. I onder B');
INSERT INTO EnergieVrijstelling VALUES (10, 'A+++', 25000, 0, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4 lid 3 en lid 4, tabellen zoals vervangen bij de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471), art. I onder B');
INSERT INTO EnergieVrijstelling VALUES (11, 'A++++', 30000, 0, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4 lid 3 en lid 4, tabellen zoals vervangen bij de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471), art. I onder B');
INSERT INTO EnergieVrijstelling VALUES (12, 'A++++ (energieneutraal)', 30000, 0, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4 lid 3 en lid 4, tabellen zoals vervangen bij de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471), art. I onder B');
INSERT INTO EnergieVrijstelling VALUES (13, 'A++++ met energieprestatiegarantie van ten minste tien jaar (Nul-op-de-Meter)', 40000, 0, 2026, 'Tijdelijke regeling hypothecair krediet, art. 4 lid 3 en lid 4, tabellen zoals vervangen bij de Wijzigingsregeling hypothecair krediet 2026 (Stcrt. 2025, 36471), art. I onder B');

-- Lenders and insurers. HoofdCode marks the head of a lender group (the
-- groups are the rows of MaatschappijRelatie under that head).
CREATE TABLE Maatschappij (
  GUID INTEGER PRIMARY KEY,
  Naam TEXT NOT NULL,
  DisplayNaam TEXT,
  IconNaam TEXT,
  MaatspCode TEXT,
  HoofdCode TEXT COLLATE NOCASE,
  HDNcode TEXT,
  FictiefHDNcode TEXT,
  HDNMaatschappijNaam TEXT,
  HDNOntvangercode TEXT,
  HDNversie INTEGER DEFAULT 0,
  IsStater INTEGER DEFAULT 0,
  EchteHDN INTEGER DEFAULT 0,
  BancaireDekkingJN INTEGER DEFAULT 0,
  WerksituatieUitgefaseerdJN INTEGER DEFAULT 0,
  VerouderdProduct INTEGER DEFAULT 0,
  Provisieloos INTEGER DEFAULT 0,
  Adminkosten REAL DEFAULT 0,
  AdminKostenAlsFinVerpl REAL DEFAULT 0,
  HeeftGeldRekenbox INTEGER DEFAULT 0,
  HeeftValidatieInfo INTEGER DEFAULT 0,
  NieuwbouwMogelijk INTEGER DEFAULT 1,
  BestaandMogelijk INTEGER DEFAULT 1,
  OversluitenMogelijk INTEGER DEFAULT 1,
  TweedeMogelijk INTEGER DEFAULT 1,
  VerhogenMogelijk INTEGER DEFAULT 1,
  KantoorAdres TEXT,
  KantoorPostcode TEXT,
  KantoorPlaats TEXT,
  NatHypBondBankID INTEGER DEFAULT 0,
  NatHypBondVerzID INTEGER DEFAULT 0,
  actief INTEGER DEFAULT 1,
  RenteobvMW INTEGER DEFAULT 0,
  MaxPercentageMW REAL DEFAULT 100,
  RVP_EWinclbovengrens INTEGER DEFAULT 1
);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, HDNMaatschappijNaam, actief)
  VALUES (0, 'Algemene geldverstrekker', 'Algemeen', '', '', 'ZZ', 'ZZ Anders', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, HDNMaatschappijNaam, actief)
  VALUES (6, 'Algemeen', 'Algemeen', 'Algemeen.bmp', '', 'XX', 'XX Algemeen', 1);
-- The HDN data of the lenders (HDNcode, FictiefHDNcode, HDNOntvangercode,
-- HDNversie, EchteHDN) are demonstration values: every lender that takes
-- applications speaks the current message version 150; Delta Noval sends through
-- its fictitious code.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, FictiefHDNcode, HDNMaatschappijNaam,
    HDNOntvangercode, HDNversie, EchteHDN, Adminkosten, AdminKostenAlsFinVerpl, HeeftGeldRekenbox, HeeftValidatieInfo,
    KantoorAdres, KantoorPostcode, KantoorPlaats, NatHypBondBankID, NatHypBondVerzID, RenteobvMW, MaxPercentageMW,
    RVP_EWinclbovengrens)
  VALUES (86, 'Kustlicht', 'Kustlicht', 'Kustlicht.bmp', 'KL', 'KL', 'KL', 'KL Kustlicht',
    'KLH01', 150, 1, 12.5, 0, 1, 1,
    'Boulevard 12', '2586 AB', 'Den Haag', 4101, 0, 1, 100, 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, FictiefHDNcode, HDNMaatschappijNaam,
    HDNOntvangercode, HDNversie, EchteHDN, IsStater, Adminkosten, HeeftValidatieInfo,
    KantoorAdres, KantoorPostcode, KantoorPlaats, NatHypBondBankID, RenteobvMW, RVP_EWinclbovengrens)
  VALUES (272, 'Oranjebank', 'Oranjebank', 'Oranjebank.bmp', 'IN', 'OB', 'OB', 'OB Oranjebank',
    'OBH01', 150, 1, 1, 0, 1,
    'Singel 250', '1016 AB', 'Amsterdam', 4202, 0, 0);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, FictiefHDNcode,
    HDNMaatschappijNaam, HDNOntvangercode, HDNversie, EchteHDN, KantoorAdres, KantoorPostcode, KantoorPlaats,
    RVP_EWinclbovengrens)
  VALUES (167, 'SNS Bank', 'SNS Bank', 'Zuiderbank.bmp', 'SN', 'ZB', 'ZB', 'ZB SNS Bank', 'ZBH01', 150,
    1, 'Markt 1', '5211 JV', '''s-Hertogenbosch', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, FictiefHDNcode,
    HDNMaatschappijNaam, HDNversie, EchteHDN, VerouderdProduct, KantoorAdres, KantoorPostcode, KantoorPlaats)
  VALUES (290, 'Delta Noval', 'Delta Noval', 'DeltaNoval.bmp', 'DN', 'DN', 'DNF', 'DN Delta Noval', 150,
    0, 1, 'Havenstraat 4', '3011 AB', 'Rotterdam');
-- Noorderlicht: a demonstration lender of its own (no real company), current
-- and with rules of its own, so that an ordinary purchase gets a third
-- maximum beside Kustlicht and Oranjebank.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, FictiefHDNcode,
    HDNMaatschappijNaam, HDNOntvangercode, HDNversie, EchteHDN, HeeftValidatieInfo, KantoorAdres, KantoorPostcode,
    KantoorPlaats, NatHypBondBankID)
  VALUES (431, 'Noorderlicht Hypotheken', 'Noorderlicht', 'Noorderlicht.bmp', 'NR', 'NR', 'NR',
    'NR Noorderlicht Hypotheken', 'NRH01', 150, 1, 1, 'Grote Markt 8', '9711 LV', 'Groningen', 4303);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, FictiefHDNcode,
    HDNMaatschappijNaam, HDNOntvangercode, HDNversie, EchteHDN, Provisieloos, KantoorAdres, KantoorPostcode,
    KantoorPlaats)
  VALUES (355, 'Veluwe Hypotheekfonds', 'Veluwe', '', 'VH', 'VH', 'VH', 'VH Veluwe Hypotheekfonds', 'VHH01', 150,
    1, 1, 'Stationsplein 3', '7311 NZ', 'Apeldoorn');
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, HDNMaatschappijNaam, actief)
  VALUES (320, 'ASR Woongerust', 'ASR Woongerust', 'PolderLeven.bmp', 'PL', 'PL', 'PL ASR Woongerust', 1);
-- The insurers of the general, Aegon and Delta Lloyd product modules, under
-- the names their modules give them.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, HDNMaatschappijNaam, actief)
  VALUES (18, 'BLG hypotheken', 'BLG hypotheken', '', 'BL', 'BL', 'BL BLG hypotheken', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, HDNMaatschappijNaam, actief)
  VALUES (128, 'Aegon Bankspaarrekening', 'Aegon', '', 'AE', 'AE', 'AE Aegon', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, HDNMaatschappijNaam, actief)
  VALUES (196, 'Florius', 'Florius', '', 'FL', 'FL', 'FL Florius', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, HDNMaatschappijNaam, actief)
  VALUES (259, 'Delta Lloyd Verzekeringen', 'Delta Lloyd', '', 'DL', 'DL', 'DL Delta Lloyd Verzekeringen', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (341, 'Dela', 'Dela', '', 'DE', 1);
-- The insurers of the modules with built-in tariffs. The Florius term-life
-- products are registered under their own id 219, beside the lender's 196.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, HDNMaatschappijNaam, actief)
  VALUES (17, 'Bouwfonds Hypotheken bv', 'Bouwfonds', '', 'BF', 'BF', 'BF Bouwfonds Hypotheken bv', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (182, 'Cordares Levensverzekeringen N.V.', 'Cordares', '', 'CO', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, HDNMaatschappijNaam, actief)
  VALUES (219, 'Florius', 'Florius', '', 'FL', 'FL', 'FL Florius', 1);
-- The insurers of Direktbank, Woonfonds and the labels of Kustlicht's
-- savings insurance (Kustlicht itself is 86, SNS Bank 167).
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (22, 'Direktbank', 'Direktbank', '', 'DB', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (401, 'Woonfonds', 'Woonfonds', '', 'WF', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (356, 'Hypotrust', 'Hypotrust', '', 'HT', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (292, 'Woonlife', 'Woonlife', '', 'WL', 1);
-- The insurers of the SOAP-service modules and of the savings server.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (132, 'De Goudse SpaarSlim Hypotheek', 'De Goudse', '', 'GO', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (380, 'BrandNewDay Verzekeringen', 'BrandNewDay', '', 'BN', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (49, 'Legal and General Verzekeringen', 'Legal and General', '', 'LG', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (93, 'Bank of Scotland', 'Bank of Scotland', '', 'BS', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (85, 'GMAC', 'GMAC', '', 'GM', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (227, 'DBV', 'DBV', '', 'DV', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (338, 'Dak Spaardoel', 'Dak Spaardoel', '', 'DS', 1);
-- The insurers of the Reaal group's and NN's modules (BLG 18, Direktbank 22
-- and Florius 196 are above).
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (1, 'REAAL BV', 'REAAL', '', 'RE', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (365, 'WoonLife', 'WoonLife', '', 'WO', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (242, 'Nationale Nederlanden', 'Nationale Nederlanden', '', 'NN', 1);
-- Onderlinge 's Gravenhage, whose products compute through its product-definition
-- library.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (121, 'Onderlinge ''s Gravenhage U.A.', 'Onderlinge ''s Gravenhage', '', 'OG', 1);
-- The funeral insurers (Onderlinge 's Gravenhage is 121 above).
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (720, 'Yarden Uitvaartverzekeringen N.V.', 'Yarden', '', 'YA', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (721, 'NorthWest Verzekeringen N.V.', 'NorthWest', '', 'NW', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HoofdCode, actief)
  VALUES (410, 'Noval Groep', 'Noval Groep', '', '', 'NOVAL', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HoofdCode, actief)
  VALUES (411, 'SNS Groep', 'SNS Groep', '', '', 'SNS', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (299, 'Slapende Hypotheekbank', 'Slapend', '', 'SH', 0);

UPDATE Maatschappij SET HeeftValidatieInfo = 1 WHERE GUID IN (290, 355);
-- Oranjebank takes a person's incomes in the incomes entity of the application
-- (employments, business, other incomes) instead of the work situations
-- (demonstration value).
UPDATE Maatschappij SET WerksituatieUitgefaseerdJN = 1 WHERE GUID = 272;
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HeeftValidatieInfo, actief)
  VALUES (900, 'Normtabellen NHG', 'Normtabellen NHG', '', '', 1, 0);

CREATE TABLE MaatschappijRelatie (
  HoofdmaatschappijID INTEGER NOT NULL,
  subMaatschappijID INTEGER NOT NULL
);
INSERT INTO MaatschappijRelatie VALUES (410, 290);
INSERT INTO MaatschappijRelatie VALUES (411, 167);

-- Arrangements: a lender's product line. The criteria columns hold one code
-- per optional feature (0 = not stated).
CREATE TABLE Arrangement (
  GUID TEXT PRIMARY KEY COLLATE NOCASE,
  Naam TEXT NOT NULL,
  MaatschappijGUID INTEGER NOT NULL,
  LeningMaatschappijID INTEGER NOT NULL,
  ArrangementType INTEGER DEFAULT 0,
  TPIDSleutel TEXT,
  IconNaam TEXT,
  HDNProductcode TEXT,
  HDNProductnaam TEXT,
  HDNCodeLeningMijType TEXT,
  volgorde INTEGER DEFAULT 0,
  CritOfferteverlenging INTEGER DEFAULT 0,
  CritRenteopslag INTEGER DEFAULT 0,
  CritVerhuisregeling INTEGER DEFAULT 0,
  CritMeeneemregeling INTEGER DEFAULT 0,
  CritPassantenrente INTEGER DEFAULT 0,
  CritEuriborkoppeling INTEGER DEFAULT 0,
  CritBoetevrijAflossen INTEGER DEFAULT 0,
  CritRentemiddeling INTEGER DEFAULT 0,
  CritORVVerplicht INTEGER DEFAULT 0,
  CritAflossingsvrij INTEGER DEFAULT 0
);
INSERT INTO Arrangement VALUES ('KL', 'Kustlicht Woonhypotheek', 86, 86, 1, 'TP-KL', 'Kustlicht.bmp',
  'KLWH', 'Kustlicht Woonhypotheek', 'KL', 10, 1, 2, 1, 1, 0, 0, 2, 1, 0, 1);
INSERT INTO Arrangement VALUES ('OB', 'Oranjebank Hypotheek', 272, 272, 1, 'TP-OB', 'Oranjebank.bmp',
  'OBH', 'Oranjebank Hypotheek', 'OB', 20, 2, 0, 1, 0, 1, 0, 1, 0, 1, 0);
INSERT INTO Arrangement VALUES ('ZB', 'SNS Bank Hypotheek', 167, 167, 2, 'TP-ZB', 'Zuiderbank.bmp',
  'ZBH', 'SNS Bank Hypotheek', 'ZB', 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Arrangement VALUES ('VH', 'Veluwe Basishypotheek', 355, 355, 1, 'TP-VH', '',
  'VHB', 'Veluwe Basishypotheek', 'VH', 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Arrangement VALUES ('DN', 'Delta Noval Hypotheek', 410, 290, 1, 'TP-DN', 'DeltaNoval.bmp',
  'DNH', 'Delta Noval Hypotheek', 'DN', 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Arrangement VALUES ('NR', 'Noorderlicht Hypotheek', 431, 431, 1, 'TP-NR', 'Noorderlicht.bmp',
  'NRH', 'Noorderlicht Hypotheek', 'NR', 60, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1);

-- The loan products of each arrangement, in the arrangement's order.
CREATE TABLE ArrangementLening (
  ArrangementGUID TEXT NOT NULL COLLATE NOCASE,
  LeningGUID TEXT NOT NULL COLLATE NOCASE,
  volgorde INTEGER DEFAULT 0
);
INSERT INTO ArrangementLening VALUES ('KL', 'KLANN', 1);
INSERT INTO ArrangementLening VALUES ('KL', 'KLAF', 2);
INSERT INTO ArrangementLening VALUES ('KL', 'KLLIN', 3);
INSERT INTO ArrangementLening VALUES ('OB', 'OBAN', 1);
INSERT INTO ArrangementLening VALUES ('OB', 'OBOUD', 2);
INSERT INTO ArrangementLening VALUES ('ZB', 'ZBBSP', 1);
INSERT INTO ArrangementLening VALUES ('VH', 'VHAN', 1);
INSERT INTO ArrangementLening VALUES ('DN', 'DNAN', 1);
INSERT INTO ArrangementLening VALUES ('NR', 'NRANN', 1);
INSERT INTO ArrangementLening VALUES ('NR', 'NRLIN', 2);

-- Loan products. hypotheekvorm: 1 aflossingsvrij, 2 annuitair, 3 lineair,
-- 4 spaar, 5/7/8/9 levensverzekering, 6 beleggingen, 10 bankspaar, 11 BEW,
-- 12 krediet.
CREATE TABLE Lening (
  GUID TEXT PRIMARY KEY COLLATE NOCASE,
  naam TEXT NOT NULL,
  MaatschappijGUID INTEGER NOT NULL,
  actief INTEGER DEFAULT 1,
  hypotheekvorm INTEGER NOT NULL,
  datumrentesheet REAL,
  BelegRekPerLeningVerplicht INTEGER DEFAULT 0,
  VerzekeringPerLeningVerplicht INTEGER DEFAULT 0,
  RisicoverzNietToestaan INTEGER DEFAULT 0,
  BeleggingNietToestaan INTEGER DEFAULT 0,
  HDNCodeDeelMijType TEXT,
  HDNProductnaamLeningDeel TEXT,
  HDNProductcode TEXT,
  Betaling INTEGER DEFAULT 0,
  IsComplexProduct INTEGER DEFAULT 0,
  IsAlgemeen INTEGER DEFAULT 0
);
INSERT INTO Lening VALUES ('KLANN', 'Kustlicht Annuïteitenhypotheek', 86, 1, 2, 46357,
  0, 0, 0, 1, 'KL', 'Annuiteit', 'KLANN', 0, 0, 0);
INSERT INTO Lening VALUES ('KLAF', 'Kustlicht Aflossingsvrije hypotheek', 86, 1, 1, 46357,
  0, 0, 0, 0, 'KL', 'Aflossingsvrij', 'KLAF', 0, 0, 0);
-- Kustlicht's linear loan (demonstration rates), which the cheapest-construction
-- generator of the new-dossier page builds on.
INSERT INTO Lening VALUES ('KLLIN', 'Kustlicht Lineaire hypotheek', 86, 1, 3, 46357,
  0, 0, 0, 0, 'KL', 'Lineair', 'KLLIN', 0, 0, 0);
INSERT INTO Lening VALUES ('OBAN', 'Oranjebank Annuïteitenhypotheek', 272, 1, 2, 46350,
  0, 1, 0, 0, 'OB', 'Annuiteit', 'OBAN', 1, 0, 0);
INSERT INTO Lening VALUES ('OBOUD', 'Oranjebank Levenhypotheek (vervallen)', 272, 0, 7, 42005,
  0, 1, 0, 0, 'OB', 'Leven', 'OBOUD', 0, 1, 0);
INSERT INTO Lening VALUES ('ZBBSP', 'SNS Bank Bankspaarhypotheek', 167, 1, 10, 46340,
  1, 0, 0, 1, 'ZB', 'Bankspaar', 'ZBBSP', 0, 1, 0);
INSERT INTO Lening VALUES ('VHAN', 'Veluwe Annuïteitenhypotheek', 355, 1, 2, 46330,
  0, 0, 0, 0, 'VH', 'Annuiteit', 'VHAN', 0, 0, 0);
INSERT INTO Lening VALUES ('DNAN', 'Delta Noval Annuïteitenhypotheek', 290, 1, 2, 46320,
  0, 0, 0, 0, 'DN', 'Annuiteit', 'DNAN', 0, 0, 0);
INSERT INTO Lening VALUES ('NRANN', 'Noorderlicht Annuïteitenhypotheek', 431, 1, 2, 46357,
  0, 0, 0, 0, 'NR', 'Annuiteit', 'NRANN', 0, 0, 0);
INSERT INTO Lening VALUES ('NRLIN', 'Noorderlicht Lineaire hypotheek', 431, 1, 3, 46357,
  0, 0, 0, 0, 'NR', 'Lineair', 'NRLIN', 0, 0, 0);
-- Bank-savings mortgages whose account is a product module of their lender.
INSERT INTO Lening VALUES ('BLGBSH', 'BLG Bankspaarhypotheek', 18, 1, 10, 46340,
  0, 1, 0, 1, 'BL', 'Bankspaar', 'BLGBSH', 0, 1, 0);
INSERT INTO Lening VALUES ('FLRBSH', 'Florius Bankspaarhypotheek', 196, 1, 10, 46340,
  0, 1, 0, 1, 'FL', 'Bankspaar', 'FLRBSH', 0, 1, 0);
INSERT INTO Lening VALUES ('AEGBSH', 'Aegon Bankspaarhypotheek', 128, 1, 10, 46340,
  0, 1, 0, 1, 'AE', 'Bankspaar', 'AEGBSH', 0, 1, 0);
INSERT INTO Lening VALUES ('DLZPH', 'Delta Lloyd ZekerPlus Hypotheek', 259, 1, 10, 46340,
  0, 1, 0, 1, 'DL', 'Bankspaar', 'DLZPH', 0, 1, 0);

-- Fixed-rate periods. vorm: 1 rentevast, 2 variabel, 3-5 rentedemping
-- (5 with a rate cap of bandbreedteBoven above the rate), 6 overbrugging,
-- 7 bouwdepot.
CREATE TABLE RVP (
  GUID TEXT PRIMARY KEY COLLATE NOCASE,
  LeningGUID TEXT NOT NULL COLLATE NOCASE,
  Naam TEXT NOT NULL COLLATE NOCASE,
  vorm INTEGER NOT NULL,
  inactief INTEGER DEFAULT 0,
  LooptijdInMaanden INTEGER NOT NULL,
  Rentebedenktijd INTEGER DEFAULT 0,
  RentebedenktijdVorm INTEGER DEFAULT 0,
  bandbreedteOnder REAL DEFAULT 0,
  bandbreedteBoven REAL DEFAULT 0,
  volgorde INTEGER DEFAULT 0
);
INSERT INTO RVP VALUES ('KLANN-V', 'KLANN', 'Variabel', 2, 0, 1, 0, 0, 0, 0, 20);
INSERT INTO RVP VALUES ('KLANN-1', 'KLANN', '1 jaar vast', 1, 0, 12, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('KLANN-5', 'KLANN', '5 jaar vast', 1, 0, 60, 14, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('KLANN-10', 'KLANN', '10 jaar vast', 1, 0, 120, 14, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('KLANN-10B', 'KLANN', '10 jaar vast met bedenktijd', 1, 0, 120, 30, 1, 0, 0, 10);
INSERT INTO RVP VALUES ('KLANN-2X', 'KLANN', '10 jaar "2plusX"', 1, 0, 120, 0, 0, 0, 0, 5);
INSERT INTO RVP VALUES ('KLANN-PL', 'KLANN', '5 jaar rentedemper', 5, 0, 60, 0, 0, 0.5, 1.25, 5);
INSERT INTO RVP VALUES ('KLANN-OB', 'KLANN', 'Overbrugging', 6, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO RVP VALUES ('KLANN-BD', 'KLANN', 'Bouwdepot', 7, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO RVP VALUES ('KLANN-20', 'KLANN', '20 jaar vast', 1, 1, 240, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('KLAF-10', 'KLAF', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('KLLIN-10', 'KLLIN', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('OBAN-5', 'OBAN', '5 jaar vast', 1, 0, 60, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('OBAN-10', 'OBAN', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
-- Oranjebank's rates come from its price tool, which offers these periods
-- too; each needs its row here, or the months of a chosen period (and the
-- AX, the toetsrente and the loan part page with them) fall back to a
-- default.
INSERT INTO RVP VALUES ('OBAN-V', 'OBAN', 'Variabel', 2, 0, 1, 0, 0, 0, 0, 20);
INSERT INTO RVP VALUES ('OBAN-1', 'OBAN', '1 jaar vast', 1, 0, 12, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('OBAN-20', 'OBAN', '20 jaar vast', 1, 0, 240, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('OBAN-30', 'OBAN', '30 jaar vast', 1, 0, 360, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('ZBBSP-10', 'ZBBSP', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('VHAN-10', 'VHAN', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('DNAN-10', 'DNAN', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('NRANN-10', 'NRANN', '10 jaar vast', 1, 0, 120, 14, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('NRANN-20', 'NRANN', '20 jaar vast', 1, 0, 240, 14, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('NRLIN-10', 'NRLIN', '10 jaar vast', 1, 0, 120, 14, 0, 0, 0, 10);

-- Rates per period and loan-to-value band. A row with MaximumTovEW 999 is the
-- NHG rate; NHG rows below 999 are NHG rates for a band of the market value.
-- NieuweRenteIngangsDatum is the day a rate starts; a row starting after
-- today is an announced rate.
CREATE TABLE Rentes (
  RVPGUID TEXT NOT NULL COLLATE NOCASE,
  Rente REAL NOT NULL,
  MinimumTovEW REAL NOT NULL,
  MaximumTovEW REAL NOT NULL,
  NHG INTEGER DEFAULT 0,
  NieuweRenteIngangsDatum REAL
);
INSERT INTO Rentes VALUES ('KLANN-V', 4.9, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('KLANN-V', 5.1, 0, 125, 0, 46023);
INSERT INTO Rentes VALUES ('KLANN-1', 4.2, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('KLANN-1', 4.4, 0, 125, 0, 46023);
INSERT INTO Rentes VALUES ('KLANN-5', 3.6, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('KLANN-5', 3.7, 0, 60, 0, 46023);
INSERT INTO Rentes VALUES ('KLANN-5', 3.85, 60, 80, 0, 46023);
INSERT INTO Rentes VALUES ('KLANN-5', 4.0, 80, 100, 0, 46023);
INSERT INTO Rentes VALUES ('KLANN-10', 3.6, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('KLANN-10', 3.55, 0, 90, 1, 46023);
INSERT INTO Rentes VALUES ('KLANN-10', 3.8, 0, 60, 0, 46023);
INSERT INTO Rentes VALUES ('KLANN-10', 3.95, 60, 80, 0, 46023);
INSERT INTO Rentes VALUES ('KLANN-10', 4.1, 80, 100, 0, 46023);
INSERT INTO Rentes VALUES ('KLANN-10', 3.75, 0, 60, 0, (@bouwdag + 21));
INSERT INTO Rentes VALUES ('KLANN-10', 3.9, 60, 80, 0, (@bouwdag + 21));
INSERT INTO Rentes VALUES ('KLANN-10B', 3.7, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('KLANN-10B', 3.9, 0, 100, 0, 46023);
INSERT INTO Rentes VALUES ('KLANN-2X', 3.5, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('KLANN-2X', 3.65, 0, 100, 0, 46023);
INSERT INTO Rentes VALUES ('KLANN-PL', 3.3, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('KLANN-PL', 3.45, 0, 100, 0, 46023);
INSERT INTO Rentes VALUES ('KLANN-OB', 5.25, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('KLANN-OB', 5.5, 0, 100, 0, 46023);
INSERT INTO Rentes VALUES ('KLAF-10', 4.0, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('KLAF-10', 4.3, 0, 100, 0, 46023);
INSERT INTO Rentes VALUES ('KLLIN-10', 3.45, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('KLLIN-10', 3.7, 0, 60, 0, 46023);
INSERT INTO Rentes VALUES ('KLLIN-10', 3.85, 60, 80, 0, 46023);
INSERT INTO Rentes VALUES ('KLLIN-10', 4.0, 80, 110, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-5', 3.65, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('OBAN-5', 3.8, 0, 60, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-5', 3.95, 60, 80, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-10', 3.7, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('OBAN-10', 3.85, 0, 60, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-10', 4.0, 60, 80, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-10', 4.15, 80, 100, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-V', 4.25, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('OBAN-V', 4.4, 0, 60, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-V', 4.55, 60, 80, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-V', 4.7, 80, 100, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-1', 3.45, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('OBAN-1', 3.6, 0, 60, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-1', 3.75, 60, 80, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-1', 3.9, 80, 100, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-20', 3.95, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('OBAN-20', 4.1, 0, 60, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-20', 4.25, 60, 80, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-20', 4.4, 80, 100, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-30', 4.15, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('OBAN-30', 4.3, 0, 60, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-30', 4.45, 60, 80, 0, 46023);
INSERT INTO Rentes VALUES ('OBAN-30', 4.6, 80, 100, 0, 46023);
INSERT INTO Rentes VALUES ('ZBBSP-10', 3.9, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('ZBBSP-10', 4.05, 0, 100, 0, 46023);
INSERT INTO Rentes VALUES ('VHAN-10', 4.2, 0, 100, 0, 46023);
INSERT INTO Rentes VALUES ('DNAN-10', 4.4, 0, 100, 0, 46023);
INSERT INTO Rentes VALUES ('NRANN-10', 4.3, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('NRANN-10', 4.4, 0, 60, 0, 46023);
INSERT INTO Rentes VALUES ('NRANN-10', 4.55, 60, 80, 0, 46023);
INSERT INTO Rentes VALUES ('NRANN-10', 4.7, 80, 100, 0, 46023);
INSERT INTO Rentes VALUES ('NRANN-20', 4.5, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('NRANN-20', 4.8, 0, 100, 0, 46023);
INSERT INTO Rentes VALUES ('NRLIN-10', 4.2, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('NRLIN-10', 4.5, 0, 100, 0, 46023);
-- Announced rates (demonstration): Kustlicht (above) and Oranjebank three
-- weeks after the day the database is built, as a lender announces a change
-- some days or weeks ahead: Oranjebank lowers its NHG rate, keeps its lowest
-- band and raises the middle one; Noorderlicht lowers two weeks later. Once
-- their day has come they are the rates in force, and the announced-rate
-- sheets say that no change is announced.
INSERT INTO Rentes VALUES ('OBAN-10', 3.55, 0, 999, 1, (@bouwdag + 21));
INSERT INTO Rentes VALUES ('OBAN-10', 3.85, 0, 60, 0, (@bouwdag + 21));
INSERT INTO Rentes VALUES ('OBAN-10', 4.1, 60, 80, 0, (@bouwdag + 21));
INSERT INTO Rentes VALUES ('NRANN-10', 4.2, 0, 999, 1, (@bouwdag + 35));
INSERT INTO Rentes VALUES ('NRANN-10', 4.3, 0, 60, 0, (@bouwdag + 35));

-- Surcharges of the SNS Bank list tariff (staff conditions) per period and
-- band, added to a base rate.
CREATE TABLE SNSLijsttarief (
  RVPNaam TEXT NOT NULL COLLATE NOCASE,
  LooptijdInMaanden INTEGER NOT NULL,
  NHG INTEGER DEFAULT 0,
  MinimumTovEW REAL NOT NULL,
  MaximumTovEW REAL NOT NULL,
  Opslag REAL NOT NULL
);
INSERT INTO SNSLijsttarief VALUES ('10 jaar vast', 120, 1, 0, 999, 0.1);
INSERT INTO SNSLijsttarief VALUES ('10 jaar vast', 120, 0, 0, 80, 0.2);
INSERT INTO SNSLijsttarief VALUES ('10 jaar vast', 120, 0, 80, 100, 0.35);
INSERT INTO SNSLijsttarief VALUES ('5 jaar vast', 60, 0, 0, 100, 0.15);

-- Remarks on a lender's rates, for the rate viewers.
CREATE TABLE renteopmerking (
  MaatschappijID INTEGER NOT NULL,
  volgorde INTEGER DEFAULT 0,
  Opmerking TEXT,
  OpAfslag TEXT
);
INSERT INTO renteopmerking VALUES (86, 1, 'Korting bij energielabel A', '-0,10%');
INSERT INTO renteopmerking VALUES (86, 2, 'Opslag zonder betaalrekening', '+0,25%');
INSERT INTO renteopmerking VALUES (431, 1, 'Korting bij een woning met energielabel A++', '-0,15%');

-- The rate texts of a loan product, one line each (URL-encoded), shown
-- beside the rate list of the loan-part page.
CREATE TABLE LeningRenteTekst (
  LeningGUID TEXT NOT NULL COLLATE NOCASE,
  volgorde INTEGER DEFAULT 0,
  Tekst TEXT
);
INSERT INTO LeningRenteTekst VALUES ('KLANN', 1, '<b>Rentekorting+Kustlicht</b>');
INSERT INTO LeningRenteTekst VALUES ('KLANN', 2, 'Bij+energielabel+A+geldt+een+korting+van+0%2C10%25+op+de+rente.');
INSERT INTO LeningRenteTekst VALUES ('KLANN', 3, 'Zie+<a+href%3D%22https%3A//www.kustlicht.example/rente%22>de+rentepagina</a>+voor+de+voorwaarden.');

CREATE TABLE RenteHistorie (Jaar INTEGER, Kwartaal INTEGER, euribor REAL, GemHypRente REAL);
-- Demonstration figures for the history graph, per quarter from 1990: the
-- three-month interbank rate (AIBOR, from 1999 Euribor) and the average
-- mortgage rate, rounded approximations of the published yearly course and
-- not an official series. A quarter with a negative interbank rate draws the
-- mortgage rate alone.
INSERT INTO RenteHistorie VALUES
  (1990, 1, 8.30, 9.20),
  (1990, 2, 8.48, 9.17),
  (1990, 3, 8.65, 9.15),
  (1990, 4, 8.82, 9.12),
  (1991, 1, 9.00, 9.10),
  (1991, 2, 9.10, 8.97),
  (1991, 3, 9.20, 8.85),
  (1991, 4, 9.30, 8.72),
  (1992, 1, 9.40, 8.60),
  (1992, 2, 8.78, 8.28),
  (1992, 3, 8.15, 7.95),
  (1992, 4, 7.53, 7.62),
  (1993, 1, 6.90, 7.30),
  (1993, 2, 6.48, 7.28),
  (1993, 3, 6.05, 7.25),
  (1993, 4, 5.62, 7.22),
  (1994, 1, 5.20, 7.20),
  (1994, 2, 5.00, 7.20),
  (1994, 3, 4.80, 7.20),
  (1994, 4, 4.60, 7.20),
  (1995, 1, 4.40, 7.20),
  (1995, 2, 4.05, 7.03),
  (1995, 3, 3.70, 6.85),
  (1995, 4, 3.35, 6.67),
  (1996, 1, 3.00, 6.50),
  (1996, 2, 3.08, 6.40),
  (1996, 3, 3.15, 6.30),
  (1996, 4, 3.22, 6.20),
  (1997, 1, 3.30, 6.10),
  (1997, 2, 3.35, 6.02),
  (1997, 3, 3.40, 5.95),
  (1997, 4, 3.45, 5.88),
  (1998, 1, 3.50, 5.80),
  (1998, 2, 3.38, 5.78),
  (1998, 3, 3.25, 5.75),
  (1998, 4, 3.12, 5.72),
  (1999, 1, 3.00, 5.70),
  (1999, 2, 3.35, 5.95),
  (1999, 3, 3.70, 6.20),
  (1999, 4, 4.05, 6.45),
  (2000, 1, 4.40, 6.70),
  (2000, 2, 4.38, 6.58),
  (2000, 3, 4.35, 6.45),
  (2000, 4, 4.33, 6.33),
  (2001, 1, 4.30, 6.20),
  (2001, 2, 4.05, 6.10),
  (2001, 3, 3.80, 6.00),
  (2001, 4, 3.55, 5.90),
  (2002, 1, 3.30, 5.80),
  (2002, 2, 3.05, 5.60),
  (2002, 3, 2.80, 5.40),
  (2002, 4, 2.55, 5.20),
  (2003, 1, 2.30, 5.00),
  (2003, 2, 2.25, 4.95),
  (2003, 3, 2.20, 4.90),
  (2003, 4, 2.15, 4.85),
  (2004, 1, 2.10, 4.80),
  (2004, 2, 2.12, 4.67),
  (2004, 3, 2.15, 4.55),
  (2004, 4, 2.18, 4.42),
  (2005, 1, 2.20, 4.30),
  (2005, 2, 2.43, 4.38),
  (2005, 3, 2.65, 4.45),
  (2005, 4, 2.88, 4.52),
  (2006, 1, 3.10, 4.60),
  (2006, 2, 3.40, 4.70),
  (2006, 3, 3.70, 4.80),
  (2006, 4, 4.00, 4.90),
  (2007, 1, 4.30, 5.00),
  (2007, 2, 4.38, 5.08),
  (2007, 3, 4.45, 5.15),
  (2007, 4, 4.52, 5.22),
  (2008, 1, 4.60, 5.30),
  (2008, 2, 3.75, 5.28),
  (2008, 3, 2.90, 5.25),
  (2008, 4, 2.05, 5.22),
  (2009, 1, 1.20, 5.20),
  (2009, 2, 1.10, 5.08),
  (2009, 3, 1.00, 4.95),
  (2009, 4, 0.90, 4.83),
  (2010, 1, 0.80, 4.70),
  (2010, 2, 0.95, 4.67),
  (2010, 3, 1.10, 4.65),
  (2010, 4, 1.25, 4.62),
  (2011, 1, 1.40, 4.60),
  (2011, 2, 1.20, 4.55),
  (2011, 3, 1.00, 4.50),
  (2011, 4, 0.80, 4.45),
  (2012, 1, 0.60, 4.40),
  (2012, 2, 0.51, 4.35),
  (2012, 3, 0.41, 4.30),
  (2012, 4, 0.31, 4.25),
  (2013, 1, 0.22, 4.20),
  (2013, 2, 0.22, 4.05),
  (2013, 3, 0.21, 3.90),
  (2013, 4, 0.21, 3.75),
  (2014, 1, 0.21, 3.60),
  (2014, 2, 0.16, 3.45),
  (2014, 3, 0.11, 3.30),
  (2014, 4, 0.07, 3.15),
  (2015, 1, 0.02, 3.00),
  (2015, 2, -0.05, 2.90),
  (2015, 3, -0.12, 2.80),
  (2015, 4, -0.19, 2.70),
  (2016, 1, -0.26, 2.60),
  (2016, 2, -0.28, 2.55),
  (2016, 3, -0.30, 2.50),
  (2016, 4, -0.31, 2.45),
  (2017, 1, -0.33, 2.40),
  (2017, 2, -0.33, 2.38),
  (2017, 3, -0.33, 2.35),
  (2017, 4, -0.32, 2.32),
  (2018, 1, -0.32, 2.30),
  (2018, 2, -0.33, 2.22),
  (2018, 3, -0.34, 2.15),
  (2018, 4, -0.35, 2.08),
  (2019, 1, -0.36, 2.00),
  (2019, 2, -0.38, 1.93),
  (2019, 3, -0.40, 1.85),
  (2019, 4, -0.41, 1.77),
  (2020, 1, -0.43, 1.70),
  (2020, 2, -0.46, 1.68),
  (2020, 3, -0.49, 1.65),
  (2020, 4, -0.52, 1.62),
  (2021, 1, -0.55, 1.60),
  (2021, 2, -0.33, 1.85),
  (2021, 3, -0.10, 2.10),
  (2021, 4, 0.12, 2.35),
  (2022, 1, 0.35, 2.60),
  (2022, 2, 1.11, 2.92),
  (2022, 3, 1.88, 3.25),
  (2022, 4, 2.64, 3.58),
  (2023, 1, 3.40, 3.90),
  (2023, 2, 3.45, 3.85),
  (2023, 3, 3.50, 3.80),
  (2023, 4, 3.55, 3.75),
  (2024, 1, 3.60, 3.70),
  (2024, 2, 3.23, 3.73),
  (2024, 3, 2.85, 3.75),
  (2024, 4, 2.48, 3.77),
  (2025, 1, 2.10, 3.80),
  (2025, 2, 2.10, 3.80),
  (2025, 3, 2.10, 3.80);
INSERT INTO RenteHistorie VALUES (2025, 4, 2.05, 3.9);
INSERT INTO RenteHistorie VALUES (2026, 1, 2.0, 3.85);
INSERT INTO RenteHistorie VALUES (2026, 2, 1.95, 3.8);

-- Insurance products. VerzekeringsVorm: 1 kapitaal, 2 spaar, 4 risico,
-- 8 bankspaar, ...
CREATE TABLE Verzekering (
  code TEXT PRIMARY KEY COLLATE NOCASE,
  Naam TEXT NOT NULL,
  VerzekeringsVorm INTEGER NOT NULL,
  MaatschappijID INTEGER NOT NULL,
  actief INTEGER DEFAULT 1,
  isBancair INTEGER DEFAULT 0,
  CompatibelPremieVergelijker INTEGER DEFAULT 0,
  MagHDNLevenaanvragen INTEGER DEFAULT 0,
  HDNCodeProduct TEXT,
  HDNMaatschappijCode TEXT,
  HDNLXNummer TEXT,
  HDNLXVersie INTEGER DEFAULT -1,
  HDNOntvangercode TEXT,
  LeningGUID TEXT COLLATE NOCASE
);
INSERT INTO Verzekering VALUES ('PLRIS', 'ASR Woongerust Overlijdensrisico', 4, 320, 1, 0, 1, 1, 'ORV', 'PL', 'LX01', 12, 'PLL01', NULL);
INSERT INTO Verzekering VALUES ('PLSPAAR', 'ASR Woongerust Spaarverzekering', 2, 320, 1, 0, 1, 1, 'SPV', 'PL', 'LX02', 12, 'PLL01', 'OBOUD');
INSERT INTO Verzekering VALUES ('ZBBSR', 'SNS Bank Bankspaarrekening', 8, 167, 1, 1, 0, 0, 'BSR', 'ZB', NULL, -1, 'ZBH01', 'ZBBSP');
-- The product modules of the program: every code a module family registers
-- has its row here, with the class-level values of its module (code, name,
-- kind, insurer) and, for a bank-savings account, the loan product it belongs
-- to. The placeholders for existing products are never offered in a list.
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('XXXXSP', 'Vrije invoer spaarverzekering', 2, 6, 0),
  ('XXXXLEV', 'Vrije invoer levensverzekering', 1, 6, 0),
  ('XXXXBSP', 'Vrije invoer bankspaarrekening', 8, 6, 0),
  ('XXXXRIS', 'Vrije invoer risicoverzekering', 4, 6, 0),
  ('VILV', 'Vrije invoer lijfrenteverzekering', 9, 6, 1),
  ('VILU', 'Vrije invoer lijfrenteuitkering', 10, 6, 1),
  ('VIBL', 'Vrije invoer bancaire lijfrente', 9, 6, 1),
  ('VIBLU', 'Vrije invoer bancaire lijfrenteuitkering', 10, 6, 1),
  ('ARIS', 'Algemene Risico Verzekering', 4, 6, 1),
  ('VIRV', 'Vrije invoer Risico Verzekering', 4, 6, 1),
  ('AMENG', 'Algemene gemengde verzekering', 1, 6, 1),
  ('VIAV', 'Vrije invoer Algemene Verzekering', 1, 6, 1),
  ('VISV', 'Vrije invoer Spaarverzekering', 2, 6, 1),
  ('ALGDSP', 'Doelsparen (generieke spaarrekening)', 12, 6, 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief, isBancair, LeningGUID) VALUES
  ('VIBS', 'Vrije invoer bankspaarrekening', 8, 6, 1, 1, NULL),
  ('BLGSEW', 'BLG Spaarrekening Eigen Woning', 8, 18, 1, 1, 'BLGBSH'),
  ('FLRBSP', 'Florius Spaarrekening Eigen Woning', 8, 196, 1, 1, 'FLRBSH'),
  ('AEGBS', 'Aegon bankspaarrekening', 8, 128, 1, 1, 'AEGBSH'),
  ('AEGBSX2', 'Aegon Bankspaarrekening (1xClient + 1xPartner)', 8, 128, 1, 1, 'AEGBSH'),
  ('DLZP', 'Delta Lloyd ZekerPlus', 8, 259, 1, 1, 'DLZPH');
-- The products priced with the program's built-in tariffs.
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('FLRR', 'Florius risicoverzekering (verouderd)', 4, 219, 1),
  ('FLRRN', 'Florius risicoverzekering voor 1 leven', 4, 219, 1),
  ('FLRR2L', 'Florius risicoverzekering voor 2 levens', 4, 219, 1),
  ('FLRSP', 'Florius spaarverzekering', 2, 196, 1),
  ('BLGSP', 'BLG spaarverzekering', 2, 18, 1),
  ('BFR', 'Bouwfonds risico', 4, 17, 1),
  ('BFSP', 'Bouwfonds spaarverzekering', 2, 17, 1),
  ('CHRP', 'Cordares Hypotheek Risico Plan', 4, 182, 1),
  ('DBSPR', 'Direktbank spaarverzekering', 2, 22, 1),
  ('SNSSPP', 'SNS spaarhypotheek', 2, 167, 1),
  ('SNSSPD', 'SNS Spaarhypotheek met PremieDepot', 2, 167, 1),
  ('WFORV', 'Woonfonds Overlijdensrisicoverzekering', 4, 401, 1),
  ('ARGSP', 'Kustlicht spaarverzekering', 2, 86, 1),
  ('HTARGSP', 'Kustlicht - Spaar Ok Spaarverzekering', 2, 356, 1),
  ('WLZSP', 'Kustlicht Spaarverzekering', 2, 292, 1),
  ('DAKSDSP', 'Kustlicht Spaarverzekering', 2, 338, 1);
-- The Aegon products that compute through the Aegon library.
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('AEGSPR', 'AEGON SpaarHypotheek Verzekering', 2, 128, 1),
  ('AEGLLW', 'AEGON Levensloop Wonen Verzekering', 1, 128, 1),
  ('AEGLLH', 'AEGON Levensloop Hypotheek Verzekering', 1, 128, 1),
  ('AEGLHV', 'AEGON LevenHypotheek Verzekering', 1, 128, 1),
  ('AEGVBW', 'AEGON Verzekeren en Beleggen Wonen (oud)', 1, 128, 1),
  ('AEGVBWG', 'AEGON Verzekeren en Beleggen Wonen', 1, 128, 1),
  ('AEGVBWHYP', 'AEGON Verzekeren en Beleggen Wonen (hyp)', 1, 128, 1),
  ('AEGVBWGHYP', 'AEGON Verzekeren en Beleggen Wonen met garantie (hyp)', 1, 128, 1),
  ('AEGOVR_OUD', 'AEGON OverlijdensrisicoVerzekering Uitgebreid', 4, 128, 1),
  ('AEGOVR', 'AEGON Overlijdensrisicoverzekering', 4, 128, 1);
-- The products that compute through the universal calculation service.
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('AEGOVRWS', 'AEGON risicoverzekering', 4, 128, 1),
  ('DLORVWS', 'Delta Lloyd Overlijdensrisicoverzekering', 4, 259, 1),
  ('DLHSV', 'Delta Lloyd Hypotheekspaarverzekering', 2, 259, 1),
  ('DELALDP', 'Dela LeefDoorPlan', 4, 341, 1),
  ('AEGGI', 'AEGON Garantie Inkomen', 10, 6, 1),
  ('AEGGK', 'AEGON Garantie Koopsom', 9, 6, 1);
-- The Reaal group's products (its library, and the universal calculation
-- service for the "RISIC" term lives) and NN's (its calculation programs).
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('REALAVRIJ', 'REAAL Aflossingsvrije Risicoverzekering', 4, 1, 1),
  ('NIABP', 'BasisPolis', 1, 1, 1),
  ('REALCMFT', 'REAAL Comfort (verouderd) Verzekering', 1, 1, 1),
  ('REALDRGR', 'REAAL Doorgroei Verzekering', 1, 1, 1),
  ('REALOPST', 'REAAL Opstap Verzekering', 1, 1, 1),
  ('FLHV', 'Florius Hybrideverzekering', 1, 196, 1),
  ('REALKVB', 'REAAL Kies Vrij Beleggingsverzekering 2.0', 1, 1, 1),
  ('REALOHV', 'REAAL Opstap Hypotheekverzekering 2.0', 1, 1, 1),
  ('REALRIS', 'REAAL Risicoverzekering (verouderd)', 4, 1, 1),
  ('REALHYPRIS', 'REAAL Risicoverzekering', 4, 1, 1),
  ('SNSRISPV', 'SNS  Overlijdensrisicoverzekering (Personeel)', 4, 1, 1),
  ('SNSRISHPV', 'SNS Overlijdensrisicoverzekering hypotheek (Personeel)', 4, 1, 1),
  ('DIBASP', 'Direktbank Spaarverzekering', 2, 22, 1),
  ('BLGRIS', 'BLG Overlijdensrisicoverzekering', 4, 18, 1),
  ('WLRISBR', 'Woonlife Risicoverzekering (bruto)', 4, 365, 1),
  ('WLRISNET', 'Woonlife Risicoverzekering', 4, 365, 1),
  ('NNRIS', 'NN risicoverzekering', 4, 242, 1),
  ('NNLH', 'NN Leven Hypotheek', 1, 242, 1);
-- The products of Onderlinge 's Gravenhage (its product-definition library).
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('OLLYF', 'Onderlinge Lijfrenteopbouw', 9, 121, 1),
  ('OLDS', 'Onderlinge Doelverzekeren (inclusief risicodekking)', 12, 121, 1),
  ('OLSV', 'Onderlinge Studieverzekering (inclusief risicodekking)', 12, 121, 1);
-- The funeral insurances (kind 11): the code is the insurer code a funeral
-- policy keeps, by which the program creates the funeral module.
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('YUV', 'Yarden Uitvaartverzekering', 11, 720, 1),
  ('NWUV', 'NorthWest Uitvaart Compleet Verzekering', 11, 721, 1),
  ('CUV', 'Caelesta Uitvaartverzekering', 11, 721, 1),
  ('OGUV', 'Onderlinge Begrafenisverzekering', 11, 121, 1);
-- The products of the insurers' SOAP services (De Goudse through its
-- dispatcher library) and of the savings server.
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('GDSSS', 'SpaarSlim verzekering', 2, 132, 1),
  ('BNDORV', 'BrandNewDay OverlijdensRisicoVerzekering', 4, 380, 1),
  ('LGORV', 'Legal and General - Lifestyle', 4, 49, 1),
  ('BOSSP', 'Bank Of Scotland spaarverzekering', 2, 93, 1),
  ('GMACSP', 'GMAC spaarverzekering', 2, 85, 1),
  ('DBVSP', 'DBV spaarverzekering', 2, 227, 1);
-- The calculation rate of Onderlinge 's Gravenhage with the library version it
-- belongs to. The library accepts the rate from "Datum" until 40 days later,
-- and only with its check number; each product-database update brings a new
-- row. The demonstration library's check number is (yyyymmdd of Datum +
-- Rekenrente x 10000) mod 9973. No update comes for the demonstration, so
-- it ships a row every 30 days from 01-12-2026 (check number 6119) to
-- 05-08-2037; the module uses the latest row that has started.
CREATE TABLE onderlinge (
  Versienummer TEXT NOT NULL,
  Rekenrente REAL NOT NULL,
  Controlegetal INTEGER NOT NULL,
  Datum REAL NOT NULL
);
INSERT INTO onderlinge (Versienummer, Rekenrente, Controlegetal, Datum)
  WITH RECURSIVE dagen(Datum) AS (
    SELECT 46357 UNION ALL SELECT Datum + 30 FROM dagen WHERE Datum < 50257)
  SELECT 'Demonstratie prdf_og 1.0', 3.0,
         (CAST(strftime('%Y%m%d', Datum + 2415018.5) AS INTEGER) + 30000) % 9973, Datum
  FROM dagen ORDER BY Datum;

-- Investment accounts.
CREATE TABLE Beleggingrekening (
  code TEXT PRIMARY KEY COLLATE NOCASE,
  Naam TEXT NOT NULL,
  MaatschappijID INTEGER NOT NULL,
  actief INTEGER DEFAULT 1,
  AankoopKostenPerc REAL DEFAULT 0,
  VerkoopKostenPerc REAL DEFAULT 0,
  BeheerKostenPerc REAL DEFAULT 0,
  MinimaleEersteStorting REAL DEFAULT 0,
  MaximaalDoel REAL DEFAULT 0,
  MinimaalDoel REAL DEFAULT 0,
  MinimalePremieMaand REAL DEFAULT 0,
  MinimalePremieKwartaal REAL DEFAULT 0,
  MinimalePremieHalfjaar REAL DEFAULT 0,
  MinimalePremieJaar REAL DEFAULT 0,
  MinimaleOnttrekking REAL DEFAULT 0,
  MinimaleAankoopkosten REAL DEFAULT 0,
  MinimaleVerkoopkosten REAL DEFAULT 0,
  MaximaleAankoopkosten REAL DEFAULT 0,
  MinimaleAflossingPerc REAL DEFAULT 0,
  MinimaleDuurjaar INTEGER DEFAULT 0,
  MaximaleDuurjaar INTEGER DEFAULT 0,
  PeriodiekeStortingAchteraf INTEGER DEFAULT 0,
  EersteStortingVerplicht INTEGER DEFAULT 0,
  PremieMogelijk INTEGER DEFAULT 1,
  OnttrekkingMogelijk INTEGER DEFAULT 1,
  IsAlgemeen INTEGER DEFAULT 0,
  IsBEW INTEGER DEFAULT 0,
  isStandaardRekening INTEGER DEFAULT 0,
  heeftfondsen INTEGER DEFAULT 0,
  RekenMetEffectiefJaarrendement INTEGER DEFAULT 0,
  VerkoopkostenOpOnttrekking INTEGER DEFAULT 0,
  DoelkapitaalIsLeningdeel INTEGER DEFAULT 0,
  MinimaalProfiel INTEGER DEFAULT 0,
  MaximaalProfiel INTEGER DEFAULT 8,
  Beleggingsprofiel TEXT
);
INSERT INTO Beleggingrekening (code, Naam, MaatschappijID, AankoopKostenPerc, VerkoopKostenPerc, BeheerKostenPerc,
    MinimaleEersteStorting, MinimalePremieMaand, MaximaleDuurjaar, heeftfondsen, isStandaardRekening, Beleggingsprofiel)
  VALUES ('KLBR', 'Kustlicht Beleggingsrekening', 86, 0.5, 0.5, 0.75, 1000, 50, 40, 1, 0, 'NEUTRAAL');
INSERT INTO Beleggingrekening (code, Naam, MaatschappijID, IsAlgemeen, isStandaardRekening, Beleggingsprofiel)
  VALUES ('XXXXBEL', 'Vrije beleggingsrekening', 6, 1, 1, '');
-- The investment platform Vierlander (TotalGiro), whose account the HDN send
-- page applies for at the platform and whose projection comes from the
-- portfolio program (Opal); demonstration figures.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (440, 'Vierlander (demonstratie)', 'Vierlander', '', 'VL', 1);
INSERT INTO Beleggingrekening (code, Naam, MaatschappijID, AankoopKostenPerc, VerkoopKostenPerc, BeheerKostenPerc,
    MinimalePremieMaand, MaximaleDuurjaar, heeftfondsen, isStandaardRekening, Beleggingsprofiel)
  VALUES ('BR4LAND', 'Vierlander TotalGiro beleggingsrekening', 440, 0, 0, 0.6, 25, 40, 0, 0, '');

-- Funds, linked to the product they belong to by ProductCode.
CREATE TABLE Fondsen (
  GUID TEXT PRIMARY KEY COLLATE NOCASE,
  ProductCode TEXT NOT NULL COLLATE NOCASE,
  Naam TEXT NOT NULL,
  Code TEXT,
  hdnFondscode TEXT,
  BBCode TEXT,
  IsSpaarFonds INTEGER DEFAULT 0,
  ValutaRisico INTEGER DEFAULT 0,
  Bestaat5jaar INTEGER DEFAULT 0,
  Bestaat20jaar INTEGER DEFAULT 0,
  AanvangHistorie INTEGER,
  Profiel INTEGER DEFAULT 0,
  MinVerdeling INTEGER DEFAULT 0,
  MaxVerdeling INTEGER DEFAULT 100,
  HistorischRendement REAL DEFAULT 0,
  Beheervergoeding REAL DEFAULT 0,
  BeheerKostenPerc REAL DEFAULT 0,
  BeheerKostenPercmetNHG REAL DEFAULT 0,
  FondsKostenMaatschappij REAL DEFAULT 0,
  FondsKostenBeheerder REAL DEFAULT 0,
  FondsKostenGarantie REAL DEFAULT 0,
  BonusRendementwaarde INTEGER DEFAULT 0,
  LoyaliteitsRendement INTEGER DEFAULT 0
);
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, hdnFondscode, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar,
    AanvangHistorie, Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG)
  VALUES ('KLF-MIX', 'KLBR', 'Kustlicht Mixfonds', 'KLMIX', '0101 Kustlicht Mixfonds', 0, 1, 1, 1998, 4, 5.2, 0.6, 0.5);
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, hdnFondscode, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar,
    AanvangHistorie, Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG)
  VALUES ('KLF-SPAAR', 'KLBR', 'Kustlicht Spaarfonds', 'KLSPA', '0102 Kustlicht Spaarfonds', 1, 1, 0, 2010, 0, 1.8, 0.2, 0.2);
-- Demonstration funds of the Reaal investment products (the demonstration
-- library knows them by their codes).
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar, AanvangHistorie,
    Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('REALKVB-MIX', 'REALKVB', 'REAAL Mixfonds', 'RMIX', 0, 1, 1, 1996, 4, 5.1, 0.6, 0.5),
  ('REALKVB-OBL', 'REALKVB', 'REAAL Obligatiefonds', 'ROBL', 0, 1, 1, 1996, 2, 3.0, 0.4, 0.35),
  ('REALKVB-AAN', 'REALKVB', 'REAAL Aandelenfonds', 'RAAN', 0, 1, 1, 1996, 5, 6.2, 0.7, 0.6),
  ('REALOHV-MIX', 'REALOHV', 'REAAL Mixfonds', 'RMIX', 0, 1, 1, 1996, 4, 5.1, 0.6, 0.5),
  ('REALDRGR-MIX', 'REALDRGR', 'REAAL Mixfonds', 'RMIX', 0, 1, 1, 1996, 4, 5.1, 0.6, 0.5),
  ('REALDRGR-OBL', 'REALDRGR', 'REAAL Obligatiefonds', 'ROBL', 0, 1, 1, 1996, 2, 3.0, 0.4, 0.35),
  ('FLHV-MIX', 'FLHV', 'Florius Mixfonds', 'FMIX', 0, 1, 1, 1998, 4, 4.9, 0.6, 0.5);
-- The two guarantee funds of the REAAL BasisPolis, whose clauses name them.
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar, AanvangHistorie,
    Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('NIABP-GOBL', 'NIABP', 'SNS Garantie Obligatiefonds', 'SGOBL', 0, 1, 0, 2001, 2, 3.2, 0.35, 0.35),
  ('NIABP-GMIX', 'NIABP', 'SNS Garantie Mixfonds', 'SGMIX', 0, 1, 0, 2001, 3, 4.4, 0.75, 0.75);
-- Demonstration funds of the Aegon investment products (the demonstration
-- library knows them by these names).
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar, AanvangHistorie,
    Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('AEGLLW-MIX', 'AEGLLW', 'Aegon Mixfonds', 'AEMIX', 0, 1, 1, 1995, 4, 5.4, 0.65, 0.55),
  ('AEGLLW-OBL', 'AEGLLW', 'Aegon Obligatiefonds', 'AEOBL', 0, 1, 1, 1995, 2, 3.1, 0.4, 0.35),
  ('AEGLLH-MIX', 'AEGLLH', 'Aegon Mixfonds', 'AEMIX', 0, 1, 1, 1995, 4, 5.4, 0.65, 0.55),
  ('AEGLLH-OBL', 'AEGLLH', 'Aegon Obligatiefonds', 'AEOBL', 0, 1, 1, 1995, 2, 3.1, 0.4, 0.35),
  ('AEGLHV-MIX', 'AEGLHV', 'Aegon Mixfonds', 'AEMIX', 0, 1, 1, 1995, 4, 5.4, 0.65, 0.55),
  ('AEGLHV-OBL', 'AEGLHV', 'Aegon Obligatiefonds', 'AEOBL', 0, 1, 1, 1995, 2, 3.1, 0.4, 0.35),
  ('AEGVBW-MIX', 'AEGVBW', 'Aegon Mixfonds', 'AEMIX', 0, 1, 1, 1995, 4, 5.4, 0.65, 0.55),
  ('AEGVBW-OBL', 'AEGVBW', 'Aegon Obligatiefonds', 'AEOBL', 0, 1, 1, 1995, 2, 3.1, 0.4, 0.35),
  ('AEGVBWG-MIX', 'AEGVBWG', 'Aegon Mixfonds', 'AEMIX', 0, 1, 1, 1995, 4, 5.4, 0.65, 0.55),
  ('AEGVBWG-OBL', 'AEGVBWG', 'Aegon Obligatiefonds', 'AEOBL', 0, 1, 1, 1995, 2, 3.1, 0.4, 0.35),
  ('AEGVBWHYP-MIX', 'AEGVBWHYP', 'Aegon Mixfonds', 'AEMIX', 0, 1, 1, 1995, 4, 5.4, 0.65, 0.55),
  ('AEGVBWHYP-OBL', 'AEGVBWHYP', 'Aegon Obligatiefonds', 'AEOBL', 0, 1, 1, 1995, 2, 3.1, 0.4, 0.35),
  ('AEGVBWGHYP-MIX', 'AEGVBWGHYP', 'Aegon Mixfonds', 'AEMIX', 0, 1, 1, 1995, 4, 5.4, 0.65, 0.55),
  ('AEGVBWGHYP-OBL', 'AEGVBWGHYP', 'Aegon Obligatiefonds', 'AEOBL', 0, 1, 1, 1995, 2, 3.1, 0.4, 0.35);

-- Investor-profile questionnaires of insurers and banks: a definition (title,
-- logo, how the points combine, up to eight named profiles with their point
-- ranges under fixed column prefixes), its questions (ProfielGUID) and their
-- answers (VraagGUID) with points. ScoreBerekening: 0 and 2 add the points
-- up, 1 takes the lowest. A profile exists when its Naam is filled.
-- MaatschappijNaam, MaatschappijID and Titel, VraagGUID, VraagNummer and
-- Vraag, and Antwoord are required: after one of them is NULL the rest of its
-- row reads empty.
CREATE TABLE BeleggingsProfielDefinitie (
  GUID TEXT PRIMARY KEY COLLATE NOCASE,
  MaatschappijNaam TEXT,
  MaatschappijID INTEGER,
  ScoreBerekening INTEGER DEFAULT 0,
  Titel TEXT,
  Logo TEXT,
  ProfielGUID TEXT COLLATE NOCASE,
  ZeerDefensiefNaam TEXT, ZeerDefensiefMin INTEGER, ZeerDefensiefMax INTEGER,
  DefensiefNaam TEXT, DefensiefMin INTEGER, DefensiefMax INTEGER,
  GematigdDefensiefNaam TEXT, GematigdDefensiefMin INTEGER, GematigdDefensiefMax INTEGER,
  NeutraalNaam TEXT, NeutraalMin INTEGER, NeutraalMax INTEGER,
  GematigdOffensiefNaam TEXT, GematigdOffensiefMin INTEGER, GematigdOffensiefMax INTEGER,
  OffensiefNaam TEXT, OffensiefMin INTEGER, OffensiefMax INTEGER,
  ZeerOffensiefNaam TEXT, ZeerOffensiefMin INTEGER, ZeerOffensiefMax INTEGER,
  ExtreemOffensiefNaam TEXT, ExtreemOffensiefMin INTEGER, ExtreemOffensiefMax INTEGER
);
CREATE TABLE BeleggingsProfielVragen (
  VraagGUID TEXT PRIMARY KEY COLLATE NOCASE,
  ProfielGUID TEXT COLLATE NOCASE,
  VraagNummer TEXT,
  Vraag TEXT,
  RestVraag TEXT,
  AntwoordType INTEGER DEFAULT 1,
  AntwoordVerplicht INTEGER DEFAULT 1,
  Volgorde INTEGER
);
CREATE TABLE BeleggingsProfielAntwoorden (
  VraagGUID TEXT COLLATE NOCASE,
  Antwoord TEXT,
  Volgorde INTEGER,
  Punten INTEGER
);
-- Demonstration data: one questionnaire of a made-up insurer "Demonstratie"
-- (no row in Maatschappij), three questions, 3 to 9 points.
INSERT INTO BeleggingsProfielDefinitie (GUID, MaatschappijNaam, MaatschappijID, ScoreBerekening, Titel, Logo,
    ProfielGUID, DefensiefNaam, DefensiefMin, DefensiefMax, NeutraalNaam, NeutraalMin, NeutraalMax,
    OffensiefNaam, OffensiefMin, OffensiefMax)
  VALUES ('{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E01}', 'Demonstratie', 999, 0, 'Demonstratie beleggersprofiel', '',
    '{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E02}', 'Defensief', 3, 4, 'Neutraal', 5, 7, 'Offensief', 8, 9);
INSERT INTO BeleggingsProfielVragen (VraagGUID, ProfielGUID, VraagNummer, Vraag, RestVraag, AntwoordType,
    AntwoordVerplicht, Volgorde) VALUES
  ('{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E11}', '{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E02}', '1',
    'Hoe lang wilt u het geld laten renderen?', '', 1, 1, 1),
  ('{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E12}', '{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E02}', '2',
    'Wat doet u als uw belegging in een jaar 20% minder waard wordt?', '', 1, 1, 2),
  ('{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E13}', '{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E02}', '3',
    'Hoeveel ervaring heeft u met beleggen', 'in aandelen of beleggingsfondsen?', 1, 1, 3);
INSERT INTO BeleggingsProfielAntwoorden (VraagGUID, Antwoord, Volgorde, Punten) VALUES
  ('{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E11}', 'Korter dan 5 jaar.', 1, 1),
  ('{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E11}', 'Tussen de 5 en 15 jaar.', 2, 2),
  ('{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E11}', 'Langer dan 15 jaar.', 3, 3),
  ('{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E12}', 'Ik verkoop mijn beleggingen.', 1, 1),
  ('{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E12}', 'Ik wacht af.', 2, 2),
  ('{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E12}', 'Ik koop bij.', 3, 3),
  ('{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E13}', 'Geen.', 1, 1),
  ('{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E13}', 'Enige.', 2, 2),
  ('{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E13}', 'Veel.', 3, 3);
-- Demonstration questionnaires (made up, no insurer's own questions) for the
-- profile codes the mixed-insurance pages ask for: each the three questions
-- above, keyed <code>1 to <code>3; "ABN" names its profile by the lowest
-- answer, the others by the sum.
INSERT INTO BeleggingsProfielDefinitie (GUID, MaatschappijNaam, MaatschappijID, ScoreBerekening, Titel, Logo,
    ProfielGUID, DefensiefNaam, DefensiefMin, DefensiefMax, NeutraalNaam, NeutraalMin, NeutraalMax,
    OffensiefNaam, OffensiefMin, OffensiefMax) VALUES
  ('FORTIS', 'Demonstratie Fortis ASR', 999, 0, 'Beleggersprofiel Fortis ASR (demonstratie)', '',
    'FORTIS-VRAGEN', 'Defensief', 3, 4, 'Neutraal', 5, 7, 'Offensief', 8, 9),
  ('INGMWH', 'Demonstratie ING', 999, 0, 'Beleggersprofiel ING (demonstratie)', '',
    'INGMWH-VRAGEN', 'Defensief', 3, 4, 'Neutraal', 5, 7, 'Offensief', 8, 9),
  ('FALCON', 'Demonstratie Falcon Leven', 999, 0, 'Beleggersprofiel Falcon Leven (demonstratie)', '',
    'FALCON-VRAGEN', 'Defensief', 3, 4, 'Neutraal', 5, 7, 'Offensief', 8, 9),
  ('INTL', 'Demonstratie Fortis Intl', 999, 0, 'Beleggersprofiel Fortis Intl (demonstratie)', '',
    'INTL-VRAGEN', 'Defensief', 3, 4, 'Neutraal', 5, 7, 'Offensief', 8, 9),
  ('AEGLEV', 'Demonstratie AEGON', 999, 0, 'Beleggersprofiel AEGON (demonstratie)', '',
    'AEGLEV-VRAGEN', 'Defensief', 3, 4, 'Neutraal', 5, 7, 'Offensief', 8, 9),
  ('AEGVBW', 'Demonstratie AEGON', 999, 0, 'Beleggersprofiel AEGON (demonstratie)', '',
    'AEGVBW-VRAGEN', 'Defensief', 3, 4, 'Neutraal', 5, 7, 'Offensief', 8, 9),
  ('DLVPMF', 'Demonstratie Delta Lloyd', 999, 0, 'Beleggersprofiel Delta Lloyd (demonstratie)', '',
    'DLVPMF-VRAGEN', 'Defensief', 3, 4, 'Neutraal', 5, 7, 'Offensief', 8, 9),
  ('ABN', 'Demonstratie ABN AMRO', 999, 1, 'Beleggersprofiel ABN AMRO (demonstratie)', '',
    'ABN-VRAGEN', 'Defensief', 1, 1, 'Neutraal', 2, 2, 'Offensief', 3, 3),
  ('NNEK', 'Demonstratie NN', 999, 0, 'Beleggersprofiel NN (demonstratie)', '',
    'NNEK-VRAGEN', 'Defensief', 3, 4, 'Neutraal', 5, 7, 'Offensief', 8, 9);
INSERT INTO BeleggingsProfielVragen (VraagGUID, ProfielGUID, VraagNummer, Vraag, RestVraag, AntwoordType,
    AntwoordVerplicht, Volgorde) VALUES
  ('FORTIS1', 'FORTIS-VRAGEN', '1', 'Hoe lang wilt u het geld laten renderen?', '', 1, 1, 1),
  ('FORTIS2', 'FORTIS-VRAGEN', '2', 'Wat doet u als uw belegging in een jaar 20% minder waard wordt?', '', 1, 1, 2),
  ('FORTIS3', 'FORTIS-VRAGEN', '3', 'Hoeveel ervaring heeft u met beleggen', 'in aandelen of beleggingsfondsen?', 1, 1, 3),
  ('INGMWH1', 'INGMWH-VRAGEN', '1', 'Hoe lang wilt u het geld laten renderen?', '', 1, 1, 1),
  ('INGMWH2', 'INGMWH-VRAGEN', '2', 'Wat doet u als uw belegging in een jaar 20% minder waard wordt?', '', 1, 1, 2),
  ('INGMWH3', 'INGMWH-VRAGEN', '3', 'Hoeveel ervaring heeft u met beleggen', 'in aandelen of beleggingsfondsen?', 1, 1, 3),
  ('FALCON1', 'FALCON-VRAGEN', '1', 'Hoe lang wilt u het geld laten renderen?', '', 1, 1, 1),
  ('FALCON2', 'FALCON-VRAGEN', '2', 'Wat doet u als uw belegging in een jaar 20% minder waard wordt?', '', 1, 1, 2),
  ('FALCON3', 'FALCON-VRAGEN', '3', 'Hoeveel ervaring heeft u met beleggen', 'in aandelen of beleggingsfondsen?', 1, 1, 3),
  ('INTL1', 'INTL-VRAGEN', '1', 'Hoe lang wilt u het geld laten renderen?', '', 1, 1, 1),
  ('INTL2', 'INTL-VRAGEN', '2', 'Wat doet u als uw belegging in een jaar 20% minder waard wordt?', '', 1, 1, 2),
  ('INTL3', 'INTL-VRAGEN', '3', 'Hoeveel ervaring heeft u met beleggen', 'in aandelen of beleggingsfondsen?', 1, 1, 3),
  ('AEGLEV1', 'AEGLEV-VRAGEN', '1', 'Hoe lang wilt u het geld laten renderen?', '', 1, 1, 1),
  ('AEGLEV2', 'AEGLEV-VRAGEN', '2', 'Wat doet u als uw belegging in een jaar 20% minder waard wordt?', '', 1, 1, 2),
  ('AEGLEV3', 'AEGLEV-VRAGEN', '3', 'Hoeveel ervaring heeft u met beleggen', 'in aandelen of beleggingsfondsen?', 1, 1, 3),
  ('AEGVBW1', 'AEGVBW-VRAGEN', '1', 'Hoe lang wilt u het geld laten renderen?', '', 1, 1, 1),
  ('AEGVBW2', 'AEGVBW-VRAGEN', '2', 'Wat doet u als uw belegging in een jaar 20% minder waard wordt?', '', 1, 1, 2),
  ('AEGVBW3', 'AEGVBW-VRAGEN', '3', 'Hoeveel ervaring heeft u met beleggen', 'in aandelen of beleggingsfondsen?', 1, 1, 3),
  ('DLVPMF1', 'DLVPMF-VRAGEN', '1', 'Hoe lang wilt u het geld laten renderen?', '', 1, 1, 1),
  ('DLVPMF2', 'DLVPMF-VRAGEN', '2', 'Wat doet u als uw belegging in een jaar 20% minder waard wordt?', '', 1, 1, 2),
  ('DLVPMF3', 'DLVPMF-VRAGEN', '3', 'Hoeveel ervaring heeft u met beleggen', 'in aandelen of beleggingsfondsen?', 1, 1, 3),
  ('ABN1', 'ABN-VRAGEN', '1', 'Hoe lang wilt u het geld laten renderen?', '', 1, 1, 1),
  ('ABN2', 'ABN-VRAGEN', '2', 'Wat doet u als uw belegging in een jaar 20% minder waard wordt?', '', 1, 1, 2),
  ('ABN3', 'ABN-VRAGEN', '3', 'Hoeveel ervaring heeft u met beleggen', 'in aandelen of beleggingsfondsen?', 1, 1, 3),
  ('NNEK1', 'NNEK-VRAGEN', '1', 'Hoe lang wilt u het geld laten renderen?', '', 1, 1, 1),
  ('NNEK2', 'NNEK-VRAGEN', '2', 'Wat doet u als uw belegging in een jaar 20% minder waard wordt?', '', 1, 1, 2),
  ('NNEK3', 'NNEK-VRAGEN', '3', 'Hoeveel ervaring heeft u met beleggen', 'in aandelen of beleggingsfondsen?', 1, 1, 3);
INSERT INTO BeleggingsProfielAntwoorden (VraagGUID, Antwoord, Volgorde, Punten) VALUES
  ('FORTIS1', 'Korter dan 5 jaar.', 1, 1),
  ('FORTIS1', 'Tussen de 5 en 15 jaar.', 2, 2),
  ('FORTIS1', 'Langer dan 15 jaar.', 3, 3),
  ('FORTIS2', 'Ik verkoop mijn beleggingen.', 1, 1),
  ('FORTIS2', 'Ik wacht af.', 2, 2),
  ('FORTIS2', 'Ik koop bij.', 3, 3),
  ('FORTIS3', 'Geen.', 1, 1),
  ('FORTIS3', 'Enige.', 2, 2),
  ('FORTIS3', 'Veel.', 3, 3),
  ('INGMWH1', 'Korter dan 5 jaar.', 1, 1),
  ('INGMWH1', 'Tussen de 5 en 15 jaar.', 2, 2),
  ('INGMWH1', 'Langer dan 15 jaar.', 3, 3),
  ('INGMWH2', 'Ik verkoop mijn beleggingen.', 1, 1),
  ('INGMWH2', 'Ik wacht af.', 2, 2),
  ('INGMWH2', 'Ik koop bij.', 3, 3),
  ('INGMWH3', 'Geen.', 1, 1),
  ('INGMWH3', 'Enige.', 2, 2),
  ('INGMWH3', 'Veel.', 3, 3),
  ('FALCON1', 'Korter dan 5 jaar.', 1, 1),
  ('FALCON1', 'Tussen de 5 en 15 jaar.', 2, 2),
  ('FALCON1', 'Langer dan 15 jaar.', 3, 3),
  ('FALCON2', 'Ik verkoop mijn beleggingen.', 1, 1),
  ('FALCON2', 'Ik wacht af.', 2, 2),
  ('FALCON2', 'Ik koop bij.', 3, 3),
  ('FALCON3', 'Geen.', 1, 1),
  ('FALCON3', 'Enige.', 2, 2),
  ('FALCON3', 'Veel.', 3, 3),
  ('INTL1', 'Korter dan 5 jaar.', 1, 1),
  ('INTL1', 'Tussen de 5 en 15 jaar.', 2, 2),
  ('INTL1', 'Langer dan 15 jaar.', 3, 3),
  ('INTL2', 'Ik verkoop mijn beleggingen.', 1, 1),
  ('INTL2', 'Ik wacht af.', 2, 2),
  ('INTL2', 'Ik koop bij.', 3, 3),
  ('INTL3', 'Geen.', 1, 1),
  ('INTL3', 'Enige.', 2, 2),
  ('INTL3', 'Veel.', 3, 3),
  ('AEGLEV1', 'Korter dan 5 jaar.', 1, 1),
  ('AEGLEV1', 'Tussen de 5 en 15 jaar.', 2, 2),
  ('AEGLEV1', 'Langer dan 15 jaar.', 3, 3),
  ('AEGLEV2', 'Ik verkoop mijn beleggingen.', 1, 1),
  ('AEGLEV2', 'Ik wacht af.', 2, 2),
  ('AEGLEV2', 'Ik koop bij.', 3, 3),
  ('AEGLEV3', 'Geen.', 1, 1),
  ('AEGLEV3', 'Enige.', 2, 2),
  ('AEGLEV3', 'Veel.', 3, 3),
  ('AEGVBW1', 'Korter dan 5 jaar.', 1, 1),
  ('AEGVBW1', 'Tussen de 5 en 15 jaar.', 2, 2),
  ('AEGVBW1', 'Langer dan 15 jaar.', 3, 3),
  ('AEGVBW2', 'Ik verkoop mijn beleggingen.', 1, 1),
  ('AEGVBW2', 'Ik wacht af.', 2, 2),
  ('AEGVBW2', 'Ik koop bij.', 3, 3),
  ('AEGVBW3', 'Geen.', 1, 1),
  ('AEGVBW3', 'Enige.', 2, 2),
  ('AEGVBW3', 'Veel.', 3, 3),
  ('DLVPMF1', 'Korter dan 5 jaar.', 1, 1),
  ('DLVPMF1', 'Tussen de 5 en 15 jaar.', 2, 2),
  ('DLVPMF1', 'Langer dan 15 jaar.', 3, 3),
  ('DLVPMF2', 'Ik verkoop mijn beleggingen.', 1, 1),
  ('DLVPMF2', 'Ik wacht af.', 2, 2),
  ('DLVPMF2', 'Ik koop bij.', 3, 3),
  ('DLVPMF3', 'Geen.', 1, 1),
  ('DLVPMF3', 'Enige.', 2, 2),
  ('DLVPMF3', 'Veel.', 3, 3),
  ('ABN1', 'Korter dan 5 jaar.', 1, 1),
  ('ABN1', 'Tussen de 5 en 15 jaar.', 2, 2),
  ('ABN1', 'Langer dan 15 jaar.', 3, 3),
  ('ABN2', 'Ik verkoop mijn beleggingen.', 1, 1),
  ('ABN2', 'Ik wacht af.', 2, 2),
  ('ABN2', 'Ik koop bij.', 3, 3),
  ('ABN3', 'Geen.', 1, 1),
  ('ABN3', 'Enige.', 2, 2),
  ('ABN3', 'Veel.', 3, 3),
  ('NNEK1', 'Korter dan 5 jaar.', 1, 1),
  ('NNEK1', 'Tussen de 5 en 15 jaar.', 2, 2),
  ('NNEK1', 'Langer dan 15 jaar.', 3, 3),
  ('NNEK2', 'Ik verkoop mijn beleggingen.', 1, 1),
  ('NNEK2', 'Ik wacht af.', 2, 2),
  ('NNEK2', 'Ik koop bij.', 3, 3),
  ('NNEK3', 'Geen.', 1, 1),
  ('NNEK3', 'Enige.', 2, 2),
  ('NNEK3', 'Veel.', 3, 3);

-- The products that compute through the insurers' XML calculation libraries:
-- Westland Utrecht ("WU/WURekInt.dll").
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (80, 'Westland Utrecht', 'Westland Utrecht', '', 'WU', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('WUHORV', 'Westland Utrecht Risicoverzekering', 4, 80, 1),
  ('WUHSPX', 'SpaarXtra verzekering', 2, 80, 1);
-- Leidsche Verzekeringen ("LRM.DLL").
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (146, 'Leidsche Verzekeringen', 'Leidsche', '', 'LV', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('LDVRIS', 'Leidsche Risicoverzekering', 4, 146, 1),
  ('LDVRISSL', 'Leidsche Risicoverzekering Variabele premie', 4, 146, 1);
-- The labels Cardif calculates for ("CarXMLIF.dll").
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (285, 'BNP', 'BNP', '', 'BN', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (185, 'UCB', 'UCB', '', 'UC', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (298, 'Hypotrust', 'Hypotrust', '', 'HY', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (350, 'HTT', 'HTT', '', 'HR', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('BNPSP', 'BNP Spaarhypotheekverzekering', 2, 285, 1),
  ('UCBSP', 'UCB Spaarhypotheekverzekering', 2, 185, 1),
  ('BNPHYB', 'BNP Hybride hypotheekverzekering', 1, 285, 1),
  ('HTZWSP', 'Hypotrust Zeker Weten Spaarverzekering', 2, 298, 1),
  ('HTTSP', 'Hypotrust Trend Spaarverzekering', 2, 350, 1);
-- Avero Achmea and Woonfonds ("Raadll.dll"; the Woonfonds bank-savings
-- account computes in the program's own code).
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (16, 'Avero Achmea', 'Avero Achmea', '', 'AV', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (322, 'WoonFonds', 'WoonFonds', '', 'WO', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('AVEVH', 'Avero Achmea Vermogensplan', 1, 16, 1),
  ('AVESP', 'Avero Achmea Spaarverzekering', 2, 16, 1),
  ('WFSP', 'Woonfonds - Spaarverzekering', 2, 322, 1),
  ('WFBSP', 'Woonfonds Bankspaar rekening', 8, 322, 1);
-- Demonstration funds of the Avero Achmea Vermogensplan (the library knows
-- their categories by code).
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar, AanvangHistorie,
    Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('AVEVH-MIX', 'AVEVH', 'Avero Mixfonds', 'F004', 0, 1, 1, 1995, 4, 5.2, 0.6, 0.5),
  ('AVEVH-AAN', 'AVEVH', 'Avero Aandelenfonds', 'F002', 0, 1, 1, 1995, 5, 6.4, 0.7, 0.6),
  ('AVEVH-OBL', 'AVEVH', 'Avero Obligatiefonds', 'F008', 0, 1, 1, 1995, 2, 3.2, 0.4, 0.35);
-- Demonstration funds of the Cardif hybrid (a savings fund and two others).
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar, AanvangHistorie,
    Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('BNPHYB-SPAAR', 'BNPHYB', 'BNP Hypotheekrentefonds', 'HRF', 1, 1, 1, 2000, 0, 3.0, 0.2, 0.2),
  ('BNPHYB-MIX', 'BNPHYB', 'BNP Mixfonds', 'BMIX', 0, 1, 1, 2000, 4, 5.0, 0.6, 0.5),
  ('BNPHYB-AAN', 'BNPHYB', 'BNP Aandelenfonds', 'BAAN', 0, 1, 1, 2000, 5, 6.0, 0.7, 0.6);
-- Falcon Leven and its sister labels (Interlloyd, NHP), whose products compute
-- through the insurer's calculation program "LvnCalc.exe".
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief) VALUES
  (209, 'Falcon Leven verzekeringen N.V.', 'Falcon Leven', '', 'FA', 1),
  (247, 'Interlloyd Leven verzekeringen N.V.', 'Interlloyd Leven', '', 'IL', 1),
  (230, 'Interlloyd Levensverzekering Maatschappij N.V.', 'Interlloyd', '', 'IM', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('FALP', 'ASR LevensPlan+', 1, 209, 1),
  ('FALP+', 'ASR LevensPlan+ met PlusGarantie', 1, 209, 1),
  ('FAHH', 'Falcon BalansPlan', 1, 209, 1),
  ('ILHH', 'Interlloyd Hybride Hypotheekverzekering', 1, 247, 1),
  ('FABP', 'All in One BudgetPlan', 1, 230, 1),
  ('FABP+', 'All in One BudgetPlan met PlusGarantie', 1, 230, 1),
  ('FADF', 'D.I.N. FuturePlan', 1, 209, 1),
  ('FADF+', 'D.I.N. FuturePlan met PlusGarantie', 1, 209, 1),
  ('FAFP', 'FinancePlan', 1, 209, 1),
  ('FAFP+', 'FinancePlan met PlusGarantie', 1, 209, 1),
  ('FANP', 'Falcon NabestaandenPlan', 4, 209, 1),
  ('NHPNP', 'Interlloyd NabestaandenPlan', 4, 290, 1),
  ('NHPNPN', 'Interlloyd NabestaandenPlan', 4, 290, 1),
  ('NHPNPB', 'Interlloyd NabestaandenPlan (bruto)', 4, 290, 1),
  ('FAHP', 'Interlloyd HorizonPlan', 1, 209, 1),
  ('FAHP+', 'Interlloyd HorizonPlan met PlusGarantie', 1, 209, 1),
  ('FALZP', 'ASR Leef Zeker Plan', 1, 209, 1),
  ('FALZP+', 'ASR Leef Zeker Plan met PlusGarantie', 1, 209, 1),
  ('FALZPN', 'ASR Leef Zeker Plan', 1, 209, 1),
  ('FALZPB', 'ASR Leef Zeker Plan (bruto)', 1, 209, 1),
  ('FALZP+N', 'ASR Leef Zeker Plan met PlusGarantie', 1, 209, 1),
  ('FALZP+B', 'ASR Leef Zeker Plan met PlusGarantie (bruto)', 1, 209, 1);
-- The FinancePlan with PlusGarantie in the premium comparer: a capital
-- insurance whose own funds the comparison switches on (its guarantee fund
-- beside the FinancePlan funds below).
UPDATE Verzekering SET CompatibelPremieVergelijker = 1 WHERE code = 'FAFP+';
-- The Falcon funds the modules add by their ids: 407 and 424 the guarantee
-- funds of the PlusGarantie members (Interlloyd and ASR), 408 and 409 the one
-- fund of the NHP and the Falcon term-life insurance. Demonstration figures;
-- the FinancePlan and LevensPlan funds for the examples.
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar, AanvangHistorie,
    Profiel, HistorischRendement, Beheervergoeding, BeheerKostenPerc, BeheerKostenPercmetNHG,
    FondsKostenMaatschappij, FondsKostenBeheerder, FondsKostenGarantie, BonusRendementwaarde,
    LoyaliteitsRendement) VALUES
  ('407', 'FAGAR', 'Interlloyd Garantiefonds', 'IN010', 0, 1, 1, 1999, 1, 3.2, 0.25, 0.5, 0.45, 0.1, 0.05, 0.3, 0, 0),
  ('424', 'FAGAR', 'ASR Garantiefonds', 'FA010', 0, 1, 1, 1999, 1, 3.2, 0.25, 0.5, 0.45, 0.1, 0.05, 0.3, 0, 0),
  ('408', 'NHPNP', 'Interlloyd Risicofonds', 'IN090', 0, 1, 1, 2005, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  ('409', 'FANP', 'Falcon Risicofonds', 'FA170', 0, 1, 1, 2005, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  ('FAFP-MIX', 'FAFP', 'Falcon Mixfonds', 'FA030', 0, 1, 1, 1996, 4, 5.3, 0.4, 0.6, 0.5, 0.1, 0.05, 0, 1, 0),
  ('FAFP-AAN', 'FAFP', 'Falcon Aandelenfonds', 'FA040', 0, 1, 1, 1996, 5, 6.4, 0.5, 0.7, 0.6, 0.1, 0.05, 0, 0, 1),
  ('FALP-MIX', 'FALP', 'ASR Mixfonds', 'FO101', 0, 1, 1, 1996, 4, 5.3, 0.4, 0.6, 0.5, 0.1, 0.05, 0, 0, 0);

-- HDN company table. XX, ZZ and AH are placeholders, never a real choice.
-- The valuers of a valuation request through HDN, one row per route key.
-- Demonstratie: stand-in companies and HDN numbers, not the valuers' own.
CREATE TABLE Taxatiebureau (
  TaxatieEnum TEXT NOT NULL,
  Bedrijfsnaam TEXT NOT NULL,
  HDNnummer TEXT NOT NULL,
  HDNOntvangercode TEXT,
  HDNversie INTEGER NOT NULL
);
INSERT INTO Taxatiebureau VALUES ('toHDNVijf', '5punt20 Demonstratie', '900003', 'VT', 80);
INSERT INTO Taxatiebureau VALUES ('toHDNTaxaTheek', 'TaxaTheek Demonstratie', '900004', 'TT', 80);
INSERT INTO Taxatiebureau VALUES ('toHDNMarmer', 'Marmer Demonstratie', '900005', 'MT', 80);
INSERT INTO Taxatiebureau VALUES ('toHDNHamer', 'Hamer Demonstratie', '900006', 'HT', 80);
INSERT INTO Taxatiebureau VALUES ('toHDNNTS', 'NTS Demonstratie', '900007', 'NT', 80);

CREATE TABLE HDNmaatschappijen (
  code TEXT NOT NULL COLLATE NOCASE,
  HDNnaam TEXT NOT NULL COLLATE NOCASE,
  MaatschappijGUID INTEGER,
  HDNnummer INTEGER
);
INSERT INTO HDNmaatschappijen VALUES ('XX', 'Onbekend', NULL, NULL);
INSERT INTO HDNmaatschappijen VALUES ('ZZ', 'Anders', NULL, NULL);
INSERT INTO HDNmaatschappijen VALUES ('AH', 'Algemene hypotheek', NULL, NULL);
INSERT INTO HDNmaatschappijen VALUES ('KL', 'Kustlicht', 86, 21);
INSERT INTO HDNmaatschappijen VALUES ('OB', 'Oranjebank', 272, 20);
INSERT INTO HDNmaatschappijen VALUES ('ZB', 'SNS Bank', 167, 22);
INSERT INTO HDNmaatschappijen VALUES ('NR', 'Noorderlicht Hypotheken', 431, 24);
INSERT INTO HDNmaatschappijen VALUES ('PL', 'ASR Woongerust', 320, 23);

-- Head offices that handle applications for intermediaries.
CREATE TABLE HK (
  HKID INTEGER PRIMARY KEY,
  ModuleID INTEGER,
  HKnaam TEXT NOT NULL,
  tarvonaam TEXT,
  IPurl TEXT,
  logo TEXT,
  WarehouseID INTEGER,
  NietTonen INTEGER DEFAULT 0
);
INSERT INTO HK VALUES (1, 501, 'Hypotheekhuis Midden', 'Tarvo Midden', 'https://hk-midden.example.nl/tarvo/service', 'hkmidden.bmp', 11, 0);
INSERT INTO HK VALUES (2, 502, 'Adviesgroep Noord', 'Tarvo Noord', 'https://adviesgroep-noord.example.nl/hk', 'hknoord.bmp', 12, 0);
INSERT INTO HK VALUES (3, 503, 'Oud Hoofdkantoor', 'Tarvo Oud', 'https://oud.example.nl/hk', '', 13, 1);

-- Messages of the lenders' rule checks.
CREATE TABLE Geldmeldingen (
  meldcode INTEGER PRIMARY KEY,
  meldtekst TEXT NOT NULL,
  meldnivo INTEGER NOT NULL
);
-- The texts of the lender checks' messages: one row per code the checks
-- raise, its level the check's weight (1 warns, 2 blocks, 0 only informs). #C shows the value
-- as an amount, #D with two decimals, #N as a whole number, #S as text.
INSERT INTO Geldmeldingen VALUES (1, 'De looptijd is langer dan de geldverstrekker toestaat: maximaal #N maanden.', 2);
INSERT INTO Geldmeldingen VALUES (2, 'De looptijd is korter dan de geldverstrekker toestaat: minimaal #N maanden.', 2);
INSERT INTO Geldmeldingen VALUES (3, 'De hypotheek is hoger dan #N% van de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (4, 'Een leningdeel heeft een langere looptijd dan de hypotheek.', 2);
INSERT INTO Geldmeldingen VALUES (8, 'Een leningdeel heeft een looptijd korter dan #N maanden.', 2);
INSERT INTO Geldmeldingen VALUES (10, 'Het kleinste leningdeel is lager dan het minimum van #C.', 2);
INSERT INTO Geldmeldingen VALUES (24, 'De hypotheek is hoger dan het maximum van de geldverstrekker van #C.', 2);
INSERT INTO Geldmeldingen VALUES (29, 'De executiewaarde van het onderpand is niet ingevuld: het onderpand is zo niet bruikbaar.', 2);
INSERT INTO Geldmeldingen VALUES (33, 'Er zijn geen leningdelen opgegeven.', 2);
INSERT INTO Geldmeldingen VALUES (36, 'Het aantal aanvragers is niet ingevuld.', 2);
INSERT INTO Geldmeldingen VALUES (37, 'Voor een zelfstandige is de hypotheek hoger dan #N% van de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (38, 'De leeftijd van de cliënt is niet ingevuld.', 2);
INSERT INTO Geldmeldingen VALUES (40, 'De WOZ-waarde van het onderpand is niet ingevuld.', 1);
INSERT INTO Geldmeldingen VALUES (41, 'De marktwaarde van het onderpand is niet ingevuld.', 2);
INSERT INTO Geldmeldingen VALUES (42, 'De hypotheek is lager dan het minimumbedrag van #C.', 2);
INSERT INTO Geldmeldingen VALUES (43, 'Het hypotheekbedrag is niet ingevuld.', 2);
INSERT INTO Geldmeldingen VALUES (46, 'De cliënt is te jong: de geldverstrekker vraagt een leeftijd boven #N jaar.', 2);
INSERT INTO Geldmeldingen VALUES (47, 'De partner is te jong: de geldverstrekker vraagt een leeftijd boven #N jaar.', 2);
INSERT INTO Geldmeldingen VALUES (48, 'De cliënt is ouder dan de maximale leeftijd van #N jaar.', 2);
INSERT INTO Geldmeldingen VALUES (49, 'De partner is ouder dan de maximale leeftijd van #N jaar.', 2);
INSERT INTO Geldmeldingen VALUES (50, 'De leeftijd van de partner is niet ingevuld.', 2);
INSERT INTO Geldmeldingen VALUES (51, 'Er zijn meer aanvragers dan de geldverstrekker toestaat: maximaal #N.', 2);
INSERT INTO Geldmeldingen VALUES (55, 'De verhoging is lager dan het minimumbedrag van #C.', 2);
INSERT INTO Geldmeldingen VALUES (56, 'De WOZ-waarde is lager dan het minimum van #C.', 2);
INSERT INTO Geldmeldingen VALUES (57, 'De executiewaarde is lager dan het minimum van #C in deze regio.', 2);
INSERT INTO Geldmeldingen VALUES (58, 'Het toetsinkomen van de cliënt is lager dan het minimum van #C.', 2);
INSERT INTO Geldmeldingen VALUES (59, 'Het aflossingsvrije deel is hoger dan #N% van de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (60, 'Het aflossingsvrije deel is niet ingevuld.', 2);
INSERT INTO Geldmeldingen VALUES (61, 'Er is een overlijdensrisicodekking van #C op het leven van de cliënt nodig; de opgegeven dekking is te laag.', 2);
INSERT INTO Geldmeldingen VALUES (62, 'Er is een overlijdensrisicodekking van #C op beide levens nodig; de opgegeven dekking is te laag.', 2);
INSERT INTO Geldmeldingen VALUES (63, 'De overlijdensrisicodekking op het leven van de cliënt is lager dan de vereiste #C.', 2);
INSERT INTO Geldmeldingen VALUES (64, 'De overlijdensrisicodekking op het leven van de partner is lager dan de vereiste #C.', 2);
INSERT INTO Geldmeldingen VALUES (65, 'De cliënt is te oud voor de vereiste overlijdensrisicodekking van #C.', 2);
INSERT INTO Geldmeldingen VALUES (68, 'De tweede hypotheek is lager dan het minimumbedrag van #C.', 2);
INSERT INTO Geldmeldingen VALUES (69, 'De totale hypotheek, bestaand en nieuw, is hoger dan #N% van de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (71, 'De soort transactie is niet ingevuld.', 2);
INSERT INTO Geldmeldingen VALUES (72, 'De huidige hypotheek is niet ingevuld.', 2);
INSERT INTO Geldmeldingen VALUES (74, 'Het renteverlies tijdens de bouw is hoger dan #N% van de marktwaarde.', 2);
INSERT INTO Geldmeldingen VALUES (75, 'Het meerwerk is hoger dan #N% van de marktwaarde.', 2);
INSERT INTO Geldmeldingen VALUES (76, 'De looptijd van het overbruggingskrediet is langer dan #N maanden.', 2);
INSERT INTO Geldmeldingen VALUES (77, 'De looptijd van het overbruggingskrediet is langer dan #N maanden.', 2);
INSERT INTO Geldmeldingen VALUES (78, 'Het overbruggingskrediet is hoger dan het maximum van #C.', 2);
INSERT INTO Geldmeldingen VALUES (79, 'Het overbruggingskrediet is lager dan het minimum van #C.', 2);
INSERT INTO Geldmeldingen VALUES (80, 'Het bedrag van het overbruggingskrediet is niet ingevuld.', 2);
INSERT INTO Geldmeldingen VALUES (82, 'De looptijd van de hypotheek is niet ingevuld.', 2);
INSERT INTO Geldmeldingen VALUES (83, 'De hypotheek is lager dan het minimumbedrag van #C.', 2);
INSERT INTO Geldmeldingen VALUES (84, 'De jaarlasten van #C zijn hoger dan de maximale jaarlasten.', 2);
INSERT INTO Geldmeldingen VALUES (87, 'Het verwachte rendement is hoger dan het maximum van #D%.', 2);
INSERT INTO Geldmeldingen VALUES (88, 'Bij dit arrangement horen kapitaalverzekeringen van minimaal #C; de gekoppelde verzekeringen zijn lager.', 2);
INSERT INTO Geldmeldingen VALUES (89, 'Met NHG is het aflossingsvrije deel hoger dan #N% van de verwervingskosten.', 2);
INSERT INTO Geldmeldingen VALUES (90, 'Het aflossingsvrije deel, na aftrek van het einddoel van de beleggingen, is hoger dan #N% van de marktwaarde.', 2);
INSERT INTO Geldmeldingen VALUES (92, 'De executiewaarde van een appartement is lager dan het minimum van #C in deze regio.', 2);
INSERT INTO Geldmeldingen VALUES (93, 'De executiewaarde is lager dan het minimum van #C in deze regio.', 2);
INSERT INTO Geldmeldingen VALUES (94, 'De geldverstrekker accepteert het woningtype "#S" niet.', 2);
INSERT INTO Geldmeldingen VALUES (97, 'De marktwaarde is lager dan het minimum van #C.', 2);
INSERT INTO Geldmeldingen VALUES (98, 'Het onderpand haalt het minimum van de geldverstrekker (#N) niet: de marktwaarde met meerwerk, of de resterende erfpacht in maanden, is te laag.', 2);
INSERT INTO Geldmeldingen VALUES (103, 'Een geheel aflossingsvrije hypotheek boven #N% van de executiewaarde is bij deze geldverstrekker niet mogelijk.', 2);
INSERT INTO Geldmeldingen VALUES (104, 'De partner is te oud voor de vereiste overlijdensrisicodekking van #C.', 2);
INSERT INTO Geldmeldingen VALUES (106, 'De hypotheek is hoger dan het maximum van #C op grond van de koopsom.', 2);
INSERT INTO Geldmeldingen VALUES (107, 'Verhogen is bij deze geldverstrekker niet mogelijk.', 2);
INSERT INTO Geldmeldingen VALUES (108, 'De hypotheek is hoger dan de NHG-kostengrens van #C.', 2);
INSERT INTO Geldmeldingen VALUES (109, 'Het gezamenlijke toetsinkomen is lager dan het minimum van #C.', 2);
INSERT INTO Geldmeldingen VALUES (110, 'De overlijdensrisicodekking op het leven van de cliënt is lager dan het minimum van #C.', 2);
INSERT INTO Geldmeldingen VALUES (111, 'De overlijdensrisicodekking op het leven van de partner is lager dan het minimum van #C.', 2);
INSERT INTO Geldmeldingen VALUES (112, 'Met NHG heeft een aanvrager van buiten de Europese Economische Ruimte een verblijfsvergunning voor onbepaalde tijd nodig.', 2);
INSERT INTO Geldmeldingen VALUES (114, 'Het inkomen van de cliënt als zelfstandige moet met de rekenwijze voor zelfstandigen worden getoetst.', 2);
INSERT INTO Geldmeldingen VALUES (115, 'Het inkomen van de aanvragers als zelfstandige moet met de rekenwijze voor zelfstandigen worden getoetst.', 2);
INSERT INTO Geldmeldingen VALUES (116, 'De geldverstrekker accepteert geen buitenlands inkomen.', 2);
INSERT INTO Geldmeldingen VALUES (117, 'De geldverstrekker accepteert geen buitenlands inkomen van een van de aanvragers.', 2);
INSERT INTO Geldmeldingen VALUES (118, 'Met de verbouwing van #C is de hypotheek hoger dan de geldverstrekker toestaat op de executiewaarde van de woning zonder verbouwing.', 2);
INSERT INTO Geldmeldingen VALUES (119, 'Een kleine verbouwing boven het maximum van de executiewaarde is bij deze geldverstrekker niet mogelijk.', 2);
INSERT INTO Geldmeldingen VALUES (120, 'De geldverstrekker accepteert het inkomen uit deze soort dienstverband niet.', 2);
INSERT INTO Geldmeldingen VALUES (121, 'De geldverstrekker accepteert huurinkomsten niet als inkomen.', 2);
INSERT INTO Geldmeldingen VALUES (122, 'De geldverstrekker accepteert inkomen uit vermogen niet.', 2);
INSERT INTO Geldmeldingen VALUES (124, 'De borgtochtprovisie NHG klopt niet: die moet #C zijn.', 1);
INSERT INTO Geldmeldingen VALUES (125, 'Voor dit woningtype is de hypotheek hoger dan het maximum van #C.', 2);
INSERT INTO Geldmeldingen VALUES (126, 'Voor dit woningtype is de hypotheek hoger dan het maximum van #C.', 2);
INSERT INTO Geldmeldingen VALUES (146, 'Met NHG is een BKR-codering alleen mogelijk als die aanvaardbaar is.', 2);
INSERT INTO Geldmeldingen VALUES (150, 'De verbouwingskosten zijn hoger dan #N% van de marktwaarde.', 2);
INSERT INTO Geldmeldingen VALUES (159, 'Het deel van de hypotheek boven 75% van de executiewaarde vraagt een extra aflossing van #C per jaar.', 1);
INSERT INTO Geldmeldingen VALUES (160, 'Voor dit woningtype is de hypotheek hoger dan #N% van de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (161, 'De hypotheek is hoger dan de executiewaarde en het aflossingsvrije deel ligt tussen 90% en 100% van de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (162, 'In deze regio is de hypotheek bij deze executiewaarde hoger dan #N% van de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (163, 'Voor een aanvrager vanaf 75 jaar is de hypotheek hoger dan #N% van de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (165, 'Een appartement in deze regio moet een marktwaarde hebben van minimaal #C.', 2);
INSERT INTO Geldmeldingen VALUES (166, 'Zonder NHG accepteert de geldverstrekker het inkomen uit deze soort dienstverband niet.', 2);
INSERT INTO Geldmeldingen VALUES (167, 'Voor een zelfstandige is de hypotheek hoger dan #N% van de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (168, 'Er zijn geen cijfers van het inkomen als zelfstandige opgegeven.', 2);
INSERT INTO Geldmeldingen VALUES (169, 'Er zijn geen cijfers van het inkomen als zelfstandige opgegeven.', 2);
INSERT INTO Geldmeldingen VALUES (170, 'Het deel van de hypotheek boven 75% van de executiewaarde is hoger dan het einddoel van de beleggingen.', 2);
INSERT INTO Geldmeldingen VALUES (171, 'Het deel van de hypotheek boven 75% van de executiewaarde vraagt beleggingen met een einddoel van minimaal € 10.000.', 2);
INSERT INTO Geldmeldingen VALUES (172, 'Het rendement is hoger dan het maximum van #D%.', 2);
INSERT INTO Geldmeldingen VALUES (173, 'Voor dit woningtype moet de marktwaarde minimaal #C zijn.', 2);
INSERT INTO Geldmeldingen VALUES (174, 'Voor dit woningtype is de hypotheek hoger dan #N% van de kosten of hoger dan de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (176, 'Het aflossingsvrije deel is hoger dan de kosten van #C.', 2);
INSERT INTO Geldmeldingen VALUES (182, 'Het deel met aflossing (annuïteit of lineair) is hoger dan een derde van de hypotheek.', 2);
INSERT INTO Geldmeldingen VALUES (183, 'De hypotheek is hoger dan 150% van de executiewaarde (maximum #N%).', 2);
INSERT INTO Geldmeldingen VALUES (184, 'De hypotheek min het aftrekbedrag is hoger dan 125% van de executiewaarde (maximum #N%).', 2);
INSERT INTO Geldmeldingen VALUES (185, 'De cliënt komt van buiten de Europese Economische Ruimte en heeft een verblijfsvergunning voor onbepaalde tijd: overleg met de geldverstrekker.', 1);
INSERT INTO Geldmeldingen VALUES (186, 'De cliënt komt van buiten de Europese Economische Ruimte en heeft geen verblijfsvergunning voor onbepaalde tijd.', 2);
INSERT INTO Geldmeldingen VALUES (187, 'Met NHG moet ten minste één aanvrager uit de Europese Economische Ruimte komen of een verblijfsvergunning voor onbepaalde tijd hebben.', 2);
INSERT INTO Geldmeldingen VALUES (189, 'De partner komt van buiten de Europese Economische Ruimte en heeft een verblijfsvergunning voor onbepaalde tijd: overleg met de geldverstrekker.', 1);
INSERT INTO Geldmeldingen VALUES (190, 'De partner komt van buiten de Europese Economische Ruimte en heeft geen verblijfsvergunning voor onbepaalde tijd.', 2);
INSERT INTO Geldmeldingen VALUES (191, 'De nationaliteit van de cliënt vraagt een extra beoordeling door de geldverstrekker.', 1);
INSERT INTO Geldmeldingen VALUES (192, 'De nationaliteit van de partner vraagt een extra beoordeling door de geldverstrekker.', 1);
INSERT INTO Geldmeldingen VALUES (193, 'De financieringskosten zijn hoger dan de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (194, 'Het meerwerk is hoger dan het maximum van #C.', 2);
INSERT INTO Geldmeldingen VALUES (195, 'De overlijdensrisicodekking op het leven van de cliënt moet minimaal #C zijn.', 2);
INSERT INTO Geldmeldingen VALUES (196, 'De overlijdensrisicodekking op het leven van de partner moet minimaal #C zijn.', 2);
INSERT INTO Geldmeldingen VALUES (198, 'Een appartement in deze regio moet een marktwaarde hebben van minimaal #C.', 2);
INSERT INTO Geldmeldingen VALUES (199, 'De kapitaalverzekering moet minimaal #C zijn, de helft van de hypotheek.', 2);
INSERT INTO Geldmeldingen VALUES (200, 'De kapitaalverzekering moet minimaal #C zijn, de helft van de hypotheek.', 2);
INSERT INTO Geldmeldingen VALUES (201, 'De opleiding van de cliënt voldoet niet aan de eis van de geldverstrekker.', 2);
INSERT INTO Geldmeldingen VALUES (202, 'De opleiding van de partner voldoet niet aan de eis van de geldverstrekker.', 2);
INSERT INTO Geldmeldingen VALUES (213, 'Boven #C is een rentevaste periode van minimaal 5 jaar nodig.', 2);
INSERT INTO Geldmeldingen VALUES (214, 'Boven € 1.000.000 mag de hypotheek niet hoger zijn dan #C, 90% van de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (215, 'De hypotheek is hoger dan #N% van de executiewaarde, het maximum van dit arrangement.', 2);
INSERT INTO Geldmeldingen VALUES (216, 'Voor een zelfstandige is de hypotheek hoger dan #N% van de executiewaarde, het maximum van dit arrangement.', 2);
INSERT INTO Geldmeldingen VALUES (217, 'Met een afwijkend inkomensbewijs is de hypotheek hoger dan #N% van de executiewaarde, het maximum van dit arrangement.', 2);
INSERT INTO Geldmeldingen VALUES (218, 'De hypotheek is hoger dan #N% van de executiewaarde, het maximum van dit arrangement.', 2);
INSERT INTO Geldmeldingen VALUES (219, 'Voor een zelfstandige is de hypotheek hoger dan #N% van de executiewaarde, het maximum van dit arrangement.', 2);
INSERT INTO Geldmeldingen VALUES (220, 'Met een afwijkend inkomensbewijs is de hypotheek hoger dan #N% van de executiewaarde, het maximum van dit arrangement.', 2);
INSERT INTO Geldmeldingen VALUES (222, 'Alle leningdelen moeten dezelfde rentevaste periode hebben.', 2);
INSERT INTO Geldmeldingen VALUES (223, 'De stortingen bij NHG wijken af van de inleg van #C.', 1);
INSERT INTO Geldmeldingen VALUES (225, 'De borgtochtprovisie NHG klopt niet: die moet #C zijn.', 1);
INSERT INTO Geldmeldingen VALUES (226, 'Het deel met variabele rente of een korte rentevaste periode is hoger dan #C.', 2);
INSERT INTO Geldmeldingen VALUES (227, 'De hypotheek is hoger dan 150% van de executiewaarde (maximum #N%).', 2);
INSERT INTO Geldmeldingen VALUES (228, 'De hypotheek min het extra leenbedrag is hoger dan 125% van de executiewaarde (maximum #N%).', 2);
INSERT INTO Geldmeldingen VALUES (229, 'Het extra leenbedrag om te beleggen is hoger dan 25% van de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (230, 'Een aflossingsvrij leningdeel is hoger dan #N% van de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (231, 'De aflossingsvrije leningdelen zijn samen hoger dan #N% van de executiewaarde.', 2);
INSERT INTO Geldmeldingen VALUES (236, 'Een tweede hypotheek is bij deze geldverstrekker niet mogelijk.', 2);
INSERT INTO Geldmeldingen VALUES (237, 'Koopsubsidie is bij deze geldverstrekker niet mogelijk.', 2);
INSERT INTO Geldmeldingen VALUES (238, 'Een personeelslid van de bank kan alleen het personeelsarrangement kiezen.', 2);
INSERT INTO Geldmeldingen VALUES (239, 'Het personeelsarrangement is alleen voor personeel van de bank.', 2);
INSERT INTO Geldmeldingen VALUES (240, 'Deze geldverstrekker verstrekt alleen verhogingen en tweede hypotheken.', 2);
INSERT INTO Geldmeldingen VALUES (244, 'Een leningdeel heeft een vaste rente korter dan 5 jaar; kies een variabele rente of een langere rentevaste periode.', 2);
INSERT INTO Geldmeldingen VALUES (245, 'Met NHG mag het taxatierapport niet ouder zijn dan #N maanden.', 2);
INSERT INTO Geldmeldingen VALUES (246, 'Het taxatierapport is ouder dan #N maanden.', 2);
INSERT INTO Geldmeldingen VALUES (255, 'Het aflossingsvrije deel is hoger dan #C, de koopsom met renteverlies en meerwerk.', 2);
INSERT INTO Geldmeldingen VALUES (256, 'De kapitaalverzekering moet minimaal #C zijn, een kwart van de hypotheek.', 2);
INSERT INTO Geldmeldingen VALUES (257, 'Met NHG mag het aflossingsvrije deel niet hoger zijn dan #C.', 2);
INSERT INTO Geldmeldingen VALUES (258, 'Met NHG mag het aflossingsvrije deel niet hoger zijn dan #C.', 2);
INSERT INTO Geldmeldingen VALUES (260, 'Het aflossingsvrije deel is #C hoger dan de helft van de maximale hypotheek.', 2);
INSERT INTO Geldmeldingen VALUES (261, 'Naast de bestaande voorzieningen mag het aflossingsvrije deel niet hoger zijn dan #C.', 2);
INSERT INTO Geldmeldingen VALUES (262, 'Het aflossingsvrije deel is #C hoger dan de helft van de maximale hypotheek.', 2);
INSERT INTO Geldmeldingen VALUES (263, 'Het deel met variabele rente is hoger dan #C.', 2);
INSERT INTO Geldmeldingen VALUES (264, 'Zonder NHG moet de marktwaarde minimaal #C zijn.', 2);
INSERT INTO Geldmeldingen VALUES (266, 'Bij loonbeslag verstrekt de geldverstrekker geen hypotheek.', 2);
INSERT INTO Geldmeldingen VALUES (267, 'Bij deze geldverstrekker is NHG verplicht.', 2);
INSERT INTO Geldmeldingen VALUES (268, 'Voor een zelfstandige is de hypotheek hoger dan #N% van de marktwaarde.', 2);
-- Lender rules (demonstration). Each lender with "HeeftValidatieInfo" keeps its
-- rules in one document of "ArrangementValidatie" (column "Arrangement" holds
-- the lender id as text); the documents and the housing-ratio bands are
-- Base64 text of a zlib-compressed "<VOZU_MZW>" document. The names and
-- numbers below are made up; the rules of real lenders, and the published
-- housing-ratio tables, come with a real product database.
-- The rules a document may give: only rows with valtype 1 count. In the
-- general document (lender 0) MaxHypotheek is the NHG cost limit of 2026,
-- 470000 (Rijksoverheid, NHG-grens 2026, 8 oktober 2025). A kind of income
-- counts at the percentage its rule gives, 0 % without one: every
-- demonstration document counts holiday pay, a thirteenth month, a fixed
-- year-end payment, a pension with the state pension (rule 42) and the
-- partner alimony received from an ex-partner (rule 48) in full, as lenders
-- do and as the income norm of 2026 counts alimony for as long as it runs.
CREATE TABLE MetaValidatienamen (
  ValID INTEGER NOT NULL,
  Valnaam TEXT NOT NULL,
  valtype INTEGER NOT NULL DEFAULT 1
);
INSERT INTO MetaValidatienamen VALUES (2, 'PercOverlijdensdekking', 1);
INSERT INTO MetaValidatienamen VALUES (3, 'MinOverlijdensdekking', 1);
INSERT INTO MetaValidatienamen VALUES (4, 'LeeftijdOverlijdensdekking', 1);
INSERT INTO MetaValidatienamen VALUES (5, 'MinHypotheekTweede', 1);
INSERT INTO MetaValidatienamen VALUES (10, 'MinLooptijd', 1);
INSERT INTO MetaValidatienamen VALUES (11, 'MaxLooptijd', 1);
INSERT INTO MetaValidatienamen VALUES (12, 'MinHypotheekAankoop', 1);
INSERT INTO MetaValidatienamen VALUES (13, 'MinLeningdeel', 1);
INSERT INTO MetaValidatienamen VALUES (14, 'MaxHypotheek', 1);
INSERT INTO MetaValidatienamen VALUES (15, 'MaxPercEW', 1);
INSERT INTO MetaValidatienamen VALUES (16, 'MaxPercEWZelfstandige', 1);
INSERT INTO MetaValidatienamen VALUES (17, 'MaxAflosvrijEenDeel', 1);
INSERT INTO MetaValidatienamen VALUES (18, 'MaxAflosvrij', 1);
INSERT INTO MetaValidatienamen VALUES (19, 'MaxRendement', 1);
INSERT INTO MetaValidatienamen VALUES (21, 'MaxRenteverlies', 1);
INSERT INTO MetaValidatienamen VALUES (26, 'DelerEWNieuwbouw', 1);
INSERT INTO MetaValidatienamen VALUES (27, 'PercMeerwerkEWNieuwbouw', 1);
INSERT INTO MetaValidatienamen VALUES (31, 'MaxAanvragers', 1);
INSERT INTO MetaValidatienamen VALUES (34, 'MinLeeftijd', 1);
INSERT INTO MetaValidatienamen VALUES (35, 'MaxLeeftijd', 1);
INSERT INTO MetaValidatienamen VALUES (37, 'PercVakantiegeld', 1);
INSERT INTO MetaValidatienamen VALUES (38, 'PercDertiendeMaand', 1);
INSERT INTO MetaValidatienamen VALUES (39, 'PercVasteEindejaarsuitkering', 1);
INSERT INTO MetaValidatienamen VALUES (42, 'PercPensioenInclAOW', 1);
INSERT INTO MetaValidatienamen VALUES (48, 'PercAlimentatiePartner', 1);
INSERT INTO MetaValidatienamen VALUES (57, 'AlgemeneWoonquote', 1);
INSERT INTO MetaValidatienamen VALUES (58, 'MinMarktwaarde', 1);
INSERT INTO MetaValidatienamen VALUES (63, 'PercLaagsteInkomen', 1);
INSERT INTO MetaValidatienamen VALUES (71, 'MaxOverbrugging', 1);
INSERT INTO MetaValidatienamen VALUES (72, 'MinOverbrugging', 1);
INSERT INTO MetaValidatienamen VALUES (73, 'MaxDuurOverbrugging', 1);
INSERT INTO MetaValidatienamen VALUES (74, 'MaxDuurOverbruggingNieuwbouw', 1);
INSERT INTO MetaValidatienamen VALUES (90, 'OverbruggingVerkochtHypotheek', 1);
INSERT INTO MetaValidatienamen VALUES (91, 'OverbruggingHypotheek', 1);
INSERT INTO MetaValidatienamen VALUES (92, 'OverbruggingVerkochtWaarde', 1);
INSERT INTO MetaValidatienamen VALUES (93, 'OverbruggingWaarde', 1);
INSERT INTO MetaValidatienamen VALUES (99, 'MinToetsrenteKort', 1);
INSERT INTO MetaValidatienamen VALUES (100, 'MinToetsrenteLang', 1);
INSERT INTO MetaValidatienamen VALUES (101, 'MinToetsrenteLangToepassen', 1);
INSERT INTO MetaValidatienamen VALUES (102, 'MinToetsrenteKortToepassen', 1);
INSERT INTO MetaValidatienamen VALUES (103, 'JaarlastenToetsen', 1);
INSERT INTO MetaValidatienamen VALUES (104, 'OpslagAOVKoopsom', 1);
INSERT INTO MetaValidatienamen VALUES (106, 'Regel106', 1);
INSERT INTO MetaValidatienamen VALUES (107, 'Regel107', 1);
INSERT INTO MetaValidatienamen VALUES (114, 'Regel114', 1);
INSERT INTO MetaValidatienamen VALUES (116, 'Regel116', 1);
INSERT INTO MetaValidatienamen VALUES (128, 'PercOverlijdensdekking2', 1);
INSERT INTO MetaValidatienamen VALUES (122, 'MaxRVPKort', 1);
INSERT INTO MetaValidatienamen VALUES (134, 'Regel134', 1);
INSERT INTO MetaValidatienamen VALUES (139, 'ToetsKapitaalrenteGedragscode', 1);
INSERT INTO MetaValidatienamen VALUES (143, 'AlgemeneWoonquoteNa65', 1);
INSERT INTO MetaValidatienamen VALUES (150, 'Regel150', 1);
INSERT INTO MetaValidatienamen VALUES (151, 'Regel151', 1);
INSERT INTO MetaValidatienamen VALUES (152, 'Regel152', 1);
INSERT INTO MetaValidatienamen VALUES (161, 'PercMeerwerkNieuwbouw', 1);
INSERT INTO MetaValidatienamen VALUES (900, 'InterneNotitie', 0);

CREATE TABLE ArrangementValidatie (
  Arrangement TEXT NOT NULL,
  Validatie TEXT
);
-- The general rules and every demonstration lender count a new build's extra
-- work in full (PercMeerwerkNieuwbouw 100 % of the purchase price at most),
-- in the forced-sale value as well (PercMeerwerkEWNieuwbouw and
-- PercVolumeMeerwerkEWNieuwbouw): the value the norms and the lender's checks
-- test a new build against is the price plus the extra work, as the property
-- page shows it.
INSERT INTO ArrangementValidatie VALUES ('0', VOZU('<?xml version="1.0"?><VOZU_MZW><PercVakantiegeld type="3" value="100" /><PercDertiendeMaand type="3" value="100" /><PercVasteEindejaarsuitkering type="3" value="100" /><PercPensioenInclAOW type="3" value="100" /><PercAlimentatiePartner type="3" value="100" /><PercOverlijdensdekking type="5" value="80" /><MinLooptijd type="3" value="12" /><MaxLooptijd type="3" value="360" /><MaxHypotheek type="5" value="470000" /><MaxPercEW type="5" value="100" /><MaxAanvragers type="3" value="2" /><MinLeeftijd type="3" value="18" /><AlgemeneWoonquote type="11" value="True" /><AlgemeneWoonquoteNa65 type="11" value="True" /><PercLaagsteInkomen type="3" value="100" /><Regel106 type="11" value="True" /><Regel107 type="11" value="True" /><Regel114 type="11" value="True" /><Regel116 type="11" value="True" /><Regel150 type="11" value="True" /><Regel151 type="11" value="True" /><Regel152 type="11" value="True" /><PercMeerwerkNieuwbouw type="5" value="100" /><PercMeerwerkEWNieuwbouw type="5" value="100" /><PercVolumeMeerwerkEWNieuwbouw type="5" value="100" /></VOZU_MZW>'));
INSERT INTO ArrangementValidatie VALUES ('86', VOZU('<?xml version="1.0"?><VOZU_MZW><PercVakantiegeld type="3" value="100" /><PercDertiendeMaand type="3" value="100" /><PercVasteEindejaarsuitkering type="3" value="100" /><PercPensioenInclAOW type="3" value="100" /><PercAlimentatiePartner type="3" value="100" /><PercOverlijdensdekking type="5" value="80" /><MinOverlijdensdekking type="5" value="25000" /><LeeftijdOverlijdensdekking type="3" value="0" /><MinLooptijd type="3" value="60" /><MaxLooptijd type="3" value="360" /><MinHypotheekAankoop type="5" value="25000" /><MinLeningdeel type="5" value="5000" /><MaxHypotheek type="5" value="1000000" /><MaxPercEW type="5" value="100" /><MaxPercEWZelfstandige type="5" value="90" /><MaxAflosvrij type="5" value="50" /><MaxRendement type="5" value="6.5" /><MaxAanvragers type="3" value="2" /><MinLeeftijd type="3" value="18" /><MaxLeeftijd type="3" value="75" /><AlgemeneWoonquote type="11" value="True" /><AlgemeneWoonquoteNa65 type="11" value="False" /><MinMarktwaarde type="5" value="" /><MaxOverbrugging type="5" value="500000" /><MinOverbrugging type="5" value="5000" /><MaxDuurOverbrugging type="3" value="24" /><MaxDuurOverbruggingNieuwbouw type="3" value="36" /><OverbruggingVerkochtHypotheek type="5" value="1" /><OverbruggingHypotheek type="5" value="1" /><OverbruggingVerkochtWaarde type="5" value="1" /><OverbruggingWaarde type="5" value="0.9" /><JaarlastenToetsen type="11" value="True" /><OpslagAOVKoopsom type="5" value="2.5" /><Regel134 type="11" value="False" /><Regel106 type="11" value="True" /><Regel107 type="11" value="True" /><Regel114 type="11" value="True" /><Regel116 type="11" value="True" /><Regel150 type="11" value="True" /><Regel151 type="11" value="True" /><Regel152 type="11" value="True" /><PercMeerwerkNieuwbouw type="5" value="100" /><PercMeerwerkEWNieuwbouw type="5" value="100" /><PercVolumeMeerwerkEWNieuwbouw type="5" value="100" /></VOZU_MZW>'));
INSERT INTO ArrangementValidatie VALUES ('272', VOZU('<?xml version="1.0"?><VOZU_MZW><PercVakantiegeld type="3" value="100" /><PercDertiendeMaand type="3" value="100" /><PercVasteEindejaarsuitkering type="3" value="100" /><PercPensioenInclAOW type="3" value="100" /><PercAlimentatiePartner type="3" value="100" /><PercOverlijdensdekking type="5" value="80" /><LeeftijdOverlijdensdekking type="3" value="65" /><MinLooptijd type="3" value="12" /><MaxLooptijd type="3" value="360" /><MaxPercEW type="5" value="100" /><AlgemeneWoonquote type="11" value="False" /><MaxAanvragers type="3" value="2" /><OverbruggingVerkochtHypotheek type="5" value="1" /><OverbruggingHypotheek type="5" value="1" /><OverbruggingVerkochtWaarde type="5" value="0.95" /><OverbruggingWaarde type="5" value="-1" /><Regel106 type="11" value="True" /><Regel107 type="11" value="True" /><Regel114 type="11" value="True" /><Regel116 type="11" value="True" /><Regel150 type="11" value="True" /><Regel151 type="11" value="True" /><Regel152 type="11" value="True" /><PercMeerwerkNieuwbouw type="5" value="100" /><PercMeerwerkEWNieuwbouw type="5" value="100" /><PercVolumeMeerwerkEWNieuwbouw type="5" value="100" /></VOZU_MZW>'));

-- The rule documents are written readably as VOZU('<document>'); the
-- database build packs each one. Every demonstration lender (and the general
-- rules of lender 0) accepts new builds, existing homes, refinancing, second
-- mortgages and increases, NHG and renovation (Regel106, 107, 150, 151, 152,
-- 114, 116), so the maximum test of an ordinary dossier is not refused for
-- its kind of transaction; second homes (113) stay refused. Lender 900 is the
-- pseudo-lender of the general housing-ratio tables: its document only says
-- that its own rows count. Lender 167 keeps no document: it is the example of
-- a lender without rules, which the general rules serve.
INSERT INTO ArrangementValidatie VALUES ('355', VOZU('<?xml version="1.0"?><VOZU_MZW><PercVakantiegeld type="3" value="100" /><PercDertiendeMaand type="3" value="100" /><PercVasteEindejaarsuitkering type="3" value="100" /><PercPensioenInclAOW type="3" value="100" /><PercAlimentatiePartner type="3" value="100" /><PercOverlijdensdekking type="5" value="80" /><MinLooptijd type="3" value="60" /><MaxLooptijd type="3" value="360" /><MaxHypotheek type="5" value="750000" /><MaxPercEW type="5" value="100" /><MaxAflosvrijEenDeel type="5" value="50" /><MaxAflosvrij type="5" value="50" /><MaxAanvragers type="3" value="2" /><MinLeeftijd type="3" value="18" /><AlgemeneWoonquote type="11" value="True" /><AlgemeneWoonquoteNa65 type="11" value="True" /><MinToetsrenteKort type="5" value="5" /><MinToetsrenteKortToepassen type="11" value="True" /><MaxRVPKort type="3" value="119" /><ToetsKapitaalrenteGedragscode type="11" value="True" /><Regel106 type="11" value="True" /><Regel107 type="11" value="True" /><Regel114 type="11" value="True" /><Regel116 type="11" value="True" /><Regel150 type="11" value="True" /><Regel151 type="11" value="True" /><Regel152 type="11" value="True" /><PercMeerwerkNieuwbouw type="5" value="100" /><PercMeerwerkEWNieuwbouw type="5" value="100" /><PercVolumeMeerwerkEWNieuwbouw type="5" value="100" /></VOZU_MZW>'));
INSERT INTO ArrangementValidatie VALUES ('290', VOZU('<?xml version="1.0"?><VOZU_MZW><PercVakantiegeld type="3" value="100" /><PercDertiendeMaand type="3" value="100" /><PercVasteEindejaarsuitkering type="3" value="100" /><PercPensioenInclAOW type="3" value="100" /><PercAlimentatiePartner type="3" value="100" /><PercOverlijdensdekking type="5" value="80" /><MinLooptijd type="3" value="12" /><MaxLooptijd type="3" value="360" /><MaxHypotheek type="5" value="600000" /><MaxPercEW type="5" value="100" /><MaxAflosvrijEenDeel type="5" value="50" /><MaxAflosvrij type="5" value="40" /><MaxAanvragers type="3" value="2" /><MinLeeftijd type="3" value="18" /><MaxLeeftijd type="3" value="75" /><AlgemeneWoonquote type="11" value="True" /><AlgemeneWoonquoteNa65 type="11" value="True" /><MinToetsrenteLang type="5" value="3.5" /><MinToetsrenteLangToepassen type="11" value="True" /><MaxRVPKort type="3" value="119" /><ToetsKapitaalrenteGedragscode type="11" value="True" /><Regel106 type="11" value="True" /><Regel107 type="11" value="True" /><Regel114 type="11" value="True" /><Regel116 type="11" value="True" /><Regel150 type="11" value="True" /><Regel151 type="11" value="True" /><Regel152 type="11" value="True" /><PercMeerwerkNieuwbouw type="5" value="100" /><PercMeerwerkEWNieuwbouw type="5" value="100" /><PercVolumeMeerwerkEWNieuwbouw type="5" value="100" /></VOZU_MZW>'));
-- Noorderlicht (431) follows the general housing-ratio tables, lends up to
-- the market value and at most € 800.000.
INSERT INTO ArrangementValidatie VALUES ('431', VOZU('<?xml version="1.0"?><VOZU_MZW><PercVakantiegeld type="3" value="100" /><PercDertiendeMaand type="3" value="100" /><PercVasteEindejaarsuitkering type="3" value="100" /><PercPensioenInclAOW type="3" value="100" /><PercAlimentatiePartner type="3" value="100" /><PercOverlijdensdekking type="5" value="80" /><MinOverlijdensdekking type="5" value="25000" /><MinLooptijd type="3" value="60" /><MaxLooptijd type="3" value="360" /><MinHypotheekAankoop type="5" value="25000" /><MinLeningdeel type="5" value="5000" /><MaxHypotheek type="5" value="800000" /><MaxPercEW type="5" value="100" /><MaxPercEWZelfstandige type="5" value="90" /><MaxAflosvrij type="5" value="50" /><MaxAanvragers type="3" value="2" /><MinLeeftijd type="3" value="18" /><MaxLeeftijd type="3" value="75" /><AlgemeneWoonquote type="11" value="True" /><AlgemeneWoonquoteNa65 type="11" value="True" /><PercLaagsteInkomen type="3" value="100" /><JaarlastenToetsen type="11" value="True" /><Regel106 type="11" value="True" /><Regel107 type="11" value="True" /><Regel114 type="11" value="True" /><Regel116 type="11" value="True" /><Regel150 type="11" value="True" /><Regel151 type="11" value="True" /><Regel152 type="11" value="True" /><PercMeerwerkNieuwbouw type="5" value="100" /><PercMeerwerkEWNieuwbouw type="5" value="100" /><PercVolumeMeerwerkEWNieuwbouw type="5" value="100" /></VOZU_MZW>'));
INSERT INTO ArrangementValidatie VALUES ('900', VOZU('<?xml version="1.0"?><VOZU_MZW><AlgemeneWoonquote type="11" value="False" /><AlgemeneWoonquoteNa65 type="11" value="False" /></VOZU_MZW>'));

-- Housing-ratio bands: income from MinBedrag to MaxBedrag, test rate above
-- GrensMin up to GrensMax, the share of the income (Percentage). The general
-- bands of lender 0 and pseudo-lender 900 (Woonquote and WoonquoteNa65) are
-- the published tables of the year, added when the database is built from
-- financieringslast-2026.txt; the rows below are demonstration rows of
-- lenders and the box-3 bands, which no regulation publishes.
CREATE TABLE Woonquote (MaatschappijGUID INTEGER NOT NULL, Woonquote TEXT);
CREATE TABLE WoonquoteBox3 (MaatschappijGUID INTEGER NOT NULL, Woonquote TEXT);
CREATE TABLE WoonquoteNa65 (MaatschappijGUID INTEGER NOT NULL, woonquote TEXT);
CREATE TABLE WoonquoteBox3naAOW (MaatschappijGUID INTEGER NOT NULL, Woonquote TEXT);
INSERT INTO Woonquote VALUES (272,
  'eNqzsa/IzVEoSy0qzszPs1Uy1DNQsrezCfOPCo33jQq3s/HNzHNKTSlKTFcoqSxItVUyVVIoS8wpBbIMlBT0gfKJFTjkLWEArM69KDWvGGgYDmMg0okVWEwBywekFiWn5pUkpqdiqDAy14OYoQ93NQBV6kBU');
INSERT INTO WoonquoteBox3 VALUES (86,
  'eNqzsa/IzVEoSy0qzszPs1Uy1DNQsrezCfOPCo33jQq3s/HNzHNKTSlKTFcoqSxItVUyVVIoS8wpBbIMlBT0gfKJFTjkLWEArM69KDWvGGgYDmMg0okVWEwBywekFiWn5pUkpqdiqDA20IOYoQ93NQBVf0BO');
INSERT INTO WoonquoteNa65 VALUES (86,
  'eNqzsa/IzVEoSy0qzszPs1Uy1DNQsrezCfOPCo33jQq3s/HNzHNKTSlKTFcoqSxItVUyVVIoS8wpBbIMlBT0gfKJFTjkLWEArM69KDWvGGgYDmMg0okVWEwBywekFiWn5pUkpqdiqDAy1YOYoQ93NQBVxkBS');
INSERT INTO WoonquoteBox3naAOW VALUES (0,
  'eNqzsa/IzVEoSy0qzszPs1Uy1DNQsrezCfOPCo33jQq3s/HNzHNKTSlKTFcoqSxItVUyVVIoS8wpBbIMlBT0gfKJFTjkLWEArM69KDWvGGgYDmMg0okVWEwBywekFiWn5pUkpqdiqDAy0YOYoQ93NQBVtEBR');

-- House types a lender accepts (the number of the house-type list) with the
-- highest loan as a percentage of the forced-sale value (0: no limit).
CREATE TABLE WoningTypeToegestaan (
  MaatschappijGUID INTEGER NOT NULL,
  WoningTypeToegestaan INTEGER NOT NULL,
  MaxEW REAL DEFAULT 0
);
INSERT INTO WoningTypeToegestaan VALUES (86, 1, 100);
INSERT INTO WoningTypeToegestaan VALUES (86, 2, 0);
INSERT INTO WoningTypeToegestaan VALUES (86, 9, 90);
INSERT INTO WoningTypeToegestaan VALUES (272, 1, 0);
INSERT INTO WoningTypeToegestaan VALUES (431, 1, 100);
INSERT INTO WoningTypeToegestaan VALUES (431, 2, 0);

-- The kinds of document a document request (DA) asks for: the code's number
-- is the kind's position in the request's status texts. Demonstration values
-- in the form of the HDN code list.
CREATE TABLE HDNkeuzelijstSoortDocumentType (code TEXT NOT NULL, omschrijving TEXT NOT NULL);
INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('001', 'Identiteitsbewijs');
INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('002', 'Werkgeversverklaring');
INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('003', 'Taxatierapport');
INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('004', 'Salarisstrook');
INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('005', 'Bankafschrift');
INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('006', 'Koopovereenkomst');
INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('007', 'Aanneemovereenkomst');
INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('008', 'Getekende offerte');
INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('009', 'Jaaropgave');
INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('010', 'Echtscheidingsconvenant');
INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('011', 'Bouwkundig rapport');
INSERT INTO HDNkeuzelijstSoortDocumentType VALUES ('012', 'Overzicht lopende hypotheek');

-- The motivation of an advice against the lending norms (the calculation's
-- MotivatieReden): the reason the advice report prints and the norm-test
-- page offers ("Reden"), the HDN code of the tailor-made solution, whether
-- the reason needs the adviser's explanation, the lender it belongs to (its
-- HDN code, as Maatschappij.HDNcode), retired reasons and the order of the
-- list. Demonstration values: the reasons and codes are examples of the form
-- the lenders and the HDN code list use, not taken from them.
CREATE TABLE MotivatieRedenen (enumvalue INTEGER PRIMARY KEY, HDNMaatwerkOplCode TEXT, Reden TEXT,
  ExtraTekstNodig INTEGER DEFAULT 0, MaatschappijGUID TEXT, nonactief INTEGER DEFAULT 0, nummer INTEGER DEFAULT 0);
INSERT INTO MotivatieRedenen VALUES (12, '01 Maatwerk inkomen', 'Maatwerk op grond van een aantoonbare stijging van het inkomen', 0, 'KL', 0, 1);
INSERT INTO MotivatieRedenen VALUES (51, '02 Maatwerk binnen leennormen', 'De hypotheek blijft binnen de leennormen', 0, 'KL', 0, 2);
INSERT INTO MotivatieRedenen VALUES (13, '03 Maatwerk overig', 'Andere reden, toegelicht door de adviseur', 1, 'KL', 0, 3);
INSERT INTO MotivatieRedenen VALUES (14, '04 Maatwerk vermogen', 'Voldoende vrij vermogen naast de woning', 0, 'KL', 1, 4);
INSERT INTO MotivatieRedenen VALUES (21, '01 Maatwerk inkomen', 'Aantoonbare inkomensstijging binnen twee jaar', 0, 'OB', 0, 1);
INSERT INTO MotivatieRedenen VALUES (22, '05 Maatwerk woonlasten', 'De woonlasten dalen ten opzichte van de huidige situatie', 0, 'OB', 0, 2);
INSERT INTO MotivatieRedenen VALUES (23, '03 Maatwerk overig', 'Overige reden (toelichting verplicht)', 1, 'OB', 0, 3);
INSERT INTO MotivatieRedenen VALUES (31, '01 Maatwerk inkomen', 'Stijging van het inkomen volgens werkgeversverklaring', 0, 'NR', 0, 1);
INSERT INTO MotivatieRedenen VALUES (32, '03 Maatwerk overig', 'Andere reden, toegelicht door de adviseur', 1, 'NR', 0, 2);
INSERT INTO MotivatieRedenen VALUES (41, '01 Maatwerk inkomen', 'Aantoonbare stijging van het inkomen', 0, 'ZB', 0, 1);
INSERT INTO MotivatieRedenen VALUES (42, '03 Maatwerk overig', 'Andere reden, toegelicht door de adviseur', 1, 'ZB', 0, 2);
INSERT INTO MotivatieRedenen VALUES (51001, '01 Maatwerk inkomen', 'Aantoonbare stijging van het inkomen', 0, 'VH', 0, 1);

-- Pictures and links of products in the product lists.
CREATE TABLE ProductInfo (
  productkey TEXT PRIMARY KEY COLLATE NOCASE,
  bmp TEXT,
  URL TEXT
);
INSERT INTO ProductInfo VALUES ('KLANN', 'Kustlicht.bmp', 'https://kustlicht.example.nl/annuiteit');
INSERT INTO ProductInfo VALUES ('OBAN', 'Oranjebank.bmp', 'https://oranjebank.example.nl/hypotheek');

-- Household expenditure norms: per household composition (Optie
-- "1adults_0kids" .. "2adults_5kids"; "0" no budget, "2" own amounts) and year,
-- one MONTHLY amount per budget item. SCHATTING: demonstration values made by
-- make_nibud.py, not taken from a published Nibud reference budget; a real
-- product database replaces them.
CREATE TABLE NIBUD (
  Optie TEXT NOT NULL,
  Jaar INTEGER NOT NULL,
  Gas REAL NOT NULL DEFAULT 0,
  Electriciteit REAL NOT NULL DEFAULT 0,
  Water REAL NOT NULL DEFAULT 0,
  OZBbelasting REAL NOT NULL DEFAULT 0,
  AfvalstoffenReiniging REAL NOT NULL DEFAULT 0,
  Waterschapheffing REAL NOT NULL DEFAULT 0,
  Rioolrecht REAL NOT NULL DEFAULT 0,
  Omslaggebouwd REAL NOT NULL DEFAULT 0,
  TelefoonKabelInternet REAL NOT NULL DEFAULT 0,
  Ziektekostenverzekering REAL NOT NULL DEFAULT 0,
  Inboedelverzekering REAL NOT NULL DEFAULT 0,
  Opstalverzekering REAL NOT NULL DEFAULT 0,
  Aansprakelijkheidsverzekering REAL NOT NULL DEFAULT 0,
  Uitvaartverzekering REAL NOT NULL DEFAULT 0,
  Tijdschriften REAL NOT NULL DEFAULT 0,
  Wegenbelasting REAL NOT NULL DEFAULT 0,
  AutoVerzekering REAL NOT NULL DEFAULT 0,
  AutoOnderhoud REAL NOT NULL DEFAULT 0,
  AutoAfbetalingAfschrijving REAL NOT NULL DEFAULT 0,
  AutoBrandstof REAL NOT NULL DEFAULT 0,
  KledingSchoenen REAL NOT NULL DEFAULT 0,
  Inventaris REAL NOT NULL DEFAULT 0,
  OnderhoudHuisTuin REAL NOT NULL DEFAULT 0,
  NietvergoedeZiektekosten REAL NOT NULL DEFAULT 0,
  Recreatie REAL NOT NULL DEFAULT 0,
  VoedingVersnapering REAL NOT NULL DEFAULT 0,
  WasSchoonmaakartikelen REAL NOT NULL DEFAULT 0,
  Persoonlijkeverzorging REAL NOT NULL DEFAULT 0,
  Overighuishoudgeld REAL NOT NULL DEFAULT 0,
  Bron TEXT
);
INSERT INTO NIBUD VALUES ('1adults_0kids', 2026, 70.00, 45.00, 15.00, 25.00, 22.00, 9.00, 14.00, 5.00, 65.00, 155.00, 11.00, 14.00, 5.00, 8.00, 22.00, 45.00, 55.00, 50.00, 150.00, 100.00, 60.00, 75.00, 45.00, 30.00, 70.00, 290.00, 18.00, 30.00, 40.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('1adults_1kids', 2026, 82.00, 55.00, 21.00, 25.00, 26.00, 9.00, 14.00, 5.00, 75.00, 155.00, 12.00, 14.00, 5.00, 10.00, 25.00, 45.00, 55.00, 53.00, 160.00, 110.00, 105.00, 95.00, 50.00, 40.00, 110.00, 480.00, 24.00, 45.00, 55.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('1adults_2kids', 2026, 94.00, 65.00, 27.00, 25.00, 30.00, 9.00, 14.00, 5.00, 85.00, 155.00, 13.00, 14.00, 5.00, 12.00, 28.00, 45.00, 55.00, 56.00, 170.00, 120.00, 150.00, 115.00, 55.00, 50.00, 150.00, 670.00, 30.00, 60.00, 70.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('1adults_3kids', 2026, 106.00, 75.00, 33.00, 25.00, 34.00, 9.00, 14.00, 5.00, 95.00, 155.00, 14.00, 14.00, 5.00, 14.00, 31.00, 45.00, 55.00, 59.00, 180.00, 130.00, 195.00, 135.00, 60.00, 60.00, 190.00, 860.00, 36.00, 75.00, 85.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('1adults_4kids', 2026, 118.00, 85.00, 39.00, 25.00, 38.00, 9.00, 14.00, 5.00, 105.00, 155.00, 15.00, 14.00, 5.00, 16.00, 34.00, 45.00, 55.00, 62.00, 190.00, 140.00, 240.00, 155.00, 65.00, 70.00, 230.00, 1050.00, 42.00, 90.00, 100.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('1adults_5kids', 2026, 130.00, 95.00, 45.00, 25.00, 42.00, 9.00, 14.00, 5.00, 115.00, 155.00, 16.00, 14.00, 5.00, 18.00, 37.00, 45.00, 55.00, 65.00, 200.00, 150.00, 285.00, 175.00, 70.00, 80.00, 270.00, 1240.00, 48.00, 105.00, 115.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2adults_0kids', 2026, 90.00, 60.00, 23.00, 25.00, 30.00, 12.00, 16.00, 5.00, 85.00, 310.00, 14.00, 14.00, 6.00, 16.00, 27.00, 45.00, 55.00, 55.00, 170.00, 130.00, 115.00, 100.00, 55.00, 55.00, 120.00, 520.00, 26.00, 55.00, 60.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2adults_1kids', 2026, 102.00, 70.00, 29.00, 25.00, 34.00, 12.00, 16.00, 5.00, 95.00, 310.00, 15.00, 14.00, 6.00, 18.00, 30.00, 45.00, 55.00, 58.00, 180.00, 140.00, 160.00, 120.00, 60.00, 65.00, 160.00, 710.00, 32.00, 70.00, 75.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2adults_2kids', 2026, 114.00, 80.00, 35.00, 25.00, 38.00, 12.00, 16.00, 5.00, 105.00, 310.00, 16.00, 14.00, 6.00, 20.00, 33.00, 45.00, 55.00, 61.00, 190.00, 150.00, 205.00, 140.00, 65.00, 75.00, 200.00, 900.00, 38.00, 85.00, 90.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2adults_3kids', 2026, 126.00, 90.00, 41.00, 25.00, 42.00, 12.00, 16.00, 5.00, 115.00, 310.00, 17.00, 14.00, 6.00, 22.00, 36.00, 45.00, 55.00, 64.00, 200.00, 160.00, 250.00, 160.00, 70.00, 85.00, 240.00, 1090.00, 44.00, 100.00, 105.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2adults_4kids', 2026, 138.00, 100.00, 47.00, 25.00, 46.00, 12.00, 16.00, 5.00, 125.00, 310.00, 18.00, 14.00, 6.00, 24.00, 39.00, 45.00, 55.00, 67.00, 210.00, 170.00, 295.00, 180.00, 75.00, 95.00, 280.00, 1280.00, 50.00, 115.00, 120.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2adults_5kids', 2026, 150.00, 110.00, 53.00, 25.00, 50.00, 12.00, 16.00, 5.00, 135.00, 310.00, 19.00, 14.00, 6.00, 26.00, 42.00, 45.00, 55.00, 70.00, 220.00, 180.00, 340.00, 200.00, 80.00, 105.00, 320.00, 1470.00, 56.00, 130.00, 135.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('0', 2026, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2', 2026, 114.00, 80.00, 35.00, 25.00, 38.00, 12.00, 16.00, 5.00, 105.00, 310.00, 16.00, 14.00, 6.00, 20.00, 33.00, 45.00, 55.00, 61.00, 190.00, 150.00, 205.00, 140.00, 65.00, 75.00, 200.00, 900.00, 38.00, 85.00, 90.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('1adults_0kids', 2025, 67.96, 43.69, 14.56, 24.27, 21.36, 8.74, 13.59, 4.85, 63.11, 150.49, 10.68, 13.59, 4.85, 7.77, 21.36, 43.69, 53.40, 48.54, 145.63, 97.09, 58.25, 72.82, 43.69, 29.13, 67.96, 281.55, 17.48, 29.13, 38.83, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('1adults_1kids', 2025, 79.61, 53.40, 20.39, 24.27, 25.24, 8.74, 13.59, 4.85, 72.82, 150.49, 11.65, 13.59, 4.85, 9.71, 24.27, 43.69, 53.40, 51.46, 155.34, 106.80, 101.94, 92.23, 48.54, 38.83, 106.80, 466.02, 23.30, 43.69, 53.40, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('1adults_2kids', 2025, 91.26, 63.11, 26.21, 24.27, 29.13, 8.74, 13.59, 4.85, 82.52, 150.49, 12.62, 13.59, 4.85, 11.65, 27.18, 43.69, 53.40, 54.37, 165.05, 116.50, 145.63, 111.65, 53.40, 48.54, 145.63, 650.49, 29.13, 58.25, 67.96, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('1adults_3kids', 2025, 102.91, 72.82, 32.04, 24.27, 33.01, 8.74, 13.59, 4.85, 92.23, 150.49, 13.59, 13.59, 4.85, 13.59, 30.10, 43.69, 53.40, 57.28, 174.76, 126.21, 189.32, 131.07, 58.25, 58.25, 184.47, 834.95, 34.95, 72.82, 82.52, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('1adults_4kids', 2025, 114.56, 82.52, 37.86, 24.27, 36.89, 8.74, 13.59, 4.85, 101.94, 150.49, 14.56, 13.59, 4.85, 15.53, 33.01, 43.69, 53.40, 60.19, 184.47, 135.92, 233.01, 150.49, 63.11, 67.96, 223.30, 1019.42, 40.78, 87.38, 97.09, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('1adults_5kids', 2025, 126.21, 92.23, 43.69, 24.27, 40.78, 8.74, 13.59, 4.85, 111.65, 150.49, 15.53, 13.59, 4.85, 17.48, 35.92, 43.69, 53.40, 63.11, 194.17, 145.63, 276.70, 169.90, 67.96, 77.67, 262.14, 1203.88, 46.60, 101.94, 111.65, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2adults_0kids', 2025, 87.38, 58.25, 22.33, 24.27, 29.13, 11.65, 15.53, 4.85, 82.52, 300.97, 13.59, 13.59, 5.83, 15.53, 26.21, 43.69, 53.40, 53.40, 165.05, 126.21, 111.65, 97.09, 53.40, 53.40, 116.50, 504.85, 25.24, 53.40, 58.25, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2adults_1kids', 2025, 99.03, 67.96, 28.16, 24.27, 33.01, 11.65, 15.53, 4.85, 92.23, 300.97, 14.56, 13.59, 5.83, 17.48, 29.13, 43.69, 53.40, 56.31, 174.76, 135.92, 155.34, 116.50, 58.25, 63.11, 155.34, 689.32, 31.07, 67.96, 72.82, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2adults_2kids', 2025, 110.68, 77.67, 33.98, 24.27, 36.89, 11.65, 15.53, 4.85, 101.94, 300.97, 15.53, 13.59, 5.83, 19.42, 32.04, 43.69, 53.40, 59.22, 184.47, 145.63, 199.03, 135.92, 63.11, 72.82, 194.17, 873.79, 36.89, 82.52, 87.38, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2adults_3kids', 2025, 122.33, 87.38, 39.81, 24.27, 40.78, 11.65, 15.53, 4.85, 111.65, 300.97, 16.50, 13.59, 5.83, 21.36, 34.95, 43.69, 53.40, 62.14, 194.17, 155.34, 242.72, 155.34, 67.96, 82.52, 233.01, 1058.25, 42.72, 97.09, 101.94, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2adults_4kids', 2025, 133.98, 97.09, 45.63, 24.27, 44.66, 11.65, 15.53, 4.85, 121.36, 300.97, 17.48, 13.59, 5.83, 23.30, 37.86, 43.69, 53.40, 65.05, 203.88, 165.05, 286.41, 174.76, 72.82, 92.23, 271.84, 1242.72, 48.54, 111.65, 116.50, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2adults_5kids', 2025, 145.63, 106.80, 51.46, 24.27, 48.54, 11.65, 15.53, 4.85, 131.07, 300.97, 18.45, 13.59, 5.83, 25.24, 40.78, 43.69, 53.40, 67.96, 213.59, 174.76, 330.10, 194.17, 77.67, 101.94, 310.68, 1427.18, 54.37, 126.21, 131.07, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('0', 2025, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
INSERT INTO NIBUD VALUES ('2', 2025, 110.68, 77.67, 33.98, 24.27, 36.89, 11.65, 15.53, 4.85, 101.94, 300.97, 15.53, 13.59, 5.83, 19.42, 32.04, 43.69, 53.40, 59.22, 184.47, 145.63, 199.03, 135.92, 63.11, 72.82, 194.17, 873.79, 36.89, 82.52, 87.38, 'SCHATTING: demonstratiebedragen, geen gepubliceerd Nibud-referentiebudget');
-- Nationale Nederlanden's savings mortgages (its calculation programs), its
-- bank-savings account with bonus, and its products on the universal
-- calculation service; Allianz, whose term lives compute with its wrapper
-- program.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (7, 'Nationale Nederlanden', 'Nationale Nederlanden', '', 'NN', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (108, 'Allianz Nederland', 'Allianz', '', 'AL', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('NNOSH', 'NN Optimaal Spaarhypotheek', 2, 242, 1),
  ('NNVSH', 'NN Verzekerde Spaarhypotheek', 2, 242, 1),
  ('NNSEWP', 'Nationale Nederlanden BankSpaar Plus rekening', 8, 7, 1),
  ('NNBSO', 'NN banksparen Opbouw', 9, 6, 1),
  ('NNBSU', 'NN banksparen Uitkering', 10, 6, 1),
  ('NNRISWS', 'NN risicoverzekering', 4, 242, 1);
-- The term lives of TAF and Hypotrust, priced by their libraries in "t@f".
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (41, 'Hypotrust Leven', 'Hypotrust Leven', '', 'HL', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (154, 'T@F', 'T@F', '', 'TF', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('HTLEVEN', 'Hypotrust Overlijdensrisico', 4, 41, 1),
  ('TAFOVR', 'TAF Personal Overlijdensrisico (Quantum Leben)', 4, 154, 1),
  ('TAFACEORV', 'TAF Overlijdensrisico (ACE)', 4, 154, 1),
  ('TAFOVRCL', 'TAF Overlijdensrisico (Credit Life)', 4, 154, 1),
  ('TAFSOVRCL', 'TAF Special Overlijdensrisico (Credit Life)', 4, 154, 1);
-- Winterthur's unit-linked capital insurances ("WT_K_reken.dll") and their
-- funds (demonstration returns, not the insurer's figures).
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (79, 'Winterthur Verzekeringen', 'Winterthur', '', 'WT', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('WTOPT', 'Winterthur Windex Optimaal', 1, 79, 1),
  ('WTACT', 'Winterthur Windex Actief', 1, 79, 1),
  ('WTOPTG', 'Winterthur Windex Optimaal met Lifestyle Garantie', 1, 79, 1),
  ('WTACTG', 'Winterthur Windex Actief met Lifestyle Garantie', 1, 79, 1);
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar, AanvangHistorie,
    Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('WTOPT-WIAF', 'WTOPT', 'Winterthur Aandelenfonds', 'WIAF', 0, 1, 1, 1995, 4, 7.1, 0.5, 0.5),
  ('WTOPT-WIOF', 'WTOPT', 'Winterthur Obligatiefonds', 'WIOF', 0, 1, 1, 1995, 2, 3.4, 0.5, 0.5),
  ('WTOPT-WIMF', 'WTOPT', 'Winterthur Mixfonds', 'WIMF', 0, 1, 1, 1995, 3, 5.3, 0.5, 0.5),
  ('WTOPT-WIAFEU', 'WTOPT', 'Winterthur Aandelenfonds Europa', 'WIAFEU', 0, 1, 1, 1995, 4, 6.8, 0.5, 0.5),
  ('WTOPT-WIMFEU', 'WTOPT', 'Winterthur Mixfonds Europa', 'WIMFEU', 0, 1, 1, 1995, 3, 5.0, 0.5, 0.5),
  ('WTACT-WIAF', 'WTACT', 'Winterthur Aandelenfonds', 'WIAF', 0, 1, 1, 1995, 4, 7.1, 0.5, 0.5),
  ('WTACT-WIOF', 'WTACT', 'Winterthur Obligatiefonds', 'WIOF', 0, 1, 1, 1995, 2, 3.4, 0.5, 0.5),
  ('WTACT-WIMF', 'WTACT', 'Winterthur Mixfonds', 'WIMF', 0, 1, 1, 1995, 3, 5.3, 0.5, 0.5),
  ('WTACT-WIAFEU', 'WTACT', 'Winterthur Aandelenfonds Europa', 'WIAFEU', 0, 1, 1, 1995, 4, 6.8, 0.5, 0.5),
  ('WTACT-WIMFEU', 'WTACT', 'Winterthur Mixfonds Europa', 'WIMFEU', 0, 1, 1, 1995, 3, 5.0, 0.5, 0.5),
  ('WTOPTG-WIAF', 'WTOPTG', 'Winterthur Aandelenfonds', 'WIAF', 0, 1, 1, 1995, 4, 7.1, 0.5, 0.5),
  ('WTOPTG-WIOF', 'WTOPTG', 'Winterthur Obligatiefonds', 'WIOF', 0, 1, 1, 1995, 2, 3.4, 0.5, 0.5),
  ('WTOPTG-WIMF', 'WTOPTG', 'Winterthur Mixfonds', 'WIMF', 0, 1, 1, 1995, 3, 5.3, 0.5, 0.5),
  ('WTOPTG-WIAFEU', 'WTOPTG', 'Winterthur Aandelenfonds Europa', 'WIAFEU', 0, 1, 1, 1995, 4, 6.8, 0.5, 0.5),
  ('WTOPTG-WIMFEU', 'WTOPTG', 'Winterthur Mixfonds Europa', 'WIMFEU', 0, 1, 1, 1995, 3, 5.0, 0.5, 0.5),
  ('WTACTG-WIAF', 'WTACTG', 'Winterthur Aandelenfonds', 'WIAF', 0, 1, 1, 1995, 4, 7.1, 0.5, 0.5),
  ('WTACTG-WIOF', 'WTACTG', 'Winterthur Obligatiefonds', 'WIOF', 0, 1, 1, 1995, 2, 3.4, 0.5, 0.5),
  ('WTACTG-WIMF', 'WTACTG', 'Winterthur Mixfonds', 'WIMF', 0, 1, 1, 1995, 3, 5.3, 0.5, 0.5),
  ('WTACTG-WIAFEU', 'WTACTG', 'Winterthur Aandelenfonds Europa', 'WIAFEU', 0, 1, 1, 1995, 4, 6.8, 0.5, 0.5),
  ('WTACTG-WIMFEU', 'WTACTG', 'Winterthur Mixfonds Europa', 'WIMFEU', 0, 1, 1, 1995, 3, 5.0, 0.5, 0.5);
-- The general annuity and savings insurances that compute in the program.
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('ALIJF', 'Algemene Lijfrente verzekering', 6, 6, 1),
  ('ASP', 'Algemene Spaarverzekering', 2, 6, 1),
  ('VILR', 'Vrije invoer lijfrente verzekering', 6, 6, 1);
-- Zwitserleven's savings insurances, priced in the program.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (83, 'Zwitserleven', 'Zwitserleven', '', 'ZL', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('ZLSP', 'Zwitserleven spaarverzekering', 2, 83, 1),
  ('ZLSPBVH', 'Zwitserleven BVH spaarverzekering', 2, 83, 1);
-- The term lives on the insurers' own libraries: DBV ("DBVRisico.DLL"),
-- Erasmus Leven ("EOL_3.DLL" and the universal calculation service), Callas
-- ("CAL32STD04.dll"), Cardif ("CRDORVBB.DLL", "CrdOverlijdensRisico.dll")
-- and Argenta Life ("ArgentaORV.DLL").
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (246, 'DBV', 'DBV', '', 'DR', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (371, 'Erasmus Leven', 'Erasmus Leven', '', 'ER', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (366, 'Callas', 'Callas', '', 'CL', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (98, 'Cardif', 'Cardif', '', 'CF', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (382, 'Argenta Life', 'Argenta Life', '', 'AR', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('DBVRV', 'DBV Overlijdensrisicoverzekering', 4, 246, 1),
  ('ERMORV', 'Erasmus Leven Risico Plan (OUD)', 4, 371, 1),
  ('ERMORVWS', 'Erasmus Leven Risico Plan', 4, 6, 1),
  ('CLSORV', 'Callas Overlijdensrisicoverzekering', 4, 366, 1),
  ('CLSORVVP', 'Callas Overlijdensrisicoverzekering verkorte premieduur', 4, 366, 1),
  ('CARDIFR', 'Cardif Budget Life', 4, 98, 1),
  ('CRDLC', 'Cardif Life Care ORV', 4, 98, 1),
  ('ARLORV', 'Argenta Life OverlijdensRisicoVerzekering', 4, 382, 1);
-- ASR and Obvion: the products that compute through ASR's libraries
-- ("FortisASR/BPLeven.DLL", "FortisASR/ASRVbO.dll"; 340 is the insurer id of
-- the Wel Thuis savings mortgage), and the bank-savings accounts of ASR
-- Woongerust (320, above) and Obvion, which compute in the program's own code.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief) VALUES
  (205, 'ASR', 'ASR', '', 'AS', 1),
  (340, 'ASR', 'ASR', '', 'AS', 1),
  (10, 'Obvion', 'Obvion', '', 'OB', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('FOSH', 'ASR Spaarhypotheek', 2, 205, 1),
  ('FOWSH', 'ASR Spaarhypotheek', 2, 340, 1),
  ('OBVSP', 'ASR Spaarhypotheek t.b.v. Obvion Spaarhypotheek', 2, 205, 1),
  ('FOHH', 'ASR Hybride verzekering', 1, 205, 1),
  ('FOHB', 'ASR Hypotheek met beleggingsverzekering', 1, 205, 1),
  ('FOHG', 'ASR Hypotheek met garantieverzekering', 1, 205, 1),
  ('FORV', 'ASR Risicoverzekering', 4, 205, 1),
  ('FORVN', 'ASR Risicoverzekering', 4, 205, 1),
  ('ASRVBO', 'ASR VermogenBijOverlijden', 4, 205, 1),
  ('ASRBSP', 'ASR Woongerust Bankspaar rekening', 8, 320, 1),
  ('OBVSEW', 'Obvion Spaarrekening Eigen Woning', 8, 10, 1);
-- Demonstration funds of the ASR hybrid, investment and guarantee products;
-- the library knows them by their BBCode ("FAOF" is the hybrid's overflow
-- fund).
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, BBCode, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar,
    AanvangHistorie, Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('FOHH-MIX', 'FOHH', 'ASR Mixfonds', 'FO201', 'FAMF', 0, 1, 1, 1996, 4, 5.2, 0.6, 0.5),
  ('FOHH-AAN', 'FOHH', 'ASR Aandelenfonds', 'FO202', 'FAAF', 0, 1, 1, 1996, 5, 6.3, 0.7, 0.6),
  ('FOHH-OVF', 'FOHH', 'ASR Overloopfonds', 'FO203', 'FAOF', 1, 1, 1, 2000, 0, 2.5, 0.2, 0.2),
  ('FOHB-MIX', 'FOHB', 'ASR Mixfonds', 'FO201', 'FAMF', 0, 1, 1, 1996, 4, 5.2, 0.6, 0.5),
  ('FOHB-AAN', 'FOHB', 'ASR Aandelenfonds', 'FO202', 'FAAF', 0, 1, 1, 1996, 5, 6.3, 0.7, 0.6),
  ('FOHG-MIX', 'FOHG', 'ASR Mixfonds', 'FO201', 'FAMF', 0, 1, 1, 1996, 4, 5.2, 0.6, 0.5),
  ('FOHG-OBL', 'FOHG', 'ASR Obligatiefonds', 'FO204', 'FAOB', 0, 1, 1, 1996, 2, 3.1, 0.4, 0.35);
INSERT INTO WaardenAllerlei VALUES (334, 9, 'ASR Woongerust bankspaarrekening: vast bedrag per maand bij de storting (demonstratiewaarde, niet geverifieerd)');
-- The members of the Reaal group, the bank-savings members and the
-- Westland Utrecht and Onderlinge members (their family bases are above); the
-- Reaal annuities compute on the universal calculation service.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (235, 'RegioBank', 'RegioBank', '', 'RB', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (310, 'Woonlife Helder', 'Woonlife Helder', '', 'WH', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (339, 'Woonlife Slim', 'Woonlife Slim', '', 'WS', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (342, 'Syntrus Achmea', 'Syntrus Achmea', '', 'SA', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (273, 'ING Bank', 'ING Bank', '', 'IB', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (267, 'MoneYou Easy', 'MoneYou Easy', '', 'MY', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (293, 'Woonlife Ruimte', 'Woonlife Ruimte', '', 'WR', 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (396, 'Onderlinge ''s Gravenhage Overlijdensrisico', 'Onderlinge ''s Gravenhage', '', 'OO', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('REALSPH', 'REAAL SpaarHypotheek', 2, 1, 1),
  ('REALSPR', 'REAAL Hypotheek Spaarplan', 2, 1, 1),
  ('RALKSPR', 'REAAL Hypotheek Spaarplan', 2, 1, 1),
  ('SNSSPR', 'Regiobank spaarverzekering (REAAL)', 2, 235, 1),
  ('SRBSPR', 'RegioBank Spaarhypotheek', 2, 235, 1),
  ('WLHSP', 'Spaarhypotheek Verzekering II Woonlife Helder', 2, 310, 1),
  ('WLSSP', 'Spaarhypotheek Verzekering II Woonlife Slim', 2, 339, 1),
  ('BOSRLSP', 'BoS Spaarverzekering', 2, 93, 1),
  ('SYNSPR', 'REAAL Spaarhypotheekverzekering voor Syntrus Achmea', 2, 342, 1),
  ('SNSRIS', 'SNS Overlijdensrisicoverzekering', 4, 167, 1),
  ('SNSHYPRIS', 'SNS Overlijdensrisicoverzekering hypotheek', 4, 167, 1),
  ('SNSSPPV', 'SNS spaarhypotheek (personeel)', 2, 167, 1),
  ('RLUR', 'Reaal Lijfrente Uitkering Rekening', 10, 6, 1),
  ('RLOR', 'Reaal Lijfrente Opbouw Rekening', 9, 6, 1),
  ('RULR', 'Reaal Uitgestelde Lijfrente Rekening', 10, 6, 1),
  ('RDIL', 'Reaal Direct Ingaande Lijfrente', 10, 6, 1),
  ('INGSEWV1', 'ING Bankspaar Variant 1', 8, 273, 1),
  ('INGSEWV2', 'ING Bankspaarrekening', 8, 273, 1),
  ('INGSEWV2X2', 'ING Bankspaarrekening (1xClient + 1xPartner)', 8, 273, 1),
  ('SNSBSP', 'SEW', 8, 167, 1),
  ('SRBBSP', 'SEW', 8, 235, 1),
  ('MYESEW', 'MoneYou BankSpaarhypotheek rekening', 8, 267, 1),
  ('DBBS', 'Direktbank Bankspaarrekening', 8, 22, 1),
  ('WLRBSP', 'WoonLife Ruimte Bankspaarrekening', 8, 293, 1),
  ('WUHSEW', 'Westland Utrecht BankSpaar Loyaal rekening', 8, 80, 1),
  ('WUHSP', 'Lage Lasten verzekering', 2, 80, 1),
  ('OLGEM', 'Onderlinge Zeker+', 1, 121, 1),
  ('OL76', 'Onderlinge Woon+', 1, 121, 1),
  ('OLORV', 'Onderlinge Overlijdensrisicoverzekering', 4, 396, 1);
-- The savings rate of the ING Bankspaar Variant 1 account (demonstration
-- value, not verified against a published ING rate of 2026).
INSERT INTO WaardenAllerlei VALUES (284, 2.5, 'ING Bankspaar Variant 1 spaarrente (demonstratie, niet geverifieerd)');
-- The loan products whose policy or account is one of these members (not in
-- any arrangement: the loan parts that name them pick the module).
INSERT INTO Lening VALUES ('INGBSH1', 'Oranjebank Bankspaarhypotheek Variant 1', 272, 1, 10, 46340,
  0, 1, 0, 1, 'IN', 'Bankspaar', 'INGBSH1', 0, 1, 0);
INSERT INTO Lening VALUES ('INGBSH2', 'Oranjebank Bankspaarhypotheek', 272, 1, 10, 46340,
  0, 1, 0, 1, 'IN', 'Bankspaar', 'INGBSH2', 0, 1, 0);
INSERT INTO Lening VALUES ('SNSBSH', 'SNS Bankspaarhypotheek', 167, 1, 10, 46340,
  0, 1, 0, 1, 'SN', 'Bankspaar', 'SNSBSH', 0, 1, 0);
INSERT INTO Lening VALUES ('SRBBSH', 'RegioBank Bankspaarhypotheek', 235, 1, 10, 46340,
  0, 1, 0, 1, 'RB', 'Bankspaar', 'SRBBSH', 0, 1, 0);
INSERT INTO Lening VALUES ('WUHBSH', 'Westland Utrecht BankSpaar Loyaal hypotheek', 80, 1, 10, 46340,
  0, 1, 0, 1, 'WU', 'Bankspaar', 'WUHBSH', 0, 1, 0);
INSERT INTO Lening VALUES ('DBBSH', 'Direktbank Bankspaarhypotheek', 22, 1, 10, 46340,
  0, 1, 0, 1, 'DB', 'Bankspaar', 'DBBSH', 0, 1, 0);
INSERT INTO Lening VALUES ('WLRBSH', 'WoonLife Ruimte Bankspaarhypotheek', 293, 1, 10, 46340,
  0, 1, 0, 1, 'WR', 'Bankspaar', 'WLRBSH', 0, 1, 0);
INSERT INTO Lening VALUES ('REALSPHH', 'REAAL Spaarhypotheek', 1, 1, 4, 46340,
  0, 1, 0, 1, 'RE', 'Spaar', 'REALSPHH', 0, 1, 0);
INSERT INTO Lening VALUES ('WLHSPH', 'Woonlife Helder Spaarhypotheek', 310, 1, 4, 46340,
  0, 1, 0, 1, 'WH', 'Spaar', 'WLHSPH', 0, 1, 0);
INSERT INTO Lening VALUES ('WLSSPH', 'Woonlife Slim Spaarhypotheek', 339, 1, 4, 46340,
  0, 1, 0, 1, 'WS', 'Spaar', 'WLSSPH', 0, 1, 0);
INSERT INTO Lening VALUES ('BOSSPH', 'BoS Spaarhypotheek', 93, 1, 4, 46340,
  0, 1, 0, 1, 'BS', 'Spaar', 'BOSSPH', 0, 1, 0);
INSERT INTO Lening VALUES ('SYNSPH', 'Syntrus Achmea Spaarhypotheek', 342, 1, 4, 46340,
  0, 1, 0, 1, 'SA', 'Spaar', 'SYNSPH', 0, 1, 0);
UPDATE Verzekering SET isBancair = 1, LeningGUID = 'INGBSH1' WHERE code = 'INGSEWV1';
UPDATE Verzekering SET isBancair = 1, LeningGUID = 'INGBSH2' WHERE code = 'INGSEWV2';
-- The products the premium comparer of the browse window offers (term life
-- and capital insurances whose modules take its inputs).
UPDATE Verzekering SET CompatibelPremieVergelijker = 1
  WHERE code IN ('AEGOVR', 'CHRP', 'FLRRN', 'FLRR2L', 'NNRIS', 'REALHYPRIS', 'BLGRIS', 'WFORV', 'AEGVBWG', 'NNLH');
-- Woonfonds's term-life insurance takes HDN life applications (LX): its
-- company code and receiver (demonstration values).
UPDATE Verzekering SET MagHDNLevenaanvragen = 1, HDNCodeProduct = 'ORV', HDNMaatschappijCode = 'WF Woonfonds',
  HDNLXNummer = 'LX01', HDNLXVersie = 12, HDNOntvangercode = 'WFL01'
  WHERE code = 'WFORV';
-- The receiver of the HDN life applications (LX) for Aegon's life
-- insurances (a demonstration value, as Woonfonds's); its term-life
-- insurance is among the products whose policy page asks the HDN question.
UPDATE Verzekering SET HDNOntvangercode = 'AEL01' WHERE MaatschappijID = 128 AND VerzekeringsVorm IN (1, 2, 4);
UPDATE Verzekering SET isBancair = 1, LeningGUID = 'SNSBSH' WHERE code = 'SNSBSP';
UPDATE Verzekering SET isBancair = 1, LeningGUID = 'SRBBSH' WHERE code = 'SRBBSP';
UPDATE Verzekering SET isBancair = 1, LeningGUID = 'WUHBSH' WHERE code = 'WUHSEW';
UPDATE Verzekering SET isBancair = 1, LeningGUID = 'DBBSH' WHERE code = 'DBBS';
UPDATE Verzekering SET isBancair = 1, LeningGUID = 'WLRBSH' WHERE code = 'WLRBSP';
UPDATE Verzekering SET isBancair = 1 WHERE code IN ('INGSEWV2X2', 'MYESEW');
-- The bank annuities (the free-input bank annuity, bank saving for an
-- annuity) are offered on the bank side of the annuity pages.
UPDATE Verzekering SET isBancair = 1 WHERE code IN ('VIBL', 'VIBLU', 'NNBSO', 'NNBSU');
UPDATE Verzekering SET LeningGUID = 'REALSPHH' WHERE code = 'REALSPH';
UPDATE Verzekering SET LeningGUID = 'WLHSPH' WHERE code = 'WLHSP';
UPDATE Verzekering SET LeningGUID = 'WLSSPH' WHERE code = 'WLSSP';
UPDATE Verzekering SET LeningGUID = 'BOSSPH' WHERE code = 'BOSRLSP';
UPDATE Verzekering SET LeningGUID = 'SYNSPH' WHERE code = 'SYNSPR';
-- ING's insurances ("ING/IOASYS_ING.dll").
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('INGMWH', 'ING maatwerkhypotheek', 1, 273, 1),
  ('INGRIS', 'ING risicoverzekering', 4, 273, 1);
-- Klaverblad's term life, priced by the insurer's premium service.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (360, 'Klaverblad Verzekeringen', 'Klaverblad', '', 'KB', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('KBORV', 'Klaverblad ORV (incl. premievrije waarde)', 4, 360, 1),
  ('KBORVXPV', 'Klaverblad ORV', 4, 360, 1);
-- De Goudse's capital insurances on the services of "bbgoudse.dll", with the
-- demonstration funds of the FlexxVermogensplan (the service knows them by
-- their codes).
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (4, 'De Goudse FlexxVermogensplan', 'De Goudse', '', 'GD', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('TUUL', 'De Goudse FlexxVermogensplan', 1, 4, 1),
  ('GDSGK', 'Garantiekapitaalverzekering verzekering', 1, 4, 1);
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar, AanvangHistorie,
    Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('TUUL-MIX', 'TUUL', 'De Goudse Mixfonds', 'GDSMIX', 0, 1, 1, 1997, 4, 5.3, 0.6, 0.5),
  ('TUUL-AAN', 'TUUL', 'De Goudse Aandelenfonds', 'GDSAAND', 0, 1, 1, 1997, 5, 6.4, 0.7, 0.6),
  ('TUUL-OBL', 'TUUL', 'De Goudse Obligatiefonds', 'GDSOBL', 0, 1, 1, 1997, 2, 3.2, 0.4, 0.35);
-- De Goudse's investment account: profile and funds from "GoudseBelKarakter.dll",
-- the projection from the service of "rekGoudse.dll".
INSERT INTO Beleggingrekening (code, Naam, MaatschappijID, AankoopKostenPerc, VerkoopKostenPerc, BeheerKostenPerc,
    MinimaleEersteStorting, MinimalePremieMaand, MaximaleDuurjaar, heeftfondsen, isStandaardRekening, Beleggingsprofiel)
  VALUES ('BRGDS', 'De Goudse Beleggingsrekening', 4, 0, 0, 0.5, 0, 25, 40, 1, 0, '');
-- Nationale Nederlanden's fund mosaic: profile from the questionnaire "NNEK",
-- projection and application through the fund-mosaic service.
INSERT INTO Beleggingrekening (code, Naam, MaatschappijID, AankoopKostenPerc, VerkoopKostenPerc, BeheerKostenPerc,
    isStandaardRekening, Beleggingsprofiel)
  VALUES ('BRNNEK', 'Fondsenmozaïek', 7, 2, 0.5, 0.75, 0, 'NNEK');
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar, AanvangHistorie,
    Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('BRGDS-MIX', 'BRGDS', 'De Goudse Mixfonds', 'GDSMIX', 0, 1, 1, 1997, 4, 5.3, 0.6, 0.5),
  ('BRGDS-AAN', 'BRGDS', 'De Goudse Aandelenfonds', 'GDSAAND', 0, 1, 1, 1997, 5, 6.4, 0.7, 0.6),
  ('BRGDS-OBL', 'BRGDS', 'De Goudse Obligatiefonds', 'GDSOBL', 0, 1, 1, 1997, 2, 3.2, 0.4, 0.35);
-- Universal Leven (Allianz): capital insurances priced in the program's own
-- code (a monthly projection), each with one demonstration fund that takes
-- the whole premium. The projection adds the fund's Beheervergoeding with its
-- own sign, so a charge is negative.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (333, 'Universal Leven (Allianz)', 'Universal Leven', '', 'UL', 1);
-- Allianz Nederland's savings products on Allianz's calculation engine behind
-- the universal calculation service (its term life, insurer 108, through the
-- wrapper program).
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (349, 'Allianz Nederland', 'Allianz Sparen', '', 'AZ', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('ALC', 'Universal Leven (Allianz) - Leef Comfort', 1, 333, 1),
  ('IFNWC', 'IFN - WoonComfort Levensverzekering', 1, 333, 1),
  ('HHLV', 'HH - Levensverzekering', 1, 333, 1),
  ('AZDSP', 'Allianz Design spaarverzekering', 2, 349, 1),
  ('AZPHBS', 'Allianz Plus Bankspaarrekening', 8, 349, 1),
  ('ALIRNL', 'Allianz Overlijdensrisicoverzekering', 4, 108, 1);
-- Delta Lloyd's products on its calculation box "DeltaLloyd/win32/ITM.dll".
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('DLCP', 'Delta Lloyd CombiPlus', 1, 259, 1),
  ('DLFVP', 'Delta Lloyd FinancieelVrijheidsPlan', 1, 259, 1),
  ('DLORV', 'Delta Lloyd Overlijdensrisicoverzekering (Bruto)', 4, 259, 1);
-- Demonstration funds: the box knows Delta Lloyd's by their identifiers (76,
-- the guarantee fund of CombiPlus; 702 to 705 the investment funds).
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar, AanvangHistorie,
    Profiel, MinVerdeling, HistorischRendement, Beheervergoeding, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('UL-ALC-MIX', 'ALC', 'Universal Leven Mixfonds', 'ULMIX', 0, 1, 1, 1997, 4, 100, 5.0, -0.3, 0.6, 0.5),
  ('UL-IFNWC-MIX', 'IFNWC', 'Universal Leven Mixfonds', 'ULMIX', 0, 1, 1, 1997, 4, 100, 5.0, -0.3, 0.6, 0.5),
  ('UL-HHLV-MIX', 'HHLV', 'Universal Leven Mixfonds', 'ULMIX', 0, 1, 1, 1997, 4, 100, 5.0, -0.3, 0.6, 0.5),
  ('76', 'DLCP', 'Delta Lloyd Garantiefonds', 'DL76', 1, 1, 1, 1995, 1, 0, 3.5, 0, 0.4, 0.35),
  ('702', 'DLFVP', 'Delta Lloyd Mixfonds', 'DL702', 0, 1, 1, 1995, 4, 0, 5.2, 0, 0.6, 0.5),
  ('703', 'DLFVP', 'Delta Lloyd Obligatiefonds', 'DL703', 0, 1, 1, 1995, 2, 0, 3.2, 0, 0.4, 0.35),
  ('704', 'DLFVP', 'Delta Lloyd Aandelenfonds', 'DL704', 0, 1, 1, 1995, 5, 0, 6.3, 0, 0.7, 0.6),
  ('705', 'DLFVP', 'Delta Lloyd Vastgoedfonds', 'DL705', 0, 1, 1, 1995, 4, 0, 4.8, 0, 0.65, 0.55);

-- ABN AMRO, whose insurances compute through its program "ABN AMRO/AOB23w32.exe"
-- (its two bank-savings accounts in the program's own code); AXA, through
-- "axacc.exe"; Dazure's survivor's insurances, through
-- "Dazure/Verne.ORVblackbox.exe".
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief) VALUES
  (169, 'ABN AMRO hypotheken', 'ABN AMRO', '', 'AA', 1),
  (231, 'AXA Verzekeringen B.V.', 'AXA', '', 'AX', 1),
  (318, 'Dazure B.V.', 'Dazure', '', 'DZ', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('AAMG', 'ABN AMRO Meegroeiverzekering', 1, 169, 1),
  ('AASG', 'ABN AMRO Spaargroeiverzekering', 2, 169, 1),
  ('AASZ', 'ABN AMRO Startzekerverzekering', 2, 169, 1),
  ('AABSP', 'ABN AMRO Spaarrekening Eigen Woning', 8, 169, 1),
  ('AAKGS', 'ABN AMRO - Kapitaalgroei (UHA)', 8, 169, 1),
  ('AXAVHP', 'AXA Verzekerd HypotheekPlan', 1, 231, 1),
  ('DGI', 'GoedIdee Nabestaandenverzekering', 4, 318, 1),
  ('DGIN', 'GoudIdee Nabestaandenverzekering', 4, 318, 1);
-- Demonstration funds of the Meegroeiverzekering (the program knows their
-- categories by code: AA0075 bonds, AA0076-AA0079 mixed, AA0080 shares) and
-- of the AXA plan. Demonstration figures.
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, ValutaRisico, Bestaat5jaar, Bestaat20jaar,
    AanvangHistorie, Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('AAMG-0075', 'AAMG', 'ABN AMRO Obligatiefonds', 'AA0075', 0, 0, 1, 1, 1995, 2, 3.4, 0.4, 0.35),
  ('AAMG-0076', 'AAMG', 'ABN AMRO Mixfonds Defensief', 'AA0076', 0, 0, 1, 1, 1995, 3, 4.2, 0.5, 0.45),
  ('AAMG-0077', 'AAMG', 'ABN AMRO Mixfonds Neutraal', 'AA0077', 0, 0, 1, 1, 1995, 4, 5.0, 0.55, 0.5),
  ('AAMG-0078', 'AAMG', 'ABN AMRO Mixfonds Offensief', 'AA0078', 0, 1, 1, 1, 1995, 5, 5.6, 0.6, 0.55),
  ('AAMG-0079', 'AAMG', 'ABN AMRO Mixfonds Wereld', 'AA0079', 0, 1, 1, 1, 1998, 5, 5.8, 0.6, 0.55),
  ('AAMG-0080', 'AAMG', 'ABN AMRO Aandelenfonds', 'AA0080', 0, 1, 1, 1, 1995, 6, 6.5, 0.7, 0.65),
  ('AXAVHP-MIX', 'AXAVHP', 'AXA Mixfonds', 'AXA030', 0, 0, 1, 1, 1996, 4, 5.1, 0.6, 0.5),
  ('AXAVHP-AAN', 'AXAVHP', 'AXA Aandelenfonds', 'AXA040', 0, 1, 1, 1, 1996, 5, 6.2, 0.7, 0.6);
-- The rules the applicant, income and property checks read besides those
-- above. A lender's document gives them a value by these names; a rule the
-- document leaves out is empty and its check is skipped.
INSERT INTO MetaValidatienamen VALUES (65, 'MinErfpachtMaanden', 1);
INSERT INTO MetaValidatienamen VALUES (77, 'MinHypotheekBedrag', 1);
INSERT INTO MetaValidatienamen VALUES (79, 'MinToetsinkomenTwee', 1);
INSERT INTO MetaValidatienamen VALUES (80, 'MinToetsinkomenEen', 1);
INSERT INTO MetaValidatienamen VALUES (88, 'MinVerhoging', 1);
INSERT INTO MetaValidatienamen VALUES (89, 'MinWOZwaarde', 1);
INSERT INTO MetaValidatienamen VALUES (110, 'MaxPercMeerwerk', 1);
INSERT INTO MetaValidatienamen VALUES (124, 'VerhogenMogelijk', 1);
INSERT INTO MetaValidatienamen VALUES (133, 'MaxPercVerbouwing', 1);
INSERT INTO MetaValidatienamen VALUES (147, 'KoopsubsidieMogelijk', 1);
INSERT INTO MetaValidatienamen VALUES (148, 'PercVolumeMeerwerkEWNieuwbouw', 1);
INSERT INTO MetaValidatienamen VALUES (149, 'MaxMaandenTaxatie', 1);

-- MoneYou's term life and savings insurance, and Universal Leven's term life,
-- priced in the program from their built-in tariffs.
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief)
  VALUES (244, 'MoneYou', 'MoneYou', '', 'MO', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('MYR', 'MoneYou risico', 4, 244, 1),
  ('MYSP', 'MoneYou spaarverzekering', 2, 244, 1),
  ('ULRV', 'Universal Leven (Allianz) - Risicoverzekering', 4, 333, 1);

-- MGM International Assurance's With Profits Plan, through its calculator
-- "MGMIPlan.dll"; Generali's term lives through "Generali/GeneraliRis.dll"
-- and its SpaarToekomst (also sold as Hypotrust's, insurer 41) through
-- "generali/APGEN01.DLL".
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, actief) VALUES
  (243, 'MGM International Assurance', 'MGM', '', 'MG', 1),
  (282, 'Generali', 'Generali', '', 'GV', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('MGMWPP', 'MGM "With Profits Plan"', 1, 243, 1),
  ('GVRIS', 'Generali Overlijdensrisicoverzekering', 4, 282, 1),
  ('XMRIS', 'XMOMENT Overlijdensrisicoverzekering', 4, 282, 1),
  ('GVST', 'Generali SpaarToekomst', 1, 282, 1),
  ('HTST', 'Hypotrust SpaarToekomst', 1, 41, 1);
-- Demonstration funds of SpaarToekomst: code 11 is the savings part, the
-- others share the investment part. Demonstration figures.
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, ValutaRisico, Bestaat5jaar, Bestaat20jaar,
    AanvangHistorie, Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('GVST-11', 'GVST', 'Generali Spaardeel', '11', 1, 0, 1, 1, 1998, 1, 3.0, 0, 0),
  ('GVST-21', 'GVST', 'Generali Obligatiefonds', '21', 0, 0, 1, 1, 1998, 2, 3.4, 0.4, 0.35),
  ('GVST-22', 'GVST', 'Generali Mixfonds', '22', 0, 0, 1, 1, 1998, 4, 5.0, 0.55, 0.5),
  ('GVST-23', 'GVST', 'Generali Aandelenfonds', '23', 0, 1, 1, 1, 1998, 6, 6.4, 0.7, 0.65),
  ('HTST-11', 'HTST', 'Hypotrust Spaardeel', '11', 1, 0, 1, 1, 1998, 1, 3.0, 0, 0),
  ('HTST-22', 'HTST', 'Hypotrust Mixfonds', '22', 0, 0, 1, 1, 1998, 4, 5.0, 0.55, 0.5),
  ('HTST-23', 'HTST', 'Hypotrust Aandelenfonds', '23', 0, 1, 1, 1, 1998, 6, 6.4, 0.7, 0.65);
-- De Goudse's products on its calculation module "Bbmain32.dll" (the insurer
-- row 4 is above): the unit-linked capital and annuity insurances with
-- demonstration funds that the module knows by their codes, and the term life.
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('TUULX', 'De Goudse FlexxVermogensplan', 1, 4, 1),
  ('TUULL', 'FlexxVermogensplan', 6, 4, 1),
  ('GDSRIS', 'De Goudse Risico Polis', 4, 4, 1);
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar, AanvangHistorie,
    Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('TUULX-MIX', 'TUULX', 'De Goudse Mixfonds', 'TUMIX', 0, 1, 1, 1997, 4, 5.3, 0.6, 0.5),
  ('TUULX-AAN', 'TUULX', 'De Goudse Aandelenfonds', 'TUAAND', 0, 1, 1, 1997, 5, 6.4, 0.7, 0.6),
  ('TUULL-MIX', 'TUULL', 'De Goudse Mixfonds', 'TUMIX', 0, 1, 1, 1997, 4, 5.3, 0.6, 0.5),
  ('TUULL-AAN', 'TUULL', 'De Goudse Aandelenfonds', 'TUAAND', 0, 1, 1, 1997, 5, 6.4, 0.7, 0.6);
-- Zwitserleven's products on its calculation library "zleven.dll" (the
-- insurer row 83 is above) and its bank-savings account. The library knows
-- the funds of its savings plans by their identifiers "3500" to "3509"; the
-- demonstration funds below belong to the BelegPlan.
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES
  ('ZLRISP', 'Zwitserleven - Risico Plusverzekering', 4, 83, 1),
  ('ZLBSP', 'Zwitserleven - BelegPlan verzekering', 1, 83, 1),
  ('ZLZWP', 'Zwitserleven - Zeker Wonen Plan verzekering', 1, 83, 1),
  ('ZLBSR', 'Zwitserleven - Bankspaarrekening (SEW)', 8, 83, 1);
INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, IsSpaarFonds, Bestaat5jaar, Bestaat20jaar, AanvangHistorie,
    Profiel, HistorischRendement, BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES
  ('3500', 'ZLBSP', 'Zwitserleven Mixfonds', 'ZLMIX', 0, 1, 1, 1996, 4, 5.2, 0.6, 0.5),
  ('3501', 'ZLBSP', 'Zwitserleven Aandelenfonds', 'ZLAAND', 0, 1, 1, 1996, 5, 6.3, 0.7, 0.6),
  ('3502', 'ZLBSP', 'Zwitserleven Obligatiefonds', 'ZLOBL', 0, 1, 1, 1996, 2, 3.3, 0.4, 0.35);
-- The term-life products whose insurers take applications through HDN: the
-- policy page asks "Risicoverzekering met HDN aanvragen?" for these.
UPDATE Verzekering SET MagHDNLevenaanvragen = 1 WHERE code IN ('FLRRN', 'FLRR2L', 'DLORVWS', 'LGORV', 'DELALDP', 'AEGOVR');

-- The document catalogue: which templates (in the report template folder) an
-- adviser may generate for a dossier. DEMONSTRATION ROWS: every file named
-- here is a demonstration template the program ships
-- (resources/rapport/sjablonen); no row is a real company's document.
-- Vorm is the group of a row: 0 and 8 the arrangement's lender (and product),
-- 1 mixed insurance, 2 term life, 3 income protection, 4 the lender in
-- general, 5 and 7 valuation, 6 bank guarantee, 9 investment account,
-- 10 and 12 sub-products of a mixed insurance, 13 an arrangement code,
-- 14 refinancing, 15 purchase subsidy, 18 annuity; 11, 16, 17 and 19 are
-- kept without being offered. An empty MijId or ProdId fits any lender or
-- product; ModuleID names the module a row belongs to (0: none). A generic
-- row (no MijId, no ProdId) with a module is offered whatever the module, so
-- the rows of one valuation channel or guarantee module carry its module
-- number as MijId and are chosen by their module. A row with NietVoorSNS is
-- never offered, only its file name is known.
CREATE TABLE Documentendefinitie (
  Vorm INTEGER NOT NULL,
  MijId TEXT,
  ProdId TEXT COLLATE NOCASE,
  Filenaam TEXT NOT NULL,
  DisplayName TEXT NOT NULL,
  ModuleID INTEGER DEFAULT 0,
  InLosScenario INTEGER DEFAULT 0,
  NietVoorSNS INTEGER DEFAULT 0,
  isDocGenProcessed INTEGER DEFAULT 1,
  actief INTEGER DEFAULT 1
);
-- De Goudse's Flexx offer, SpaarSlim application and term-life application
-- and offer.
INSERT INTO Documentendefinitie (Vorm, MijId, ProdId, Filenaam, DisplayName, ModuleID, InLosScenario) VALUES
  (1, '', 'TUUL', 'Goudse Flexx Offerte Demonstratie.dotx', 'Offerte De Goudse Flexx Vermogensplan', 0, 0),
  (1, '', 'GDSSS', 'Goudse Spaarhypotheek Demonstratie.dotx', 'Aanvraag De Goudse SpaarSlim Hypotheek', 0, 0),
  (2, '', 'GDSRIS', 'Goudse ORV Aanvraag Demonstratie.dotx', 'Aanvraag De Goudse overlijdensrisicoverzekering', 0, 1),
  (2, '', 'GDSRIS', 'Goudse ORV Offerte Demonstratie.dotx', 'Offerte De Goudse overlijdensrisicoverzekering', 0, 1);
INSERT INTO Documentendefinitie (Vorm, MijId, ProdId, Filenaam, DisplayName, ModuleID, InLosScenario) VALUES
  (0, '86', 'KL', 'Offerteaanvraag Demonstratie.dotx', 'Offerteaanvraag Kustlicht Woonhypotheek', 0, 0),
  (0, '272', '', 'Offerteaanvraag Demonstratie.dotx', 'Offerteaanvraag Oranjebank', 0, 0),
  (0, '', '', 'Offerteaanvraag Demonstratie.dotx', 'Offerteaanvraag hypotheek', 0, 0),
  (13, '', 'KL', 'Productvoorwaarden Demonstratie.dotx', 'Productvoorwaarden Kustlicht Woonhypotheek', 0, 0),
  (1, '', 'AEGLHV', 'Aanvraag AEGON Demonstratie.dotx', 'Aanvraag AEGON LevenHypotheek Verzekering', 0, 0),
  (1, '', 'OLGEM', 'Aanvraag Onderlinge Demonstratie.dotx', 'Aanvraag Onderlinge Zeker+', 0, 0),
  (2, '', '', 'Aanvraag ORV Demonstratie.dotx', 'Aanvraag overlijdensrisicoverzekering', 0, 1),
  (3, '', '', 'Aanvraag AOV Demonstratie.dotx', 'Aanvraag woonlastenverzekering', 0, 1),
  (4, '', '', 'Machtiging Demonstratie.dotx', 'Machtiging doorlopende incasso', 0, 1),
  (5, '1011', '', 'Taxatieopdracht Demonstratie.dotx', 'Taxatieopdracht NTS', 1011, 0),
  (5, '1015', '', 'Taxatieopdracht Demonstratie.dotx', 'Taxatieopdracht 5punt20', 1015, 0),
  (5, '1117', '', 'Taxatieopdracht Demonstratie.dotx', 'Taxatieopdracht Hometaxaties', 1117, 0),
  (6, '1059', '', 'Bankgarantie Demonstratie.dotx', 'Aanvraag bankgarantie', 1059, 0),
  (14, '', '', 'Oversluiten Demonstratie.dotx', 'Toelichting oversluiten', 0, 1),
  (15, '', '', 'Koopsubsidie Demonstratie.dotx', 'Aanvraag koopsubsidie', 0, 0),
  (18, '', '', 'Lijfrente Demonstratie.dotx', 'Lijfrente', 0, 1),
  (4, '', '', 'Hypotheekmotivatie Demonstratie.dotx', 'Motivatie hypotheekadvies', 0, 0),
  (4, '', '', 'Adviesrapport.dotx', 'Adviesrapport', 0, 0);
-- The Onderlinge offer and application and the REAAL BasisPolis leaflet.
INSERT INTO Documentendefinitie (Vorm, MijId, ProdId, Filenaam, DisplayName, ModuleID, InLosScenario) VALUES
  (1, '', 'OLGEM', 'Offerte Onderlinge Demonstratie.dotx', 'Offerte Onderlinge Zeker+', 0, 0),
  (1, '', 'OL76', 'Offerte Onderlinge Demonstratie.dotx', 'Offerte Onderlinge Woon+', 0, 0),
  (1, '', 'OL76', 'Aanvraag Onderlinge Demonstratie.dotx', 'Aanvraag Onderlinge Woon+', 0, 0),
  (1, '', 'NIABP', 'Bijsluiter NIA BasisPolis Demonstratie.dotx', 'Productbijsluiter REAAL BasisPolis', 0, 0);
-- TAF's own application forms, PDF forms filled field by field (a file name
-- ending in ".pdf" makes the generator fill the form), for its term-life
-- products and its MaandLastBeschermer (income-protection products 13 and
-- 14). DEMONSTRATION forms of resources/rapport/sjablonen/formulieren.
INSERT INTO Documentendefinitie (Vorm, MijId, ProdId, Filenaam, DisplayName, ModuleID, InLosScenario) VALUES
  (2, '', 'TAFOVR', 'formulieren/orv-aanvraag.pdf', 'Aanvraagformulier TAF overlijdensrisicoverzekering', 0, 1),
  (2, '', 'TAFACEORV', 'formulieren/orv-aanvraag.pdf', 'Aanvraagformulier TAF overlijdensrisicoverzekering', 0, 1),
  (2, '', 'TAFOVRCL', 'formulieren/orv-aanvraag.pdf', 'Aanvraagformulier TAF overlijdensrisicoverzekering', 0, 1),
  (3, '', '13', 'formulieren/aov-aanvraag.pdf', 'Aanvraagformulier TAF MaandLastBeschermer', 0, 1),
  (3, '', '14', 'formulieren/aov-aanvraag.pdf', 'Aanvraagformulier TAF MaandLastBeschermer', 0, 1);
-- Any investment account of a loan part (group 9 without lender or product).
INSERT INTO Documentendefinitie (Vorm, MijId, ProdId, Filenaam, DisplayName, ModuleID, InLosScenario) VALUES
  (9, '', '', 'Beleggingsrekening Demonstratie.dotx', 'Beleggingsrekening en beleggersprofiel', 0, 0);
-- The AEGON offer and application, for the AEGON mortgage-linked policies
-- (DEMONSTRATION ROWS, as above).
INSERT INTO Documentendefinitie (Vorm, MijId, ProdId, Filenaam, DisplayName, ModuleID, InLosScenario) VALUES
  (1, '', 'AEGLLH', 'Offerte AEGON Demonstratie.dotx', 'Offerte AEGON Levensloop Hypotheek', 0, 0),
  (1, '', 'AEGLHV', 'Offerte AEGON Demonstratie.dotx', 'Offerte AEGON LevenHypotheek', 0, 0),
  (1, '', 'AEGSPR', 'Offerte AEGON Demonstratie.dotx', 'Offerte AEGON SpaarHypotheek', 0, 0),
  (1, '', 'AEGLLH', 'Aanvraag AEGON Demonstratie.dotx', 'Aanvraag AEGON Levensloop Hypotheek', 0, 0),
  (1, '', 'AEGSPR', 'Aanvraag AEGON Demonstratie.dotx', 'Aanvraag AEGON SpaarHypotheek', 0, 0);
-- The whole documents of an advice, offered whatever its lender (group 4
-- without lender or product): the inventory report, the general mortgage
-- application, the maximum-mortgage document and the column overview. The
-- last three get the variables of their selection (resources/rapport/
-- formuliervariabelen) by the words in their file names.
INSERT INTO Documentendefinitie (Vorm, MijId, ProdId, Filenaam, DisplayName, ModuleID, InLosScenario) VALUES
  (4, '', '', 'Inventarisatie.dotx', 'Inventarisatie', 0, 0),
  (4, '', '', 'Algemene hypotheekaanvraag.dotx', 'Algemene hypotheekaanvraag', 0, 0),
  (4, '', '', 'Maximaal berekening.dotx', 'Maximaal berekening', 0, 0),
  (4, '', '', 'Kolommen overzicht.dotx', 'Kolommen overzicht', 0, 0);

-- The non-life and funeral documents: only rows of Vorm 7 are offered, by
-- insurer key in MijId ("1014" and "1017" for the two non-life insurers'
-- covers; "344", "345", "346", "362" and "367" for the funeral insurers);
-- rows without MijId serve a key that has none of its own. DEMONSTRATION
-- ROWS, as above.
CREATE TABLE Schadedocdefinitie (
  Vorm INTEGER NOT NULL,
  MijId TEXT,
  ProdId TEXT,
  DisplayName TEXT NOT NULL,
  DocumentName TEXT NOT NULL
);
INSERT INTO Schadedocdefinitie (Vorm, MijId, ProdId, DisplayName, DocumentName) VALUES
  (7, '1014', '', 'Offerte particuliere schadeverzekeringen', 'Goudse Schade Offerte.dotx'),
  (7, '1014', '', 'Aanvraag woonhuis- en inboedelverzekering', 'Goudse Schade Aanvraag.dotx'),
  (7, '1017', '', 'Aanvraag pakketpolis', 'Unigarant_Schade.dotx'),
  (7, '', '', 'Dienstenwijzer schadeverzekeringen', 'Dienstenwijzer Demonstratie.dotx');
CREATE TABLE Uitvaartdocdefinitie (
  Vorm INTEGER NOT NULL,
  MijId TEXT,
  ProdId TEXT,
  DisplayName TEXT NOT NULL,
  DocumentName TEXT NOT NULL,
  isDocGenProcessed INTEGER DEFAULT 1
);
INSERT INTO Uitvaartdocdefinitie (Vorm, MijId, ProdId, DisplayName, DocumentName) VALUES
  (7, '344', '', 'Overzicht uitvaartverzekering', 'Uitvaartoverzicht Demonstratie.dotx'),
  (7, '345', '', 'Overzicht uitvaartverzekering', 'Uitvaartoverzicht Demonstratie.dotx'),
  (7, '345', '', 'Aanvraagformulier', 'Uitvaartaanvraag Demonstratie.dotx'),
  (7, '346', '', 'Overzicht uitvaartverzekering', 'Uitvaartoverzicht Demonstratie.dotx'),
  (7, '346', '', 'Aanvraagformulier', 'Uitvaartaanvraag Demonstratie.dotx'),
  (7, '362', '', 'Overzicht uitvaartverzekering', 'Uitvaartoverzicht Demonstratie.dotx'),
  (7, '367', '', 'Aanvraag uitvaartverzekering Dela', 'Uitvaartaanvraag Demonstratie.dotx'),
  (7, '', '', 'Dienstenwijzer uitvaartverzekeringen', 'Dienstenwijzer Demonstratie.dotx');
