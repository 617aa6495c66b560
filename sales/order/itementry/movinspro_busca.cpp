// The product look-up of the item dialog: reader rules, the reference, the
// extra barcodes, the EAN and the scale labels.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTableWidget>

#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/editbarr.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/opcoes_itementry.h"
#include "sales/order/itementry/precos_item.h"

namespace {
void DefinirSemEventoBusca(QLineEdit* e, const QString& texto) {
  const QSignalBlocker bloqueio(e);
  e->setText(texto);
}

bool InteiroDeSeisOuSete(const QString& codigo) {
  if (codigo.size() != 6 && codigo.size() != 7) return false;
  bool ok = false;
  codigo.toInt(&ok);
  return ok;
}
}  // namespace

std::optional<VarianteItem> TmovInsPro::BuscarPeloLeitor(const QString& lido) {
  if (InteiroDeSeisOuSete(lido))
    if (auto v = VariantePorCodigo(lido.toInt())) return v;
  const QString codigo = CodigoLidoCompleto(lido);
  if (auto v = VariantePorCodigoBarrasExtra(codigo)) return v;
  return VariantePorEan(codigo);
}

std::optional<VarianteItem> TmovInsPro::BuscarComoReferencia(const QString& codigo) {
  variantesDaBusca_ = LerVariantesComPrimeira(codigo);
  if (variantesDaBusca_->primeira >= 0) return variantesDaBusca_->todas[variantesDaBusca_->primeira];
  variantesDaBusca_.reset();
  if (auto v = VariantePorCodigoBarrasExtra(codigo)) return v;
  return VariantePorEan(codigo);
}

void TmovInsPro::BuscarProduto() {
  if (ocupado_) return;
  ocupado_ = true;
  emBusca_ = true;
  merPosicionado_ = 0;
  const QScopeGuard fimDaBusca([this] {
    emBusca_ = false;
    variantesDaBusca_.reset();
  });
  bAdi->setEnabled(false);
  eMer->clear();
  eUni->clear();
  const QString codigo = eCodMer->text().trimmed();
  referenciaBuscada_ = eCodMer->text();
  if (codigo.isEmpty()) {
    ocupado_ = false;
    return;
  }
  merAtual_.reset();
  sgQua->setCurrentCell(2, 0);
  leitor_ = eCodMer->Leitor();
  std::optional<VarianteItem> v;
  bool exata = false;
  if (leitor_) {
    v = BuscarPeloLeitor(codigo);
    exata = v.has_value();
    if (exata) {
      DefinirSemEventoBusca(eCodPad, v->codpad);
      DefinirSemEventoBusca(eTam, v->codtam);
    }
  }
  if (!v) v = BuscarComoReferencia(codigo);
  if (!v) {
    const bool etiqueta = EtiquetaBalanca(codigo) && TratarEtiquetaBalanca(codigo);
    ocupado_ = false;
    if (etiqueta && merAtual_ && !cbAlt->isChecked()) Confirmar();
    return;
  }
  DefinirSemEventoBusca(eCodMer, v->codbar);
  referenciaBuscada_ = eCodMer->text();
  merAtual_ = v;
  PosicionarMercadoria(v->cod);
  RefazerGrade(true);
  if (leitor_) {
    const QString tamanho = exata ? v->codtam : QString();
    for (int c = 0; c < sgQua->columnCount(); ++c) {
      const QTableWidgetItem* t = sgQua->item(1, c);
      const bool dele = t && t->text() == tamanho;
      sgQua->item(2, c)->setText(dele ? QStringLiteral("1") : QString());
    }
  }
  MostrarProduto(*v);
  ocupado_ = false;
  if (merAtual_ && !cbAlt->isChecked() && leitor_) Confirmar();
}

bool TmovInsPro::TratarEtiquetaBalanca(const QString& codigo) {
  std::optional<VarianteItem> v;
  std::optional<Decimal> quantidade;
  if (UsaEtiquetaPeso()) {
    const EtiquetaPeso etiqueta = LerEtiquetaPeso(codigo);
    v = VariantePorCodigo(etiqueta.codigo);
    if (v) quantidade = QuantidadeEtiquetaPeso(etiqueta.quantidade, v->uni);
  } else {
    v = PrimeiraDaReferencia(LerEtiquetaPreco(codigo).referencia);
  }
  if (!v) return false;
  DefinirSemEventoBusca(eCodMer, v->codbar);
  referenciaBuscada_ = eCodMer->text();
  merAtual_ = v;
  vLocalizar = true;
  RefazerGrade(true);
  MostrarProduto(*v);
  if (!quantidade) {
    // A unit value of 0 cannot divide the label's total: the user prices it.
    quantidade = QuantidadeEtiquetaPreco(LerEtiquetaPreco(codigo).total, ConverterMoeda(eVal->text()));
    if (!quantidade) {
      eQua->clear();
      merAtual_.reset();
      return true;
    }
  }
  eQua->setText(FormatarValorItem(QStringLiteral("%.3f"), *quantidade));
  return true;
}

void TmovInsPro::MostrarProduto(const VarianteItem& v) {
  eUni->setText(v.uni);
  eMer->setText(v.mer);
  if (RegCli.Cadastro[EmpresaAtual].MovInsProDadPro) {
    eRefFor->setText(v.desfor);
    eMar->setText(v.codmar ? NomeDaMarca(v.codmar) : QString());
  }
}
