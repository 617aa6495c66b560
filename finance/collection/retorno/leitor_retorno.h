#pragma once
// Reading a bank return file by the layouts of retorno.ini: the bank entry
// that recognises the file, its header values and one record per title
// event, with the banks' own rules already applied.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/decimal.h"

class ModeloRetorno;

struct CabecalhoRetorno {
  QString Banco;    // bank number as the file gives it
  QString Agencia;
  QString Conta;
  QString Cedente;  // assignor code (from the header or, failing it, a record)
  QString DatRet;   // the date the bank prepared the file, as written
};

struct RegistroRetorno {
  QString SerCodMov;  // occurrence code (756's "99" already read as "06")
  QString Cli;
  QString Cgc;
  QDate DatVen;
  QDate DatLanCc;
  QDate DatRec;
  Decimal ValOri;
  Decimal ValPag;
  Decimal ValCus;
  Decimal ValJur;
  Decimal ValOutDes;
  Decimal ValLiq;
  QString CodParRec;  // as the file gives it
  QString NosNum;
  QString Obs;        // rejection texts, one per line
};

struct LeituraRetorno {
  enum class Falha { Nenhuma, SemMovimentacao, SemBancos, NaoReconhecido, CabecalhoVazio };
  Falha falha = Falha::Nenhuma;
  QString K;  // the bank entry that recognised the file
  QString P;  // the section prefix: K, or K + "." + layout
  CabecalhoRetorno cabecalho;
  std::vector<RegistroRetorno> registros;
};

// The file's lines: Windows-1252, CR LF or LF, no empty last line.
QStringList LinhasRetorno(const QByteArray& bytes);
LeituraRetorno LerRetorno(const ModeloRetorno& modelo, const QStringList& linhas);

// ddmmyy, ddmmyyyy, or yyyymmdd when characters 3-4 are 13 or more; any
// other length or an impossible day gives a null date.
QDate ConverterDataRetorno(const QString& texto);
// The number in cents, as money.
Decimal ConverterValorRetorno(const QString& texto);
// The "Movimento" of an occurrence: K's IdentificacaoOcorrencia when that
// section has keys, otherwise the built-in table.
QString DescricaoOcorrencia(const ModeloRetorno& modelo, const QString& K, const QString& codigo);
