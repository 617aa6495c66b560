#pragma once
// What the business-rule tests share: the two valid base documents (an
// NF-e and an NFC-e issued on 10/05/2019 14:30 in São Paulo, their access
// keys built from their fields), the clock stopped at the issue, and a table
// runner: each row changes one thing and names the codes of every message
// expected, in order.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <vector>

#include "foundation/relogio.h"
#include "nfe/model/configuracoes.h"
#include "nfe/model/enumerados.h"
#include "nfe/model/geracao_chave.h"
#include "nfe/model/tests/documentos_referencia.h"
#include "nfe/services/regras_negocio.h"

namespace regras_negocio_casos {

inline const QDateTime& EmissaoRegras() {
  static const QDateTime emissao(QDate(2019, 5, 10), QTime(14, 30));
  return emissao;
}

inline QString ChaveRegras(const TNFe& n) {
  const TIde& ide = n.Ide;
  return QStringLiteral("NFe") + GerarChaveAcesso(ide.cUF, n.Emit.CNPJCPF, ide.serie, ide.dEmi, ide.nNF,
                                                  TipoEmissaoToStr(ide.tpEmis).toInt(), ide.cNF, ide.modelo);
}

// One item of ICMS00 sold to a company in Rio de Janeiro, paid in cash.
inline TNFe NFeRegras() {
  TNFe n = documentos_referencia::NotaUmItemRef();
  n.infNFe.ID = ChaveRegras(n);
  return n;
}

// Two items (ICMS00 with CFOP 5102 and ICMS60 with 5405) to an unnamed
// consumer, 250.00 paid in cash for 200.00 with 50.00 of change.
inline TNFe NFCeRegras() {
  TNFe n = documentos_referencia::NotaConsumidorTrocoRef();
  n.Ide.tpAmb = TnfTipoAmbiente::taProducao;
  n.Dest.indIEDest = TnfindIEDest::inNaoContribuinte;
  n.infNFe.ID = ChaveRegras(n);
  return n;
}

class RelogioRegras {
public:
  explicit RelogioRegras(const QDateTime& agora) { Relogio::DefinirAgora([agora] { return agora; }); }
  ~RelogioRegras() { Relogio::DefinirAgora({}); }
};

// The configuration the base documents were made for: São Paulo,
// production, normal emission.
inline void ConfiguracaoRegras(TConfiguracoes& conf) {
  conf.WebServices().SetUF(QStringLiteral("SP"));
  conf.WebServices().Ambiente = TnfTipoAmbiente::taProducao;
  conf.Geral().FormaEmissao = TnfTipoEmissao::teNormal;
}

struct ResultadoRegras {
  bool ok = false;
  QString erro;
};

// The check with the clock segundos after the issue (before it when
// negative).
inline ResultadoRegras ValidarRegras(const TNFe& n, int segundos = 0,
                                     const std::function<void(TConfiguracoes&)>& configurar = nullptr) {
  TConfiguracoes conf;
  ConfiguracaoRegras(conf);
  if (configurar) configurar(conf);
  RelogioRegras relogio(EmissaoRegras().addSecs(segundos));
  ResultadoRegras r;
  r.ok = ValidarRegrasdeNegocios(n, conf, r.erro);
  return r;
}

// The codes of the messages after the heading line.
inline std::vector<int> CodigosRegras(const QString& erro) {
  std::vector<int> codigos;
  QStringList linhas = erro.split(QStringLiteral("\r\n"));
  for (qsizetype i = 1; i < linhas.size(); ++i)
    if (!linhas[i].isEmpty()) codigos.push_back(linhas[i].left(3).toInt());
  return codigos;
}

enum class BaseRegras { NFe, NFCe };

struct CasoRegras {
  const char* nome;
  BaseRegras base;
  std::function<void(TNFe&)> alterar;
  std::vector<int> codigos;
  int segundos = 0;  // the clock's distance from the issue
  std::function<void(TConfiguracoes&)> configurar = nullptr;
};

// Each row over its base document; the key is built again from the changed
// fields unless the row changed the key itself.
inline void ConferirCasosRegras(const std::vector<CasoRegras>& casos) {
  for (const CasoRegras& c : casos) {
    TNFe n = c.base == BaseRegras::NFe ? NFeRegras() : NFCeRegras();
    const QString chave = n.infNFe.ID;
    if (c.alterar) c.alterar(n);
    if (n.infNFe.ID == chave) n.infNFe.ID = ChaveRegras(n);
    const ResultadoRegras r = ValidarRegras(n, c.segundos, c.configurar);
    EXPECT_EQ(CodigosRegras(r.erro), c.codigos) << c.nome << "\n" << r.erro.toStdString();
    EXPECT_EQ(r.ok, c.codigos.empty()) << c.nome;
    if (c.codigos.empty()) {
      EXPECT_TRUE(r.erro.isEmpty()) << c.nome;
    }
  }
}

inline Decimal ValorRegras(const char* texto) { return Decimal::LerSimples(QString::fromLatin1(texto)).value(); }

inline QDateTime DiaRegras(int ano, int mes, int dia) { return QDateTime(QDate(ano, mes, dia), QTime(0, 0)); }

}  // namespace regras_negocio_casos
