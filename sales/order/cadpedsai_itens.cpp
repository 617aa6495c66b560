// The sales order form: adding, altering and deleting items through the
// item dialog and the item road.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <optional>
#include <tuple>
#include <utility>

#include "business/impostos_item.h"
#include "business/limites.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/filtro.h"
#include "sales/documents/acompanhamento_item.h"
#include "sales/documents/visultcom.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/guardas_venda.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itens_venda.h"

namespace {
// A product of a section of kind 9 is a service.
bool ItemDeServicoVenda(int codItem) {
  return ExecutarMeu(QStringLiteral("select 1 from itepedsa i join mercador m on m.cod = i.codmer "
                                    "join secmer s on s.cod = m.codsecmer where i.cod = $1 and s.tip = 9"),
                     {codItem})
             .Linhas() > 0;
}

QString TextoGradeItensVenda(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? i->text() : QString();
}

QString SemMilharItensVenda(const QString& texto) {
  QString t = texto.trimmed();
  const QString milhar = SeparadorMilharAtual();
  if (!milhar.isEmpty()) t.remove(milhar);
  return t;
}

QString SecaoDialogoItensVenda(const TForm& f) {
  return f.objectName() + QStringLiteral(".InsPro.") + Pg.gCodUsuario;
}

// The dialog's remembered position: 0 when missing or outside 0 to 500.
int PosicaoDialogoItensVenda(const TForm& f, const char* chave) {
  const int v = LerValorIni(QStringLiteral("\\ini\\telas.ini"), SecaoDialogoItensVenda(f), QLatin1String(chave),
                            QStringLiteral("0"))
                    .toInt();
  return v < 0 || v > 500 ? 0 : v;
}

// The state of the customer's city and the customer's billing type (when
// the customer table has one): the item taxes follow them.
std::pair<QString, QString> DadosFiscaisClienteVenda(int codCli) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select trim(coalesce(c.uf, '')), "
                                                   "trim(coalesce(to_jsonb(cl) ->> 'codtipclifat', '')) "
                                                   "from cliente cl left join cidade c on c.cod = cl.codcid "
                                                   "where cl.cod = $1"),
                                    {codCli});
  if (r.Linhas() == 0) return {};
  return {TextoEm(r, 0, 0), TextoEm(r, 0, 1)};
}

// Asked before the item's transaction starts.
bool PerguntarVoltarOrigemVenda() {
  return ExibirMensagem(QStringLiteral("Voltar item para pendente?"),
                        QStringLiteral("Essa Venda veio de um(a) Pedido, deseja voltar esse item para o(a) Pedido "
                                       "original?"),
                        2, 2) == 1;
}
}  // namespace

QString tcadPedSai::CodigoItemSelecionado() const {
  const int linha = sgIte->currentRow();
  if (linha < 0 || linha >= sgIte->rowCount()) return {};
  return TextoGradeItensVenda(sgIte, linha, 0);
}

void tcadPedSai::SelecionarItem(int codItem) {
  const int linha = LinhaDoItem(codItem);
  if (linha >= 0) sgIte->setCurrentCell(linha, 4);
}

void tcadPedSai::PrepararDialogoItem(TmovInsPro& d) {
  const QString area = Variante().Area;
  d.Filtro->SetFiltro(Filtro ? Filtro->Filtro() : QStringList());
  d.NumTab = NumTab;
  d.PorRea = PorRea;
  d.vMudValUni = VerificarPermissao(QStringLiteral("MudValUni"), area);
  const bool comissao = VerificarPermissao(QStringLiteral("MudPorComIte"), area);
  d.ePorCom->setVisible(comissao);
  d.lPorCom->setVisible(comissao);
  const bool custo = VerificarPermissao(QStringLiteral("MudValCus"), area);
  d.eValCus->setVisible(custo);
  d.lValCus->setVisible(custo);
  d.pNumLot->setVisible(VerificarPermissao(QStringLiteral("VisNumLot"), area));
  d.vLef = PosicaoDialogoItensVenda(*this, "LefInsPro");
  d.vTop = PosicaoDialogoItensVenda(*this, "TopInsPro");
  d.TipMov = QStringLiteral("CadPedSai");
  d.ForQua = vForQua;
  d.ForVal = vForValUniVen;
  d.ForCus = vForValUniCus;
  d.CodPedSai = CodPedAtu;
  d.StrTecInsPro = StrTecInsPro;
}

