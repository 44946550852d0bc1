-- The catalogue: the settings row and one table per category.
--
-- The windows address the columns by position, so the column order is part
-- of the file format. Every text column refuses a text longer than the
-- longest the record window takes (it is never cut). Nummer is the item's
-- number: decimal digits held as text, unique within its table. Prijs is an
-- exact amount held as a whole number of ten-thousandths. Foto and
-- Afbeelding hold the bytes of a picture file, or nothing.

-- Pointer-map pages let SQLite find a picture's overflow pages without
-- reading them, so reading the columns after Foto costs the same whatever
-- the photos weigh. It must be chosen before the first table.
PRAGMA auto_vacuum = INCREMENTAL;
PRAGMA user_version = 1;

BEGIN;

CREATE TABLE tblInstellingen (
    Nummer INTEGER PRIMARY KEY,
    Naam TEXT CHECK (length(Naam) <= 255),
    Adres TEXT CHECK (length(Adres) <= 255),
    Postcode TEXT CHECK (length(Postcode) <= 255),
    Plaats TEXT CHECK (length(Plaats) <= 255),
    Telefoon TEXT CHECK (length(Telefoon) <= 255),
    Mail TEXT CHECK (length(Mail) <= 255),
    Afbeelding BLOB,
    Logo INTEGER CHECK (Logo IS NULL OR typeof(Logo) = 'integer'),
    LaatsteNummerBoeken INTEGER NOT NULL DEFAULT 0 CHECK (typeof(LaatsteNummerBoeken) = 'integer'),
    LaatsteNummerCD INTEGER NOT NULL DEFAULT 0 CHECK (typeof(LaatsteNummerCD) = 'integer'),
    LaatsteNummerVinyl INTEGER NOT NULL DEFAULT 0 CHECK (typeof(LaatsteNummerVinyl) = 'integer'),
    LaatsteNummerDVD INTEGER NOT NULL DEFAULT 0 CHECK (typeof(LaatsteNummerDVD) = 'integer'),
    LaatsteNummerVideo INTEGER NOT NULL DEFAULT 0 CHECK (typeof(LaatsteNummerVideo) = 'integer'),
    LaatsteNummerSoftware INTEGER NOT NULL DEFAULT 0 CHECK (typeof(LaatsteNummerSoftware) = 'integer'),
    LaatsteNummerSpellen INTEGER NOT NULL DEFAULT 0 CHECK (typeof(LaatsteNummerSpellen) = 'integer'),
    LaatsteNummerStrips INTEGER NOT NULL DEFAULT 0 CHECK (typeof(LaatsteNummerStrips) = 'integer')
);

INSERT INTO tblInstellingen (Nummer, Logo) VALUES (1, 1);

CREATE TABLE tblBoeken (
    Nummer TEXT NOT NULL UNIQUE CHECK (Nummer <> '' AND Nummer NOT GLOB '*[^0-9]*'),
    Titel TEXT CHECK (length(Titel) <= 50),
    Auteur TEXT CHECK (length(Auteur) <= 50),
    Genre TEXT CHECK (length(Genre) <= 255),
    Aantal TEXT CHECK (length(Aantal) <= 255),
    Waardering TEXT CHECK (length(Waardering) <= 255),
    Taal TEXT CHECK (length(Taal) <= 255),
    Jaar TEXT CHECK (length(Jaar) <= 255),
    Prijs CURRENCY CHECK (Prijs IS NULL OR typeof(Prijs) = 'integer'),
    ISBN TEXT CHECK (length(ISBN) <= 50),
    Doelgroep TEXT CHECK (length(Doelgroep) <= 255),
    Status TEXT CHECK (length(Status) <= 255),
    InvoerDatum TEXT CHECK (length(InvoerDatum) <= 50),
    Foto BLOB,
    Ontlener TEXT CHECK (length(Ontlener) <= 50),
    Rek TEXT CHECK (length(Rek) <= 255),
    Aard TEXT CHECK (length(Aard) <= 255)
);

