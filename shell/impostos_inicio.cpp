#include "shell/impostos_inicio.h"

#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/sessao/opcoes_vendas.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

ImpostosExecucao& Impostos() {
  static ImpostosExecucao i;
  return i;
}

namespace {
void LerCodigos(ImpostosExecucao& imp) {
  struct Codigo {
    const char* nome;
    int* alvo;
  } codigos[] = {{"ICMS", &CodigoImpostoICMS}, {"ICMSSUB", &CodigoImpostoICMSSUB}, {"IPI", &CodigoImpostoIPI},
                 {"PIS", &CodigoImpostoPIS},   {"COFINS", &CodigoImpostoCOFINS},   {"FUNRURAL", &imp.CodFunrural}};
  for (const Codigo& c : codigos) *c.alvo = 0;
  Consulta q;
  q.SQL << QStringLiteral("select cod, imp from imposto");
  q.Open();
  for (; !q.Eof(); q.Next()) {
    const QString nome = q.FieldByName(QStringLiteral("imp"))->AsString().trimmed();
    for (const Codigo& c : codigos)
      if (nome == QLatin1String(c.nome)) *c.alvo = q.FieldByName(QStringLiteral("cod"))->AsInteger();
  }
}

void LerRegrasComAliquota() {
  CalcularImpostosItens = false;
  if (!ExisteTabela(QStringLiteral("conimp"))) return;
  Consulta q;
  q.SQL << QStringLiteral("select 1 from ConImp where (CodImp = :ipi or CodImp = :sub)") << QStringLiteral("and Ali<>0");
  q.SetParam(QStringLiteral("ipi"), CodigoImpostoIPI);
  q.SetParam(QStringLiteral("sub"), CodigoImpostoICMSSUB);
  q.Open();
  CalcularImpostosItens = !q.Eof();
}
}  // namespace

void CarregarImpostos() {
  if (!RegCli.Cadastro[EmpresaAtual].NotaFiscal || !ExisteTabela(QStringLiteral("imposto"))) return;
  ImpostosExecucao imp;
  LerCodigos(imp);
  AliquotaCOFINS = ConverterMoeda(LerTabelaConfig(QStringLiteral("AliCof"), QStringLiteral("0"), 6));
  AliquotaPIS = ConverterMoeda(LerTabelaConfig(QStringLiteral("AliPis"), QStringLiteral("0"), 6));
  imp.AliAprIcm = LerTabelaConfig(QStringLiteral("AliAprIcm"), QStringLiteral("0"), 6);
  CadReqMatValCus = LerTabelaConfig(QStringLiteral("CadReqMatValCus"), QStringLiteral("1"), 3).toInt();
  LerRegrasComAliquota();
  Impostos() = imp;
}