// The dialog's size grid: the codes and quantities to add (TAB-separated),
// after the repeated-product question and the stock check; false when the
// turn adds nothing: Recusadas after a refusal already told, Falhou when
// "Erro ao inserir item" must tell UltimaMensagemErro.
tcadPedSai::ColunasDialogo tcadPedSai::SomarItensDialogo(TmovInsPro& d, QString& codigos, QString& quantidades,
                                                         Decimal& total) {
  // Goods of the factory never came from this shop's stock.
  const bool conferirEstoque =
      !VerificarPermissao(QStringLiteral("VenEstNeg"), Variante().Area) && !VendaDeProdutosDaFabrica();
  bool recusado = false;
  for (int c = 0; c < d.sgQua->columnCount(); ++c) {
    const QString codigo = TextoGradeItensVenda(d.sgQua, 0, c).trimmed();
    const Decimal qua = ConverterMoeda(TextoGradeItensVenda(d.sgQua, 2, c));
    if (codigo.isEmpty() || qua <= Decimal()) continue;
    if (vAviMerRep && !ConfirmarProdutoRepetido(d, codigo)) continue;
    if (conferirEstoque && !EstoqueBastaItem(codigo, qua)) {
      // The older form stops at the first short product; the newer one
      // tells every short product of the turn.
      if (!Variante().TurnoRecusadoAvisado) return ColunasDialogo::Recusadas;
      recusado = true;
      continue;
    }
    codigos += codigo + u'\t';
    quantidades += qua.TextoSimples().replace(u'.', SeparadorDecimalAtual()) + u'\t';
    total += qua;
    if (!TamanhosProntos(d)) return ColunasDialogo::Falhou;
  }
  return recusado ? ColunasDialogo::Falhou : ColunasDialogo::Somadas;
}

// "Produto já existe na Venda": only the first row of the same product asks.
bool tcadPedSai::ConfirmarProdutoRepetido(TmovInsPro& d, const QString& codigo) {
  for (int l = 0; l < sgIte->rowCount(); ++l)
    if (TextoGradeItensVenda(sgIte, l, 2) == codigo)
      return ExibirMensagem(QStringLiteral("Produto já existe na Venda"),
                            QStringLiteral("Deseja inserir o produto novamente?|Produto: ") + d.eMer->text() +
                                QStringLiteral("|Qtde já lançada: ") + TextoGradeItensVenda(sgIte, l, 6) +
                                QStringLiteral("|Vlr já lançado: ") + TextoGradeItensVenda(sgIte, l, 7),
                            2, 2) == 1;
  return true;
}

// The estimated stock at the current location covers the quantity (a
// product without a stock row passes).
bool tcadPedSai::EstoqueBastaItem(const QString& codigo, const Decimal& quantidade) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select estest from iteest where codest = $1 and codmer = $2"),
                                    {CodEstoqueAtual, codigo.toInt()});
  if (r.Linhas() == 0 || quantidade <= DecimalEm(r, 0, 0)) return true;
  const QString estoque = FormatoNDecimal(DecimalEm(r, 0, 0));
  const QString texto =
      QStringLiteral("O estoque atual desse produto é: ") + estoque + QStringLiteral(", não é possível fazer a venda");
  ExibirMensagem(QStringLiteral("Estoque Insuficiente"), texto, 1, 1);
  UltimaMensagemErro = texto;
  return false;
}

// A dialog that shows several sizes while the company does not use them:
// the company's size switch goes on (and is kept), and the item is to be
// entered again.
bool tcadPedSai::TamanhosProntos(TmovInsPro& d) {
  if (d.pQuaTam->isEnabled() || d.pTam->isEnabled() || d.sgQua->columnCount() <= 1) return true;
  RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = true;
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                 QStringLiteral("CadMer_Tamanho"), QStringLiteral("1"));
  UltimaMensagemErro = QStringLiteral(
      "Sua empresa usa tamanhos nos produtos e o sistema não estava pronto para isso, essa alteração já foi feita, "
      "favor lançar o item novamente.");
  return false;
}

