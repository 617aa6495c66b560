// The confirmation of the item dialog ("Adicionar"): the checks in their
// order, each failure told and focused, the item discount's release.
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "business/liberacao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/editbarr.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/precos_item.h"

namespace {
bool DireitoConfirmar(const QString& chave) {
  return DireitoDoUsuario(Pg.gCodUsuario, chave) == DireitoUsuario::Concedido;
}

bool NumeroValidoConfirmar(const QString& texto) {
  return Decimal::Ler(texto.trimmed().remove(QLatin1Char(' '))).has_value();
}

// A field of the main data set of an open form of that class; empty when
// none is open.
QString CampoDoFormularioAberto(const char* classe, const char* campo) {
  for (QWidget* w : QApplication::allWidgets()) {
    if (!w->inherits(classe)) continue;   // the newer sales form is one too
    const auto* p = w->findChild<TDataSet*>(QStringLiteral("p"));
    if (p && p->Active()) return p->FieldByName(QLatin1String(campo))->AsString();
  }
  return {};
}

// Leading and trailing line breaks of the item's text go.
QString SemQuebrasNasPontas(QString t) {
  while (t.startsWith(QLatin1String("\r\n")) || t.startsWith(QLatin1Char('\n')))
    t.remove(0, t.startsWith(QLatin1String("\r\n")) ? 2 : 1);
  while (t.endsWith(QLatin1String("\r\n")) || t.endsWith(QLatin1Char('\n'))) t.chop(t.endsWith(QLatin1String("\r\n")) ? 2 : 1);
  return t;
}
}  // namespace

bool TmovInsPro::Confirmar() {
  bool falhou = false;
  const auto falha = [&falhou](const QString& titulo, const QString& texto, QWidget* foco) {
    ExibirMensagem(titulo, texto, 1, 1);
    if (foco) foco->setFocus();
    falhou = true;
  };
  QuantidadeMostradaNaGrade();
  const QTableWidgetItem* codigo = sgQua->item(0, 0);
  const bool semProduto = !codigo || codigo->text().trimmed().isEmpty();
  if (semProduto)
    falha(QStringLiteral("Produto não encontrado"), QStringLiteral("Favor verificar referência, tamanho e cor"), eCodMer);
  if (!eValCus->text().trimmed().isEmpty() && !NumeroValidoConfirmar(eValCus->text()))
    falha(QStringLiteral("Valor Incorreto"), QStringLiteral("Favor Redigitar Valor de Custo"), eValCus);
  if (!ePorCom->text().trimmed().isEmpty() && !NumeroValidoConfirmar(ePorCom->text()))
    falha(QStringLiteral("Valor Incorreto"), QStringLiteral("Favor Redigitar Porcentagem de Comissão"), ePorCom);
  const Decimal unitario = ConverterMoeda(eVal->text());
  if (!eValVenAtu->isHidden() && !pValVen->isHidden()) {
    if (unitario < Decimal())
      falha(QStringLiteral("Valor não Aceito"), QStringLiteral("Favor Redigitar Valor Unitário"), eVal);
    if (TipMov == QLatin1String("CadPedSai") && DireitoConfirmar(QStringLiteral("CadPedSai.MudValUniCim")) &&
        unitario - ValVen < -Decimal::DeBruto(10))
      falha(QStringLiteral("Valor Incorreto"), QStringLiteral("Valor Unitário menor que o preço de tabela"), eVal);
  }
  if (!pQuaTam->isEnabled() && !QuantidadeItemAceita(eQua->text()))
    falha(QStringLiteral("Valor Incorreto"), QStringLiteral("Favor Redigitar a Quantidade"), eQua);
  // A size grid without any quantity would add nothing: said here, where
  // the quantities can still be typed.
  if (pQuaTam->isEnabled() && !semProduto && !GradeTemQuantidade())
    falha(QStringLiteral("Valor Incorreto"), QStringLiteral("Favor Redigitar a Quantidade"), sgQua);
  const Decimal desconto = ConverterMoeda(eValTotDes->text());
  if (TipMov == QLatin1String("CadPedSai") && desconto > Decimal::DeBruto(10)) {
    const Decimal percentual = PercentualDescontoItem(desconto, ConverterMoeda(eValVenAtu->text()));
    const Decimal limite = ConverterMoeda(LerTabelaConfig(QStringLiteral("LimDesItePedSai"), QStringLiteral("100")));
    if (percentual > limite && !DireitoConfirmar(QStringLiteral("CadPedSai.DesIteForFai")) &&
        !LiberarDescontoItem(percentual))
      falhou = true;
  }
  mDesIte->setPlainText(SemQuebrasNasPontas(mDesIte->toPlainText()));
  if (falhou) return false;
  FecharComResultado(*this, mrOk);
  return true;
}

void TmovInsPro::QuantidadeMostradaNaGrade() {
  if (pQuaTam->isEnabled()) return;
  const QString quantidade = eQua->text().trimmed();
  for (int c = 0; c < sgQua->columnCount(); ++c) {
    QTableWidgetItem* codigo = sgQua->item(0, c);
    QTableWidgetItem* qua = sgQua->item(2, c);
    if (codigo && qua && !codigo->text().trimmed().isEmpty()) qua->setText(quantidade);
  }
}

bool TmovInsPro::GradeTemQuantidade() const {
  for (int c = 0; c < sgQua->columnCount(); ++c) {
    const QTableWidgetItem* codigo = sgQua->item(0, c);
    const QTableWidgetItem* qua = sgQua->item(2, c);
    if (codigo && qua && !codigo->text().trimmed().isEmpty() && ConverterMoeda(qua->text()) > Decimal()) return true;
  }
  return false;
}

bool TmovInsPro::LiberarDescontoItem(const Decimal& percentual) {
  QStringList linhas;
  QString cliente = CampoDoFormularioAberto("tcadPedSai", "fan");
  QString vendedor = CampoDoFormularioAberto("tcadPedSai", "ven");
  if (cliente.isEmpty()) {
    cliente = CampoDoFormularioAberto("tcadOrc", "cli");
    vendedor = CampoDoFormularioAberto("tcadOrc", "ven");
  }
  if (!cliente.isEmpty()) {
    linhas << QStringLiteral("Cliente..: ") + cliente;
    linhas << QStringLiteral("Vendedor.: ") + vendedor;
  }
  linhas << QStringLiteral("Produto..: ") + eCodMer->text() + QLatin1Char(' ') + eMer->text();
  linhas << QStringLiteral("% Desc...: ") + FormatarValorItem(QStringLiteral("%n"), percentual);
  // An unregistered release dialog releases nothing: the check fails.
  return LiberarOperacao(QStringLiteral("CadPedSai"), QStringLiteral("DesIteForFai"),
                         QStringLiteral("Desconto Item Fora da Faixa"), linhas, nullptr, percentual.ParaDouble());
}
