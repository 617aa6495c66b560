// The tax panel of the purchase form ("I", "A", "E") and the IPI panel
// "Alterando Imposto do Item": the dialogs collect, impostos_compra.h
// writes.  With the invoicing module off they do nothing.
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/dialogos.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/radiogroup.h"
#include "masterdata/taxes/movaltconimp.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/entry/impostos_compra.h"
#include "purchasing/entry/painel_ipi_compra.h"

namespace {
bool ModuloNotaFiscalCompra() { return RegCli.Cadastro[EmpresaAtual].NotaFiscal; }

QString TextoImpostoCompra(const Decimal& v) { return v.Formatar(2, false); }

void MostrarFalhaImpostoCompra() {
  if (!UltimaMensagemErro.isEmpty()) ExibirMensagem(QStringLiteral("Erro ao Alterar Imposto"), UltimaMensagemErro, 1, 1);
}

ValoresImpostoCompra LidosDoDialogoCompra(const TMovAltConImp& f) {
  ValoresImpostoCompra v;
  v.CodImp = ConverterInteiro(f.eCodImp->EditCodigo()->text());
  v.BasCal = ConverterMoeda(f.eBasCal->text());
  v.PorBasCal = ConverterMoeda(f.ePorBasCal->text());
  v.Ali = ConverterMoeda(f.eAli->text());
  v.ValImp = ConverterMoeda(f.eValImp->text());
  v.CodSitTri = ConverterInteiro(f.eCodSitTri->EditCodigo()->text().remove(u' '));
  return v;
}
struct ItemImpostoCompra {
  int CodPed = 0, CodItem = 0, CodMer = 0;
  QString Referencia, Nome;
  Decimal Total;
};

std::unique_ptr<TMovAltConImp> DialogoImpostoCompra(const ItemImpostoCompra& item, const QString& ope) {
  GraConImp = 0;
  std::unique_ptr<TMovAltConImp> f(qobject_cast<TMovAltConImp*>(CriarFormulario(QStringLiteral("TMovAltConImp"))));
  if (!f) return f;
  f->Ope = ope;
  f->eValPro->setText(TextoImpostoCompra(item.Total));
  f->vCodBar = item.Referencia;
  f->rgTemImp->SetItemIndex(1);
  const ResultadoPg m = ExecutarMeu(QStringLiteral("select coalesce(codclafis, '') from mercador where cod = $1"), {item.CodMer});
  if (m.Linhas() > 0) f->eCodClaFis->setText(TextoEm(m, 0, 0).trimmed());
  return f;
}

// One round of "I": true when the person asks for another.
bool InserirUmImpostoCompra(const ItemImpostoCompra& item) {
  auto f = DialogoImpostoCompra(item, QStringLiteral("InsImpIte"));
  if (!f) return false;
  const ResultadoPg ipi = ExecutarMeu(QStringLiteral("select coalesce(valimp, 0) from imppeden where coditepedent = $1 "
                                                     "and codimp = $2 order by cod desc limit 1"),
                                      {item.CodItem, CodigoImpostoIPI});
  const bool temIpi = ipi.Linhas() > 0 && DecimalEm(ipi, 0, 0) > Decimal();
  f->cbIpi->setChecked(temIpi);
  f->eValIpi->setText(temIpi ? TextoImpostoCompra(DecimalEm(ipi, 0, 0)) : QString());
  if (f->ShowModal() != mrOk) return false;
  ValoresImpostoCompra v = LidosDoDialogoCompra(*f);
  const Decimal mva = ConverterMoeda(f->ePorIva->text());
  f.reset();
  const bool repetido = ExecutarMeu(QStringLiteral("select 1 from imppeden where coditepedent = $1 and codimp = $2 limit 1"),
                                    {item.CodItem, v.CodImp}).Linhas() > 0;
  if (repetido)
    return ExibirMensagem(QStringLiteral("Atenção!"),
                          QStringLiteral("Já existe este imposto para o produto selecionado. Deseja inserir outro "
                                         "imposto para este produto?"),
                          2, 2) == 1;
  if (mva != Decimal()) v.BasCal = v.BasCal * (Decimal(1) + mva / Decimal(100));
  if (!InserirImpostoItemCompra(item.CodPed, item.CodItem, v)) {
    MostrarFalhaImpostoCompra();
    return false;
  }
  return ExibirMensagem(QStringLiteral("Atenção!"), QStringLiteral("Deseja inserir outro imposto para este produto?"), 2, 2) == 1;
}

ItemImpostoCompra ItemAtualImposto(const tcadPedEnt& f) {
  ItemImpostoCompra i;
  i.CodPed = f.p->FieldByName(QStringLiteral("cod"))->AsInteger();
  i.CodItem = f.qIte->FieldByName(QStringLiteral("cod"))->AsInteger();
  i.CodMer = f.qIte->FieldByName(QStringLiteral("codmer"))->AsInteger();
  i.Referencia = f.qIte->FieldByName(QStringLiteral("codbar"))->AsString().trimmed();
  i.Nome = f.qIte->FieldByName(QStringLiteral("mer"))->AsString().trimmed();
  i.Total = f.qIte->FieldByName(QStringLiteral("ValTot"))->AsCurrency();
  return i;
}
}  // namespace

