#pragma once
// The public reference tables that reach the database through text files of
// the program folder, loaded by the start-up's corrective routines (their
// steps decide when: the fuel codes once, the cities while the file exists,
// the NCM/NBS table with the NotaFiscal module).  Each loader writes its
// progress into the splash's status label and shows a stop box for every
// faulty line, which it skips.

// The fuel codes of the petroleum agency, from \CodAnp.txt (fetched from
// the download server when missing), into AgeNacPet: a code already there
// is kept; the file stays.  Run once, right after AgeNacPet is declared and
// created.  A failure raises (the caller's step swallows it).
void ImportarCodigosAnp();

// The city list \CIDADE.txt into Cidade (nothing without the file): a Brazilian
// line (country 1058) updates the city of its IBGE code, a foreign one the
// city of its name and state, else a new city is inserted; each line is a
// commit of its own, and a line the server refuses is skipped.  The file is
// then deleted, and every city without an IBGE code that no customer
// refers to is deleted.
void ImportarCidades();

// The IBPT table \NcmNbs.txt into NcmNbs (fetched from the download server
// while the table is empty).  A file of the version already loaded, on a
// table with rows, is only deleted.  Otherwise the table is replaced by the
// file's rows (the first line of a code wins), the goods codes (kind 0) and
// the products' NCM are written ABCD.EF.GH and the version is stored in
// the config-table option VerTabInsBraPlaTri: all in one transaction, so a
// failure keeps the old table, the old version and the file (and raises).
// The file is deleted once the load is committed.
void ImportarNcmNbs();

// Hands the three loaders to the corrective routines
// (CarregadoresReferenciaAtuais).
void InstalarCarregadoresReferencia();
