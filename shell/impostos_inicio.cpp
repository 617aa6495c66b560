#include "shell/impostos_inicio.h"

#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/sessao/sessao.h"

ImpostosExecucao& Impostos() {
  static ImpostosExecucao i;
  return i;
}

namespace {
void LerCodigos(ImpostosExecucao& imp) {
  struct Codigo {
    const char* nome;
    int* alvo;
  } codigos[] = {{"ICMS", &imp.CodIcms}, {"ICMSSUB", &imp.CodIcmsSub}, {"IPI", &imp.CodIpi},
                 {"PIS", &imp.CodPis},   {"COFINS", &imp.CodCofins},   {"FUNRURAL", &imp.CodFunrural}};
  Consulta q;
  q.SQL << QStringLiteral("select cod, imp from imposto");
  q.Open();
  for (; !q.Eof(); q.Next()) {
    const QString nome = q.FieldByName(QStringLiteral("imp"))->AsString().trimmed();
    for (const Codigo& c : codigos)
      if (nome == QLatin1String(c.nome)) *c.alvo = q.FieldByName(QStringLiteral("cod"))->AsInteger();
  }
}

void LerRegrasComAliquota(ImpostosExecucao& imp) {
  if (!ExisteTabela(QStringLiteral("conimp"))) return;
  Consulta q;
  q.SQL << QStringLiteral("select 1 from ConImp where (CodImp = :ipi or CodImp = :sub)") << QStringLiteral("and Ali<>0");
  q.SetParam(QStringLiteral("ipi"), imp.CodIpi);
  q.SetParam(QStringLiteral("sub"), imp.CodIcmsSub);
  q.Open();
  imp.RegrasComIpiOuSubstituicao = !q.Eof();
}
}  // namespace

void CarregarImpostos() {
  if (!RegCli.Cadastro[EmpresaAtual].NotaFiscal || !ExisteTabela(QStringLiteral("imposto"))) return;
  ImpostosExecucao imp;
  LerCodigos(imp);
  imp.AliCof = LerTabelaConfig(QStringLiteral("AliCof"), QStringLiteral("0"), 6);
  imp.AliPis = LerTabelaConfig(QStringLiteral("AliPis"), QStringLiteral("0"), 6);
  imp.AliAprIcm = LerTabelaConfig(QStringLiteral("AliAprIcm"), QStringLiteral("0"), 6);
  imp.CadReqMatValCus = LerTabelaConfig(QStringLiteral("CadReqMatValCus"), QStringLiteral("1"), 3).toInt();
  LerRegrasComAliquota(imp);
  Impostos() = imp;
}
