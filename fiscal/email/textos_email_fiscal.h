#pragma once
// The words of the fiscal e-mail: subject, body opening and archive name by
// page, mode and invoice model, and the period a month stands for.
#include <QDate>
#include <QString>

namespace email_fiscal {

enum class Pagina { Simples, Contador, Anexo };

// What a send of documents is made of.
struct TipoEnvio {
  Pagina pagina = Pagina::Simples;
  bool manifesto = false;
  QString modelo;   // "55", "65", anything else a service invoice
};

// numeros: the number list as typed; mes: the month text ("02/2024").
QString Assunto(const TipoEnvio& t, const QString& numeros, const QString& mes);
// The body's opening, before the user's name in double quotes.
QString AberturaCorpo(const TipoEnvio& t);
// "MDFE", "NFE", "NFCE" or "NFSE".
QString NomeArquivoCompactado(const TipoEnvio& t);

// "01/02/2024 a 29/02/2024" for "02/2024"; empty for a month that is not one.
QString IntervaloDoMes(const QString& mesAno);
// The two dates of an interval as IntervaloDoMes writes it; false when it is
// not one.
bool LerIntervalo(const QString& texto, QDate& inicio, QDate& fim);

}  // namespace email_fiscal
