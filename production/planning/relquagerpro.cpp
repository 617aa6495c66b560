#include "production/planning/relquagerpro.h"

#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/geral/preparar_formulario.h"
#include "production/planning/relatorio_producao_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_relquagerpro.h"

namespace {

QString PecasQuadro(const Decimal& v) { return FormatarValorItem(QStringLiteral("%8.0f"), v); }

// Only orders with a transfer still open count.
const char* const kOrdensAbertas = "where transfer.codpedpro in (select distinct codpedpro from transfer where sta = 0)\n";

}  // namespace

TrelQuaGerPro::TrelQuaGerPro(QWidget* dono) : TForm(dono) {
  Ui::TrelQuaGerPro ui;
  ui.setupUi(this);
  bCon = ui.bCon;
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
  PrepararFormulario(*this);
}

TrelQuaGerPro::~TrelQuaGerPro() = default;

void TrelQuaGerPro::bConClick() {
  Ler();
  ExecutarRelatorioProducao(*this, relatorio_, [this] { Imprimir(); });
}

void TrelQuaGerPro::Ler() {
  operacoes_.clear(), colecoes_.clear(), entradas_.clear(), saidas_.clear();
  const ResultadoPg o = ExecutarMeu(
      QStringLiteral("select opepro from opepro where opepro.ativo = 1 or opepro.ativo is null order by ord, cod"));
  for (int i = 0; i < o.Linhas(); ++i) operacoes_ << TextoEm(o, i, 0);
  // Whether a collection can be switched off is the installation's choice:
  // without the field every collection is active.
  const ResultadoPg c = ExecutarMeu(QStringLiteral(
      "select colmer from colmer where coalesce((to_jsonb(colmer.*)->>'ativo')::integer, 1) = 1 order by colmer"));
  for (int i = 0; i < c.Linhas(); ++i) colecoes_ << TextoEm(c, i, 0);
  const ResultadoPg d = ExecutarMeu(
      QStringLiteral("select opepro.opepro, colmer.colmer, transfer.codpedpro, transfer.codceldes, sum(qua)\n"
                     "from itetra join transfer on transfer.cod = itetra.codtra\n"
                     "left join mercador on mercador.cod = itetra.codmer\n"
                     "left join colmer on colmer.cod = mercador.codcolmer\n"
                     "left join opepro on opepro.cod = transfer.codetades\n") +
      QLatin1String(kOrdensAbertas) +
      QStringLiteral("group by opepro.opepro, colmer.colmer, transfer.codpedpro, transfer.codceldes\n"
                     "order by colmer.colmer, transfer.codpedpro, opepro.opepro"));
  for (int i = 0; i < d.Linhas(); ++i)
    entradas_[TextoEm(d, i, 1)].append({TextoEm(d, i, 0), InteiroEm(d, i, 2), InteiroEm(d, i, 3), DecimalEm(d, i, 4)});
  const ResultadoPg s = ExecutarMeu(
      QStringLiteral("select colmer.colmer, transfer.codpedpro, transfer.codcelori, sum(qua)\n"
                     "from itetra join transfer on transfer.cod = itetra.codtra\n"
                     "left join mercador on mercador.cod = itetra.codmer\n"
                     "left join colmer on colmer.cod = mercador.codcolmer\n") +
      QLatin1String(kOrdensAbertas) +
      QStringLiteral("group by colmer.colmer, transfer.codpedpro, transfer.codcelori\n"
                     "order by colmer.colmer, transfer.codpedpro"));
  for (int i = 0; i < s.Linhas(); ++i)
    saidas_[TextoEm(s, i, 0)].append({QString(), InteiroEm(s, i, 1), InteiroEm(s, i, 2), DecimalEm(s, i, 3)});
}

void TrelQuaGerPro::Cabecalho() {
  tRelSof1& r = *relatorio_;
  CabecalhoRelatorioProducao(r, windowTitle());
  RegraProducao(r, u'=');
  const int l = ProximaLinhaProducao(r);
  r.ImprimeTexto(1, l, QStringLiteral("Autorização"));
  for (int i = 0; i < operacoes_.size(); ++i) r.ImprimeTexto(ColunaOperacao(i), l, operacoes_[i].left(7));
  r.ImprimeTexto(ColunaOperacao(int(operacoes_.size())), l, QStringLiteral("Total"));
  RegraProducao(r, u'-');
}

void TrelQuaGerPro::Imprimir() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioProducao(r);
  Cabecalho();
  QList<Decimal> totais(operacoes_.size());
  for (int c = 0; c < colecoes_.size(); ++c) {
    QList<Decimal> saldos(operacoes_.size());
    const QList<Movimento> saidas = saidas_.value(colecoes_[c]);
    for (const Movimento& e : entradas_.value(colecoes_[c])) {
      const qsizetype i = operacoes_.indexOf(e.opePro);
      if (i < 0) continue;
      Decimal saldo = e.qua;
      for (const Movimento& s : saidas)
        if (s.codPedPro == e.codPedPro && s.codCel == e.codCel) saldo -= s.qua;
      saldos[i] += saldo, totais[i] += saldo;
    }
    const int l = ProximaLinhaProducao(r);
    r.ImprimeTexto(1, l, colecoes_[c]);
    Decimal linha;
    for (int i = 0; i < saldos.size(); ++i) {
      r.ImprimeTexto(ColunaOperacao(i), l, PecasQuadro(saldos[i]));
      linha += saldos[i];
    }
    r.ImprimeTexto(ColunaOperacao(int(saldos.size())), l, PecasQuadro(linha));
    if (c + 1 < colecoes_.size()) QuebrarPaginaProducao(r, [this] { Cabecalho(); });
  }
  const int l = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, l, QStringLiteral("Totais:"));
  Decimal geral;
  for (int i = 0; i < totais.size(); ++i) {
    r.ImprimeTexto(ColunaOperacao(i), l, PecasQuadro(totais[i]));
    geral += totais[i];
  }
  r.ImprimeTexto(ColunaOperacao(int(totais.size())), l, PecasQuadro(geral));
  r.finalizar(true);
}
