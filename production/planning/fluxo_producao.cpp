#include "production/planning/fluxo_producao.h"

#include <QVariant>
#include <map>

#include "business/sql_meu.h"

namespace {
enum ColunaFonteFluxo { fCodMer, fSit, fQua, fDesCelOri, fDesCelDes, fCodCelDes, fCodCelOri, fCodPad, fCodTam, fPadMer, fCodBar, fMer };

ResultadoPg LerTransferenciasFluxo(const FiltroFluxoProducao& filtro) {
  QString sql = QStringLiteral(
      "select itetra.codmer, transfer.sitdes, itetra.qua, celori.celpro, celdes.celpro, transfer.codceldes, "
      "transfer.codcelori, mercador.codpad, mercador.codtam, padmer.padmer, mercador.codbar, mercador.mer "
      "from itetra left join transfer on transfer.cod = itetra.codtra "
      "left join etaprome on etaprome.cod = transfer.codetades "
      "left join celpro celori on celori.cod = transfer.codcelori "
      "left join celpro celdes on celdes.cod = transfer.codceldes "
      "left join mercador on mercador.cod = itetra.codmer "
      "left join padmer on padmer.cod = mercador.codpad where true");
  QVariantList valores;
  if (!filtro.referencia.trimmed().isEmpty()) {
    valores << filtro.referencia.trimmed();
    sql += QStringLiteral(" and upper(mercador.codbar) = upper($%1)").arg(valores.size());
  }
  if (filtro.ordem) {
    valores << *filtro.ordem;
    sql += QStringLiteral(" and transfer.codpedpro = $%1").arg(valores.size());
  }
  sql += QStringLiteral(" order by mercador.codbar, mercador.codpad, mercador.codtam, itetra.cod");
  return ExecutarMeu(sql, valores);
}

QStringList TamanhosFluxo(const ResultadoPg& r) {
  const ResultadoPg t = ExecutarMeu(QStringLiteral("select tam from tamanho order by ord, tam"));
  QStringList tamanhos;
  for (int i = 0; i < t.Linhas(); ++i) tamanhos << TextoEm(t, i, 0);
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString tam = TextoEm(r, i, fCodTam);
    if (!tam.isEmpty() && !tamanhos.contains(tam)) tamanhos << tam;
  }
  return tamanhos;
}

struct CelulaFluxo {
  QString nome;
  std::map<int, int> pecas;   // size column -> pieces
};

class GrupoFluxo {
public:
  GrupoFluxo(const ResultadoPg& r, int linha, const QStringList& tamanhos) : tamanhos_(tamanhos) {
    cabecalho_ = {QString::number(InteiroEm(r, linha, fCodMer)), TextoEm(r, linha, fCodBar), TextoEm(r, linha, fMer),
                  TextoEm(r, linha, fCodPad), TextoEm(r, linha, fPadMer)};
  }
  void Somar(const ResultadoPg& r, int linha) {
    const int sit = InteiroEm(r, linha, fSit);
    if (sit != 0 && sit != 2) return;
    const int coluna = tamanhos_.indexOf(TextoEm(r, linha, fCodTam));
    if (coluna < 0) return;   // an item without size has no column
    const bool entrada = sit == 0;
    CelulaFluxo& c = celulas_[InteiroEm(r, linha, entrada ? fCodCelDes : fCodCelOri)];
    c.nome = TextoEm(r, linha, entrada ? fDesCelDes : fDesCelOri);
    const int qua = DecimalEm(r, linha, fQua).Arredondar(0).Bruto() / Decimal::Escala;
    c.pecas[coluna] += entrada ? qua : -qua;
  }
  void Despejar(QList<QStringList>& linhas) const {
    const int largura = kColunasFixasFluxo + tamanhos_.size();
    linhas << QStringList(largura);
    linhas << (cabecalho_ + tamanhos_);
    for (const auto& [codigo, c] : celulas_) {
      if (c.pecas.empty()) continue;
      QStringList l(largura);
      l[3] = QString::number(codigo);
      l[4] = c.nome;
      for (const auto& [coluna, pecas] : c.pecas) l[kColunasFixasFluxo + coluna] = QString::asprintf("%6d", pecas);
      linhas << l;
    }
  }

private:
  const QStringList& tamanhos_;
  QStringList cabecalho_;
  std::map<int, CelulaFluxo> celulas_;
};

QString ChaveGrupoFluxo(const ResultadoPg& r, int linha) {
  return TextoEm(r, linha, fCodBar) + QChar(1) + TextoEm(r, linha, fCodPad);
}
}  // namespace

FluxoProducao MontarFluxoProducao(const FiltroFluxoProducao& filtro) {
  const ResultadoPg r = LerTransferenciasFluxo(filtro);
  FluxoProducao fluxo;
  fluxo.tamanhos = TamanhosFluxo(r);
  int i = 0;
  while (i < r.Linhas()) {
    GrupoFluxo grupo(r, i, fluxo.tamanhos);
    const QString chave = ChaveGrupoFluxo(r, i);
    for (; i < r.Linhas() && ChaveGrupoFluxo(r, i) == chave; ++i) grupo.Somar(r, i);
    grupo.Despejar(fluxo.linhas);
  }
  return fluxo;
}
