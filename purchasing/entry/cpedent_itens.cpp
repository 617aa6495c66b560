// The item buttons of the purchase form: the item dialog's answers handed
// to the item road (itens_compra.h), questions asked before each write.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include <memory>
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/editbarr.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/entry/formatos_compra.h"
#include "purchasing/entry/itens_compra.h"
#include "sales/documents/acompanhamento_item.h"
#include "sales/order/itementry/movinspro.h"

namespace {
const QString kAreaCompra = QStringLiteral("CadPedEnt");

QString CelulaDialogoCompra(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? i->text() : QString();
}

void MostrarFalhaItemCompra() {
  if (!UltimaMensagemErro.isEmpty()) ExibirMensagem(QStringLiteral("Erro desconhecido"), UltimaMensagemErro, 1, 1);
}
}  // namespace

// The header of a purchase being inserted is stored before its first item.
bool tcadPedEnt::GravarCabecalhoNovo() {
  if (p->State() != TDataSetState::dsInsert) return p->Active() && !p->IsEmpty();
  try {
    p->Post();
  } catch (const std::exception&) {
    return false;
  }
  return CodigoAtual() > 0;
}

void tcadPedEnt::PrepararDialogo(TmovInsPro& d, bool alterando) {
  d.lVal->setText(QStringLiteral("Vlr Compra:"));
  TmovInsPro::AtivarBanda(d.pNovValVen, VerificarPermissao(QStringLiteral("VisNovValVen"), kAreaCompra));
  TmovInsPro::AtivarBanda(d.pNumLot, VerificarPermissao(QStringLiteral("VisNumLot"), kAreaCompra));
  const bool comissao = alterando && VerificarPermissao(QStringLiteral("MudPorComIte"), QStringLiteral("CadPedSai"));
  d.ePorCom->setVisible(comissao);
  d.lPorCom->setVisible(comissao);
  const bool custo = alterando && VerificarPermissao(QStringLiteral("MudValCus"), QStringLiteral("CadPedSai"));
  d.eValCus->setVisible(custo);
  d.lValCus->setVisible(custo);
  if (alterando) d.vMudValUni = VerificarPermissao(QStringLiteral("MudValUni"), QStringLiteral("CadPedSai"));
  d.Alterando = alterando;
  d.eCodMer->Latencia = vLatLei;
  d.TipMov = kAreaCompra;
  d.ForQua = vForQua;
  d.ForVal = vForVal;
  d.PosicaoPadrao = true;
  d.vLef = vLefInsPro;
  d.vTop = vTopInsPro;
}

void tcadPedEnt::LerPaineis(TmovInsPro& d, PainelImpostoItemCompra& ipi, PainelImpostoItemCompra& icmSub) const {
  ipi = {d.pInsImpIpi->isEnabled(), ConverterMoeda(d.eBasCalIpi->text()), ConverterMoeda(d.ePorBasCalIpi->text()),
         ConverterMoeda(d.eAliIpi->text()), d.eCodSitTriIpi->text().trimmed().toInt()};
  icmSub = {d.pInsImpIcm->isEnabled(), ConverterMoeda(d.eBasCalIcm->text()), ConverterMoeda(d.ePorBasCalIcm->text()),
            ConverterMoeda(d.eAliIcm->text()), d.eCodSitTriIcmSubTri->text().trimmed().toInt()};
}

void tcadPedEnt::GuardarPosicaoDialogo(const TmovInsPro& d) {
  vLefInsPro = d.x();
  vTopInsPro = d.y();
  const QString secao = objectName() + QStringLiteral(".InsPro.") + Pg.gCodUsuario;
  GravarValorIni(QStringLiteral("\\ini\\telas.ini"), secao, QStringLiteral("LefInsPro"), QString::number(vLefInsPro));
  GravarValorIni(QStringLiteral("\\ini\\telas.ini"), secao, QStringLiteral("TopInsPro"), QString::number(vTopInsPro));
}

// With the production module: the open purchase requests of each product
// written may be marked bought (asked after the item's commit).
void tcadPedEnt::PerguntarRequisicoes(const QList<int>& itens) {
  if (!RegCli.Cadastro[EmpresaAtual].Producao) return;
  for (int item : itens) {
    const int codMer = qIte->Locate(QStringLiteral("cod"), item) ? qIte->FieldByName(QStringLiteral("codmer"))->AsInteger() : 0;
    const Decimal aberta = codMer > 0 ? RequisicoesCompraAbertas(codMer) : Decimal();
    if (aberta <= Decimal()) continue;
    if (ExibirMensagem(QStringLiteral("Baixar Requisição de Compra"),
                       QStringLiteral("Existem requisições de compra para esse produto, deseja baixar as requisições?|"
                                      "Quantidade solicitada: ") + FormatarNumeroCompra(QStringLiteral("%n"), aberta),
                       2, 2) == 1)
      BaixarRequisicoesCompra(codMer);
  }
}

