// The cost sheet's printing: the order's write-back, then the sheet in
// direct text, 80 columns.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/prices/movcuspro.h"
#include "masterdata/prices/planilha_custo.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {
constexpr int LarguraCusPro = 80;

// A seller's commission over the order's net value; 0 for an order
// without net value.
Decimal ComissaoCusPro(const Decimal& valor, const Decimal& liquido) {
  if (liquido == Decimal()) return Decimal();
  return valor * Decimal(100) / liquido;
}

QVariant VendedorCusPro(const QLineEdit* e) {
  bool ok = false;
  const int cod = e->text().trimmed().toInt(&ok);
  return ok && cod > 0 ? QVariant(cod) : QVariant();
}
}  // namespace

void TmovCusPro::GravarComissoes() {
  const Decimal liquido =
      DecimalEm(ExecutarMeu(QStringLiteral("select valliq from pedsai where cod = $1"), {vCodPed}), 0, 0);
  ExecutarMeu(QStringLiteral("delete from venven where codpedsai = $1"), {vCodPed});
  auto comissao = [&](int i) {
    return ComissaoCusPro(valorSel_[i], liquido).TextoSimples();
  };
  ExecutarMeu(QStringLiteral("update pedsai set codven = $1, porcom = $2 where cod = $3"),
              {VendedorCusPro(eCodVen[0]), comissao(0), vCodPed});
  for (int i = 1; i < 3; ++i) {
    const QVariant vendedor = VendedorCusPro(eCodVen[i]);
    if (vendedor.isNull()) continue;
    ExecutarMeu(QStringLiteral("insert into venven (codpedsai, codven, porcom) values ($1, $2, $3)"),
                {vCodPed, vendedor, comissao(i)});
  }
}

void TmovCusPro::GravarPedido() {
  TransacaoGuarda transacao;
  if (UsaRateioLucro()) GravarComissoes();
  for (int l = 1; l < planilha_->UltimaLinha(); ++l) {
    bool ok = false;
    const int cod = planilha_->Texto(l, ColunaPlanilha::Codigo).toInt(&ok);
    if (!ok) continue;
    ExecutarMeu(QStringLiteral("insert into detcuspedsai (codpedsai, codcusmer, por) values ($1, $2, $3) "
                               "on conflict (codpedsai, codcusmer) do update set por = excluded.por"),
                {vCodPed, cod, planilha_->Numero(l, ColunaPlanilha::Definida).TextoSimples()});
  }
  transacao.Confirmar();
}

void TmovCusPro::Imprimir() {
  if (vCodPed > 0) GravarPedido();
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelCusPro.ini"), [this] { ImprimeSof(); });
}

void TmovCusPro::ImprimirLinhasRateio(int& linha) {
  tRelSof1& r = *relatorio_;
  linha += 3;
  r.ImprimeTexto(1, linha, QStringLiteral("Rateio do Lucro"));
  linha += 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Empresa:"));
  r.ImprimeTexto(28, linha, ePorEmp->text());
  r.ImprimeTexto(35, linha, eValEmp->text());
  r.ImprimeTexto(1, ++linha, QStringLiteral("Vendedor:"));
  r.ImprimeTexto(28, linha, ePorVenLuc->text());
  r.ImprimeTexto(35, linha, eValVenLuc->text());
  linha += 3;
  r.ImprimeTexto(1, linha, QStringLiteral("Rateio aos Vendedores"));
  static const char* const nomes[] = {"A:", "B:", "C:"};
  for (int i = 0; i < 3; ++i) {
    r.ImprimeTexto(1, ++linha, QString::fromLatin1(nomes[i]));
    r.ImprimeTexto(28, linha, ePorVenSel[i]->text());
    r.ImprimeTexto(35, linha, eValVenSel[i]->text());
    r.ImprimeTexto(50, linha, eCodVen[i]->text() + u' ' + lVen[i]->text());
  }
}

void TmovCusPro::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  r.IniciaImpressaoDireta(12, LarguraCusPro);
  r.ImprimeCabecalho(true, {}, {QString()}, {QString()});
  r.texto.LinhaAtualTexto = 1;
  r.texto.PaginaTexto = 1;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 59, 74);
  const QString traco(LarguraCusPro, u'-');
  r.ImprimeTexto(1, ++linha, traco);
  if (!eCodCli->text().trimmed().isEmpty())
    r.ImprimeTexto(1, ++linha, QStringLiteral("Cliente......: ") + eCodCli->text().trimmed() + QStringLiteral(" - ") +
                                   lCli->text());
  if (!eCodBar->text().trimmed().isEmpty())
    r.ImprimeTexto(1, ++linha, QStringLiteral("Mercadoria...: ") + eCodBar->text().trimmed() +
                                   QStringLiteral(" - ") + lMer->text());
  r.ImprimeTexto(1, ++linha, QStringLiteral("Custo........: ") + eValCus->text());
  r.ImprimeTexto(1, ++linha, traco);
  r.ImprimeTexto(1, ++linha, QStringLiteral("Despesa"));
  r.ImprimeTexto(25, linha, QStringLiteral("  %Padrão"));
  r.ImprimeTexto(35, linha, QStringLiteral("     Valor"));
  r.ImprimeTexto(50, linha, QStringLiteral("%Definida"));
  r.ImprimeTexto(60, linha, QStringLiteral("     Valor"));
  r.ImprimeTexto(1, ++linha, traco);
  r.ImprimeTexto(1, ++linha, QString());
  for (int l = 1; l <= planilha_->UltimaLinha(); ++l) {
    r.ImprimeTexto(1, ++linha, planilha_->Texto(l, ColunaPlanilha::Nome));
    r.ImprimeTexto(28, linha, planilha_->Texto(l, ColunaPlanilha::Padrao));
    r.ImprimeTexto(35, linha, planilha_->Texto(l, ColunaPlanilha::ValorPadrao));
    r.ImprimeTexto(53, linha, planilha_->Texto(l, ColunaPlanilha::Definida));
    r.ImprimeTexto(60, linha, planilha_->Texto(l, ColunaPlanilha::Valor));
  }
  if (gbRatLuc->isVisibleTo(this)) ImprimirLinhasRateio(linha);
  r.finalizar(true);
}