void tcadPedSai::BitBtn1Click() {
  // A new sale has no header yet: the first confirmed item posts it.
  const bool nova = NovaVendaPendente();
  if (!p->Active() || (!nova && p->IsEmpty()) || !PermiteAlterar(Variante().ChaveAlterar, false)) return;
  PageControl1->setCurrentWidget(tsPro);
  sgIte->setFocus();
  if (!nova && !Guardar(OperacaoVenda::InserirItens, false)) return;
  if (nova) vCodCli = eCodCli_n1->text().trimmed().toInt();
  // The price table: asked for an existing sale (a new one was asked when
  // its window opened); cancelling it ends the entry.
  if (!VerificarPermissao(QStringLiteral("SolNumTab"), Variante().Area))
    NumTab = QString::number(TabelaPrecoPadrao);
  else if (!nova && !PerguntarTabelaPreco())
    return;
  if (NumTab.isEmpty()) NumTab = QString::number(TabelaPrecoPadrao);
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  clienteDaEntrada_.reset();
  PrepararDialogoItem(*d);
  const std::unique_ptr<AcompanhamentoItem> ultimasVendas = AbrirUltimasVendas(*d);
  Consulta cliente;
  cliente.SetConnection(Conexao);
  cliente.SQL << QStringLiteral("select * from cliente where cod = :cod");
  cliente.SetParam(QStringLiteral("cod"), vCodCli);
  cliente.Open();
  Decimal limite, pendente;
  CalcularLimiteCredito(Variante().Area, &cliente, limite, pendente);
  if (!nova) pendente += p->FieldByName(QStringLiteral("ValLiq"))->AsCurrency();
  bool inseriu = false;
  int ultimo = 0;
  const OpcoesItensVenda opcoes = Variante().OpcoesItens();
  // The customer stays the same through the entry: its state and billing
  // type are read at the first item written.
  std::optional<std::pair<QString, QString>> fiscais;
  // The tax list and rules stay the same through the entry too.
  const LeiturasImpostosPtr leiturasImpostos = NovasLeiturasImpostos();
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    d->ePorDes->clear();
    if (d->ShowModal() != mrOk) break;
    const Decimal valor = ConverterMoeda(d->eVal->text());
    if (valor <= Decimal()) {
      ExibirMensagem(QStringLiteral("Não pode Inserir"), QStringLiteral("Produto com valor menor ou igual a zero"), 4, 1);
      continue;
    }
    QString codigos, quantidades;
    Decimal total;
    const ColunasDialogo colunas = SomarItensDialogo(*d, codigos, quantidades, total);
    if (colunas == ColunasDialogo::Falhou)
      ExibirMensagem(QStringLiteral("Erro ao inserir item"), UltimaMensagemErro, 1, 1);
    if (colunas != ColunasDialogo::Somadas || codigos.isEmpty()) continue;
    const Decimal acrescimo = valor * total;
    if (VerificarLimiteCredito(Variante().Area, limite,
                               QString::number(vCodCli) + QStringLiteral("-") + eCli->text() + QStringLiteral("\r\n") +
                                   eCodVen->text(),
                               pendente + acrescimo)) {
      if (Variante().TurnoRecusadoAvisado) continue;
      break;
    }
    // A new sale's header and its first item are one change: when the item
    // is refused the header goes back with it.  Messages wait for the end
    // of the transaction.
    std::optional<TransacaoGuarda> cabecalho;
    const QString codigoAnterior = ProximoCodigo;
    QString avisoCabecalho;
    if (NovaVendaPendente()) {
      cabecalho.emplace();
      if (!LancarNovoCabecalho(avisoCabecalho)) {
        cabecalho.reset();
        VoltarNovaVenda(codigoAnterior);
        ExibirMensagem(QStringLiteral("Erro ao inserir item"), UltimaMensagemErro, 1, 1);
        break;
      }
    }
    pendente += acrescimo;
    PedidoItensVenda pedido;
    pedido.Opcoes = opcoes;
    tTratarItemPedSai& r = pedido.Dados;
    r.CodPedSai = CodPedAtu;
    r.CodMer = codigos;
    r.QuaVen = quantidades;
    r.QuaEnt = quantidades;
    r.ValVen = d->eVal->text();
    r.ValDes = d->eValTotDes->text();
    r.ValCus = d->eValCus->text();
    r.PorCom = d->ePorCom->text();
    r.AliIcm = d->eAliIcm->text();
    r.DesIte = d->mDesIte->toPlainText();
    r.Lot = d->eNumLot->text();
    r.ValVenPro = d->vValVenPro;
    r.SomarQtd = !d->pNumLot->isVisible();
    if (!fiscais) fiscais = DadosFiscaisClienteVenda(vCodCli);
    std::tie(r.UfCli, r.CodTipCliFat) = *fiscais;
    r.Leituras = leiturasImpostos.get();
    bool itemGravado = false;
    try {
      itemGravado = InserirItensVenda(pedido);
    } catch (const std::exception& e) {
      // Inside the new header's transaction a conflict between workstations
      // aborts it whole: told here, the header goes back with the item.
      UltimaMensagemErro = TextoDaFalha(e);
    }
    if (cabecalho) {
      if (itemGravado) {
        try {
          cabecalho->Confirmar();
        } catch (const std::exception& e) {
          itemGravado = false;
          UltimaMensagemErro = TextoDaFalha(e);
        }
      }
      if (!itemGravado) {
        const QString falha = UltimaMensagemErro;
        cabecalho.reset();
        VoltarNovaVenda(codigoAnterior);
        UltimaMensagemErro = falha;
      }
      if (!avisoCabecalho.isEmpty() && itemGravado) ExibirMensagem(QStringLiteral("Erro"), avisoCabecalho, 1, 1);
      if (itemGravado) CarregarTrocaPendente();
    }
    if (!itemGravado) {
      ExibirMensagem(QStringLiteral("Erro ao inserir item"), UltimaMensagemErro, 1, 1);
      continue;
    }
    inseriu = true;
    ultimo = r.CodItePedSai;
    RecarregarAposItemDaEntrada(ultimo);
    if (VerificarPermissao(QStringLiteral("InsAceAut"), Variante().Area)) AcessriosdaMercadoria1Click();
    // A service item: who did it is asked at once.
    if (RegCli.Cadastro[EmpresaAtual].MaoObrPedSai && ItemDeServicoVenda(ultimo)) SpeedButton4Click();
  }
  GravarValorIni(QStringLiteral("\\ini\\telas.ini"), SecaoDialogoItensVenda(*this), QStringLiteral("LefInsPro"),
                 QString::number(d->x()));
  GravarValorIni(QStringLiteral("\\ini\\telas.ini"), SecaoDialogoItensVenda(*this), QStringLiteral("TopInsPro"),
                 QString::number(d->y()));
  delete d;
  if (inseriu) ConcluirEntradaItens();
}