void tcadPedEnt::InserirItens() {
  const int codAntes = CodigoAtual();
  if (codAntes > 0 && !ItemCompraPermitido(OperacaoItemCompra::Inserir, codAntes)) return;
  if (!GravarCabecalhoNovo()) return;
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogo(*d, false);
  // The last purchases of the product typed, beside the dialog.
  std::unique_ptr<AcompanhamentoItem> ultimas;
  if (VerificarPermissao(QStringLiteral("VisUltCom"), kAreaCompra))
    ultimas = std::make_unique<AcompanhamentoItem>(*d, AcompanhamentoItem::Tipo::Compras);
  int ultimo = 0;
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    if (d->ShowModal() != mrOk) break;
    EntradaItensCompra e;
    e.CodPed = CodigoAtual();
    for (int c = 0; c < d->sgQua->columnCount(); ++c)
      e.Variantes.append({CelulaDialogoCompra(d->sgQua, 0, c).trimmed().toInt(),
                          ConverterMoeda(CelulaDialogoCompra(d->sgQua, 2, c))});
    e.QuantidadeFornecedor = d->pQua->isEnabled() && !d->eQuaFor->text().trimmed().isEmpty();
    e.QuaFor = ConverterMoeda(d->eQuaFor->text());
    e.Val = d->eVal->text();
    e.CasasValor = CasasFormatoCompra(vForVal);
    e.NumLot = d->eNumLot->text();
    e.Des = d->mDesIte->toPlainText();
    e.NovoValVen = d->eNovValVen->text();
    e.NovaDesFor = d->eNovDesFor->text();
    d->eNovDesFor->clear();
    if (RegCli.Cadastro[EmpresaAtual].NotaFiscal) LerPaineis(*d, e.Ipi, e.IcmSub);
    InserirItensCompra(e);
    for (const QString& falha : e.Falhas) ExibirMensagem(QStringLiteral("Erro desconhecido"), falha, 1, 1);
    if (!e.Inseridos.isEmpty()) ultimo = e.Inseridos.last();
    p->Refresh();
    AbrirItens(ultimo);
    PerguntarRequisicoes(e.Inseridos);
  }
  ultimas.reset();
  GuardarPosicaoDialogo(*d);
  delete d.data();
  p->Refresh();
  codpedatu = -1;
  MostrarCabecalho();
  if (ultimo > 0) qIte->Locate(QStringLiteral("cod"), ultimo);
}

void tcadPedEnt::AlterarItem() {
  const int cod = CodigoAtual(), item = ItemAtual();
  if (cod == 0 || item == 0) return;
  if (!ItemCompraPermitido(OperacaoItemCompra::Alterar, cod, item)) return;
  gIte->setFocus();
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogo(*d, true);
  d->eQua->setText(qIte->FieldByName(QStringLiteral("qua"))->AsCurrency().TextoSimples().replace(u'.', u','));
  d->eCodMer->setText(qIte->FieldByName(QStringLiteral("codbar"))->AsString().trimmed());
  d->eCodPad->setText(qIte->FieldByName(QStringLiteral("codpad"))->AsString());
  d->eTam->setText(qIte->FieldByName(QStringLiteral("codtam"))->AsString());
  // The dialog derives the unit value from the current value less the
  // discounts: both carry the item's value.
  const QString valor = qIte->FieldByName(QStringLiteral("val"))->AsCurrency().TextoSimples().replace(u'.', u',');
  d->eValVenAtu->setText(valor);
  d->eValDes->clear();
  d->eVal->setText(valor);
  const bool ok = d->ShowModal() == mrOk;
  AlteracaoItemCompra a;
  if (ok) {
    a.CodPed = cod, a.CodItem = item;
    a.CodMer = d->MercadoriaAtual() ? d->MercadoriaAtual()->cod : qIte->FieldByName(QStringLiteral("codmer"))->AsInteger();
    a.Qua = d->eQua->text(), a.Val = d->eVal->text(), a.CasasValor = CasasFormatoCompra(vForVal);
    if (RegCli.Cadastro[EmpresaAtual].NotaFiscal) LerPaineis(*d, a.Ipi, a.IcmSub);
  }
  GuardarPosicaoDialogo(*d);
  delete d.data();
  if (!ok) return;
  // The question of the purchase order is asked before the item's write.
  a.VoltarParaOrigem = ConverterMoeda(a.Qua) < qIte->FieldByName(QStringLiteral("qua"))->AsCurrency() &&
                       ItemCompraVeioDeOrdem(item) &&
                       ExibirMensagem(QStringLiteral("Voltar item para pendente?"),
                                      QStringLiteral("Essa Compra veio de um(a) Ordem de Compra, deseja voltar esse item "
                                                     "para o(a) Ordem de Compra original?"),
                                      2, 2) == 1;
  if (!AlterarItemCompra(a)) MostrarFalhaItemCompra();
  p->Refresh();
  codpedatu = -1;
  MostrarCabecalho();
  qIte->Locate(QStringLiteral("cod"), item);
}

