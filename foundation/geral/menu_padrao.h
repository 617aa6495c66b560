#pragma once
// The standard menu of a record form and its commands.
//
// On a form with a main menu (`MainMenu1`) the set-up adds what is missing:
//   "&Cadastro" (first)   the navigation entries through `nav`, with their
//                         shortcuts, and "&Fechar" at the end;
//   "&Localizar" (second) one find entry per field offered for finding by
//                         the dictionary (".indices" value 1) and by the
//                         table's lookup in \ini\find.ini, F5, F6 ... ;
//   "&Ordem" (third)      one radio entry per order of the dictionary
//                         (".indices" value 1 or 2), the current one checked;
//   `relatorios`          (when designed) the reports saved in
//                         \ini\<form name>.rel, before its designed entries;
//   "&Fechar" (last)      closes the form.
// The reports need the report wizard (TAssRel): while no form of that class
// is registered, the report entries and `Avanado1` stay hidden; when no
// table can be derived from `p` they are disabled.
#include <QString>

class QAction;
class TForm;
class TIni;

// tabela: the form's table; dicionario: \ini\tabelas.ini.
void MontarMenuPadrao(TForm& form, const QString& tabela, const TIni& dicionario);

// Runs find entry n (from 1) of the form's "Localizar"; false when it has
// no such entry.
bool ExecutarEntradaLocalizar(TForm& form, int n);
// The order command on a menu entry: checks it and orders `p` by the
// fields of its hint (the part before "|", "," read as ";").
void ExecutarOrdem(QAction* entrada);
// The advanced report command (`Avanado1`): the wizard's designer on `p`.
void ExecutarRelatorioAvancado(TForm& form);
// Binds `Avanado1` to the advanced report command (hidden or disabled as
// the report entries).
void LigarRelatorioAvancado(TForm& form, QAction* avancado);