// After items went in: the plan follows the new value, and the seller
// goes on with the discount (or the customer).
void tcadPedSai::ConcluirEntradaItens() {
  bReCriParClick(nullptr);
  if (isVisible()) {
    if (!p->Editando()) p->Edit();
    if (vCodVenLiv && eDes->isVisible() && eDes->isEnabled())
      eDes->setFocus();
    else if (!vCodVenLiv)
      eCodCli->setFocus();
  }
  SomarItems();
}

void tcadPedSai::SpeedButton3Click() {
  if (!p->Active() || p->IsEmpty()) return;
  if (!Guardar(OperacaoVenda::AlterarItem, false)) return;
  if (!PermiteAlterar(Variante().ChaveAlterar, false)) return;
  if (VerificarPermissao(QStringLiteral("MudValUniCim"), Variante().Area)) {
    ExibirMensagem(QStringLiteral("Não pode Alterar"),
                   QStringLiteral("Usuários com restrição para mudar preço não pode alterar itens, exclua o item e "
                                  "lance novamente"),
                   1, 1);
    return;
  }
  PageControl1->setCurrentWidget(tsPro);
  const int linha = sgIte->currentRow();
  if (linha < 0 || linha >= sgIte->rowCount()) return;
  const int cod = TextoGradeItensVenda(sgIte, linha, 0).toInt();
  const ResultadoPg item = ExecutarMeu(QStringLiteral("select coalesce(oricon, 0) from itepedsa where cod = $1"), {cod});
  if (item.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos"), 1, 1);
    return;
  }
  if (InteiroEm(item, 0, 0) == 1) {
    ExibirMensagem(QStringLiteral("Item de Consignado"),
                   QStringLiteral("Não é possível editar na venda, Usar troca e devolução ou inserir novos Itens"), 1, 1);
    return;
  }
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoItem(*d);
  d->Alterando = true;
  const Decimal valVen = ConverterMoeda(TextoGradeItensVenda(sgIte, linha, 7));
  const Decimal valDes = ConverterMoeda(TextoGradeItensVenda(sgIte, linha, 20));
  d->eQua->setText(SemMilharItensVenda(TextoGradeItensVenda(sgIte, linha, 6)));
  d->eCodMer->setText(TextoGradeItensVenda(sgIte, linha, 3));
  d->eCodPad->setText(TextoGradeItensVenda(sgIte, linha, 16));
  d->eTam->setText(TextoGradeItensVenda(sgIte, linha, 15));
  d->eValVenAtu->setText(FormatoF2((valVen + valDes).Arredondar(2).ParaDouble()));
  d->eValDes->setText(FormatoF2(valDes.Arredondar(2).ParaDouble()));
  d->ePorCom->setText(SemMilharItensVenda(TextoGradeItensVenda(sgIte, linha, 9)));
  d->eValCus->setText(SemMilharItensVenda(TextoGradeItensVenda(sgIte, linha, 10)));
  // The description comes along, or confirming the dialog would erase it.
  if (RegCli.Cadastro[EmpresaAtual].UtiDesVenIte) d->mDesIte->setPlainText(DescricaoItemVenda(cod));
  const Decimal antiga = ConverterMoeda(TextoGradeItensVenda(sgIte, linha, 6));
  const bool ok = d->ShowModal() == mrOk;
  AlteracaoItemVenda a;
  if (ok) {
    a.CodItePedSai = cod;
    a.QuaVen = ConverterMoeda(d->eQua->text());
    a.ValVen = ConverterMoeda(d->eVal->text());
    a.ValDes = ConverterMoeda(d->eValTotDes->text());
    a.ValCus = ConverterMoeda(d->eValCus->text());
    a.PorCom = ConverterMoeda(d->ePorCom->text());
    a.AliIcm = ConverterMoeda(d->eAliIcm->text());
    a.DesIte = d->mDesIte->toPlainText();
    a.Opcoes = Variante().OpcoesItens();
    const int cliente = p->FieldByName(QStringLiteral("codcli"))->AsInteger();
    std::tie(a.UfCli, a.CodTipCliFat) = DadosFiscaisClienteVenda(cliente);
  }
  delete d;
  if (!ok) return;
  // The origin question comes before the transaction.
  if (a.QuaVen < antiga && ItemVendaVeioDePedido(cod))
    a.VoltarParaOrigem = PerguntarVoltarOrigemVenda();
  const bool alterou = AlterarItemVenda(a);
  if (!alterou) ExibirMensagem(QStringLiteral("Não foi possível inserir"), UltimaMensagemErro, 1, 1);
  RecarregarVendaMostrada(cod);
  if (alterou) ConcluirAlteracaoItem();
}