void tcadPedEnt::ExcluirItem() {
  const int cod = CodigoAtual(), item = ItemAtual();
  if (cod == 0) return;
  if (!ItemCompraPermitido(OperacaoItemCompra::ExcluirItem, cod, item)) return;
  if (item == 0) {
    ExibirMensagem(QStringLiteral("Não pode Excluir"), QStringLiteral("Não existem itens para serem excluídos"), 1, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Excluindo Item"), QStringLiteral("Deseja excluir o item selecionado?"), 2, 2) != 1)
    return;
  const bool voltar = ItemCompraVeioDeOrdem(item) &&
                      ExibirMensagem(QStringLiteral("Voltar item para pendente?"),
                                     QStringLiteral("Essa Compra veio de um(a) Ordem de Compra, deseja voltar esse item "
                                                    "para o(a) Ordem de Compra original?"),
                                     2, 2) == 1;
  if (!ExcluirItemCompra(cod, item, voltar)) MostrarFalhaItemCompra();
  p->Refresh();
  codpedatu = -1;
  MostrarCabecalho();
}

// The navigator's delete: the whole purchase at once.
void tcadPedEnt::ExcluirCompraAtual() {
  const int cod = CodigoAtual();
  if (cod == 0 || p->Editando()) return;
  if (!PermiteExcluir(QStringLiteral("CadPedEnt"), true)) return;
  if (!ItemCompraPermitido(OperacaoItemCompra::ExcluirCompra, cod)) return;
  if (ExibirMensagem(QStringLiteral("Excluindo..."), QStringLiteral("Confirma Exclusão?"), 2, 3) != 1) return;
  if (!ExcluirCompra(cod)) {
    MostrarFalhaItemCompra();
    return;
  }
  p->Refresh();
  codpedatu = -1;
  MostrarCabecalho();
}

// "Excluir todas": each requisition deleted through its own form (its rules
// apply), then the links that no longer lead anywhere cleared.
void tcadPedEnt::ExcluirRequisicoesMateriais() {
  const int cod = CodigoAtual();
  if (cod == 0) return;
  if (ExibirMensagem(QStringLiteral("Excluindo requisições de materiais"),
                     QStringLiteral("Deseja excluir todas as Requisições de Materiais vinculadas a essa compra?"), 2, 2) != 1)
    return;
  const bool vinculadas = ExecutarMeu(QStringLiteral("select 1 from itepeden where codped = $1 and coditereqmat > 0 limit 1"),
                                      {cod}).Linhas() > 0;
  if (!vinculadas) {
    ExibirMensagem(QStringLiteral("Não foi possível excluir"), QStringLiteral("Não existem requisições para serem excluídas."),
                   4, 1);
    return;
  }
  const QList<int> requisicoes = RequisicoesMateriaisCompra(cod);
  if (!requisicoes.isEmpty()) {
    std::unique_ptr<TForm> form(CriarFormulario(QStringLiteral("tcadReqMat")));
    TDataSet* tabela = form ? form->findChild<TDataSet*>(QStringLiteral("p")) : nullptr;
    for (int r : requisicoes) {
      if (!tabela || !tabela->Locate(QStringLiteral("cod"), r)) continue;
      // The requisition form deletes in its own transaction and then stops the
      // data set's delete silently (its refusals were told): go on with the next.
      try {
        tabela->Delete();
      } catch (const tMeuErro&) {
      }
    }
  }
  LimparRequisicoesSumidasCompra(cod);
  AbrirItens();
}