CREATE TABLE tblCD (
    Nummer TEXT NOT NULL UNIQUE CHECK (Nummer <> '' AND Nummer NOT GLOB '*[^0-9]*'),
    Titel TEXT CHECK (length(Titel) <= 50),
    Auteur TEXT CHECK (length(Auteur) <= 50),
    Genre TEXT CHECK (length(Genre) <= 255),
    Aantal TEXT CHECK (length(Aantal) <= 255),
    Waardering TEXT CHECK (length(Waardering) <= 255),
    Taal TEXT CHECK (length(Taal) <= 255),
    Jaar TEXT CHECK (length(Jaar) <= 255),
    Prijs CURRENCY CHECK (Prijs IS NULL OR typeof(Prijs) = 'integer'),
    ISBN TEXT CHECK (length(ISBN) <= 50),
    Doelgroep TEXT CHECK (length(Doelgroep) <= 255),
    Status TEXT CHECK (length(Status) <= 255),
    InvoerDatum TEXT CHECK (length(InvoerDatum) <= 50),
    Foto BLOB,
    Ontlener TEXT CHECK (length(Ontlener) <= 50),
    Rek TEXT CHECK (length(Rek) <= 255),
    Aard TEXT CHECK (length(Aard) <= 255),
    Bijlage TEXT CHECK (length(Bijlage) <= 255),
    "Case" TEXT CHECK (length("Case") <= 255)
);

CREATE TABLE tblVinyl (
    Nummer TEXT NOT NULL UNIQUE CHECK (Nummer <> '' AND Nummer NOT GLOB '*[^0-9]*'),
    Titel TEXT CHECK (length(Titel) <= 50),
    Auteur TEXT CHECK (length(Auteur) <= 50),
    Genre TEXT CHECK (length(Genre) <= 255),
    Aantal TEXT CHECK (length(Aantal) <= 255),
    Waardering TEXT CHECK (length(Waardering) <= 255),
    Taal TEXT CHECK (length(Taal) <= 255),
    Jaar TEXT CHECK (length(Jaar) <= 255),
    Prijs CURRENCY CHECK (Prijs IS NULL OR typeof(Prijs) = 'integer'),
    ISBN TEXT CHECK (length(ISBN) <= 50),
    Doelgroep TEXT CHECK (length(Doelgroep) <= 255),
    Status TEXT CHECK (length(Status) <= 255),
    InvoerDatum TEXT CHECK (length(InvoerDatum) <= 50),
    Foto BLOB,
    Ontlener TEXT CHECK (length(Ontlener) <= 50),
    Rek TEXT CHECK (length(Rek) <= 255),
    Aard TEXT CHECK (length(Aard) <= 255),
    Bijlage TEXT CHECK (length(Bijlage) <= 255),
    "Case" TEXT CHECK (length("Case") <= 255)
);

CREATE TABLE tblDVD (
    Nummer TEXT NOT NULL UNIQUE CHECK (Nummer <> '' AND Nummer NOT GLOB '*[^0-9]*'),
    Titel TEXT CHECK (length(Titel) <= 50),
    Auteur TEXT CHECK (length(Auteur) <= 50),
    Genre TEXT CHECK (length(Genre) <= 255),
    Aantal TEXT CHECK (length(Aantal) <= 255),
    Waardering TEXT CHECK (length(Waardering) <= 255),
    Taal TEXT CHECK (length(Taal) <= 255),
    Jaar TEXT CHECK (length(Jaar) <= 255),
    Prijs CURRENCY CHECK (Prijs IS NULL OR typeof(Prijs) = 'integer'),
    ISBN TEXT CHECK (length(ISBN) <= 50),
    Doelgroep TEXT CHECK (length(Doelgroep) <= 255),
    Status TEXT CHECK (length(Status) <= 255),
    InvoerDatum TEXT CHECK (length(InvoerDatum) <= 50),
    Foto BLOB,
    Ontlener TEXT CHECK (length(Ontlener) <= 50),
    Rek TEXT CHECK (length(Rek) <= 255),
    Aard TEXT CHECK (length(Aard) <= 255),
    Bijlage TEXT CHECK (length(Bijlage) <= 255),
    "Case" TEXT CHECK (length("Case") <= 255)
);

CREATE TABLE tblVideo (
    Nummer TEXT NOT NULL UNIQUE CHECK (Nummer <> '' AND Nummer NOT GLOB '*[^0-9]*'),
    Titel TEXT CHECK (length(Titel) <= 50),
    Auteur TEXT CHECK (length(Auteur) <= 50),
    Genre TEXT CHECK (length(Genre) <= 255),
    Aantal TEXT CHECK (length(Aantal) <= 255),
    Waardering TEXT CHECK (length(Waardering) <= 255),
    Taal TEXT CHECK (length(Taal) <= 255),
    Jaar TEXT CHECK (length(Jaar) <= 255),
    Prijs CURRENCY CHECK (Prijs IS NULL OR typeof(Prijs) = 'integer'),
    ISBN TEXT CHECK (length(ISBN) <= 50),
    Doelgroep TEXT CHECK (length(Doelgroep) <= 255),
    Status TEXT CHECK (length(Status) <= 255),
    InvoerDatum TEXT CHECK (length(InvoerDatum) <= 50),
    Foto BLOB,
    Ontlener TEXT CHECK (length(Ontlener) <= 50),
    Rek TEXT CHECK (length(Rek) <= 255),
    Aard TEXT CHECK (length(Aard) <= 255),
    Bijlage TEXT CHECK (length(Bijlage) <= 255),
    "Case" TEXT CHECK (length("Case") <= 255)
);

