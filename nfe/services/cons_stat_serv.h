#pragma once
// The service status query (consStatServ) and its answer (retConsStatServ).
#include <QDateTime>
#include <QString>

#include "nfe/model/enumerados.h"
#include "nfe/model/gerador.h"
#include "nfe/model/leitor.h"

class TConsStatServ {
public:
  // AVersao: the service version; ANameSpace: the whole xmlns attribute;
  // AtagGrupoMsg: the suffix of the root's name (empty for NF-e);
  // AGerarcUF: whether cUF is written.
  TConsStatServ(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupoMsg, bool AGerarcUF);

  TGerador Gerador;
  TnfTipoAmbiente tpAmb{};
  int cUF = 0;

  bool GerarXML();
  // The clock's date and time "yyyyMMddHHmmss" + "-ped-sta.xml".
  QString ObterNomeArquivo() const;

private:
  QString FVersao, FNameSpace, FtagGrupoMsg;
  bool FGerarcUF;
};

class TRetConsStatServ {
public:
  explicit TRetConsStatServ(const QString& AtagGrupoMsg);

  TLeitor Leitor;
  QString versao;
  TnfTipoAmbiente tpAmb{};
  QString verAplic;
  int cStat = 0;
  QString xMotivo;
  int cUF = 0;
  QDateTime dhRecbto;
  int tMed = 0;  // average answer time in seconds
  QDateTime dhRetorno;
  QString xObs;

  bool LerXml();

private:
  bool Ler();
  QString FtagGrupoMsg;
};
