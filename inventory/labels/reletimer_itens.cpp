// The label form's ways of filling its product list: the product chooser
// and the import of a document's items.
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <memory>

#include "business/grade_celulas.h"
#include "business/linha_etiqueta.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/resultado.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/editbarr.h"
#include "inventory/labels/reletimer.h"
#include "sales/documents/movleipedsai.h"
#include "sales/order/itementry/movinspro.h"

namespace {

QString Tres(const QString& codigo) {
  return codigo.isEmpty() ? QString() : QStringLiteral("%1").arg(ConverterInteiro(codigo), 3, 10, QLatin1Char('0'));
}

// The values of a variant as the chooser lists it; empty when there is no
// such product.
std::optional<ValoresLinhaProduto> ProdutoEscolhido(int cod) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral(
          "select coalesce(trim(m.codbar), ''), coalesce(trim(m.mer), ''), coalesce(trim(m.uni), ''), "
          "coalesce(m.codsecmer::text, ''), coalesce(trim(s.secmer), ''), coalesce(m.codsubsecmer::text, ''), "
          "coalesce(trim(ss.subsecmer), ''), coalesce(trim(m.codpad), ''), coalesce(trim(p.padmer), ''), "
          "coalesce(trim(a.mar), ''), coalesce(trim(m.codean), ''), coalesce(trim(m.desfor), ''), "
          "(select string_agg(t.codtam, ' - ' order by t.ord) from (select distinct trim(x.codtam) codtam, tamanho.ord "
          "  from mercador x left join tamanho on tamanho.tam = x.codtam where x.codbar = m.codbar) t), "
          "(select string_agg(c.codpad, ' - ' order by c.codpad) from (select distinct trim(y.codpad) codpad "
          "  from mercador y where y.codbar = m.codbar and y.codpad is not null) c) "
          "from mercador m left join secmer s on s.cod = m.codsecmer left join subsecmer ss on ss.cod = m.codsubsecmer "
          "left join padmer p on p.cod = m.codpad left join marca a on a.cod = m.codmar where m.cod = $1"),
      {cod});
  if (r.Linhas() == 0) return std::nullopt;
  ValoresLinhaProduto v;
  v.cod = QStringLiteral("%1").arg(cod, 5, 10, QLatin1Char('0'));
  v.CodBar = TextoEm(r, 0, 0);
  v.Mer = TextoEm(r, 0, 1);
  v.Uni = TextoEm(r, 0, 2);
  v.CodSecMer = Tres(TextoEm(r, 0, 3));
  v.SecMer = TextoEm(r, 0, 4);
  v.CodSubSec = Tres(TextoEm(r, 0, 5));
  v.SubSecMer = TextoEm(r, 0, 6);
  v.CodPad = TextoEm(r, 0, 7);
  v.PadMer = TextoEm(r, 0, 8);
  v.Mar = TextoEm(r, 0, 9);
  v.CodEan = TextoEm(r, 0, 10);
  v.DesFor = TextoEm(r, 0, 11);
  v.Tam = TextoEm(r, 0, 12);
  v.Pad = TextoEm(r, 0, 13);
  return v;
}

// The item dialog as the labels use it: the default price table, the
// price shown, no commission or cost, the reader's latency.
std::unique_ptr<TmovInsPro> DialogoProdutos(QWidget* dono) {
  auto d = std::make_unique<TmovInsPro>(dono);
  d->TipMov = QStringLiteral("RelEtiMer");
  d->NumTab = QString::number(TabelaPrecoPadrao);
  TmovInsPro::AtivarBanda(d->pValVen, true);
  for (QWidget* w : {static_cast<QWidget*>(d->lPorCom), static_cast<QWidget*>(d->ePorCom),
                     static_cast<QWidget*>(d->lValCus), static_cast<QWidget*>(d->eValCus)})
    w->hide();
  d->eCodMer->Latencia =
      LatenciaLeitorConfigurada();
  return d;
}

