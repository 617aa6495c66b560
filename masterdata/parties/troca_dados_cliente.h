#pragma once
// The two files exchanged with the outside customer-data program, in the
// temporary folder: DadosCliente.txt (its answer, read when a customer is
// inserted) and DadosClienteNovo.txt (written after each post).  One line
// per value, name "=" value.
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// The values of DadosCliente.txt by name (UTF-8, else Windows-1252); empty
// when the file cannot be read.
QMap<QString, QString> LerDadosCliente(const QString& arquivo);

// The lines of DadosClienteNovo.txt, in their order.
using LinhasDadosCliente = QList<QPair<QString, QString>>;

struct DadosClienteNovo {
  QString codigo, razao, fantasia, endereco, cidade, bairro, cep, estado, fone, fax, dataCadastro;
  int pessoa = -1;   // 0 a person, 1 a firm, -1 unset (no line)
  QString cpfCnpj, rg, guia, nomeGuia;
};
LinhasDadosCliente LinhasDadosClienteNovo(const DadosClienteNovo& d);

// Written whole (temporary name, then rename) in Windows-1252 with CR LF,
// readable by its owner and the installation's group only: it carries
// personal data.  False when it could not be written.
bool GravarDadosClienteNovo(const QString& arquivo, const DadosClienteNovo& d);
