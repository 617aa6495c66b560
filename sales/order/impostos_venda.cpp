#include "sales/order/impostos_venda.h"

#include <QCheckBox>
#include <QLineEdit>
#include <memory>

#include "business/bloqueio_parcelas.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/radiogroup.h"
#include "masterdata/taxes/movaltconimp.h"
#include "sales/order/venda_guarda.h"

namespace {
// The value a tax adds to the sale's `ValImp`: its own for "C", none else.
Decimal ParteNaVendaImpVen(int codImp, const Decimal& valor) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select ope from imposto where cod = $1"), {codImp});
  return r.Linhas() > 0 && TextoEm(r, 0, 0).trimmed() == QLatin1String("C") ? valor : Decimal();
}

void SomarNaVendaImpVen(int codVenda, const Decimal& valor) {
  if (valor == Decimal()) return;
  ExecutarMeu(QStringLiteral("update pedsai set valimp = coalesce(valimp, 0) + $2 where cod = $1"),
              {codVenda, QVariant::fromValue(valor)});
}

QString TextoImpVen(const Decimal& v) { return FormatoNDecimal(v).trimmed(); }

// The row the person confirmed in the dialog.
ValoresImpostoItem LidosDoDialogoImpVen(const TMovAltConImp& f) {
  ValoresImpostoItem v;
  v.CodImp = ConverterInteiro(f.eCodImp->EditCodigo()->text());
  v.BasCal = ConverterMoeda(f.eBasCal->text());
  v.PorBasCal = ConverterMoeda(f.ePorBasCal->text());
  v.Ali = ConverterMoeda(f.eAli->text());
  v.ValImp = ConverterMoeda(f.eValImp->text());
  v.CodSitTri = ConverterInteiro(f.eCodSitTri->EditCodigo()->text().remove(u' '));
  return v;
}

// The dialog in its collecting use, filled from the item.
std::unique_ptr<TMovAltConImp> DialogoImpVen(const ItemVendaImposto& item, const QString& ope) {
  GraConImp = 0;
  std::unique_ptr<TMovAltConImp> f(qobject_cast<TMovAltConImp*>(CriarFormulario(QStringLiteral("TMovAltConImp"))));
  if (!f) throw tMeuErro(QStringLiteral("Configuração de imposto indisponível"));
  f->Ope = ope;
  f->eValPro->setText(TextoImpVen(item.Total));
  f->vCodBar = item.Referencia;
  f->eUF->setText(item.Uf);
  f->rgTemImp->SetItemIndex(1);
  const ResultadoPg m = ExecutarMeu(QStringLiteral("select codclafis from mercador where cod = $1"), {item.CodMer});
  if (m.Linhas() > 0) f->eCodClaFis->setText(TextoEm(m, 0, 0).trimmed());
  f->eCodTipCliFat->setText(item.TipCliFat);
  return f;
}

bool ItemTemImpostoImpVen(int codItem, int codImp) {
  return ExecutarMeu(QStringLiteral("select 1 from imppedsa where coditepedsai = $1 and codimp = $2 limit 1"),
                     {codItem, codImp}).Linhas() > 0;
}

// One round of "I": false when the person stops.
bool InserirUmImpostoImpVen(const ItemVendaImposto& item) {
  auto f = DialogoImpVen(item, QStringLiteral("InsImpIte"));
  // The item's last charged IPI comes ticked in.
  const ResultadoPg ipi = ExecutarMeu(
      QStringLiteral("select valimp from imppedsa where coditepedsai = $1 and codimp = $2 and valimp > 0 "
                     "order by cod desc limit 1"),
      {item.CodItem, CodigoImpostoIPI});
  f->cbIpi->setChecked(ipi.Linhas() > 0);
  if (ipi.Linhas() > 0) f->eValIpi->setText(TextoImpVen(DecimalEm(ipi, 0, 0)));
  if (f->ShowModal() != mrOk) return false;
  ValoresImpostoItem v = LidosDoDialogoImpVen(*f);
  if (ItemTemImpostoImpVen(item.CodItem, v.CodImp))
    return ExibirMensagem(QStringLiteral("Atenção!"),
                          QStringLiteral("Já existe este imposto para o produto selecionado. Deseja inserir outro "
                                         "imposto para este produto?"),
                          2, 2) == 1;
  const Decimal mva = ConverterMoeda(f->ePorIva->text());
  if (mva != Decimal()) v.BasCal = v.BasCal * (Decimal(1) + mva / Decimal(100));
  if (!InserirImpostoItemVenda(item.CodVenda, item.CodItem, v)) return false;
  return ExibirMensagem(QStringLiteral("Atenção!"), QStringLiteral("Deseja inserir outro imposto para este produto?"),
                        2, 2) == 1;
}

