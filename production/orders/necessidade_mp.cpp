#include "production/orders/necessidade_mp.h"

#include <QTableWidget>
#include <QVariant>
#include <exception>

#include "business/grade_celulas.h"
#include "business/producao.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "business/composicao_carregada.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

LinhaNecessidadeMP& LinhaDoMaterialMP(std::vector<LinhaNecessidadeMP>& linhas, int codMer, const QString& obs) {
  for (LinhaNecessidadeMP& l : linhas)
    if (l.CodMer == codMer && l.ObsIns == obs) return l;
  linhas.push_back({});
  linhas.back().CodMer = codMer;
  linhas.back().ObsIns = obs;
  return linhas.back();
}

// The material's own figures, read again at every line of it so that the
// last reading works on the material's whole quantity.
bool LerMaterialMP(LinhaNecessidadeMP& l) {
  const ResultadoPg m = ExecutarMeu(
      QStringLiteral("select coalesce(m.mer, ''), coalesce(m.codbar, ''), coalesce(m.codpad::text, ''), "
                     "coalesce(m.codtam::text, ''), coalesce(m.uni, ''), coalesce(m.estmin, 0), coalesce(p.padmer, '') "
                     "from mercador m left join padmer p on p.cod = m.codpad where m.cod = $1"),
      {l.CodMer});
  if (m.Linhas() == 0) return false;
  l.Mer = TextoEm(m, 0, 0).trimmed(), l.CodBar = TextoEm(m, 0, 1).trimmed(), l.CodPad = TextoEm(m, 0, 2).trimmed();
  l.CodTam = TextoEm(m, 0, 3).trimmed(), l.Uni = TextoEm(m, 0, 4).trimmed(), l.EstMin = DecimalEm(m, 0, 5);
  l.Pad = TextoEm(m, 0, 6).trimmed();
  const ResultadoPg e =
      ExecutarMeu(QStringLiteral("select coalesce(estest, 0) from iteest where codest = $1 and codmer = $2"),
                  {CodEstoqueAtual, l.CodMer});
  if (e.Linhas()) l.EstEst = DecimalEm(e, 0, 0);
  // A purchase order that a purchase already took (TemCom 1) brings nothing more.
  const ResultadoPg o = ExecutarMeu(
      QStringLiteral("select coalesce(sum(i.quaped), 0) from iteordcom i join ordcom o on o.cod = i.codordcom "
                     "where i.codmer = $1 and coalesce(o.temcom, 0) = 0"),
      {l.CodMer});
  l.QuaOrdCom = DecimalEm(o, 0, 0);
  l.EstSal = l.EstEst + l.QuaOrdCom;
  return true;
}

Decimal QuantidadeComposicaoMP(const QTableWidget& g, int linha) {
  return Decimal::DeDouble(
      Celula(&g, linha, ColunaComposicao::Quantidade).trimmed().replace(u',', u'.').toDouble());
}

}  // namespace

Decimal NovasNecessidadeMP(const Decimal& qua, const Decimal& estSal, bool exibirNecessidade) {
  if (!exibirNecessidade) return qua;
  if (estSal < Decimal()) return qua;
  return qua < estSal ? Decimal() : qua - estSal;
}

NecessidadeMP CalcularNecessidadeMP(const std::vector<LinhaDemanda>& produtos, bool exibirNecessidade) {
  NecessidadeMP n;
  try {
    std::vector<int> codigos;
    for (const LinhaDemanda& p : produtos)
      if (p.Pro > Decimal()) codigos.push_back(p.CodMer);
    const ComposicaoCarregada composicao(codigos);
    QTableWidget grade;
    for (const LinhaDemanda& p : produtos) {
      if (!(p.Pro > Decimal())) continue;
      grade.setRowCount(0);
      grade.setColumnCount(ColunaComposicao::Total + 1);
      ListarComposicaoMercadoria(composicao, p.CodMer, 0, &grade, true, false, PecasInteiras(p.Pro).ParaDouble());
      for (int i = 0; i < grade.rowCount(); ++i) {
        const int material = Celula(&grade, i, ColunaComposicao::Componente).trimmed().toInt();
        if (material <= 0) continue;
        LinhaNecessidadeMP& l =
            LinhaDoMaterialMP(n.Linhas, material, Celula(&grade, i, ColunaComposicao::Operacao).trimmed());
        l.Qua += QuantidadeComposicaoMP(grade, i);
        if (LerMaterialMP(l)) {
          l.EstNov = l.Qua;
          if (l.EstEst < Decimal()) n.EstoqueNegativo = true;
        }
        if (exibirNecessidade) l.EstNov = NovasNecessidadeMP(l.Qua, l.EstSal, true);
      }
    }
  } catch (const std::exception& e) {
    n.Erro = TextoDaFalha(e);
  }
  return n;
}

Decimal TotalNovasMP(const std::vector<LinhaNecessidadeMP>& linhas) {
  Decimal total;
  for (const LinhaNecessidadeMP& l : linhas) total += l.EstNov;
  return total;
}

int GerarRequisicaoCompraMP(int codCenCus, const std::vector<LinhaNecessidadeMP>& linhas, QString& erro) {
  erro.clear();
  try {
    TransacaoGuarda transacao;
    const QDateTime agora = Relogio::Agora();
    const int codCot = InteiroEm(
        ExecutarMeu(QStringLiteral("insert into cot (codcencus, dat, hor, envreq, codusu, codcat) "
                                   "values ($1, $2, $3, 0, $4, $5) returning cod"),
                    {codCenCus, agora.date(), agora.time().toString(QStringLiteral("HH:mm:ss")),
                     Pg.gCodUsuario.isEmpty() ? QVariant() : QVariant(Pg.gCodUsuario.toInt()),
                     CategoriaAtual != 0 ? QVariant(CategoriaAtual) : QVariant()}),
        0, 0);
    for (const LinhaNecessidadeMP& l : linhas) {
      if (!(l.EstNov > Decimal())) continue;
      const ResultadoPg item = ExecutarMeu(
          QStringLiteral("update itecot set qua = coalesce(qua, 0) + $3 where codcot = $1 and codmer = $2 returning cod"),
          {codCot, l.CodMer, QVariant::fromValue(l.EstNov)});
      if (item.Linhas()) continue;
      const ResultadoPg custo = ExecutarMeu(QStringLiteral("select coalesce(valcus, 0) from mercador where cod = $1"), {l.CodMer});
      ExecutarMeu(QStringLiteral("insert into itecot (codcot, codmer, envcot, envreqcom, qua, val) "
                                 "values ($1, $2, 0, 0, $3, $4)"),
                  {codCot, l.CodMer, QVariant::fromValue(l.EstNov),
                   QVariant::fromValue(custo.Linhas() ? DecimalEm(custo, 0, 0) : Decimal())});
    }
    transacao.Confirmar();
    return codCot;
  } catch (const std::exception& e) {
    erro = TextoDaFalha(e);
    return 0;
  }
}
