// The sales order form's smaller operations: the customer register and a
// customer note opened from the sale, the auxiliary sellers, the seller
// change, the commission on every item, consignment and the "VC" label.
#include <QAction>
#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/guardas_venda.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/movvenven.h"
#include "sales/order/itementry/variantes_item.h"
#include "sales/order/operacoes_venda.h"

namespace {
int CodigoVendaOperacao(const Tabela* p) {
  return p->Active() && !p->IsEmpty() ? p->FieldByName(QStringLiteral("cod"))->AsInteger() : 0;
}
}  // namespace

void tcadPedSai::CriarComandosOperacoes() {
  QMenu* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  if (!movimento) return;
  movimento->addSeparator();
  CadastrodoCliente1 =
      ComandoMovimento("CadastrodoCliente1", QStringLiteral("Cadastro do Cliente"), [this] { CadastrodoCliente1Click(); });
  DefinirConjuntos1 =
      ComandoMovimento("DefinirConjuntos1", QStringLiteral("Definir Conjuntos"), [this] { DefinirConjuntos1Click(); });
  RecadoaoCliente1 =
      ComandoMovimento("RecadoaoCliente1", QStringLiteral("Recado ao Cliente"), [this] { RecadoaoCliente1Click(); });
  RecadoaoCliente1->setVisible(FormularioRegistrado(QStringLiteral("tmovRecado")));
  VendedoresAuxiliares1 = ComandoMovimento("VendedoresAuxiliares1", QStringLiteral("Vendedores Auxiliares"),
                                           [this] { VendedoresAuxiliares1Click(); });
  VendedoresAuxiliares1->setCheckable(true);
  rocarVendedor1 = ComandoMovimento("rocarVendedor1", QStringLiteral("Trocar Vendedor"), [this] { rocarVendedor1Click(); });
  rocarVendedor1->setVisible(OpcaoInstalacaoVenda("MostrarTrocarVendedor"));
  AtribuirPorcentagemComissonosItens1 =
      ComandoMovimento("AtribuirPorcentagemComissonosItens1", QStringLiteral("Atribuir Porcentagem Comissão nos Itens"),
                       [this] { AtribuirPorcentagemComissonosItens1Click(); });
  if (Variante().OutrosRecursos) {
    QMenu* outros = movimento->addMenu(QStringLiteral("Outros Recursos"));
    outros->setObjectName(QStringLiteral("OutrosRecursos1"));
    if (QMenu* ftp = findChild<QMenu*>(QStringLiteral("EnviarFTP1"))) {
      movimento->removeAction(ftp->menuAction());
      outros->addAction(ftp->menuAction());
    }
    movimento->removeAction(AtribuirPorcentagemComissonosItens1);
    outros->addAction(AtribuirPorcentagemComissonosItens1);
  }
  VendaemConsignao1 =
      ComandoMovimento("VendaemConsignao1", QStringLiteral("Venda em Consignação"), [this] { VendaemConsignao1Click(); });
  VendaemConsignao1->setShortcut(QKeySequence(Qt::Key_F4));
  // Shown and enabled only where the installation sells in consignment.
  const bool consignacao = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"),
                                       QStringLiteral("Consignacao"), QStringLiteral("0")) == QLatin1String("1");
  VendaemConsignao1->setVisible(consignacao);
  VendaemConsignao1->setEnabled(consignacao);
  lVC->installEventFilter(this);
  connect(dsp, &TDataSource::registroMudou, this, [this] {
    if (vendedores_ && !relendoNaEntrada_) vendedores_->AbrirVenda(CodigoVendaOperacao(p));
  });
  // The panel is shown from the start; the menu item hides it.
  VendedoresAuxiliares1->setChecked(true);
  VendedoresAuxiliares1Click();
  LigarBuscasCfoFaturamento();
  CriarComandoAcessorios();
  CriarComandoTef();
}

bool tcadPedSai::CliqueRotuloConsignacao(QObject* objeto, QEvent* evento) {
  if (objeto != lVC || evento->type() != QEvent::MouseButtonRelease) return false;
  if (static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton) return false;
  lVenConClick();
  return true;
}

