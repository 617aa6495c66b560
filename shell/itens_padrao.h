#pragma once
// "Cadastrar Itens Defaults": the standard rows of a new installation's
// reference tables (banks, and with invoicing the origins, ICMS situations,
// CFOP, taxes, fiscal class and Simples Nacional situations, the MDF-e
// vehicle, owner, modality and unit types; units; the
// countries of \Pais.txt).  Only what is missing is added; rows that exist
// are never changed.
void CadastrarItensPadrao();
// The menu command: the same, then says it has finished.
void CadastrarItensDefaults1Click();

// The installation's first company (Categori), when the table has none:
// start-up, the sales forms and the invoice forms need a current company.
// Creating it marks a new installation, which also gets its default options
// and, after the company's transaction, the standard rows above.
void CadastrarEmpresaPadrao();

// The options a new installation starts with (the slip layout type).
void SemearConfiguracaoInstalacaoNova();