// The items of a document (goods-in 1, sales order 2, customer order 10)
// whose products may get labels.
ResultadoPg ItensDocumento(int tipo, int codigo) {
  const QString item = tipo == 1 ? QStringLiteral("itepeden") : tipo == 2 ? QStringLiteral("itepedsa") : QStringLiteral("iteped");
  const QString qua = tipo == 1 ? QStringLiteral("i.qua") : tipo == 2 ? QStringLiteral("i.quaven") : QStringLiteral("i.quaped");
  const QString ordem = tipo == 10 ? QStringLiteral("m.codbar") : QStringLiteral("m.mer");
  return ExecutarMeu(
      QStringLiteral("select m.cod, coalesce(%2, 0), coalesce(trim(m.codbar), ''), coalesce(trim(m.mer), ''), "
                     "coalesce(trim(m.uni), ''), case when $2 <> 0 then (select t.valven from itetabpr t "
                     "where t.codtabpre = $2 and t.codmer = m.cod) else m.valven end, coalesce(trim(m.codpad), ''), "
                     "coalesce(trim(p.padmer), ''), coalesce(trim(m.codtam), ''), coalesce(trim(a.mar), ''), "
                     "coalesce(trim(m.codean), ''), coalesce(trim(m.desfor), '') "
                     "from %1 i join mercador m on m.cod = i.codmer left join padmer p on p.cod = m.codpad "
                     "left join marca a on a.cod = m.codmar where i.codped = $1 "
                     "and (m.naoimpeti = 0 or m.naoimpeti is null) order by %3")
          .arg(item, qua, ordem),
      {codigo, TabelaPrecoPadrao});
}

}  // namespace

void tRelEtiMer::bInsClick() {
  std::unique_ptr<TmovInsPro> d = DialogoProdutos(this);
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    if (d->ShowModal() != mrOk) break;
    int acrescentadas = 0;
    for (int c = 0; c < d->sgQua->columnCount(); ++c) {
      const QString quantidade = QString::number(ConverterReal(Celula(d->sgQua, 2, c)), 'f', 0);
      DefinirCelula(d->sgQua, 2, c, quantidade);
      if (ConverterInteiro(quantidade) <= 0) continue;
      std::optional<ValoresLinhaProduto> v = ProdutoEscolhido(Celula(d->sgQua, 0, c).toInt());
      if (!v) continue;
      v->quantidade = quantidade;
      v->ValVen = PrecoLinhaEtiqueta(ConverterReal(d->eVal->text()));
      v->CodTam = Celula(d->sgQua, 1, c).trimmed();
      AcrescentarLinha(lbMer, MontarLinhaProduto(*v));
      ++acrescentadas;
    }
    if (acrescentadas == 0)
      ExibirMensagem(QStringLiteral("Nenhuma mercadoria foi inserida"),
                     QStringLiteral("Informe a quantidade de etiquetas por mercadoria, essas quantidades tem que ser "
                                    "um número inteiro"),
                     4, 1);
    SomarQtdeEtiqueta();
  }
}

void tRelEtiMer::ImportarDocumento(int tipo) {
  tMovLeiPedSai escolha(this);
  escolha.Cai = false;
  escolha.Tip = tipo;
  const bool confirmado = escolha.ShowModal() == mrOk;
  const int documento = ConverterInteiro(escolha.eCodPed->text());
  if (confirmado) {
    lbMer->clear();
    const ResultadoPg r = ItensDocumento(tipo, documento);
    for (int l = 0; l < r.Linhas(); ++l) {
      ValoresLinhaProduto v;
      v.cod = TextoEm(r, l, 0);
      v.quantidade = QString::number(qRound64(DecimalEm(r, l, 1).ParaDouble()));
      v.CodBar = TextoEm(r, l, 2);
      v.Mer = TextoEm(r, l, 3);
      v.Uni = TextoEm(r, l, 4);
      v.ValVen = TextoEm(r, l, 5).isEmpty() ? QString() : PrecoLinhaEtiqueta(DecimalEm(r, l, 5).ParaDouble());
      v.CodPad = TextoEm(r, l, 6);
      v.PadMer = TextoEm(r, l, 7);
      v.CodTam = TextoEm(r, l, 8);
      v.Mar = TextoEm(r, l, 9);
      v.CodEan = TextoEm(r, l, 10);
      v.DesFor = TextoEm(r, l, 11);
      AcrescentarLinha(lbMer, MontarLinhaProduto(v));
    }
    SomarQtdeEtiqueta();
  }
  const TField* cliente = escolha.tPed && escolha.tPed->Active() ? escolha.tPed->FindField(QStringLiteral("CodCli")) : nullptr;
  Cab = QStringLiteral("Pedido.:") + QString::number(documento) + u'\r' + QStringLiteral("Cliente:") +
        (cliente ? cliente->AsString().trimmed() : QString()) + u'\r';
}