void tcadPedSai::CadastrodoCliente1Click() {
  const int codVenda = CodigoVendaOperacao(p);
  if (!codVenda) return;
  const QString codCli = p->FieldByName(QStringLiteral("CodCli"))->AsString();
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(ativo::text, '') from cliente where cod = $1"), {codCli.toInt()});
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Cliente não encontrado"),
                   QStringLiteral("O cliente solicitado não foi encontrado no cadastro"), 1, 1);
    return;
  }
  if (TextoEm(r, 0, 0) == QLatin1String("0")) {
    ExibirMensagem(QStringLiteral("Cliente excluído"),
                   QStringLiteral("O cliente solicitado está excluído, não é possível abrí-lo por aqui, favor abrir o "
                                  "cadastro de clientes e procurá-lo"),
                   1, 1);
    return;
  }
  // The main window's timer opens the register on that customer.
  Pg.gAbrirQuem = QStringLiteral("cliente");
  Pg.gCampoProcurado = QStringLiteral("cod");
  Pg.gValorProcurado = codCli;
  Pg.gTentouAbrir = false;
  Pg.gFechouCadastro = false;
}

void tcadPedSai::RecadoaoCliente1Click() {
  if (!CodigoVendaOperacao(p) || !FormularioRegistrado(QStringLiteral("tmovRecado"))) return;
  std::unique_ptr<TForm> recado(CriarFormulario(QStringLiteral("tmovRecado")));
  if (!recado) return;
  if (auto* e = recado->findChild<QLineEdit*>(QStringLiteral("eCodCli")))
    e->setText(p->FieldByName(QStringLiteral("CodCli"))->AsString());
  recado->ShowModal();
}

// The menu item inverts its own tick before this runs.
void tcadPedSai::VendedoresAuxiliares1Click() {
  if (!VendedoresAuxiliares1->isChecked()) {
    FecharVendedoresAuxiliares();
    return;
  }
  if (vendedores_) return;
  vendedores_ = std::make_unique<TmovVenVen>(this);
  vendedores_->hide();
  // Beside the instalments, at their top.
  QBoxLayout* linha = LinhaPaineis();
  if (linha) {
    const int depois = pInfPag ? linha->indexOf(pInfPag) + 1 : 0;
    linha->insertWidget(depois, vendedores_->pVenVen, 0, Qt::AlignTop);
  } else {
    vendedores_->pVenVen->setParent(this);
  }
  vendedores_->pVenVen->show();
  vendedores_->AbrirVenda(CodigoVendaOperacao(p));
}

// The panel lives on this form while shown: it goes with the sellers form.
void tcadPedSai::FecharVendedoresAuxiliares() {
  if (!vendedores_) return;
  vendedores_->Gravar();
  delete vendedores_->pVenVen;
  vendedores_.reset();
}

void tcadPedSai::rocarVendedor1Click() {
  if (!CodigoVendaOperacao(p)) return;
  if (!VerificarPermissao(QStringLiteral("AltVenPosExp"), Variante().Area, QStringLiteral("Sem permissão para alterar")))
    return;
  int resposta = 0;
  QString codigo;
  PerguntarValor(QStringLiteral("Trocar Vendedor"), QStringLiteral("Codigo"),
                 p->FieldByName(QStringLiteral("CodVen"))->AsString(), 2, resposta, codigo);
  if (resposta != 1) return;
  p->Edit();
  TField* codVen = p->FieldByName(QStringLiteral("CodVen"));
  codVen->ReadOnly = false;
  codVen->SetAsString(codigo.trimmed());
  p->Post();
}

void tcadPedSai::AtribuirPorcentagemComissonosItens1Click() {
  const int codVenda = CodigoVendaOperacao(p);
  if (!codVenda) return;
  if (p->FieldByName(QStringLiteral("CodCom"))->AsInteger() > 0) {
    ExibirMensagem(QStringLiteral("Não pode Alterar"), QStringLiteral("Venda com Comissão já paga"), 1, 1);
    return;
  }
  if (!PermiteAlterar(Variante().ChaveAlterar, true) || !Guardar(OperacaoVenda::AlterarItem, true)) return;
  int resposta = 0;
  QString valor;
  PerguntarValor(QStringLiteral("Porcentual"), QStringLiteral("Porcentual"), QStringLiteral("0"), 2, resposta, valor);
  if (resposta != 1) return;
  const RecusaVenda recusa = GravarComissaoItensVenda(codVenda, Decimal::DeDouble(ConverterReal(valor)), CategoriaAtual);
  if (recusa.recusa()) {
    ExibirMensagem(recusa.cabecalho, recusa.texto, recusa.imagem, 1);
    return;
  }
  CodPedAtu = 0;
  dspDataChange();
}

void tcadPedSai::VendaemConsignao1Click() {
  if (!CodigoVendaOperacao(p)) return;
  p->Edit();
  p->FieldByName(QStringLiteral("VenCon"))->SetAsInteger(0);
  p->Post();
}

