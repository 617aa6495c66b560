#pragma once
// What one run of the ICMS/IPI bookkeeping file is asked for: the declarant's
// choices on the generator form and the company's data of its NF-e settings
// file.  The form fills it; the blocks only read it.
#include <QDate>
#include <QString>

struct EmpresaEfdIcmIpi {
  QString razaoSocial, cnpj, uf, ie, codCidade;
  QString fantasia, cep, logradouro, numero, bairro, fone;
};

struct ParametrosEfdIcmIpi {
  QDate inicio, fim;
  int perfil = 0;        // 0 "A", 1 "B", 2 "C"
  int atividade = 1;     // 0 industrial or equivalent, 1 others
  int finalidade = 0;    // 0 original file, 1 replacement
  QString suframa, codReceita, inscricaoMunicipal;
  // The accountant and the office.
  QString nomeContador, cpfContador, crcContador, emailContador, codIbgeCidadeEscritorio;
  EmpresaEfdIcmIpi empresa;
};
