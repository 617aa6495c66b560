// The customers-by-items printout, 80 columns: per customer and sale the
// customer's line (name, phone, city), then the sale's items (reference
// and description, unit, quantity, value, date).
#include <QLineEdit>

#include "foundation/db/dataset.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/frame/texto_quadro.h"
#include "sales/reports/relitevencli.h"

namespace {
constexpr int kLarguraIVC = 80;

QString CampoNaLinhaIVC(const TDataSet& d, int linha, const char* campo) {
  return d.ValorNaLinha(linha, d.FieldByName(QLatin1String(campo))).toString().trimmed();
}
}  // namespace

void TRelIteVenCli::CabecalhoPagina() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), kLarguraIVC - 21, kLarguraIVC - 6);
  r.ImprimeTexto(1, ++linha, QString(kLarguraIVC, u'-'));
  const QString cidades = eCidSel->text().trimmed();
  r.ImprimeTexto(1, ++linha, QStringLiteral("Tipo Lcto: ") + (cidades.isEmpty() ? QStringLiteral("Todos") : cidades));
  r.ImprimeTexto(1, ++linha, QString(kLarguraIVC, u'='));
  // The headings stand over the columns of the lines below them.
  r.ImprimeTexto(1, ++linha, QStringLiteral("Cliente"));
  r.ImprimeTexto(40, linha, QStringLiteral("Telefone"));
  r.ImprimeTexto(57, linha, QStringLiteral("Cidade"));
  r.ImprimeTexto(3, ++linha, QStringLiteral("Mercadoria"));
  r.ImprimeTexto(43, linha, QStringLiteral("Uni"));
  r.ImprimeTexto(52, linha, QStringLiteral("Qtde"));
  r.ImprimeTexto(64, linha, QStringLiteral("Vlr"));
  r.ImprimeTexto(69, linha, QStringLiteral("Data"));
  r.ImprimeTexto(1, ++linha, QString(kLarguraIVC, u'-'));
}

void TRelIteVenCli::ConferirPagina() {
  tRelSof1& r = *relatorio_;
  if (!r.texto.EjetarPagina) return;
  r.EjectTexto();
  CabecalhoPagina();
}

void TRelIteVenCli::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 12, 0, q);
  CabecalhoPagina();
  int& linha = r.texto.LinhaAtualTexto;
  const int vendas = q->Active() ? q->RecordCount() : 0;
  if (vendas == 0) ImprimirSemInformacoesQuadro(r);
  // The rows are read where they stand: the grids keep their selection.
  for (int l = 1; l <= vendas; ++l) {
    if (l > 1) ++linha;
    ConferirPagina();
    r.ImprimeTexto(1, ++linha,
                   CampoNaLinhaIVC(*q, l, "codcli") + u' ' + CampoNaLinhaIVC(*q, l, "fan").left(30));
    r.ImprimeTexto(40, linha, CampoNaLinhaIVC(*q, l, "fon").left(16));
    r.ImprimeTexto(57, linha, CampoNaLinhaIVC(*q, l, "cid").left(24));
    ConferirPagina();
    const QString data = q->ValorNaLinha(l, q->FieldByName(QStringLiteral("dat"))).toDate().toString(
        QStringLiteral("dd/MM/yyyy"));
    Consulta itens;
    AbrirItensVenda(&itens, CampoNaLinhaIVC(*q, l, "codped").toInt());
    for (itens.First(); !itens.Eof(); itens.Next()) {
      const auto campo = [&itens](const char* nome) { return itens.FieldByName(QLatin1String(nome)); };
      r.ImprimeTexto(3, ++linha, campo("codbar")->AsString().trimmed().left(13) + u' ' + campo("mer")->AsString().left(25));
      r.ImprimeTexto(43, linha, campo("uni")->AsString().left(3));
      r.ImprimeTexto(47, linha, FormatarValorItem(QStringLiteral("%9n"), campo("quaven")->AsCurrency()));
      r.ImprimeTexto(57, linha, FormatarValorItem(QStringLiteral("%10n"), campo("valven")->AsCurrency()));
      r.ImprimeTexto(69, linha, data);
      ConferirPagina();
    }
  }
  r.finalizar(true);
}