void tcadPedEnt::InserirImposto() {
  if (!ModuloNotaFiscalCompra() || !qIte->Active() || qIte->IsEmpty()) return;
  const ItemImpostoCompra item = ItemAtualImposto(*this);
  while (CompraAbertaParaImpostos(item.CodPed, QStringLiteral("Não pode inserir imposto.")) && InserirUmImpostoCompra(item)) {
  }
  p->Refresh();
  RefazerTotalCabecalho();
  AbrirDetalhes();
  AtualizarTotaisImpostos();
}

void tcadPedEnt::AlterarImposto() {
  if (!ModuloNotaFiscalCompra() || !tImpPedEnt->Active() || tImpPedEnt->IsEmpty()) return;
  const ItemImpostoCompra item = ItemAtualImposto(*this);
  if (!CompraAbertaParaImpostos(item.CodPed, QStringLiteral("Não pode alterar imposto."))) return;
  const int linha = tImpPedEnt->FieldByName(QStringLiteral("cod"))->AsInteger();
  auto f = DialogoImpostoCompra(item, QString());
  if (!f) return;
  const Decimal base = tImpPedEnt->FieldByName(QStringLiteral("bascal"))->AsCurrency();
  f->eCodImp->EditCodigo()->setText(tImpPedEnt->FieldByName(QStringLiteral("codimp"))->AsString());
  f->eAli->setText(TextoImpostoCompra(tImpPedEnt->FieldByName(QStringLiteral("ali"))->AsCurrency()));
  f->eCodSitTri->EditCodigo()->setText(
      QStringLiteral("%1").arg(tImpPedEnt->FieldByName(QStringLiteral("codsittri"))->AsInteger(), 2, 10, QLatin1Char('0')));
  // An item without value shows no percentage of base.
  f->ePorBasCal->setText(TextoImpostoCompra(item.Total == Decimal() ? Decimal() : base * Decimal(100) / item.Total));
  f->eBasCal->setText(TextoImpostoCompra(base));
  f->eValImp->setText(TextoImpostoCompra(tImpPedEnt->FieldByName(QStringLiteral("valimp"))->AsCurrency()));
  f->eCodImp->setEnabled(false);
  if (f->ShowModal() != mrOk) return;
  const ValoresImpostoCompra v = LidosDoDialogoCompra(*f);
  f.reset();
  if (!AlterarImpostoItemCompra(item.CodPed, linha, v)) MostrarFalhaImpostoCompra();
  p->Refresh();
  RefazerTotalCabecalho();
  AbrirDetalhes();
  AtualizarTotaisImpostos();
}

void tcadPedEnt::ExcluirImposto() {
  if (!ModuloNotaFiscalCompra() || !tImpPedEnt->Active() || tImpPedEnt->IsEmpty()) return;
  const int codPed = CodigoAtual();
  if (!CompraAbertaParaImpostos(codPed, QStringLiteral("Não pode excluir imposto."))) return;
  if (ExibirMensagem(QStringLiteral("Excluindo Imposto"), QStringLiteral("Confirma exclusão do Imposto"), 2, 2) != 1) return;
  if (!ExcluirImpostoItemCompra(codPed, tImpPedEnt->FieldByName(QStringLiteral("cod"))->AsInteger()))
    MostrarFalhaImpostoCompra();
  p->Refresh();
  RefazerTotalCabecalho();
  AbrirDetalhes();
  AtualizarTotaisImpostos();
}

// "Alterar Imposto": the IPI of the current item from its small panel.
void tcadPedEnt::AlterarIpi() {
  if (!ModuloNotaFiscalCompra() || !qIte->Active() || qIte->IsEmpty()) return;
  if (!qIte->FindField(QStringLiteral("ItemBaseCalculoIPI")) &&
      ExecutarMeu(QStringLiteral("select 1 from imposto where trim(imp) = 'IPI' and exiped = 1")).Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Não pode Alterar"), QStringLiteral("Não existem impostos cadastros no sistema"), 1, 1);
    return;
  }
  const ItemImpostoCompra item = ItemAtualImposto(*this);
  if (!CompraAbertaParaImpostos(item.CodPed, QStringLiteral("Não pode Alterar"), QStringLiteral("Pedido Baixado"))) return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(bascal, 0), coalesce(ali, 0), coalesce(valimp, 0) "
                                                   "from imppeden where coditepedent = $1 and codimp = $2 limit 1"),
                                    {item.CodItem, CodigoImpostoIPI});
  if (r.Linhas() == 0 && ExecutarMeu(QStringLiteral("select 1 from imposto where trim(imp) = 'IPI'")).Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro ao Alterar Imposto"), QStringLiteral("IPI não Encontrado no cadastro de Impostos"), 1, 1);
    return;
  }
  PainelIpiCompra painel(this);
  painel.Preencher(item.Referencia + u' ' + item.Nome, r.Linhas() > 0 ? DecimalEm(r, 0, 0) : item.Total,
                   r.Linhas() > 0 ? DecimalEm(r, 0, 1) : Decimal());
  if (DialogosAtuais().ExecutarModal(painel) != QDialog::Accepted) return;
  if (!AlterarIpiItemCompra(item.CodPed, item.CodItem, painel.Base(), painel.PorcentagemBase(), painel.Aliquota()))
    MostrarFalhaImpostoCompra();
  p->Refresh();
  RefazerTotalCabecalho();
  AbrirDetalhes();
  AtualizarTotaisImpostos();
}