// One change of the item's tax rows and the sale's ValImp: the sale locked
// first and its posted state taken again (posted at another workstation
// while the dialog or the question was open, it keeps its taxes), told
// after the rollback.  False when refused or when the row is gone.
template <typename Passo>
bool EmTransacaoImpostoVenda(int codVenda, const QString& cabecalho, Passo passo) {
  try {
    TransacaoGuarda t;
    BloquearVendaNaoBaixada(codVenda, cabecalho);
    if (!passo()) return false;
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  }
}
}  // namespace

bool InserirImpostoItemVenda(int codVenda, int codItem, const ValoresImpostoItem& v) {
  return EmTransacaoImpostoVenda(codVenda, QStringLiteral("Não pode inserir imposto."), [&] {
    ExecutarMeu(QStringLiteral("insert into imppedsa (coditepedsai, codimp, bascal, porbascal, ali, valimp, codsittri) "
                               "values ($1, $2, $3, $4, $5, $6, $7)"),
                {codItem, v.CodImp, QVariant::fromValue(v.BasCal), v.PorBasCal.TextoSimples(),
                 QVariant::fromValue(v.Ali), QVariant::fromValue(v.ValImp), v.CodSitTri});
    SomarNaVendaImpVen(codVenda, ParteNaVendaImpVen(v.CodImp, v.ValImp));
    return true;
  });
}

bool AlterarImpostoItemVenda(int codVenda, int codLinha, const ValoresImpostoItem& v) {
  return EmTransacaoImpostoVenda(codVenda, QStringLiteral("Não pode alterar imposto."), [&] {
    const ResultadoPg antes = ExecutarMeu(
        QStringLiteral("select codimp, coalesce(valimp, 0) from imppedsa where cod = $1 for update"), {codLinha});
    if (antes.Linhas() == 0) return false;
    const int codImp = InteiroEm(antes, 0, 0);
    ExecutarMeu(QStringLiteral("update imppedsa set ali = $2, codsittri = $3, bascal = $4, porbascal = $5, valimp = $6 "
                               "where cod = $1"),
                {codLinha, QVariant::fromValue(v.Ali), v.CodSitTri, QVariant::fromValue(v.BasCal),
                 v.PorBasCal.TextoSimples(), QVariant::fromValue(v.ValImp)});
    SomarNaVendaImpVen(codVenda, ParteNaVendaImpVen(codImp, v.ValImp - DecimalEm(antes, 0, 1)));
    return true;
  });
}

bool ExcluirImpostoItemVenda(int codVenda, int codLinha) {
  return EmTransacaoImpostoVenda(codVenda, QStringLiteral("Não pode excluir imposto."), [&] {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("delete from imppedsa where cod = $1 returning codimp, coalesce(valimp, 0)"), {codLinha});
    if (r.Linhas() == 0) return false;
    SomarNaVendaImpVen(codVenda, -ParteNaVendaImpVen(InteiroEm(r, 0, 0), DecimalEm(r, 0, 1)));
    return true;
  });
}

void InserirImpostosItemVendaDialogo(const ItemVendaImposto& item) {
  if (!VendaAceitaAlteracao(item.CodVenda, QStringLiteral("Não pode inserir imposto."))) return;
  while (InserirUmImpostoImpVen(item)) {
  }
}

void AlterarImpostoItemVendaDialogo(const ItemVendaImposto& item, int codLinha) {
  if (!VendaAceitaAlteracao(item.CodVenda, QStringLiteral("Não pode alterar imposto."))) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codimp, ali, valimp, codsittri, bascal from imppedsa where cod = $1"), {codLinha});
  if (r.Linhas() == 0) return;
  auto f = DialogoImpVen(item, QString());
  f->eCodImp->EditCodigo()->setText(TextoEm(r, 0, 0));
  f->eAli->setText(TextoImpVen(DecimalEm(r, 0, 1)));
  f->eCodSitTri->EditCodigo()->setText(QStringLiteral("%1").arg(InteiroEm(r, 0, 3), 2, 10, QLatin1Char('0')));
  const Decimal base = DecimalEm(r, 0, 4);
  f->ePorBasCal->setText(TextoImpVen(item.Total == Decimal() ? Decimal() : base * Decimal(100) / item.Total));
  f->eBasCal->setText(TextoImpVen(base));
  f->eValImp->setText(TextoImpVen(DecimalEm(r, 0, 2)));
  f->eCodImp->setEnabled(false);
  f->eCfo->setEnabled(false);
  f->rgTemImp->setEnabled(false);
  if (f->ShowModal() != mrOk) return;
  AlterarImpostoItemVenda(item.CodVenda, codLinha, LidosDoDialogoImpVen(*f));
}

void ExcluirImpostoItemVendaDialogo(int codVenda, int codLinha) {
  if (!VendaAceitaAlteracao(codVenda, QStringLiteral("Não pode excluir imposto."))) return;
  if (ExibirMensagem(QStringLiteral("Excluindo Imposto"), QStringLiteral("Confirma exclusão do Imposto"), 2, 2) != 1)
    return;
  ExcluirImpostoItemVenda(codVenda, codLinha);
}