// After an item changed: the plan follows the new value (without offering
// the customer's credit) and the item's labour rows are read again.
void tcadPedSai::ConcluirAlteracaoItem() {
  NaoAbreCreCli = true;
  bReCriParClick(nullptr);
  NaoAbreCreCli = false;
  if (RegCli.Cadastro[EmpresaAtual].MaoObrPedSai && tMaoObr && tMaoObr->Active()) AbrirMaoObraDoItem();
}

void tcadPedSai::SpeedButton1Click() {
  if (!p->Active() || p->IsEmpty()) return;
  EstadoVenda e = EstadoAtual(false);
  e.bai = 0, e.codCom = 0;   // the posted states are read again after the question
  const RecusaVenda r = GuardaVenda(OperacaoVenda::ExcluirItem, e, CategoriaAtual);
  if (r.recusa()) {
    ExibirMensagem(r.cabecalho, r.texto, r.imagem, 1);
    return;
  }
  if (!PermiteAlterar(Variante().ChaveAlterar, false)) return;
  if (ExibirMensagem(QStringLiteral("Excluindo Item"), QStringLiteral("Deseja excluir o item selecionado?"), 2, 2) != 1)
    return;
  PageControl1->setCurrentWidget(tsPro);
  p->Refresh();
  if (!Guardar(OperacaoVenda::ExcluirItem, true)) return;
  const QString codigo = CodigoItemSelecionado();
  if (codigo.isEmpty()) return;
  PedidoItensVenda pedido;
  pedido.Opcoes = Variante().OpcoesItens();
  pedido.Dados.CodItePedSai = codigo.toInt();
  if (ItemVendaVeioDePedido(pedido.Dados.CodItePedSai))
    pedido.VoltarParaOrigem = PerguntarVoltarOrigemVenda();
  if (!ExcluirItemVenda(pedido)) ExibirMensagem(QStringLiteral("Não pode excluir"), UltimaMensagemErro, 1, 1);
  RecarregarVendaMostrada();
}