// Every loaded sale in consignment without a receivable gets one, after a
// single question; the failures are listed at the end.
void tcadPedSai::lVenConClick() {
  if (!p->Active() || p->IsEmpty() || !VerificarAcesso(QStringLiteral("cadrec"))) return;
  std::vector<int> carregadas;
  const int atual = CodigoVendaOperacao(p);
  p->First();
  while (!p->Eof()) {
    carregadas.push_back(p->FieldByName(QStringLiteral("cod"))->AsInteger());
    p->Next();
  }
  p->Locate(QStringLiteral("cod"), atual);
  const std::vector<int> vendas = VendasConsignadasSemReceber(carregadas);
  if (vendas.empty()) {
    ExibirMensagem(QStringLiteral("Venda em Consignação"),
                   QStringLiteral("Nenhuma venda em consignação sem financeiro."), 4, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Venda em Consignação"),
                     QStringLiteral("Gerar o financeiro de %1 venda(s) em consignação?").arg(vendas.size()), 2, 2) != 1)
    return;
  const QStringList falhas = GerarReceberVendasConsignadas(vendas);
  if (!falhas.isEmpty())
    ExibirMensagem(QStringLiteral("Venda em Consignação"),
                   QStringLiteral("Não foi possível gerar o financeiro de:|") + falhas.join(u'|'), 1, 1);
  p->Refresh();
  CodPedAtu = 0;
  dspDataChange();
}

// Typing a CFOP or a CFOP category in the invoicing panel shows its name.
void tcadPedSai::LigarBuscasCfoFaturamento() {
  if (!pFat) return;
  eCatCfo = new QLineEdit(pFat);
  eCatCfo->setObjectName(QStringLiteral("eCatCfo"));
  eCatCfo->setReadOnly(true);
  if (auto* campos = qobject_cast<QFormLayout*>(pFat->layout())) {
    int linha = -1;
    QFormLayout::ItemRole papel;
    campos->getWidgetPosition(eCodCatCfo, &linha, &papel);
    campos->insertRow(linha + 1, QString(), eCatCfo);
  }
  connect(eCodCfoFat, &QLineEdit::textEdited, this, [this] { eCodCfoChange(); });
  connect(eCodCatCfo, &QLineEdit::textEdited, this, [this] { eCodCatCfoChange(); });
}

void tcadPedSai::eCodCfoChange() {
  const QString cfo = eCodCfoFat->text().trimmed();
  if (cfo.size() == 1)
    PreencherPorCodigo(QStringLiteral("catcfo"), {QStringLiteral("cod")}, {eNatOpe}, {QStringLiteral("catcfo")}, {cfo});
  else
    PreencherPorCodigo(QStringLiteral("cfo"), {QStringLiteral("cfo")}, {eNatOpe}, {QStringLiteral("desnotfis")}, {cfo});
}

void tcadPedSai::eCodCatCfoChange() {
  PreencherPorCodigo(QStringLiteral("catcfo"), {QStringLiteral("cod")}, {eCatCfo}, {QStringLiteral("catcfo")},
                     {eCodCatCfo->text().trimmed()});
  eNatOpe->setText(eCatCfo->text());
}

// "Definir Conjuntos": the item dialog in sets mode, shown until cancelled;
// each confirmed column pairs its variant with the partner reference's
// variant of the same colour and size.
void tcadPedSai::DefinirConjuntos1Click() {
  const int codVenda = CodigoVendaOperacao(p);
  if (!codVenda) return;
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoItem(*d);
  d->CodPedSai = codVenda;
  for (QFrame* painel : {d->pDesIte, d->pComValCus, d->pNovValVen, d->pValVen}) painel->hide();
  d->pCon->show();
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    if (d->ShowModal() != mrOk) break;
    const QString parceira = d->eCodMer_n1->text().trimmed();
    for (int c = 0; c < d->sgQua->columnCount(); ++c) {
      const QTableWidgetItem* codigo = d->sgQua->item(0, c);
      const int primeira = codigo ? codigo->text().trimmed().toInt() : 0;
      if (primeira <= 0) continue;
      const QTableWidgetItem* tamanho = d->sgQua->item(1, c);
      const auto par = VarianteDaReferencia(parceira, d->eCodPad->text(), tamanho ? tamanho->text() : QString());
      if (!par) continue;
      const QTableWidgetItem* q = d->sgQua->item(2, c);
      GravarConjuntoVenda(codVenda, primeira, par->cod, ConverterMoeda(q ? q->text() : QString()));
    }
  }
  delete d.data();
}
