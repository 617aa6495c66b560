#pragma once
// The DAMDFE: the printed companion of an authorised manifest, drawn on an
// A4 portrait page from the manifest's stored XML (issuer, key as Code 128
// and QR code, protocol, vehicle, drivers, municipalities, NF-e keys,
// totals, observation).
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "reports/engine/saidas.h"

struct DadosDamdfe {
  QString chave;  // 44 digits
  int tpAmb = 0;
  QString serie, numero, UFIni, UFFim;
  QDateTime dhEmi;
  QString emitNome, emitCNPJ, emitIE, emitEndereco;
  QString RNTRC, CIOT, placa, UFVeiculo;
  QStringList condutores;  // "CPF  name"
  QStringList carregamento, descarga;
  QStringList chavesNFe;
  QString qNFe, vCarga, qCarga, unidade;  // unidade: "KG" or "TON"
  QString infCpl;
  int cStat = 0;
  QString nProt, xMotivo;
  QDateTime dhRecbto;
};

// The values of an MDF-e file's text (with its protocol when it has one).
DadosDamdfe LerDadosDamdfe(const QString& xml);
// The query link of the QR code.
QString QrCodeDamdfe(const DadosDamdfe& d);
PedidoSaidaGrafica PapelDamdfe();
void DesenharDamdfe(const DadosDamdfe& d, SaidaGrafica& saida);
// copias jobs drawn on impressora (empty: the default), or one PDF when
// arquivoPdf is given.
void GerarDamdfe(const DadosDamdfe& d, const QString& impressora, const QString& arquivoPdf, int copias);
// The page in the report engine's preview first; its "Imprimir" prints
// on impressora with copias.
void VisualizarDamdfe(const DadosDamdfe& d, const QString& impressora, int copias);