CREATE TABLE tblSoftware (
    Nummer TEXT NOT NULL UNIQUE CHECK (Nummer <> '' AND Nummer NOT GLOB '*[^0-9]*'),
    Titel TEXT CHECK (length(Titel) <= 50),
    Auteur TEXT CHECK (length(Auteur) <= 50),
    Genre TEXT CHECK (length(Genre) <= 255),
    Aantal TEXT CHECK (length(Aantal) <= 255),
    Waardering TEXT CHECK (length(Waardering) <= 255),
    Taal TEXT CHECK (length(Taal) <= 255),
    Jaar TEXT CHECK (length(Jaar) <= 255),
    Prijs CURRENCY CHECK (Prijs IS NULL OR typeof(Prijs) = 'integer'),
    ISBN TEXT CHECK (length(ISBN) <= 50),
    Doelgroep TEXT CHECK (length(Doelgroep) <= 255),
    Status TEXT CHECK (length(Status) <= 255),
    InvoerDatum TEXT CHECK (length(InvoerDatum) <= 50),
    Foto BLOB,
    Ontlener TEXT CHECK (length(Ontlener) <= 50),
    Rek TEXT CHECK (length(Rek) <= 255),
    Aard TEXT CHECK (length(Aard) <= 255),
    Bijlage TEXT CHECK (length(Bijlage) <= 255),
    "Case" TEXT CHECK (length("Case") <= 255)
);

CREATE TABLE tblSpellen (
    Nummer TEXT NOT NULL UNIQUE CHECK (Nummer <> '' AND Nummer NOT GLOB '*[^0-9]*'),
    Titel TEXT CHECK (length(Titel) <= 50),
    Auteur TEXT CHECK (length(Auteur) <= 50),
    Genre TEXT CHECK (length(Genre) <= 255),
    Aantal TEXT CHECK (length(Aantal) <= 255),
    Waardering TEXT CHECK (length(Waardering) <= 255),
    Taal TEXT CHECK (length(Taal) <= 255),
    Jaar TEXT CHECK (length(Jaar) <= 255),
    Prijs CURRENCY CHECK (Prijs IS NULL OR typeof(Prijs) = 'integer'),
    ISBN TEXT CHECK (length(ISBN) <= 50),
    Doelgroep TEXT CHECK (length(Doelgroep) <= 255),
    Status TEXT CHECK (length(Status) <= 255),
    InvoerDatum TEXT CHECK (length(InvoerDatum) <= 50),
    Foto BLOB,
    Ontlener TEXT CHECK (length(Ontlener) <= 50),
    Rek TEXT CHECK (length(Rek) <= 255),
    Aard TEXT CHECK (length(Aard) <= 255),
    Bijlage TEXT CHECK (length(Bijlage) <= 255),
    "Case" TEXT CHECK (length("Case") <= 255)
);

CREATE TABLE tblStrips (
    Nummer TEXT NOT NULL UNIQUE CHECK (Nummer <> '' AND Nummer NOT GLOB '*[^0-9]*'),
    Titel TEXT CHECK (length(Titel) <= 50),
    Auteur TEXT CHECK (length(Auteur) <= 50),
    Genre TEXT CHECK (length(Genre) <= 255),
    Aantal TEXT CHECK (length(Aantal) <= 255),
    Waardering TEXT CHECK (length(Waardering) <= 255),
    Taal TEXT CHECK (length(Taal) <= 255),
    Jaar TEXT CHECK (length(Jaar) <= 255),
    Prijs CURRENCY CHECK (Prijs IS NULL OR typeof(Prijs) = 'integer'),
    ISBN TEXT CHECK (length(ISBN) <= 50),
    Doelgroep TEXT CHECK (length(Doelgroep) <= 255),
    Status TEXT CHECK (length(Status) <= 255),
    InvoerDatum TEXT CHECK (length(InvoerDatum) <= 50),
    Foto BLOB,
    Ontlener TEXT CHECK (length(Ontlener) <= 50),
    Rek TEXT CHECK (length(Rek) <= 255),
    Aard TEXT CHECK (length(Aard) <= 255)
);

COMMIT;
