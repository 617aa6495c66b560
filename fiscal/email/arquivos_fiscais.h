#pragma once
// The fiscal files of a send: the XML (and PDF) files the program archived
// for the invoices or manifests chosen by number or by period, found in the
// program folder without regard to case.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace email_fiscal {

struct PedidoArquivos {
  bool manifesto = false;
  bool porPeriodo = false;
  QList<int> numeros;     // by number
  QDate inicio, fim;      // by period
  QString modelo;         // invoice model of a send by number
  bool pdf = false;       // the PDFs too
  QString serie;          // the company's series filter; empty: none
};

using Progresso = std::function<void(const QString& linha)>;

// The number list as typed ("12, 15"); false when an item is not a whole number.
bool LerNumeros(const QString& texto, QList<int>& numeros);

// The files that exist, in the order of the documents and of their kinds.
QStringList ArquivosFiscais(const PedidoArquivos& p, const Progresso& progresso);

}  // namespace email_fiscal
